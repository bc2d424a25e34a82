// The memories album on the real title screen, driven by presses where its pieces are drawn: what story
// progress opens on the memories tab, the replays it starts and the road back from them, the notes, the character
// cards with their theatre, and the pictures with the viewer.

#include <gtest/gtest.h>

#include "home/home.h"
#include "shell/shell.h"
#include "story/presentation/dialogue.h"
#include "support/title_fixture.h"

namespace qm::test {
namespace {

using state::Sfx;

// Walks the album through real presses and reads the result from the frames its clips stand on,
// the home and stage fields and the list of sounds played. Most tests set the story progress first
// and then call open(), which shuts an open album and enters it anew, so that its pages are built
// for that progress. tab() moves on from the memories tab, and playScene() takes a started replay
// through the cutscene screen back to the title. Frame 2 is the album shut, 3 to 6 are its tabs:
// memories, notes, characters and pictures.
std::string num(const char* stem, int k) {
    std::string s = stem;
    s += std::to_string(k);
    return s;
}

class AlbumTest : public TitleTest {
  protected:
    void SetUp() override {
        TitleTest::SetUp();
        g().shell.firsttime = 2;
    }

    // Looked up at each call and not kept: a replay takes the album off the root, so a reference
    // held across a cutscene would not be the album that comes back.
    rt::Clip& album() { return g().clip("memoriesx"); }
    rt::Clip& at(const std::string& path) { return album().clipAt(path); }
    int frameOf(const std::string& path) { return at(path).currentFrame(); }

    using TitleTest::press;
    // Takes a path inside the album. Without the using line above, this overload would hide the
    // fixture's press for a drawn object, which it calls itself.
    void press(const std::string& path) { press(album().at(path)); }

    // Opens the album from the title's Memories button, as a player does, on its memories tab.
    void open() {
        // An album left open by an earlier row is shut first, so that the Memories button is there
        // to press and the tab is entered again under the new progress.
        if (album().currentFrame() != 2) {
            press("closebt");
            frames(60);
        }
        press(g().root->child("memoriesbt"));
        for (int i = 0; i < 120 && album().currentFrame() != 3; ++i)
            frames(1);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and fails at its own checks. The same holds for tab() and playScene().
        ASSERT_EQ(album().currentFrame(), 3);
        frames(20);
    }
    void tab(const char* button, int frame) {
        press(button);
        ASSERT_EQ(album().currentFrame(), frame);
        frames(20);
    }

    // Plays the cutscene screen's scene by taps, taking `option` at every choice, until the screen is left.
    void playScene(int option) {
        for (int i = 0; i < 6000 && g().shell.mapx == state::Screen::cutscene; ++i) {
            rt::Clip& window = g().clip("talkxx");
            // The panel and its button are looked for every round, because a scene has no panel
            // until it asks something. With a choice showing, the option is pressed first;
            // pushstory then moves the scene on in either case.
            if (rt::DisplayObject* panel = window.find("questions"); panel && panel->visible()) {
                rt::DisplayObject* bt = static_cast<rt::Clip*>(panel)->find(num("questionbt", option));
                if (bt && bt->shownOnStage())
                    press(*bt);
            }
            game::pushstory(g(), "talkxx");
            frames(2);
        }
        // Leaving the cutscene is not yet the title: the change of screen gets up to 300 frames,
        // and then 30 more for the home screen to settle.
        for (int i = 0; i < 300 && g().shell.mapx != state::Screen::title; ++i)
            frames(1);
        ASSERT_EQ(g().shell.mapx, state::Screen::title);
        frames(30);
    }

