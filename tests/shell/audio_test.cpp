// The audio service: codes, channels, play counts and volumes.

#include <set>

#include "support/shell_fixture.h"

namespace qm::test {
namespace {

using state::Music;
using state::Sfx;
using state::Voice;

// Starts music, effects and voices through the game's audio functions and checks what lands in
// sound.played, which gains an entry for a sound that starts and keeps its symbol, play count,
// volume and whether it was stopped. SetUp empties that list after reaching the title, so entry 0
// is the first sound a test starts itself. The table test at the end needs no running game.
class AudioTest : public ShellTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
        sound.played.clear();
    }
};

TEST_F(AudioTest, MusicReplacesMusicAndUnknownCodesLeaveSilence) {
    game::playmusic(g(), Music::bgm_hum);
    game::playmusic(g(), Music::bgm_hum);  // the same code starts the track again
    ASSERT_EQ(sound.played.size(), 2u);
    EXPECT_TRUE(sound.played[0].stopped);
    EXPECT_EQ(sound.played[1].plays, 999);
    EXPECT_EQ(sound.played[1].kind, rt::SoundSystem::Kind::music);
    game::playmusic(g(), Music::bgm_null1);
    EXPECT_EQ(sound.last().plays, 1) << "code 21 plays once";
    g().shell.bgm = static_cast<Music>(9);
    // With no code given, playmusic takes the one in shell.bgm. Code 9 still stops entry 2 but
    // adds no fourth entry.
    game::playmusic(g());
    EXPECT_TRUE(sound.last().stopped);
    EXPECT_EQ(sound.played.size(), 3u) << "code 9 starts nothing";
}

TEST_F(AudioTest, EffectsOverlapAndAStopReachesOnlyTheNewestOfEachChannel) {
    game::playsfx(g(), Sfx::dooropen);
    game::playsfx(g(), Sfx::hidelocker);
    game::playsfx(g(), Sfx::puppetthud);  // looping, 9,999 plays
    game::playsfx(g(), Sfx::musicbox);    // also on the looping channel
    // Entries 0 and 1 share the one-shot channel, 2 and 3 the looping one. A new sound leaves the
    // older one on its channel playing, and the stop ends just 1 and 3.
    game::stopsfx(g());
    EXPECT_FALSE(sound.played[0].stopped) << "the displaced one-shot plays on";
    EXPECT_TRUE(sound.played[1].stopped);
    EXPECT_EQ(sound.played[2].plays, 9999);
    EXPECT_FALSE(sound.played[2].stopped) << "the displaced thud is beyond every stop";
    EXPECT_TRUE(sound.played[3].stopped);
    game::playsfx(g(), Sfx::heartbeatsx);
    EXPECT_EQ(sound.last().plays, 3);
}

TEST_F(AudioTest, GlitchCodesDrawAVariantEachTime) {
    std::set<std::string> seen;
    // If the five variants are drawn evenly and independently, 40 draws miss one of them about
    // once in 1,500 runs.
    for (int i = 0; i < 40; ++i) {
        game::playsfx(g(), Sfx::bigglitch);
        seen.insert(sound.last().symbol);
        EXPECT_EQ(sound.last().symbol.rfind("glitch_big_", 0), 0u);
        EXPECT_EQ(g().shell.rndsfx >= 1 && g().shell.rndsfx <= 5, true);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(AudioTest, VolumeStepsReachTheChannelsTheyApplyTo) {
    g().shell.musicvolume = 1;
    game::playmusic(g(), Music::bgm_title);
    EXPECT_DOUBLE_EQ(sound.last().volume, 0);
    // Step 1 gave volume 0 above; step 3 gives 0.5 and step 5 gives 1.
    g().shell.sfxvolume = 3;
    game::playvoice(g(), Voice::voice_dark2);
    EXPECT_EQ(sound.last().symbol, "voice_dark2");
    EXPECT_EQ(sound.last().plays, 9999);
    EXPECT_DOUBLE_EQ(sound.last().volume, 0.5);
    g().shell.sfxvolume = 5;
    game::playsfx(g(), Sfx::ui_07);
    EXPECT_DOUBLE_EQ(sound.last().volume, 1);
    EXPECT_DOUBLE_EQ(sound.played[1].volume, 0.5) << "the voice keeps its volume until the next line";
    g().shell.sfxvolume = 9;  // outside the steps: the transform stays
    game::playsfx(g(), Sfx::ui_07);
    EXPECT_DOUBLE_EQ(sound.last().volume, 1);
}

TEST(AudioTables, NameEveryLibrarySoundOnce) {
    auto symbols = game::soundSymbols();
    EXPECT_EQ(symbols.size(), 160u);
    EXPECT_EQ(std::set<std::string>(symbols.begin(), symbols.end()).size(), 160u);
}

}  // namespace
}  // namespace qm::test
