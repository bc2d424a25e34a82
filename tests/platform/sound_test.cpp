/*
 * Exercises MixerSound through its public calls, first with an audio device and then without one.
 * The fixture writes two short WAV files into a temporary folder and hands their paths to the
 * mixer by name. The device test follows handles from play to an explicit stop, a natural end or
 * displacement by newer music, polling with waitUntil because playback runs in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "platform/sound.h"
#include "platform/temp_folder.h"

namespace qm::platform {
namespace {

// A short tone as a 16-bit mono WAV file, so the test needs no sound files of its own.
void writeTone(const std::filesystem::path& file, double seconds) {
    // For 0.1 seconds this gives 2205 samples and 4410 data bytes. The RIFF size is then 4446: the
    // 36 counts the header bytes that follow the size field, so it must change if the header does.
    const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(8000 * std::sin(i * 0.06)));
}

bool waitUntil(const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the deadline, so a condition that came true during the final sleep still
    // counts.
    return done();
}

using Kind = rt::SoundSystem::Kind;

class Sound : public ::testing::Test {
  protected:
    test::TempFolder dir;
    std::map<std::string, std::string> files;
    void SetUp() override {
        writeTone(dir / "blip.wav", 0.1);
        writeTone(dir / "tune.wav", 0.1);
        files = {{"blip", (dir / "blip.wav").string()}, {"tune", (dir / "tune.wav").string()}};
    }
};

TEST_F(Sound, HandlesPlayStopAndGoStale) {
    MixerSound s(true, files);
    ASSERT_FALSE(s.silent()) << "SDL_AUDIODRIVER=dummy gives a device";
    EXPECT_TRUE(s.has("blip"));
    EXPECT_FALSE(s.has("nothing"));
    EXPECT_EQ(s.play("nothing", 1, Kind::effect), 0u);
    EXPECT_FALSE(s.playing(0));

    rt::SoundHandle once = s.play("blip", 1, Kind::effect);
    // 999 plays of 0.1 seconds last about 100 seconds, far beyond the 3-second wait below, so this
    // handle must outlive the single play.
    rt::SoundHandle looped = s.play("blip", 999, Kind::effect);
    rt::SoundHandle stopped = s.play("blip", 9999, Kind::effect);
    ASSERT_NE(once, 0u);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(s.playing(looped));
    // With 9999 plays asked for, running out cannot explain the silence checked next; only the
    // stop can.
    s.stop(stopped);
    EXPECT_FALSE(s.playing(stopped));
    EXPECT_TRUE(waitUntil([&] { return !s.playing(once); }, 3)) << "a single play ends";
    EXPECT_TRUE(s.playing(looped)) << "999 plays of a tenth of a second go on";
    s.setVolume(looped, 0.2);
    EXPECT_TRUE(s.playing(looped));

    // New music displaces the old: its handle goes stale and ignores stop and volume.
    rt::SoundHandle first = s.play("tune", 9999, Kind::music);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(s.playing(first));
    rt::SoundHandle second = s.play("tune", 9999, Kind::music);
    EXPECT_FALSE(s.playing(first));
    EXPECT_TRUE(s.playing(second));
    s.stop(first);
    s.setVolume(first, 0);
    EXPECT_TRUE(s.playing(second));
    s.stop(second);
    EXPECT_FALSE(s.playing(second));

    // Handles are never given twice, even after their channel is free again.
    std::set<rt::SoundHandle> seen{once, looped, stopped, first, second};
    // A play that starts nothing gives 0, which may repeat, so zeros stay out of the set. For the
    // rest, insert reports false if the handle was seen before.
    for (int i = 0; i < 40; ++i) {
        rt::SoundHandle h = s.play("blip", 1, Kind::effect);
        if (h != 0) {
            EXPECT_TRUE(seen.insert(h).second) << h;
        }
        s.stop(h);
    }
}

TEST_F(Sound, WithoutADeviceEverythingAnswersSilently) {
    MixerSound s(false, files);
    EXPECT_TRUE(s.silent());
    EXPECT_TRUE(s.has("blip"));
    rt::SoundHandle h = s.play("blip", 1, Kind::effect);
    EXPECT_FALSE(s.playing(h));
    s.stop(h);
    s.setVolume(h, 0.5);
}

}  // namespace
}  // namespace qm::platform