    std::string transition() { return g().clip("trans").currentLabel(); }
    std::size_t sounds() const { return sound.played.size(); }
};

TEST_F(AlbumTest, ProgressOpensTheMemoriesTabRowByRow) {
    struct Row {
        int progress;
        int mbt[4], nullbt, mokabt, mirrors, eventsafter, endgo;
        bool cgbt;
    };
    // The rows stand on both sides of each step. The four memories leave their locked frame 5 at
    // progress 2, 4, 6 and 8; eventsafter moves on at 3, 5, 7 and 9 and goes to frame 1 at 11,
    // where the pictures tab appears too.
    const Row rows[] = {
        {0, {5, 5, 5, 5}, 2, 2, 1, 2, 1, false}, {2, {1, 5, 5, 5}, 2, 2, 1, 2, 1, false},
        {3, {1, 5, 5, 5}, 2, 2, 1, 3, 1, false}, {4, {1, 2, 5, 5}, 2, 2, 1, 3, 1, false},
        {5, {1, 2, 5, 5}, 2, 2, 1, 4, 1, false}, {6, {1, 2, 3, 5}, 2, 1, 2, 4, 1, false},
        {7, {1, 2, 3, 5}, 2, 1, 2, 5, 1, false}, {8, {1, 2, 3, 4}, 2, 1, 3, 5, 1, false},
        {9, {1, 2, 3, 4}, 2, 1, 3, 6, 1, false}, {10, {1, 2, 3, 4}, 1, 1, 4, 6, 1, false},
        {11, {1, 2, 3, 4}, 1, 1, 4, 1, 1, true}, {21, {1, 2, 3, 4}, 1, 1, 4, 1, 2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("progress " + std::to_string(r.progress));
        g().home.unlockstages = r.progress;
        open();
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(frameOf(num("mbt", k)), r.mbt[k - 1]) << k;
        EXPECT_EQ(frameOf("nullbt"), r.nullbt);
        EXPECT_EQ(frameOf("mokabt"), r.mokabt);
        EXPECT_EQ(frameOf("mirrors"), r.mirrors);
        EXPECT_EQ(frameOf("eventsafter"), r.eventsafter);
        EXPECT_EQ(frameOf("endgo"), r.endgo);
        EXPECT_EQ(album().child("cgbt").visible(), r.cgbt);
        // Below 21 the secret button is not merely hidden: endgo has no such child, so find()
        // gives null.
        EXPECT_EQ(album().clipAt("endgo").find("secretbt") != nullptr, r.progress >= 21);
    }
}

TEST_F(AlbumTest, EveryReplayHandsItsSceneToTheMemoryTransition) {
    struct Case {
        const char* control;
        int scene, stagepick;
        int sfx;  // 0: none
    };
    const Case cases[] = {
        {"memorybt1", 51, 1, 8},  {"memorybt2", 52, 1, 8},       {"memorybt3", 53, 10, 8},  {"memorybt4", 54, 1, 8},
        {"memorybt5", 29, 1, 8},  {"memorybt6", 34, 10, 8},      {"memorybt7", 39, 10, 8},  {"memorybt8", 10, 1, 8},
        {"memorybt9", 21, 1, 8},  {"memorybt10", 30, 1, 8},      {"memorybt11", 35, 10, 8}, {"memorybt12", 18, 1, 8},
        {"memorybt13", 25, 1, 8}, {"memorybt14", 32, 10, 8},     {"memorybt15", 37, 10, 8}, {"memorybt16", 42, 10, 8},
        {"nullbt", 40, 10, 89},   {"endgo.secretbt", 70, 20, 0},
    };
    g().home.unlockstages = 21;
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Everything a press should write is first set to a value no case expects, so a control
        // that writes nothing cannot pass on what the case before it left: most cases share sound
        // 8 and winner 4.
        g().home.storypick = g().home.oldstorypick = 0;
        g().home.winner = 1;
        g().stage.stagepick = 3;
        g().shell.sfx = Sfx::ui_11;
        std::size_t before = sounds();
        press(c.control);
        EXPECT_EQ(g().home.storypick, c.scene);
        EXPECT_EQ(g().home.oldstorypick, c.scene);
        EXPECT_EQ(g().stage.stagepick, c.stagepick);
        EXPECT_EQ(g().home.winner, 4);
        EXPECT_EQ(transition(), "memory");
        EXPECT_EQ(sounds(), before + (c.sfx ? 1 : 0));
        if (c.sfx) {
            EXPECT_EQ(static_cast<int>(g().shell.sfx), c.sfx);
        }
        // Takes the transition off its memory label before the replay really starts, so the album
        // stays up for the next control and the label has to be reached again.
        g().clip("trans").gotoAndStop(2);
    }
}

TEST_F(AlbumTest, APressBetweenTheButtonsOrOnALockedOneWritesNothingAndIsSilent) {
    g().home.unlockstages = 2;  // memory 1 and its day after are open, nothing else
    open();
    const char* presses[] = {"memorybt2", "memorybt5", "memorybt9", "memorybt12", "memorybt16", "nullbt", "mokabt"};
    std::vector<rt::Point> points;
    for (const char* name : presses) {
        // A locked control is pressed at the centre of its bounds, as a player would hit it,
        // whether or not anything there takes the press.
        rt::Rect r = album().child(name).stageBounds();
        points.push_back({r.x + r.w / 2, r.y + r.h / 2});
    }
    points.push_back({250, 470});  // the page beside the hint
    points.push_back({480, 240});  // the spine, between the photos
    // Marker values: a stray press that starts a replay would overwrite them with a scene and a
    // stage of its own.
    g().home.storypick = g().home.oldstorypick = 7;
    g().stage.stagepick = 2;
    std::size_t before = sounds();
    for (rt::Point p : points) {
        pressAt(p);
        EXPECT_EQ(g().home.storypick, 7) << p.x << "," << p.y;
        EXPECT_EQ(g().home.oldstorypick, 7);
        EXPECT_EQ(g().stage.stagepick, 2);
        EXPECT_EQ(g().home.winner, 1);
        EXPECT_EQ(sounds(), before);
        EXPECT_NE(transition(), "memory");
    }
    EXPECT_EQ(album().currentFrame(), 3) << "the album stays on its tab";
    EXPECT_EQ(g().clip("noteopen").currentFrame(), 2) << "the locked diary opens nothing";
}

// Played to its end, a replay reopens the album on its memories tab. NULL's takeover branch of scene 40 leaves
// the album shut with the title in NULL's hands; replaying the scene from there and refusing brings it back.
TEST_F(AlbumTest, AReplayPlayedToItsEndReturnsToTheAlbumUnlessNullTakesOver) {
    struct Case {
        const char* control;
        int option, o1;
        int albumFrame, winner;
    };
    // The order matters. The second case accepts and leaves o[1] at 2 with the album shut; the
    // third starts from that state and has to bring o[1] back to 0, the winner to 1 and the album
    // to its memories tab.
    const Case cases[] = {
        {"memorybt1", 1, 0, 3, 1},
        {"nullbt", 1, 2, 2, 4},
        {"nullbt", 2, 0, 3, 1},
    };
    g().home.unlockstages = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " option " + std::to_string(c.option));
        // After the takeover the album is already on frame 2, so open() goes straight to the
        // Memories button without a close.
        open();
        press(c.control);
        for (int i = 0; i < 200 && g().shell.mapx != state::Screen::cutscene; ++i)
            frames(1);
        ASSERT_EQ(g().shell.mapx, state::Screen::cutscene);
        EXPECT_EQ(g().root->find("memoriesx"), nullptr) << "the home screen is taken down for the replay";
        EXPECT_EQ(g().home.storypick, std::string(c.control) == "nullbt" ? 40 : 51);
        playScene(c.option);
        EXPECT_EQ(g().stage.o[1], c.o1);
        EXPECT_EQ(album().currentFrame(), c.albumFrame);
        EXPECT_EQ(g().home.winner, c.winner);
        // mempage is read only where the album came back; after the takeover no tab is showing.
        if (c.albumFrame == 3) {
            EXPECT_EQ(g().home.mempage, 1);
        }
    }
}

