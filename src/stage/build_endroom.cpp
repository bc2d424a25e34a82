// The Endrooms' build: eighteen yellow rooms, their chaser, and on the EX form the dark, the lantern and
// the smiler.

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

constexpr double kStartY = 414;
constexpr unsigned kRedDark = 0x800000;

// Where the three notes lie: room 2, room 9 and room 5.
constexpr double kNotes[3][2] = {{1086, 1086}, {1342, 3152}, {4599, 2459}};

void scenery(Game& g) {
    g.clip("topblack").gotoAndStop(5);
    g.clip("fadefg").gotoAndStop(2);
    for (const char* layer : {"bgend", "bgback", "bgmid"})
        g.clip(layer).setVisible(false);
    g.clip("ui").child("flashlightbt").setVisible(false);
}

// The EX form: the power is cut, the rooms go dark and red, and the lantern is all the light there is.
void inTheDark(Game& g) {
    g.clip("ui").child("flashlightbt").setVisible(true);
    lightfollow(g);
    g.clip("fadefg").gotoAndStop(1);
    turnoffpower(g);
    g.clip("bg").clip("endroombg").gotoAndStop(2);
    g.clip("fadefg").gotoAndStop(6);
    tintColor(playerFigure(g), kRedDark, 0.15);
    smiler_set(g);
}

}  // namespace

void buildEndroom(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    // 1. Boss flag (set by the caller), music, scenery, the exit door armed, the lit rooms
    playmusic(g, state::Music::bgm_hum);
    scenery(g);
    s.lightdoor = 2;
    bg.clip("endroombg").gotoAndStop(1);
    playerFigure(g).setY(kStartY);
    // 2. The opening on a fresh entry or a restart
    if (s.retry == 1 || s.retry == 3)
        gotalk(g);
    // 3-4. The smiler out of sight, the notes at their places
    bg.child("smiler").setVisible(false);
    for (int i = 1; i <= 3; ++i)
        bg.child("note" + std::to_string(i)).setPosition(kNotes[i - 1][0], kNotes[i - 1][1]);
    // 5. The EX form
    if (s.stagepick == 17)
        inTheDark(g);
    // 6. The chaser, held until the start
    monster_set(g);
    // 7. A retry skips the opening
    if (s.retry == 2)
        skipall(g);
}

}  // namespace qm::game
