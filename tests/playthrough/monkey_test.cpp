// Seeded random input on every stage, on cutscenes and on the title, with the mouse and with fingers: keys held
// and tapped, presses and drags anywhere, focus lost and regained. Whatever happens, the game addresses nothing
// the assets lack and does not crash. A short run here; longer runs use the same cases with more frames.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "support/drive_script.h"

namespace qm::test {
namespace {

struct Start {
    const char* what;  // "stage N", "scene N STAGE" or "title"
    bool touch;
};

void PrintTo(const Start& s, std::ostream* os) {
    *os << s.what << (s.touch ? " by touch" : " by mouse");
}

class Monkey : public ::testing::TestWithParam<Start> {};

int framesPerCase() {
    const char* env = std::getenv("QM_MONKEY_FRAMES");
    return env ? std::atoi(env) : 1200;
}

TEST_P(Monkey, RandomInputBreaksNothing) {
    const Start& start = GetParam();
    drive::DriverOptions opts;
    opts.touch = start.touch;
    opts.seed = std::hash<std::string>{}(start.what) % 1000 + (start.touch ? 7 : 0);
    auto d = openDriver(opts);
    ASSERT_TRUE(d);
    runScript(*d, "until mapx 3 600\nplay cautionx 2\nframes 5\nset unlockstages 21\nset secretx 5\n");
    if (std::string(start.what) != "title")
        runScript(*d, std::string(start.what) + "\n");

    std::mt19937 rng(static_cast<unsigned>(opts.seed));
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char* keys[] = {"Left", "Right", "Up", "Down", "Space", "Shift", "Z", "X", "E", "Escape", "Enter", "Back"};
    std::string error, log;
    std::ostringstream out;
    bool pointerDown = false;
    for (int frame = 0; frame < framesPerCase();) {
        std::string line;
        switch (pick(10)) {
            case 0:
            case 1:
                line = std::string("key tap ") + keys[pick(12)];
                break;
            case 2:
                line = std::string("key ") + (pick(2) ? "down " : "up ") + keys[pick(4)];
                break;
            case 3:
            case 4:
            case 5:
                line = "press " + std::to_string(pick(960)) + " " + std::to_string(pick(540));
                break;
            case 6:
                line = std::string("pointer ") + (pointerDown ? "up " : "down ") + std::to_string(pick(960)) + " " +
                       std::to_string(pick(540));
                pointerDown = !pointerDown;
                break;
            case 7:
                line = pick(30) == 0 ? (pick(2) ? "focus lost" : "focus regained") : "frames 3";
                break;
            default: {
                int n = 1 + pick(20);
                line = "frames " + std::to_string(n);
                frame += n;
            }
        }
        log += line + "\n";
        if (!d->exec(line, out, error)) {
            ADD_FAILURE() << ::testing::PrintToString(start) << ": " << error << "\nafter:\n"
                          << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
            return;
        }
        ++frame;
    }

    // Then the player wants out: keys and the pointer let go, the pause button and the menu's Quit, with a press
    // on the dialogue between tries; the title must come back.
    std::string leave = "pointer up 10 10\n";
    for (const char* k : keys)
        leave += std::string("key up ") + k + "\n";
    ASSERT_TRUE(d->run(*std::make_unique<std::istringstream>(leave), out, error)) << error;
    // The first dream's opening has no way out but forwards: there the player walks on.
    auto stuck = [&] { return d->value("mapx") != "3" && d->value("stagepick") != "0"; };
    for (int attempt = 0; attempt < 40 && stuck(); ++attempt) {
        if (d->value("hideall") == "2" && !d->exec("press 866 40", out, error))  // hide-all, to show the window again
            break;
        // a how-to card's close, the pause button, the menu's Quit, then the dialogue
        for (const char* line : {"press 773 93", "frames 20", "press 918 40", "frames 20", "press 583 456", "frames 60",
                                 "press 480 470", "frames 40"}) {
            if (!d->exec(line, out, error)) {
                ADD_FAILURE() << ::testing::PrintToString(start) << " on the way out: " << error;
                return;
            }
        }
    }
    if (stuck() && std::getenv("QM_MONKEY_LOG"))
        std::ofstream(std::string(std::getenv("QM_MONKEY_LOG")) + "/" + ::testing::PrintToString(start) + ".txt")
            << "# seed " << opts.seed << (start.touch ? " touch" : "") << "\n"
            << log;
    EXPECT_FALSE(stuck()) << ::testing::PrintToString(start) << ": no way back to the title from screen "
                          << d->value("mapx").value_or("?") << ", pause " << d->value("pause").value_or("?")
                          << ", scene " << d->value("storypick").value_or("?") << " line "
                          << d->value("part").value_or("?") << ", hp " << d->value("hp").value_or("?")
                          << ", pause button " << d->value("pausebt.visible").value_or("-")
                          << d->value("pausebt2.visible").value_or("-") << ", hide-all "
                          << d->value("hideall").value_or("?") << ", stopall " << d->value("stopall").value_or("?")
                          << ", startstage " << d->value("startstage").value_or("?");
}

// Every stage, a cutscene of each kind, and the title, each with the mouse and with fingers
const Start kStarts[] = {
    {"title", false},       {"title", true},       {"stage 0", false},   {"stage 0 2", true},    {"stage 1", false},
    {"stage 2", true},      {"stage 3", false},    {"stage 4", true},    {"stage 5", false},     {"stage 6", true},
    {"stage 7", false},     {"stage 8", true},     {"stage 9", false},   {"stage 10", true},     {"stage 11", false},
    {"stage 12", true},     {"stage 13", false},   {"stage 14", true},   {"stage 15", false},    {"stage 16", true},
    {"stage 17", false},    {"stage 18", true},    {"stage 19", false},  {"stage 20", true},     {"stage 21", false},
    {"stage 1", true},      {"stage 6", false},    {"stage 10", false},  {"scene 25 1", false},  {"scene 37 10", true},
    {"scene 40 10", false}, {"scene 44 10", true}, {"scene 51 1", true}, {"scene 70 20", false}, {"scene 86 10", true},
    {"scene 30 1", false},
};
INSTANTIATE_TEST_SUITE_P(Everywhere, Monkey, ::testing::ValuesIn(kStarts));

}  // namespace
}  // namespace qm::test
