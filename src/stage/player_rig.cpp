// The player figure's rig `purple_111`: at the end of every locomotion cycle it picks the normal or the hurt
// look by the hit points, so a hit shows at the end of the current cycle, not at once.

#include "shell/game_root.h"
#include "stage/player.h"

namespace qm::game {

namespace {

constexpr const char* kRig = "purple_111";

struct LoopEnd {
    int frame;
    const char* normal;
    const char* hurt;
};

// Frames at which a cycle ends, normal and hurt, and the labels they go on with.
constexpr LoopEnd kLoopEnds[] = {
    {32, "still", "hurtstill"},
    {105, "still", "hurtstill"},
    {57, "walkloop", "hurtwalkloop"},
    {130, "walkloop", "hurtwalkloop"},
    {74, "run", "hurtrun"},
    {147, "run", "hurtrun"},
    {337, "still_light", "hurtstill_light"},
    {410, "still_light", "hurtstill_light"},
    {362, "walkloop_light", "hurtwalkloop_light"},
    {435, "walkloop_light", "hurtwalkloop_light"},
    {379, "run_light", "hurtrun_light"},
    {452, "run_light", "hurtrun_light"},
    {306, "still", "hurtstill"},  // the one-shot that returns to idle by the hit points
};

}  // namespace

void bindPlayerRig(Game& g) {
    Game* gp = &g;
    for (const LoopEnd& end : kLoopEnds) {
        g.rt.bindScript(kRig, end.frame,
                        [gp, end](rt::Clip& rig) { rig.gotoAndPlay(gp->stage.hp >= 2 ? end.normal : end.hurt); });
    }
}

}  // namespace qm::game