TEST_F(AlbumTest, NotesShowWhatWasFoundAndOpenOnlyFoundOnes) {
    for (int k : {3, 7, 20})
        g().home.sn[k] = 2;
    g().home.lang = 2;
    open();
    tab("notesbt", 4);
    EXPECT_EQ(g().home.mempage, 2);
    for (int k = 1; k <= 20; ++k) {
        bool found = k == 3 || k == 7 || k == 20;
        EXPECT_EQ(frameOf(num("notebt", k)), found ? 2 : 3) << k;
    }
    EXPECT_EQ(at("notebt7").text("notex").text(), "#7");
    EXPECT_EQ(at("notebt7").text("notex2").text(), "#7");

    // A missing note is told from a found one by the reader and the sound, not by notexx, which
    // takes the number in both cases.
    std::size_t before = sounds();
    press(at("notebt5").child("bt"));
    EXPECT_EQ(g().home.notexx, 5) << "a missing note's number is still taken";
    EXPECT_EQ(g().clip("noteopen").currentFrame(), 2);
    EXPECT_EQ(sounds(), before);

    press(at("notebt7").child("bt"));
    EXPECT_EQ(g().home.notexx, 7);
    EXPECT_EQ(g().shell.sfx, Sfx::notesound);
    // The reader needs time to open: only after these frames does it rest on 16 with its page on
    // the note's number.
    frames(30);
    EXPECT_EQ(g().clip("noteopen").currentFrame(), 16) << "the reader rests open on note 7";
    EXPECT_EQ(g().clip("noteopen").clip("notex").currentFrame(), 7);
}

