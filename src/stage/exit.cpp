// Leaving a stage: the clear, the teardown and the routing to the next screen.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

// The per-frame handlers of play, detached at every way out of a stage.
constexpr const char* kPlayHandlers[] = {
    "eFrame",        "onetimergo",    "gohiding",        "extraevent",     "walkpc",         "speedtimeevent",
    "movecheck",     "gethurtflash",  "walkupevent2",    "sedoai",         "sedowalk",       "sedowalk2",
    "introMonster1", "introMonster2", "msgevent",        "eyesevent",      "camshakeevent",  "flicker",
    "seeker_ai",     "yuni_ai",       "soul_ai",         "monster_ai",     "crasher_ai",     "bathmontimerx",
    "sludge_ai",     "cryken_ai",     "denki_window",    "moon_ai",        "moon_trans",     "puppet_ai",
    "smiler_ai",     "endloop_event", "flyingheadloop",  "nullevent",      "checkendtext",   "seeker_scene",
    "moka_scene",    "roof_scene",    "moka_ai",         "deskfollow",     "deskreturn",     "deskmotion",
    "trainmotion",   "rabi_ai",       "null_ai",         "throwtalievent", "lighttalievent", "talimini",
    "timeevent",     "quicktask",     "taskdownloading", "pianoevent",     "cd_event",
};

void removeallevents(Game& g) {
    for (int i = 1; i <= g.stage.maxnpc; ++i) {
        if (auto* npc = g.findClip("bg"))
            npc->clip("npc" + std::to_string(i)).gotoAndStop(1);
    }
    for (const char* name : kPlayHandlers)
        g.rt.removeFrameHandler(name);
}

void exitmap(Game&) {}
void clearstage(Game&) {}
void smalltimer(Game&) {}

}  // namespace qm::game
