#pragma once
// The few moves the four memories (scenes 51 to 54) share: the old photo they open and close on, the warm wash
// that carries the view into it, and short ways to turn, walk and show the scene actors.

#include <initializer_list>

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game::memories {

// Facing and walk codes of the scene actors
constexpr int kLeft = 2, kRight = 3;
constexpr int kWalk = 2, kRun = 3;

// Just past the painted room, where actors wait to walk in from
constexpr double kOffLeft = -120, kOffRight = 1080;

// The photo of memory n on the table, after the wash that opens the memory.
inline void photo(Stager& s, int n) {
    s.background("photo");
    s.prop("photox").gotoAndStop(n);
}
inline void wash(Stager& s) {
    s.g.clip("trans2").gotoAndPlay(3);
}

// The actors' own horizontal scale, as the background placed them, before any of them is turned.
inline void capture(Stager& s, int actors) {
    for (int k = 1; k <= actors; ++k)
        s.g.story.nscale[k] = s.actor(k).scaleX();
}
inline void face(Stager& s, std::initializer_list<int> actors, int dir) {
    for (int k : actors)
        s.g.story.ndir[k] = dir;
    ncheckdir(s.g);
}
inline void walk(Stager& s, int k, int code, int dir, double x) {
    auto& c = s.g.story;
    c.nwalk[k] = code;
    c.ndir[k] = dir;
    c.nxpos[k] = x;
    nwalkgo(s.g);
}

inline void play(Stager& s, int k, const char* label) {
    s.actor(k).gotoAndPlay(label);
}
inline void rest(Stager& s, std::initializer_list<int> actors) {  // first frame, before the background changes
    for (int k : actors)
        s.actor(k).gotoAndStop(1);
}
inline void show(Stager& s, int k, bool shown) {
    s.actor(k).setVisible(shown);
}
inline void head(Stager& s, int k, int frame) {
    s.actor(k).clip("head").gotoAndStop(frame);
}

// The window's picture layer: 7 a card, 1 none.
inline void card(Stager& s, int frame) {
    s.g.clip("talkxx").clip("cgx").gotoAndStop(frame);
}

}  // namespace qm::game::memories