TEST_F(AlbumTest, CharacterCardsOpenByProgressAndAPressShufflesTheFace) {
    struct Row {
        int progress;
        const char* shown;  // per card: 'o' its own frame, 'u' unknown
    };
    // One letter a card, read at k - 1: "oooouuu" at progress 5 means cards 1 to 4 show frames 1
    // to 4 and cards 5 to 7 are unknown. Progress 5 is the one step that opens two cards.
    const Row rows[] = {{0, "ouuuuuu"}, {3, "oouuuuu"}, {5, "oooouuu"},
                        {7, "ooooouu"}, {9, "oooooou"}, {11, "ooooooo"}};
    for (const Row& r : rows) {
        SCOPED_TRACE("progress " + std::to_string(r.progress));
        g().home.unlockstages = r.progress;
        open();
        tab("charactersbt", 5);
        for (int k = 1; k <= 7; ++k) {
            rt::Clip& card = at(num("charbt", k));
            if (r.shown[k - 1] == 'o')
                EXPECT_EQ(card.currentFrame(), k);
            else
                EXPECT_EQ(card.currentLabel(), "unknown");
        }
        EXPECT_FALSE(album().child("charpagebt").visible());
    }
    // Progress 9: a locked card ignores the press; an open one draws a face and a mouth and brings its figure on.
    g().home.unlockstages = 9;
    open();
    tab("charactersbt", 5);
    press(at("charbt7").child("bt"));
    EXPECT_EQ(g().home.charpick, 7) << "the press is taken...";
    EXPECT_EQ(at("charbt7").currentLabel(), "unknown") << "...but the locked card stays as it was";
    EXPECT_EQ(at("figures").currentFrame(), 18);
    press(at("charbt6").child("bt"));
    EXPECT_EQ(g().home.charpick, 6);
    // The totals are taken from the card's own face and mouth clips. The face itself is drawn by
    // chance, so it can only be checked to lie between 1 and that total.
    EXPECT_EQ(g().home.frames, at("charbt6.char").totalFrames());
    EXPECT_EQ(g().home.mouths, at("charbt6.char.mouth").totalFrames());
    int face = frameOf("charbt6.char");
    EXPECT_GE(face, 1);
    EXPECT_LE(face, g().home.frames);
    EXPECT_EQ(at("figures").currentFrame(), 7) << "Vizo jumps on in the theatre";
    EXPECT_EQ(at("figures.char").currentLabel(), "jumpfast");
    press(at("charbt6").child("bt"));
    EXPECT_EQ(at("figures").currentFrame(), 8) << "pressed again, he sits";
    // The page button's place does nothing below progress 12; from 12 it turns to the second page.
    rt::Rect place = album().child("charpagebt").stageBounds();
    // The button is hidden here, so its place is pressed by point, to show that the page does not
    // turn from there either.
    pressAt({place.x + place.w / 2, place.y + place.h / 2});
    EXPECT_EQ(g().home.charpage, 1);
    g().home.unlockstages = 12;
    open();
    tab("charactersbt", 5);
    ASSERT_TRUE(album().child("charpagebt").visible());
    press("charpagebt");
    EXPECT_EQ(g().home.charpage, 2);
    EXPECT_EQ(frameOf("charpagebt"), 2);
    // The second page uses the same seven card clips on later frames: card 1 shows 8 and card 7
    // shows 14. A press on charbt1 therefore brings on another figure than it does on the first
    // page.
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(frameOf(num("charbt", k)), k + 7);
    press(at("charbt1").child("bt"));
    EXPECT_EQ(at("figures").currentFrame(), 15) << "Yume walks on";
    // Each of the theatre's frames 7 to 18 starts its figure's animation.
    const char* cues[] = {"jumpfast", "stillx3", "run",  "stillcake", "hiding", "run",
                          "popup",    "state3",  "walk", "run",       "walk",   "walk2"};
    // gotoAndStop holds only the theatre clip; the figure inside it must still be playing. cues
    // starts at frame 7, so frame 15 reads cues[8], "walk".
    for (int f = 7; f <= 18; ++f) {
        at("figures").gotoAndStop(f);
        EXPECT_EQ(at("figures.char").currentLabel(), cues[f - 7]) << "frame " << f;
        EXPECT_TRUE(at("figures.char").isPlaying()) << "frame " << f;
    }
}

