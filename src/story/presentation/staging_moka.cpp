// The in-stage staging of the Zado fight: her introduction on the train, where the talisman first falls to
// Vuve and she rises into her dream form and sinks into the TV; and the EX opening, the car still empty.
// Vizo is NPC 2 of the car.

#include "bosses/bosses.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "story/presentation/stage_acts.h"
#include "story/presentation/staging.h"

namespace qm::game::stageacts {

namespace {

using state::Sfx;

constexpr double kShove = 100;  // how far her shove sends Vuve back

rt::Clip& zado(Game& g) {
    return bg(g).clip("moka");
}
rt::Clip& vizo(Game& g) {
    return npc(g, 2);
}
// Vizo turns to face right (toward her), or left (toward Vuve), from his remembered scale.
void vizoFaces(Game& g, bool right) {
    const double s = g.stage.npcscale[2];
    vizo(g).setScaleX(right ? s : -s);
}
void park(rt::DisplayObject& o) {
    o.setPosition(0, 0);
    o.setVisible(false);
}
// Zado and her TV as the fight finds them: she is in it.
void zadoInTheTv(Game& g) {
    rt::Clip& z = zado(g);
    z.setY(-200);
    z.setVisible(false);
    bg(g).clip("mokatv").gotoAndPlay(3);
}
void remember(Game& g) {
    g.zado.mokascale = -zado(g).scaleX();
    g.zado.mokadir = 2;
    g.stage.npcscale[2] = vizo(g).scaleX();
}
void removeLoop(Game& g) {
    g.rt.removeFrameHandler("eFrame");
}

// Scene 31: on the train. She introduces herself, the talisman falls to Vuve, she shoves him back and rises
// into her dream form; Vizo hops to his side, and she sinks into the TV on the wall.
const Scene kZadoBattleStart{
    {31},
    [](Game& g) {
        if (g.story.part <= 14)
            rabiheadgox4(g);
    },
    true,
    {
        {{1},
         [](Game& g) {
             removeLoop(g);
             remember(g);
         }},
        {{3}, [](Game& g) { zado(g).gotoAndPlay("bow"); }},
        {{4}, [](Game& g) { talibegin(g); }},
        {{5}, [](Game& g) { pose(g, "getlight"); }},
        {{9}, [](Game& g) { vizoFaces(g, false); }},
        {{10},
         [](Game& g) {
             playsfx(g, Sfx::bigsnip);
             rt::DisplayObject& me = playerFigure(g);
             me.setX(me.x() - kShove);
             zado(g).gotoAndPlay("mokaex1");
             pose(g, "scaredfall");
         }},
        {{12}, [](Game& g) { pose(g, "still"); }},
        {{13}, [](Game& g) { vizoFaces(g, true); }},
        {{14},
         [](Game& g) {
             vizoFaces(g, true);
             vizo(g).gotoAndPlay("jump");
         }},
        {{15},
         [](Game& g) {
             park(vizo(g));
             zado(g).gotoAndPlay("mokaex2");
             sceneanix(g);
         }},
        {{16},
         [](Game& g) {
             addLoop(g);
             rt::DisplayObject& me = playerFigure(g);
             me.setX(me.x() + kShove);
             park(vizo(g));
             zadoInTheTv(g);
             overlay(g, "glitch2");
             sceneanix(g);
             zoomReset(g);
             vcam(g);
         }},
    },
};

// Scene 63: the EX car, before she comes. Vuve's cape flips and he finds what she stitched in its lining.
const Scene kExOpening{
    {63},
    nullptr,
    false,
    {
        {{1},
         [](Game& g) {
             g.zado.mokascale = -zado(g).scaleX();
             park(vizo(g));
             zadoInTheTv(g);
             g.zado.mokadir = 2;
             g.stage.npcscale[2] = vizo(g).scaleX();
         }},
    },
};

}  // namespace

const std::vector<const Scene*>& mokaScenes() {
    static const std::vector<const Scene*> table{&kZadoBattleStart, &kExOpening};
    return table;
}

}  // namespace qm::game::stageacts
