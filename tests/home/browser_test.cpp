// The browser and its sites on the real assets, played through presses on the screen: the lock code's digits that
// Tquell's replies, the hush board and the Lemon Lamp's menu give up to a player who reads only what they show,
// the board's popups and the browser's memory of the last site.

#include <gtest/gtest.h>

#include <cctype>

#include "computer/computer.h"
#include "home/home.h"
#include "support/title_fixture.h"

namespace qm::test {
namespace {

std::string num(const char* stem, int k) {
    std::string s = stem;
    s += std::to_string(k);
    return s;
}

class BrowserTest : public TitleTest {
  protected:
    rt::Clip& site() { return window().clip("windowx").clip("framex"); }

    void openBrowser() {
        if (g().home.pagepick != 1) {
            game::doclose(g());
            frames(10);
        }
        ASSERT_EQ(window().currentFrame(), 1) << g().home.pagepick;
        game::checkaccess(g());
        press(window().child("appbt4"));
        frames(10);
        ASSERT_EQ(window().currentFrame(), 4);
    }
    void closeBrowser() {
        press(window().clip("closebt").child("hit"));
        frames(10);
        ASSERT_EQ(window().currentFrame(), 1);
    }

    // A level's puzzle as the hunt draws it: the clue positions inside the level's ranges.
    void puzzle(int level, int reply, int item, int picks) {
        g().computer.secretx = level;
        g().home.unlockstages = 11;  // far enough in the story for every level's applications
        g().computer.numplace[2] = reply;
        g().computer.numplace[3] = item;
        g().browser.totalhash = picks;
        g().computer.snum[2] = 7, g().computer.snum[3] = 0, g().computer.snum[4] = 9;
    }

    bool shown(rt::DisplayObject& o) { return o.visible() && o.scaleX() != 0; }
    int soundsPlayed() { return static_cast<int>(sound.played.size()); }

    // Tquell: every post's replies, looking for the one name with a digit right behind the "@".
    std::vector<std::string> digitNames() {
        std::vector<std::string> found;
        press(site().child("webbt1"));
        for (int p = 1; p <= 6; ++p) {
            press(site().child(num("tquellbt", p)));
            EXPECT_EQ(site().currentFrame(), 3);
            for (int i = 1; i <= 12; ++i) {
                rt::Clip& slot = site().clip(num("tquel", i));
                std::string name = slot.text("namex").text();
                if (slot.visible() && name.size() > 1 && std::isdigit(static_cast<unsigned char>(name[1])))
                    found.push_back(name);
            }
            press(site().child("backbt"));
        }
        press(site().child("backbt"));
        return found;
    }

    // The board: press the tags in turn, closing every popup that comes up, until the board opens.
    std::string solveBoard() {
        press(site().child("webbt2"));
        for (int round = 0; round < 400 && site().currentFrame() == 4; ++round) {
            bool closed = false;
            for (int k = 1; k <= 5 && !closed; ++k) {
                rt::Clip& popup = site().clip(num("spam", k));
                if (popup.visible()) {
                    press(popup.child("bt"));
                    closed = true;
                }
            }
            if (closed)
                continue;
            int next = 0;
            for (int t = 1; t <= 40 && !next; ++t)
                next = site().clip(num("ht", t)).currentFrame() == 1 ? t : 0;
            if (!next)
                break;
            press(site().clip(num("ht", next)).child("bt"));
        }
        std::string code = site().currentFrame() == 5 ? site().text("chshow").text() : "";
        press(site().child("backbt"));
        return code;
    }