TEST_F(AlbumTest, PicturesTurnTheirPagesAndTheViewerWrapsAtItsLastPicture) {
    g().home.unlockstages = 11;
    open();
    tab("cgbt", 6);
    EXPECT_EQ(at("cg").currentFrame(), 1);
    EXPECT_EQ(album().text("cgpagex").text(), "1/4");
    // The pages wrap both ways: left from page 1 gives 4, and right from page 4 gives 1 again.
    press("leftbt");
    EXPECT_EQ(g().home.cgpage, 4);
    EXPECT_EQ(album().text("cgpagex").text(), "4/4");
    EXPECT_TRUE(at("cg").child("hidex").visible());
    std::size_t before = sounds();
    // A page holds 12 pictures, so button k on page p is picture (p - 1) * 12 + k: button 10 on
    // page 4 is 3 * 12 + 10 = 46.
    press(at("cg").child("cgbt10"));  // picture 46, a deep dream
    EXPECT_EQ(frameOf("opencg"), 2) << "covered pictures refuse to open";
    EXPECT_EQ(sounds(), before);
    press("rightbt");
    EXPECT_EQ(g().home.cgpage, 1);
    press(at("cg").child("cgbt12"));
    ASSERT_EQ(frameOf("opencg"), 3);
    EXPECT_EQ(g().shell.sfx, Sfx::ui_07);
    EXPECT_EQ(frameOf("opencg.cgx"), 12);
    // Pictures 45 to 48 are still covered, so the viewer's range ends at 44 although page 4 has
    // room up to 48.
    EXPECT_EQ(g().home.maxcg, 44);

    struct Step {
        const char* arrow;
        int from, to, page;
    };
    auto step = [&](const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.arrow) + " from " + std::to_string(s.from));
            // Set directly, so that an edge can be tried without paging to it; the arrow then has
            // to bring picture, caption, thumbnails and page number to the same place.
            g().home.cgpick = s.from;
            press(at("opencg").child(s.arrow));
            EXPECT_EQ(g().home.cgpick, s.to);
            EXPECT_EQ(frameOf("opencg.cgx"), s.to);
            EXPECT_EQ(frameOf("opencg.captionx"), s.to) << "the caption goes with its picture";
            EXPECT_EQ(g().home.cgpage, s.page);
            EXPECT_EQ(frameOf("cg"), s.page);
            EXPECT_EQ(album().text("cgpagex").text(), std::to_string(s.page) + "/4");
        }
    };
    // Two steps cross a page: 12 to 13 goes on to page 2, and 37 to 36 back to page 3. The other
    // two wrap between 44 and 1.
    step({{"rightbt", 12, 13, 2}, {"rightbt", 44, 1, 1}, {"leftbt", 1, 44, 4}, {"leftbt", 37, 36, 3}});
    press(at("opencg").child("closebt"));
    EXPECT_EQ(frameOf("opencg"), 2);

    // At secret level 6 the deep dreams open and the viewer runs on to 48.
    g().computer.secretx = 6;
    // The pictures tab is left and entered again for the new level to show. Entering starts at
    // page 1: the viewer had left it on page 3, yet three turns to the right now end on page 4,
    // where button 12 is picture 48.
    tab("notesbt", 4);
    tab("cgbt", 6);
    press("rightbt");
    press("rightbt");
    press("rightbt");
    EXPECT_FALSE(at("cg").child("hidex").visible());
    press(at("cg").child("cgbt12"));
    ASSERT_EQ(frameOf("opencg"), 3);
    EXPECT_EQ(frameOf("opencg.cgx"), 48);
    EXPECT_EQ(g().home.maxcg, 48);
    // With 48 as the last picture, 44 is no longer the end: right from it goes to 45, and the wrap
    // has moved to 48.
    step({{"rightbt", 48, 1, 1}, {"leftbt", 1, 48, 4}, {"rightbt", 44, 45, 4}});
}

