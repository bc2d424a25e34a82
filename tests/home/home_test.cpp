// The home screen's rules on the real assets: the title art by progress, the desktop's access rule, the game
// page's info box and best times, the note reader's stepping and the diary, the death card, the developer
// panel's presets.

#include <gtest/gtest.h>

#include "computer/computer.h"
#include "home/home.h"
#include "support/title_fixture.h"

namespace qm::test {
namespace {

// Writes story progress, found notes, settings or codes into the shared game state, then calls the
// home-screen functions directly or taps real controls, and reads back clip frames, visibility and
// text. The functions take their input from that state, so it is set before the call. Rows of a
// table run on one game without a reset, so a row starts from what the row before it left. The
// fixture adds short ways to the page inside the home window and to the title art.
class HomeTest : public TitleTest {
  protected:
    rt::Clip& page() { return window().clip("windowx"); }
    rt::Clip& art() { return g().clip("openbg"); }
};

TEST_F(HomeTest, TheTitleArtGathersTheCastAsTheStoryIsTold) {
    struct Case {
        // The value goes into stage.o[2]. At progress 11 it decides the alanx frame, 2 giving
        // frame 2 and 1 giving frame 1, yet with o2 at 1 progress 20 still gives frame 2 and 21
        // gives frame 3.
        int progress, o2;
        bool rava, lemo, zado, vizo;
        int vuve, backdrop;
    } cases[] = {
        {0, 0, false, false, false, false, 1, 1}, {3, 0, true, false, false, false, 1, 1},
        {8, 0, true, true, true, false, 1, 1},    {11, 2, true, true, true, true, 2, 1},
        {11, 1, true, true, true, true, 1, 1},  // a developer-panel value keeps the lantern lit
        {20, 0, true, true, true, true, 2, 1},    {21, 1, true, true, true, true, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        g().home.unlockstages = c.progress;
        g().stage.o[2] = c.o2;
        game::homeupdate(g());
        EXPECT_EQ(art().child("yunix").visible(), c.rava);
        EXPECT_EQ(art().child("lemox").visible(), c.lemo);
        EXPECT_EQ(art().child("mokax").visible(), c.zado);
        EXPECT_EQ(art().child("rabix").visible(), c.vizo);
        EXPECT_EQ(art().clip("alanx").currentFrame(), c.vuve);
        EXPECT_EQ(g().clip("homebg").currentFrame(), c.backdrop);
    }
}

// Refusal hangs on the pair of values, not on the level alone: level 2 is refused at progress 4
// and let in at 5. The icon frame follows the level instead; level 1 gives frame 2, and the higher
// levels here give frame 1 whether refused or not.
TEST_F(HomeTest, TheCodeHuntRunningAheadOfTheStoryLocksFourApplications) {
    window().gotoAndStop(1);
    struct Case {
        int progress, level;
        bool denied;
        int icons;
    } cases[] = {
        {4, 1, false, 2}, {4, 2, true, 1},  {5, 2, false, 1}, {6, 3, true, 1},
        {9, 4, false, 1}, {10, 5, true, 1}, {21, 6, true, 1}, {21, 7, true, 1},
    };
    for (const Case& c : cases) {
        g().home.unlockstages = c.progress;
        g().computer.secretx = c.level;
        game::checkaccess(g());
        EXPECT_EQ(g().home.accessdenied == 2, c.denied) << c.progress << "/" << c.level;
        EXPECT_EQ(window().clip("apps").currentFrame(), c.icons);
        EXPECT_EQ(window().clip("apps").child("accessx").visible(), c.denied);
    }
    // Refused applications stay shut; the admin files answer to the secret level alone.
    g().home.unlockstages = 4, g().computer.secretx = 2;
    // The table ended at level 7, so the refusal is worked out again for 4/2 before the tap. A
    // refused tap leaves pagepick at 1, the desktop.
    game::checkaccess(g());
    tap(window().child("appbt3"));
    EXPECT_EQ(g().home.pagepick, 1);
}

// In sn a 2 marks a found note. Notes 1, 3 and 4 are found, so stage 1 reads 3/4 while stage 16,
// with none of its own found, reads 0/3.
TEST_F(HomeTest, TheInfoBoxCountsNotesAndReadsBestTimes) {
    auto& s = g().stage;
    s.speedmin_[1] = 1, s.speedsec_[1] = 5;
    s.speedmin_[5] = 12, s.speedsec_[5] = 30;
    s.speedmin_[2] = 0, s.speedsec_[2] = 9;
    // Minutes are printed bare and seconds with two digits, so 1 and 5 give 1:05 and 0 and 9 give
    // 0:09. Stage 3 was given no time and shows a dash.
    EXPECT_EQ(game::bestTimeText(g(), 1), "1:05");
    EXPECT_EQ(game::bestTimeText(g(), 5), "12:30");
    EXPECT_EQ(game::bestTimeText(g(), 2), "0:09");
    EXPECT_EQ(game::bestTimeText(g(), 3), "-");

    g().home.sn[1] = g().home.sn[3] = g().home.sn[4] = 2;
    g().home.unlockstages = 21;
    window().gotoAndStop(2);
    // The window must be on the game page and the page on its stage map before the info box is
    // looked up; the reference is then kept for all rows.
    page().gotoAndStop(2);
    rt::Clip& box = page().clip("stageselx").clip("infobox");
    struct Case {
        int stage, form;
        const char* notes;  // "" when the notes box is hidden
        double timeAt;
    } cases[] = {{1, 1, "3/4", 78}, {0, 2, "", 0}, {11, 2, "", 0}, {8, 1, "", 25}, {16, 1, "0/3", 78}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        s.stagepick = c.stage;
        game::stageupdate(g());
        EXPECT_EQ(box.currentFrame(), c.form);
        EXPECT_EQ(box.text("namex").text(), s.droptitle);
        // Stages 0 and 11 put the box on frame 2, where the title alone is checked.
        if (c.form == 1) {
            EXPECT_EQ(box.child("xx").visible(), *c.notes != 0);
            // With the notes box hidden, as for stage 8, the time stands at x 25 instead of 78.
            EXPECT_EQ(box.child("timexx").x(), c.timeAt);
            if (*c.notes) {
                EXPECT_EQ(box.clip("xx").text("secretsx").text(), c.notes);
            }
        }
        EXPECT_EQ(g().home.oldstagepick, -1) << "the older-stage memory is spent";
    }
}

TEST_F(HomeTest, TheMainPageOffersTheNewestStageOrTheRememberedOlderOne) {
    g().home.unlockstages = 8;
    ASSERT_EQ(window().currentFrame(), 2) << "after start-up the desktop opens on the game page";
    game::mainstageshow(g());
    EXPECT_EQ(page().text("namex").text(), "Vizo");
    // Title and number describe one remembered stage: the page shows the title, and the number
    // becomes stagepick in place of the newest stage.
    g().home.olddroptitle = "Night 2";
    g().home.oldstagepick = 3;
    game::mainstageshow(g());
    EXPECT_EQ(page().text("namex").text(), "Night 2");
    EXPECT_EQ(g().stage.stagepick, 3);
    g().home.unlockstages = 21;
    game::mainstageshow(g());
    EXPECT_FALSE(page().child("playbt").visible()) << "everything cleared: every stage through the map";
    EXPECT_EQ(page().clip("clearedall").currentFrame(), 3);
}

// Stepping skips notes not found and wraps at both ends. With 3, 7 and 20 found, right from 20
// gives 3, and left from 3 gives 20.
TEST_F(HomeTest, TheReaderStepsThroughFoundNotesAndTheDiaryToItsEnd) {
    for (int k : {3, 7, 20})
        g().home.sn[k] = 2;
    g().home.notexx = 20;
    rt::Clip& reader = g().clip("noteopen");
    reader.gotoAndPlay("open");
    // Enough frames for the opening to come to rest on frame 16; the buttons are tapped only once
    // that is asserted.
    frames(20);
    ASSERT_EQ(reader.currentFrame(), 16);
    tap(reader.child("rightbta"));
    EXPECT_EQ(g().home.notexx, 3) << "after 20 comes the first found note";
    tap(reader.child("leftbta"));
    EXPECT_EQ(g().home.notexx, 20);
    EXPECT_EQ(reader.clip("notex").currentFrame(), 20);
    EXPECT_FALSE(reader.clip("notex").clip("descx").text("descx").text().empty()) << "its caption";

    reader.gotoAndPlay("open2");
    frames(20);
    ASSERT_EQ(reader.currentFrame(), 46);
    reader.gotoAndPlay("open3");
    frames(25);
    ASSERT_EQ(reader.currentFrame(), 67);
    rt::Clip& diary = reader.clip("mokanote");
    EXPECT_EQ(diary.text("pagenumx").text(), "1/23");
    EXPECT_FALSE(reader.child("leftbtt").visible());
    // The diary opens on page 1, so 22 taps reach page 23 and the last one turns to the end page,
    // where the right button goes away.
    for (int k = 0; k < 23; ++k)
        tap(reader.child("rightbt"));
    EXPECT_EQ(diary.currentFrame(), 3) << "after page 23 the end page";
    EXPECT_FALSE(reader.child("rightbt").visible());
    tap(reader.child("leftbtt"));
    EXPECT_EQ(diary.text("pagenumx").text(), "23/23") << "back from the end page to the last page";
    EXPECT_TRUE(reader.child("rightbt").visible());
}

TEST_F(HomeTest, TheDeveloperPanelsPresetsSetNotesAndWallpapers) {
    g().shell.debuglevel = 1;
    rt::Clip& panel = g().clip("debughome");
    // Frame 2 first, so that frame 1 is entered anew with debuglevel already at 1.
    panel.gotoAndStop(2);
    panel.gotoAndStop(1);
    auto press = [&](const char* name) { tap(panel.child(name)); };
    press("notesbt");
    press("notesbt");
    press("notesbt");  // none -> all -> one -> some
    EXPECT_EQ(panel.text("notesx").text(), "some");
    for (int k = 1; k <= 20; ++k) {
        // The presets before this one marked all notes and then one, so the notes outside this set
        // must be back at 1, not merely left alone.
        bool some = k == 2 || k == 6 || k == 8 || k == 9 || k == 12 || k == 13 || k == 15 || k == 19 || k == 20;
        EXPECT_EQ(g().home.sn[k], some ? 2 : 1) << k;
    }
    press("wpbt");
    press("wpbt");
    for (int k = 1; k <= 26; ++k)
        EXPECT_EQ(g().computer.wp_[k], k == 9 ? 2 : 1) << k;
    // Both counters run in a ring: progress over 0 to 21, the secret level over 1 to 7. Stepping
    // left from the lowest value therefore gives 21 and 7.
    g().home.unlockstages = 21;
    press("rightbt1");
    EXPECT_EQ(g().home.unlockstages, 0) << "past 21 wraps to 0";
    EXPECT_EQ(g().stage.o[2], 1);
    press("leftbt1");
    EXPECT_EQ(g().home.unlockstages, 21);
    g().computer.secretx = 1;
    press("leftbt2");
    EXPECT_EQ(g().computer.secretx, 7);
}

// The keypad types from three banks; a code word counts once its note is found, and a wrong word is refused.
TEST_F(HomeTest, TheKeypadTypesACodeWordThatPutsItsWallpaperUp) {
    // pushkeygo handles the one key held in pushkey, so it is called after each key and not once
    // for the word.
    auto type = [&](std::initializer_list<int> keys) {
        for (int k : keys) {
            g().computer.pushkey = k;
            game::pushkeygo(g());
        }
    };
    std::string word = game::wallpaperCode(g(), 1);
    ASSERT_EQ(word, "LOCKER");
    // Key 13 moves on to the next bank and 14 enters the word. With twelve letters a bank, L is
    // key 12 of the first and O key 3 of the second; two more 13s come round to the first for C, K
    // and E, and another 13 reaches R as key 6 of the second.
    const std::initializer_list<int> locker = {12, 13, 3, 13, 13, 3, 11, 5, 13, 6, 14};  // L, O, C K E, R, Enter
    type(locker);
    rt::Clip& prompt = window().clip("commandprompt");
    EXPECT_EQ(prompt.text("output").text(), "Output: Error") << "note 1 is not found yet";
    EXPECT_EQ(g().computer.commandtype, "LOCKE") << "a refused word loses its last letter";
    g().computer.commandtype.clear();
    // The refused try ended in the second bank and left LOCKE behind. Both are put back, or the
    // same keys would spell something else.
    g().computer.commandcycle = 1;
    g().home.sn[1] = 2;
    type(locker);
    EXPECT_EQ(g().computer.wp, 1);
    EXPECT_EQ(g().computer.wp_[1], 2);
    EXPECT_EQ(window().clip("homepc").clip("char").currentFrame(), 1);
    EXPECT_FALSE(prompt.visible()) << "a matched word closes the prompt";
}

// A sign made while Japanese is chosen shows its Japanese frame; one already shown keeps its frame until its page
// turns it, and shows the language again when sent back to its first frame.
TEST_F(HomeTest, ASignMadeAnewShowsTheChosenLanguage) {
    g().home.lang = 2;
    auto sign = rt->makeClip("file_close_t");
    g().root->addChild(sign);
    frames(1);
    EXPECT_EQ(sign->currentFrame(), 2);
    g().home.lang = 1;
    frames(1);
    EXPECT_EQ(sign->currentFrame(), 2) << "a sign on screen keeps its frame";
    // The frame is checked with no frames run in between: the turn to the chosen language happens
    // within gotoAndStop itself.
    sign->gotoAndStop(1);
    EXPECT_EQ(sign->currentFrame(), 1);
    g().home.lang = 2;
    sign->gotoAndStop(2);
    sign->gotoAndStop(1);
    EXPECT_EQ(sign->currentFrame(), 2) << "its first frame turns it to Japanese";
}

// The dream's computer keeps its records in English: a Japanese player reads Shiro's deleted pages, the logs and the
// case files as they were written.
TEST_F(HomeTest, TheMachinesRecordsStayEnglishInJapanese) {
    auto japanese = [](const std::string& t) {
        // The bytes are read as unsigned char because a plain char may be signed, and then a byte
        // such as 0xE3 would be negative and never fall in the range.
        for (unsigned char c : t) {
            if (c >= 0xE3 && c <= 0xE9)  // the lead bytes of kana and kanji
                return true;
        }
        return false;
    };
    g().home.lang = 2;
    // Progress 11 is far enough for level 2, so checkaccess does not refuse the applications
    // opened below.
    g().home.unlockstages = 11;
    g().computer.secretx = 2;
    window().gotoAndStop(1);
    // Applications are opened from the desktop, so any page still open is closed first and given
    // ten frames. The window frame has the application's own number.
    auto open = [&](int app) {
        if (g().home.pagepick != 1) {
            game::doclose(g());
            frames(10);
        }
        tap(window().child("appbt" + std::to_string(app)));
        frames(10);
        ASSERT_EQ(window().currentFrame(), app);
    };
    open(3);
    tap(page().clip("xdoc1").child("bt"));
    std::string body = page().clip("docx").text("wordx").text();
    EXPECT_NE(body.find("Quell Formula ="), std::string::npos);
    // An empty or cut text would pass the Japanese check without proving anything, so the length
    // is checked too.
    EXPECT_GT(body.size(), 60u);
    EXPECT_FALSE(japanese(body)) << body;
    open(7);
    press(page().child("logx1"));
    EXPECT_EQ(page().currentFrame(), 9) << "the log view";
    EXPECT_FALSE(page().text("descxx").text().empty());
    EXPECT_FALSE(japanese(page().text("descxx").text()));
    // Back from the log view first, since the case files are opened from the list.
    tap(page().child("logbackbt2"));
    press(page().child("phantasmax1"));
    EXPECT_EQ(page().currentFrame(), 17) << "the case-file view";
    EXPECT_FALSE(japanese(page().text("namex").text() + page().text("descx").text()));
}

}  // namespace
}  // namespace qm::test
