// The 26 wallpaper words typed on the title's keypad by pressing its keys: each is refused until its condition
// holds and then puts its own wallpaper up; the two debug codes are no wallpaper word.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "computer/computer.h"
#include "home/home.h"
#include "support/title_fixture.h"

namespace qm::test {
namespace {

constexpr const char* kBanks[3] = {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZ0123456789"};
constexpr int kBankKey = 13, kEnterKey = 14;

class WallpaperTest : public TitleTest {
  protected:
    rt::Clip& prompt() { return window().clip("commandprompt"); }

    void pressKey(int k) { press(g().clip("keyboardx").child("fbt" + std::to_string(k))); }

    // Types a word as a player would: the bank key until the letter's bank shows, then the letter's key.
    void type(const std::string& word) {
        for (char ch : word) {
            int bank = 0, key = 0;
            for (int b = 0; b < 3; ++b) {
                if (const char* at = std::strchr(kBanks[b], ch)) {
                    bank = b + 1;
                    key = static_cast<int>(at - kBanks[b]) + 1;
                }
            }
            ASSERT_NE(bank, 0) << ch;
            while (g().computer.commandcycle != bank)
                pressKey(kBankKey);
            pressKey(key);
        }
        pressKey(kEnterKey);
    }

    // Sets the progress a case asks for, all else as on a new game.
    void reach(int notesFound, int progress, int level) {
        for (int k = 1; k <= 20; ++k)
            g().home.sn[k] = k == notesFound ? 2 : 1;
        g().home.unlockstages = progress;
        g().computer.secretx = level;
        g().computer.wp = 0;
        for (int k = 1; k <= 26; ++k)
            g().computer.wp_[k] = 1;
    }
};

TEST_F(WallpaperTest, EveryWordWorksOnlyOnceItsConditionHolds) {
    struct Case {
        int k;
        int note, progress, level;  // the state typed in
        bool accepted;
    };
    std::vector<Case> cases;
    for (int k = 1; k <= 20; ++k) {
        cases.push_back({k, 0, 21, 6, false});           // its own note not found, all else done
        cases.push_back({k, k % 20 + 1, 21, 6, false});  // another note found
        cases.push_back({k, k, 0, 0, true});             // its note found, nothing else
    }
    for (int k = 21; k <= 25; ++k) {
        cases.push_back({k, 0, 10, 6, false});       // the story not told far enough
        cases.push_back({k, 0, 11, k - 21, false});  // one secret level short
        cases.push_back({k, 0, 11, k - 20, true});
    }
    cases.push_back({26, 0, 20, 6, false});
    cases.push_back({26, 0, 21, 5, false});
    cases.push_back({26, 0, 21, 6, true});

    for (const Case& c : cases) {
        std::string word = game::wallpaperCode(g(), c.k);
        SCOPED_TRACE("wallpaper " + std::to_string(c.k) + " " + word + " progress " + std::to_string(c.progress) +
                     " level " + std::to_string(c.level));
        ASSERT_GE(word.size(), 3u);
        reach(c.note, c.progress, c.level);
        type(word);
        if (c.accepted) {
            EXPECT_EQ(g().computer.wp, c.k);
            EXPECT_EQ(g().computer.wp_[c.k], 2);
            EXPECT_EQ(window().clip("homepc").clip("char").currentFrame(), c.k);
            EXPECT_FALSE(prompt().visible());
        } else {
            EXPECT_EQ(g().computer.wp, 0);
            EXPECT_EQ(g().computer.wp_[c.k], 1);
            EXPECT_EQ(prompt().text("output").text(), "Output: Error");
            EXPECT_EQ(g().computer.commandtype, word.substr(0, word.size() - 1));
            // Clearing the word the way a player does: enter on what is left until it is empty.
            while (!g().computer.commandtype.empty())
                pressKey(kEnterKey);
        }
        game::changewallpaper(g());
    }
}

TEST_F(WallpaperTest, TheWordsAreDistinctAndNoneIsADebugCode) {
    std::set<std::string> seen;
    for (int k = 1; k <= 26; ++k) {
        std::string word = game::wallpaperCode(g(), k);
        EXPECT_TRUE(seen.insert(word).second) << word;
        EXPECT_LE(word.size(), 6u);
        EXPECT_NE(word, "271364");
        EXPECT_NE(word, "530827");
    }
}

}  // namespace
}  // namespace qm::test
