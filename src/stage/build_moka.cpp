// The Zado fight's build, stages 6 and 14: the night train car, its look by form, the opening (or, on a
// retry, straight to the banner), Zado standing in the car and the car set rocking. The fight itself begins
// with the banner (startmoka).

#include <string>

#include "bosses/bosses.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

constexpr double kStartY = 402;
constexpr unsigned kCarLight = 0x072840;  // the car's blue night on Vuve
constexpr double kZadoStands = 1753;

// The parts of her two figures that take the figure's own look: 1 Zado running, 2 her self on the desks.
constexpr const char* kDressed[] = {"shoulder", "hand",  "body",      "backshoulder", "backhand", "scarf",
                                    "belt",     "thigh", "backthigh", "foot",         "backfoot"};

// No far sky: the night passing the windows, by form, and no middle layer; the car's own front.
void scenery(Game& g, bool story) {
    g.clip("topblack").gotoAndStop(2);
    g.clip("fadefg").gotoAndStop(3);
    g.clip("bgend").setVisible(false);
    rt::Clip& back = g.clip("bgback");
    back.setVisible(true);
    back.gotoAndStop(story ? "moka1" : "moka2");
    back.setX(0);
    rt::Clip& mid = g.clip("bgmid");
    mid.gotoAndStop(1);
    mid.setVisible(false);
    mid.setX(0);
    g.root->at("ui.flashlightbt").setVisible(false);
}

void dress(rt::Clip& figure, int head, int parts) {
    figure.clip("head").gotoAndStop(head);
    for (const char* part : kDressed)
        figure.clip(part).gotoAndStop(parts);
}

}  // namespace

void buildMoka(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    const bool story = s.difficulty == 1;
    // 1. Music and the scenery
    playmusic(g, state::Music::bgm_moka);
    scenery(g, story);
    playerFigure(g).setY(kStartY);
    // 2. The EX car is dark
    if (!story)
        tintColor(bg.child("mokabg"), 0x000000, 0.8);
    // 3. The front, and the car's light on Vuve
    rt::Clip& front = g.clip("mainfg");
    front.setVisible(true);
    front.gotoAndStop("moka");
    tintColor(playerFigure(g), kCarLight, 0.2);
    // 4. The opening
    if (s.retry == 1 || s.retry == 3) {
        if (story) {
            fasttalk(g);
        } else {
            gotalk(g);
            bg.child("moka").setVisible(false);
        }
    }
    // 5. Out of sight until the fight needs them
    bg.child("barx1").setVisible(false);
    bg.child("moka2").setVisible(false);
    // 6. Zado stands in the car; her TV is dark
    rt::Clip& zado = bg.clip("moka");
    zado.gotoAndPlay("still");
    zado.clip("head").gotoAndStop(3);
    zado.setX(kZadoStands);
    bg.clip("mokatv").gotoAndStop(2);
    // 7. The car rocks
    Game* gp = &g;
    g.rt.addFrameHandler("trainmotion", [gp] { trainmotion(*gp); });
    // 8. Her two figures dressed
    dress(zado, 3, 1);
    dress(bg.clip("moka2"), 5, 2);
    // 9. A retry goes straight to the banner
    if (s.retry == 2)
        skipall(g);
}

}  // namespace qm::game