    // The cafe: every menu page the level offers, collecting the prices in yen.
    std::vector<std::string> yenPrices(int& pages) {
        std::vector<std::string> found;
        press(site().child("webbt3"));
        press(site().child("menubt"));
        pages = 0;
        rt::Clip& menu = site().clip("menushowpage");
        for (int k = 1; k <= 7; ++k) {
            rt::DisplayObject& bt = menu.child(num("bt", k));
            if (!shown(bt))
                continue;
            ++pages;
            press(bt);
            EXPECT_EQ(menu.clip("selx").currentFrame(), k);
            for (int i = 1; i <= 12; ++i) {
                std::string price = site().clip(num("item", i)).text("pricex").text();
                if (price.rfind("¥", 0) == 0)
                    found.push_back(price);
            }
        }
        press(site().child("backbt"));
        press(site().child("backbt"));
        return found;
    }
};

TEST_F(BrowserTest, EachSiteGivesUpItsDigitToPressesAlone) {
    struct Case {
        int level, reply, item, picks, pages;
        std::string handleAtClue;
    } cases[] = {{1, 5, 36, 30, 3, ""}, {1, 30, 1, 30, 3, ""}, {3, 17, 60, 36, 5, ""}, {5, 72, 84, 40, 7, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        g().browser = {};
        game::resetpass(g());
        for (auto& v : g().browser.hashtagx)
            v = 1;
        puzzle(c.level, c.reply, c.item, c.picks);
        openBrowser();
        EXPECT_EQ(site().currentFrame(), 1);

        std::string clueName = "@7";
        clueName += g().tables.tquellarray[static_cast<std::size_t>(c.reply)];
        std::vector<std::string> names = digitNames();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0], clueName);

        EXPECT_EQ(solveBoard(), "#0");
        EXPECT_EQ(g().browser.hashpicked, c.picks);
        EXPECT_FALSE(rt->hasFrameHandler("spamevent"));

        int pages = 0;
        std::vector<std::string> yen = yenPrices(pages);
        EXPECT_EQ(pages, c.pages);
        ASSERT_EQ(yen.size(), 1u);
        EXPECT_EQ(yen[0], "¥9.99");
        closeBrowser();
    }
}

TEST_F(BrowserTest, TheFeedFollowsTheLevelAndTheRepliesCountThroughIt) {
    puzzle(1, 5, 1, 30);
    openBrowser();
    press(site().child("webbt1"));
    EXPECT_EQ(site().clip("webbar").text("urlx").text(), "quell://tquell.moor/");
    // Post 6 is the same account at every level, and the counts read as the level's set.
    EXPECT_EQ(site().clip("tquell6").text("namex").text(), "@lemonlamp_lemo");
    EXPECT_EQ(site().clip("tquell2").clip("infox").text("likesx").text(), "885");
    EXPECT_EQ(site().clip("tquell6").clip("picx").currentFrame(), 10);

    // Reply 5 of the feed is the first reply of post 2: the digit wears the handle of position 5, not its own.
    press(site().child("tquellbt2"));
    EXPECT_EQ(site().clip("webbar").text("urlx").text(), "quell://tquell.moor/replies/2");
    std::string expected = "@7";
    expected += g().tables.tquellarray[5];
    EXPECT_EQ(site().clip("tquel1").text("namex").text(), expected);
    std::string own = "@";
    own += g().tables.tquellarray[14];
    EXPECT_EQ(site().clip("tquel2").text("namex").text(), own);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(site().child(num("tquel", i)).visible(), i <= 6) << i;

    // At level 4 the feed has 61 replies but the clue never reaches the 61st.
    press(site().child("backbt"));
    g().computer.secretx = 4;
    g().computer.numplace[2] = 60;
    press(site().child("backbt"));
    press(site().child("webbt1"));
    EXPECT_EQ(site().clip("tquell6").clip("picx").currentFrame(), 9);
    press(site().child("tquellbt6"));
    std::string last = site().clip("tquel4").text("namex").text();
    EXPECT_EQ(last.substr(0, 2), "@7");
    EXPECT_EQ(site().clip("tquel5").text("namex").text()[1], g().tables.tquellarray[65][0]);

    // No handle could pass for a clue: none begins with a digit.
    for (const std::string& h : g().tables.tquellarray)
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(h[0]))) << h;
}

TEST_F(BrowserTest, PopupsBlockTheBoardUntilOneIsClosed) {
    puzzle(5, 1, 1, 40);
    openBrowser();
    press(site().child("webbt2"));
    auto& b = g().browser;
    // Every pick at level 5 brings a popup while fewer than five are up.
    for (int t = 1; t <= 5; ++t)
        press(site().clip(num("ht", t)).child("bt"));
    EXPECT_EQ(b.hashpicked, 5);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(b.spam[k], 3) << k;
    EXPECT_EQ(site().clip("disablex").currentFrame(), 3);
    EXPECT_TRUE(rt->hasFrameHandler("spamevent"));

    // While all five are up no tag takes a press, not even one clear of them.
    rt::Clip& spam1 = site().clip("spam1");
    spam1.setX(-150), spam1.setY(60);
    for (int k = 2; k <= 5; ++k)
        site().clip(num("spam", k)).setX(200), site().clip(num("spam", k)).setY(60);
    game::removespam(g());  // hold them still for the presses
    press(site().clip("ht6").child("bt"));
    EXPECT_EQ(b.hashpicked, 5);

    // Closing one frees the board; a press on a popup's body is swallowed.
    int before = soundsPlayed();
    press(spam1.child("bt"));
    EXPECT_EQ(b.spam[1], 1);
    EXPECT_FALSE(spam1.visible());
    EXPECT_EQ(soundsPlayed(), before + 1);
    EXPECT_EQ(site().clip("disablex").currentFrame(), 2);
    rt::Clip& spam2 = site().clip("spam2");
    spam2.setX(site().clip("ht10").x()), spam2.setY(site().clip("ht10").y() + 20);
    rt::Rect body = spam2.child("bt2").stageBounds();
    pressAt({body.x + 20, body.y + body.h - 10});
    EXPECT_EQ(b.hashpicked, 5);

    // A closed popup takes no press wherever it was left.
    spam1.setX(site().clip("ht36").x()), spam1.setY(site().clip("ht36").y());
    press(site().clip("ht36").child("bt"));
    EXPECT_EQ(b.hashpicked, 6);
    EXPECT_EQ(b.hashtagx[36], 2);

    // A tag pressed again counts nothing and brings no popup.
    int up = 0;
    for (int k = 1; k <= 5; ++k)
        up += b.spam[k] != 1 ? 1 : 0;
    press(site().clip("ht36").child("bt"));
    EXPECT_EQ(b.hashpicked, 6);
    int upAfter = 0;
    for (int k = 1; k <= 5; ++k)
        upAfter += b.spam[k] != 1 ? 1 : 0;
    EXPECT_EQ(upAfter, up);

    // Leaving and coming back shows the same popups again at fresh places; the picks are kept.
    press(site().child("backbt"));
    EXPECT_FALSE(rt->hasFrameHandler("spamevent"));
    press(site().child("webbt2"));
    EXPECT_EQ(site().clip("ht36").currentFrame(), 2);
    for (int k = 1; k <= 5; ++k) {
        rt::Clip& popup = site().clip(num("spam", k));
        EXPECT_EQ(popup.visible(), b.spam[k] == 3) << k;
        if (b.spam[k] == 3) {
            EXPECT_GE(popup.x(), -190 - 13);
            EXPECT_LE(popup.x(), 209 + 13);
        }
    }
    // The mover keeps them inside the walls.
    frames(300);
    for (int k = 1; k <= 5; ++k) {
        if (b.spam[k] != 3)
            continue;
        rt::Clip& popup = site().clip(num("spam", k));
        EXPECT_GT(popup.x(), -330);
        EXPECT_LT(popup.x(), 330);
        EXPECT_GT(popup.y(), -170);
        EXPECT_LT(popup.y(), 200);
    }
    // Closing the window with the board up stops the mover.
    closeBrowser();
    EXPECT_FALSE(rt->hasFrameHandler("spamevent"));
}

