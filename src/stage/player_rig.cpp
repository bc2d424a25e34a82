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

// The head's normal and hurt faces in play, by stage: tired from Night 4, patched up from Night 5, hollow
// from the EX stages on and on Night 1 replayed after the Death scene.
struct FaceSet {
    int normal, hurt;
};

FaceSet stageFaces(const Game& g) {
    int n = g.stage.stagepick;
    if (n >= 12 || (n == 1 && g.stage.o[2] == 2))
        return {28, 28};
    if (n >= 10)
        return {36, 39};
    if (n >= 7)
        return {31, 33};
    return {1, 2};
}

// Frames 1 and 2 of the head are the normal and the hurt face; in play they stand for the stage's own.
void stageFace(Game& g, rt::Clip& head, bool hurt) {
    if (g.shell.mapx != state::Screen::stage)
        return;
    FaceSet set = stageFaces(g);
    int frame = hurt ? set.hurt : set.normal;
    if (frame != head.currentFrame())
        head.gotoAndStop(frame);
}

}  // namespace

void dressPlayerFigure(Game& g) {
    rt::Clip& rig = playerRig(g);
    rt::Clip& head = rig.clip("head");
    if (head.currentFrame() == 1 || head.currentFrame() == 2)
        stageFace(g, head, head.currentFrame() == 2);
    rt::Clip& hand = rig.clip("hand");
    hand.gotoAndStop(1);
    rig.clip("backhand").gotoAndStop(1);
    chooseHands(g, hand);
}

void bindPlayerRig(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("headpurple_127", 1, [gp](rt::Clip& head) { stageFace(*gp, head, false); });
    g.rt.bindScript("headpurple_127", 2, [gp](rt::Clip& head) { stageFace(*gp, head, true); });
    for (const LoopEnd& end : kLoopEnds) {
        g.rt.bindScript(kRig, end.frame,
                        [gp, end](rt::Clip& rig) { rig.gotoAndPlay(gp->stage.hp >= 2 ? end.normal : end.hurt); });
    }
}

}  // namespace qm::game
