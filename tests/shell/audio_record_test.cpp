// The audio service on the real mixer, recorded through SDL's disk audio driver: music and overlapping
// effects reach the output at the volumes the settings give.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include <unistd.h>

#include "drive/driver.h"
#include "shell/shell.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// Plays what `act` starts for `seconds` of real time and gives the RMS of the recorded 16-bit stereo stream.
double recordRms(const std::function<void(game::Game&)>& act, double seconds) {
    fs::path file = fs::temp_directory_path() / ("qm-audio-" + std::to_string(::getpid()) + ".raw");
    fs::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::uintmax_t before = 0;  // what was recorded before `act`: the title's own music
    {
        std::string error;
        auto d = drive::Driver::open({}, error);
        if (!d) {
            ADD_FAILURE() << error;
            return 0;
        }
        game::Game& g = *d->session().game;
        std::ostringstream out;
        std::istringstream wait("until mapx 3 200\n");
        EXPECT_TRUE(d->run(wait, out, error)) << error;
        act(g);
        std::error_code ec;
        before = fs::file_size(file, ec);
        if (ec)
            before = 0;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    fs::remove(file);
    // Skip what came before `act`, and a quarter second more: the mixer may start mid-buffer.
    std::size_t skip = static_cast<std::size_t>(before) / 4 * 4 + 44100 / 4 * 4;
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = skip; i + 1 < bytes.size(); i += 2, ++n) {
        auto s = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | (bytes[i + 1] << 8));
        sum += double(s) * s;
    }
    return n ? std::sqrt(sum / double(n)) : 0;
}

double musicAt(int step, double seconds) {
    return recordRms(
        [step](game::Game& g) {
            g.shell.musicvolume = step;
            game::playmusic(g, state::Music::bgm_fastscary);
        },
        seconds);
}

double effects(std::vector<state::Sfx> codes, double seconds) {
    return recordRms(
        [codes](game::Game& g) {
            game::stopmusic(g);  // the title's theme is not part of the measure
            g.shell.sfxvolume = 5;
            for (auto c : codes)
                game::playsfx(g, c);
        },
        seconds);
}

TEST(AudioOnTheMixer, MusicAndOverlappingEffectsSoundAtTheirVolumes) {
    if (!fs::exists("build/assets/sounds/bgm_title.ogg") && !fs::exists("build-asan/assets/sounds/bgm_title.ogg")) {
        GTEST_SKIP() << "the sounds have not been rendered";
    }
    double loud = musicAt(5, 1.5), soft = musicAt(3, 1.5), silent = musicAt(1, 1.0);
    EXPECT_GT(loud, 300) << "music reaches the output";
    EXPECT_NEAR(soft / loud, 0.5, 0.15) << "step 3 is half the amplitude of step 5";
    EXPECT_LT(silent, 5) << "step 1 is silence";

    double one = effects({state::Sfx::flickerlight}, 1.2);
    double two = effects({state::Sfx::flickerlight, state::Sfx::camnoise}, 1.2);  // two steady loops
    EXPECT_GT(one, 100);
    EXPECT_GT(two, one * 1.15) << "two effects started together are both heard";
}

}  // namespace
}  // namespace qm::test