// A backdrop paints past its frame; in every window of every page its own picture must still be the one on top.
TEST_F(AlbumTest, EachThumbnailWindowShowsItsOwnPictureOnTop) {
    g().home.unlockstages = 11;
    g().computer.secretx = 6;
    open();
    tab("cgbt", 6);
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        rt::Clip& thumbs = at("cg");
        ASSERT_EQ(thumbs.currentFrame(), page);
        for (int k = 1; k <= 12; ++k) {
            rt::Rect window = thumbs.child(num("cgbt", k)).stageBounds();
            rt::Point centre{window.x + window.w / 2, window.y + window.h / 2};
            const rt::DisplayObject* top = nullptr;
            // The last match is kept, as later children are drawn over earlier ones. The
            // thumbnails are the clips without a name; the name test leaves out the cgbt windows
            // lying at the same place.
            for (auto& c : thumbs.children()) {
                if (c->kind() == rt::DisplayObject::Kind::clip && c->name.empty() && c->stageBounds().contains(centre))
                    top = c.get();
            }
            ASSERT_NE(top, nullptr);
            // Bounds would include the backdrop painted past the frame, so the picture is known by
            // its own origin, which must fall on its window's corner to within a pixel.
            rt::Point corner = top->localToStage({0, 0});
            EXPECT_NEAR(corner.x, window.x, 1) << "window " << k;
            EXPECT_NEAR(corner.y, window.y, 1) << "window " << k;
        }
        press("rightbt");
    }
}

TEST_F(AlbumTest, TabsActOnlyWhenAnotherTabShowsAndCloseLeavesTheTitle) {
    g().home.unlockstages = 11;
    open();
    // Counted after open(), whose own presses may sound, so that only the press on the showing tab
    // is measured.
    std::size_t before = sounds();
    press("memoriesbt");
    EXPECT_EQ(sounds(), before) << "the tab showing does nothing";
    tab("charactersbt", 5);
    EXPECT_EQ(g().home.mempage, 3);
    EXPECT_EQ(g().shell.sfx, Sfx::ui_02);
    EXPECT_EQ(frameOf("charactersbt"), 2) << "the showing tab stands out";
    press("closebt");
    EXPECT_EQ(album().currentFrame(), 2);
    EXPECT_EQ(g().shell.sfx, Sfx::ui_06);
    EXPECT_EQ(g().clip("smalltrans").currentLabel(), "exit");
    // NULL's static lies over the memories while it holds the home screen.
    g().stage.o[1] = 2;
    // o[1] is 2 after the takeover in the replay test. It is set before the memories frame is
    // entered, for the static to be there when the tab comes up.
    album().gotoAndStop(3);
    EXPECT_EQ(frameOf("fakestatic"), 3);
}

}  // namespace
}  // namespace qm::test
