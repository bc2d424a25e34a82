// The save record: what survives a restart, when the record is restored, and damaged records.

#include <unistd.h>

#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "platform/store.h"
#include "platform/temp_folder.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

class SaveTest : public ShellTest {
  protected:
    // Boots on the store as it is now (as the next run would find it) and reaches the title.
    void restart() {
        store.memory.clear();
        boot();
        ASSERT_TRUE(toTitle());
    }
};

TEST_F(SaveTest, All119KeysSurviveARestartOnceStageZeroIsCleared) {
    boot();
    ASSERT_TRUE(toTitle());
    auto keys = game::saveKeys(g());
    ASSERT_EQ(keys.size(), 119u);
    // Give every key a value of its own, inside its range, that is not its new-game default.
    auto& s = g();
    s.shell.firsttime = 2;
    s.home.unlockstages = 17, s.home.lang = 2, s.shell.controlsx = 2, s.shell.pccontrolsx = 2;
    s.shell.sfxvolume = 1, s.shell.musicvolume = 5, s.shell.lag = 3, s.computer.secretx = 6, s.stage.ramunade = 7;
    for (int k = 1; k <= 20; ++k)
        s.home.sn[k] = 2, s.stage.o[k] = k % 3;
    s.computer.wp = 26;
    for (int k = 1; k <= 26; ++k)
        s.computer.wp_[k] = 2;
    for (int k = 1; k <= 21; ++k)
        s.stage.speedmin_[k] = 99 - k, s.stage.speedsec_[k] = 59 - k;
    std::map<std::string, std::string> before;
    for (auto& k : keys)
        before[k] = *game::field(g(), k);
    game::savex(g());
    EXPECT_TRUE(traced("Saved Game"));
    restart();
    EXPECT_TRUE(traced("Loaded Save File"));
    before["ramunade"] = "0";  // a stored side-quest step never survives an arrival at the title
    for (auto& k : keys)
        EXPECT_EQ(*game::field(g(), k), before[k]) << k;
}

TEST_F(SaveTest, BeforeStageZeroIsClearedEverySaveIsANewGameNextTime) {
    boot();
    ASSERT_TRUE(toTitle());
    g().shell.musicvolume = 2;
    g().home.lang = 2;
    game::savex(g());
    restart();
    EXPECT_TRUE(traced("New Game"));
    EXPECT_EQ(g().shell.musicvolume, 4);
    EXPECT_EQ(g().home.lang, 1);
}

TEST_F(SaveTest, AFailedFlushKeepsTheLastGoodRecordAndSaysSo) {
    boot();
    ASSERT_TRUE(toTitle());
    g().shell.firsttime = 2;
    g().home.unlockstages = 3;
    game::savex(g());
    store.flushWorks = false;
    g().home.unlockstages = 9;
    traces.clear();
    testing::internal::CaptureStderr();
    game::savex(g());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(traced("Saved Game"));
    EXPECT_NE(err.find("could not be saved"), std::string::npos);
    store.flushWorks = true;
    restart();
    EXPECT_EQ(g().home.unlockstages, 3);
}

TEST_F(SaveTest, DamagedValuesCountAsMissingKeys) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* key;
        double value;
        std::string expect;
    } cases[] = {
        {"unlockstages", 1e300, "0"}, {"unlockstages", -4, "0"}, {"unlockstages", 2.5, "0"}, {"lang", 7, "1"},
        {"musicvolume", 0, "4"},      {"speedsec3", 60, "0"},    {"wp", nan, "0"},           {"sn4", 2, "2"},
    };
    for (auto& c : cases) {
        store.durable.clear();
        store.durable["firsttime"] = 2;
        store.durable[c.key] = c.value;
        boot();
        ASSERT_TRUE(toTitle());
        EXPECT_EQ(*game::field(g(), c.key), c.expect) << c.key << "=" << c.value;
        EXPECT_EQ(g().shell.firsttime, 2);
    }
}

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A save folder that takes no new record: the player reads why, in the chosen language, over whatever screen is up,
// and the record on disk is the one from before, which the next run restores.
TEST_F(SaveTest, AReadOnlyOrFullFolderTellsThePlayerAndKeepsTheOldRecord) {
    namespace fs = std::filesystem;
    struct Case {
        const char* folder;
        int lang;
        const char* says;
    } cases[] = {
        {"read-only", 1, "could not be saved"},
        {"full", 2, "セーブできませんでした"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.folder);
        if (std::string(c.folder) == "full" && !fs::is_character_file("/dev/full"))
            continue;  // no device that is always full here
        TempFolder dir;
        std::ofstream(dir / "quellmoor0") << "firsttime=2\nunlockstages=3\nlang=" << c.lang << "\n";
        const std::string before = slurp(dir / "quellmoor0");
        platform::FileStore disk(dir.path());
        realStore = &disk;
        boot();
        ASSERT_TRUE(toTitle());
        rt::Clip* notice = g().findClip("savefail");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->currentFrame(), 1);

        if (std::string(c.folder) == "full") {
            // Every byte written to the temporary file fails for want of room.
            fs::create_symlink("/dev/full", dir / "quellmoor0.tmp");
        } else {
            fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
            if (geteuid() == 0)  // permission bits do not stop root: block the temporary file's name as well
                fs::create_directory(dir / "quellmoor0.tmp");
        }
        g().home.unlockstages = 9;
        traces.clear();
        testing::internal::CaptureStderr();
        game::savex(g());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
        EXPECT_FALSE(traced("Saved Game"));
        frames(20);
        EXPECT_GT(notice->currentFrame(), 1);
        auto& top = g().root->children();
        ASSERT_GE(top.size(), 2u);
        EXPECT_EQ(top[top.size() - 2].get(), notice) << "the card is in front, below only the tap ring";
        rt::Clip& card = notice->clip("card");
        EXPECT_EQ(card.currentFrame(), c.lang);
        EXPECT_NE(card.text("msg").text().find(c.says), std::string::npos) << card.text("msg").text();
        frames(140);
        EXPECT_EQ(notice->currentFrame(), 1) << "the card goes away by itself";

        fs::permissions(dir.path(), fs::perms::owner_all);
        EXPECT_EQ(slurp(dir / "quellmoor0"), before);
        fs::remove(dir / "quellmoor0.tmp");
        platform::FileStore next(dir.path());
        realStore = &next;
        boot();
        ASSERT_TRUE(toTitle());
        EXPECT_EQ(g().home.unlockstages, 3);
        game::savex(g());
        EXPECT_TRUE(traced("Saved Game")) << "a folder that takes writes again saves as before";
        game.reset();
        rt.reset();
        realStore = nullptr;
    }
}

}  // namespace
}  // namespace qm::test
