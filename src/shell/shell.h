#pragma once
// Operations of the game shell that the rest of the game calls.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/game_root.h"

namespace qm::game {

// Audio: store the code in bgm, sfx or voice, then call.
void playmusic(Game& g);
void stopmusic(Game& g);
void playsfx(Game& g);
void stopsfx(Game& g);
void playvoice(Game& g);
void stopvoice(Game& g);
inline void playmusic(Game& g, state::Music m) {
    g.shell.bgm = m, playmusic(g);
}
inline void playsfx(Game& g, state::Sfx s) {
    g.shell.sfx = s, playsfx(g);
}
inline void playvoice(Game& g, state::Voice v) {
    g.shell.voice = v, playvoice(g);
}
// The volume of a volume step 1..5, or none for a value outside it.
std::optional<double> volumeStep(int step);
// Every library sound the audio tables name.
std::vector<std::string> soundSymbols();

// Save record
void savex(Game& g);
void loadall(Game& g);
void resetdata(Game& g);
std::vector<std::string> saveKeys(Game& g);  // the record's keys, in the order savex writes them

// Transition, tint, particles
void playTransition(Game& g, const std::string& label);
void addTransitionBlocker(Game& g);  // the transition's hit area, made once at start-up
void tintColor(rt::DisplayObject& clip, unsigned rgb, double strength);
void addParticles(Game& g);
void removeParticles(Game& g);

// Start-up: every family's default, the content tables and the random draws.
void startupDefaults(Game& g);
void randomizearray(Game& g, std::vector<int>& table);
// The cells after the key of a keyed content table's row ("key<TAB>cell<TAB>cell"), with written line breaks
// read; empty when no row has that key.
std::vector<std::string> tableRow(Game& g, const std::string& table, int key);
void randomizearray(Game& g, std::vector<std::string>& table);

// Focus, in touch mode.
void handleDeactivate(Game& g);
void handleActivate(Game& g);

// The game root: binds the screens' entry scripts and the transition's covered frames, then makes the root,
// whose frame 1 runs start-up.
void registerScreens(Game& g);
void registerTransition(Game& g);
std::shared_ptr<rt::Clip> makeRoot(Game& g);

// The display: frames a second (30 or 60) and render quality; nothing without a display.
void setFrameRate(Game& g, int fps);
void setQuality(Game& g, rt::Quality q);
// A hint that the frame `label` of the clip symbol will soon be shown: its pictures may be made ahead.
void prepareFrame(Game& g, const std::string& clipSymbol, const std::string& label);

// The boot screen's end: removes the logo and the opening and moves on to loading.
void gotoloading(Game& g);

}  // namespace qm::game
