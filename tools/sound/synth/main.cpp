// qm-synth: renders sound recipes to WAV and measures rendered sounds.
//
//   qm-synth render RECIPE OUT.wav     render a recipe (warns when the limiter had to work hard)
//   qm-synth measure WAV|-             one line of measurements, for tools/sound/check
//   qm-synth describe WAV|- [ROWS]     level and brightness over time, for tuning a recipe by eye
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "audio.hpp"
#include "measure.hpp"
#include "recipe.hpp"
#include "render.hpp"

namespace {

int usage() {
    std::cerr << "usage: qm-synth render RECIPE OUT.wav | measure WAV | describe WAV [ROWS]\n";
    return 2;
}

int renderCommand(const std::string& recipePath, const std::string& outPath) {
    std::ifstream in(recipePath);
    if (!in) {
        throw std::runtime_error("cannot read " + recipePath);
    }
    std::stringstream text;
    text << in.rdbuf();
    const synth::Recipe recipe = synth::parseRecipe(recipePath, text.str());
    synth::RenderReport report;
    const synth::Stereo audio = synth::render(recipe, report);
    // A deep cut means the level asks more than the sound's peaks allow: it will sound squashed.
    if (report.limitedDb > 6.0) {
        std::cerr << recipePath << ": warning: the limiter cut " << report.limitedDb
                  << " dB; lower the level or soften the attack\n";
    }
    synth::writeWav(outPath, audio, unsigned(recipe.length * 1000));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "render" && argc == 4) {
            return renderCommand(argv[2], argv[3]);
        }
        if ((command == "measure" || command == "describe") && (argc == 3 || argc == 4)) {
            int rate = 0;
            const synth::Stereo audio = synth::readWav(argv[2], rate);
            if (command == "measure") {
                synth::printMeasures(std::cout, audio, rate);
            } else {
                synth::describe(std::cout, audio, rate, argc == 4 ? std::stoi(argv[3]) : 24);
            }
            return 0;
        }
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "qm-synth: " << e.what() << "\n";
        return 1;
    }
}