TEST_F(BrowserTest, TheBrowserReopensOnTheLastSiteAndBackLeadsHome) {
    puzzle(2, 1, 20, 33);
    openBrowser();
    // Back on the browser's home does nothing and plays nothing.
    int before = soundsPlayed();
    press(site().child("backbt"));
    EXPECT_EQ(site().currentFrame(), 1);
    EXPECT_EQ(soundsPlayed(), before);

    // Closed on a replies page, it reopens on the feed.
    press(site().child("webbt1"));
    press(site().child("tquellbt3"));
    closeBrowser();
    openBrowser();
    EXPECT_EQ(site().currentFrame(), 2);
    EXPECT_EQ(g().browser.websiteon, 2);

    // The cafe menu is remembered with its page; back goes to the cafe, then home.
    press(site().child("backbt"));
    press(site().child("webbt3"));
    EXPECT_EQ(site().clip("webbar").text("urlx").text(), "quell://lemonlamp.moor");
    press(site().child("menubt"));
    press(site().clip("menushowpage").child("bt2"));
    EXPECT_EQ(site().clip("item8").text("pricex").text(), "¥9.99");
    EXPECT_EQ(site().clip("item8").text("namex").text(), g().tables.menuarray[20] + " Nachos");
    closeBrowser();
    openBrowser();
    EXPECT_EQ(site().currentFrame(), 7);
    EXPECT_EQ(g().browser.menupage, 2);
    EXPECT_EQ(site().clip("item8").text("pricex").text(), "¥9.99");
    press(site().child("backbt"));
    EXPECT_EQ(site().currentFrame(), 6);
    press(site().child("backbt"));
    EXPECT_EQ(site().currentFrame(), 1);
    EXPECT_EQ(g().browser.websiteon, 1);

    // A solved board reopens on its solved page, with its sound each time.
    g().browser.hashpicked = 33;
    g().browser.websiteon = 7;
    closeBrowser();
    openBrowser();
    EXPECT_EQ(site().currentFrame(), 5);
    EXPECT_EQ(sound.last().symbol, "sadui");
    EXPECT_EQ(site().text("chshow").text(), "#0");
}

// The in-world web is English whatever the player's language: posts, replies, tags, dishes and the site signs.
TEST_F(BrowserTest, JapaneseLeavesTheWebInEnglish) {
    g().home.lang = 2;
    puzzle(1, 13, 2, 30);
    openBrowser();
    press(site().child("webbt1"));
    EXPECT_EQ(site().clip("tquell6").text("namex").text(), "@lemonlamp_lemo");
    EXPECT_EQ(site().clip("tquell6").text("msgx").text().rfind("Week one.", 0), 0u);
    press(site().child("tquellbt3"));
    std::string clue = "@7";
    clue += g().tables.tquellarray[13];
    EXPECT_EQ(site().clip("tquel3").text("namex").text(), clue);
    EXPECT_EQ(site().clip("tquel1").text("msgx").text(), g().tables.commentarray[25]);
    press(site().child("backbt"));
    press(site().child("backbt"));
    press(site().child("webbt3"));
    press(site().child("menubt"));
    EXPECT_EQ(site().clip("item2").text("pricex").text(), "¥9.99");
    EXPECT_EQ(site().clip("item2").text("namex").text(), g().tables.menuarray[2] + " Nachos");
}

}  // namespace
}  // namespace qm::test
