// The save record: what survives a restart, when the record is restored, and damaged records.

#include <limits>
#include <map>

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

}  // namespace
}  // namespace qm::test
