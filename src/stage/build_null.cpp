// The NULL fight's arena build: the inside of the big locker, NULL waiting in it, and the opening talk.

#include <utility>

#include "bosses/null_phases.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

constexpr double kStartY = 404;
constexpr unsigned kMoodTint = 0x8C0000;
constexpr double kMoodStrength = 0.15;
constexpr double kExHoverX = 2400, kExHoverY = 200;

void scenery(Game& g, const char* look) {
    g.clip("topblack").gotoAndStop(2);
    g.clip("fadefg").gotoAndStop(1);
    for (const char* name : {"bgend", "bgback", "bgmid"}) {
        rt::Clip& layer = g.clip(name);
        layer.setVisible(true);
        layer.gotoAndStop(look);
    }
    g.clip("bgback").setX(0);
    g.clip("bgmid").setX(0);
}

// The fight's own values that must not carry over from an earlier visit: a phase left running when the
// stage was quit would otherwise refuse the drop button before the fight has begun.
void freshFight(Game& g) {
    g.bosses.phaseon2 = g.bosses.phaseon3 = 1;
    g.nullfight.phasetimer = 0;
    g.nullfight.nullonce = 1;
    g.nullfight.nullmovex = 0;
    g.nullfight.nullmovetimer = 0;
}

// The hand's exit begins with the big locker's slam; bound once for the run.
void bindHandExit(Game& g) {
    constexpr const char* kHand = "nullcomlock_1328";
    constexpr int kExit = 2;
    if (g.rt.boundScripts(kHand, kExit))
        return;
    Game* gp = &g;
    g.rt.bindScript(kHand, kExit, [gp](rt::Clip&) { playsfx(*gp, state::Sfx::biglocker); });
}

}  // namespace

void buildNull(Game& g) {
    auto& s = g.stage;
    auto& b = g.bosses;
    const bool story = s.difficulty == 1;
    rt::Clip& bg = g.clip("bg");
    bindHandExit(g);
    freshFight(g);

    // 1. Music, scenery, the start height
    playmusic(g, state::Music::bgm_null1);
    scenery(g, story ? "null" : "nullex");
    // What the arena turns to when the fight begins, made ahead while NULL talks.
    if (story) {
        for (auto [clip, label] :
             {std::pair{"bgend", "null2"}, {"bgback", "null2"}, {"stagefront", "null"}, {"getstatic_967", "glitch2"}})
            prepareFrame(g, clip, label);
    }
    playerFigure(g).setY(kStartY);
    s.handlocker = 0;

    // 2. NULL's base scales: its path clip and the body two levels inside it
    rt::Clip& path = bg.clip("nullx");
    rt::Clip& body = path.clipAt("nullx.nullx");
    g.nullfight.nullscale = path.scaleX();
    b.nullscale2 = body.scaleX();

    // 3. NULL in the background on the story stage; hovering in the arena on the EX stage
    rt::Clip& back = g.clip("bgmid").clip("nullbg");
    if (story) {
        back.setVisible(true);
        back.gotoAndPlay("start");
        path.setPosition(0, 0);
    } else {
        back.gotoAndStop(2);
        back.setVisible(false);
        path.setPosition(kExHoverX, kExHoverY);
        path.setVisible(true);
        path.clip("nullx").setVisible(true);
        path.setScaleX(-g.nullfight.nullscale);
        path.gotoAndStop(1);
        body.gotoAndPlay("stillfly");
    }

    // 4. The back layer, and no drop or lantern button: the talisman's throw takes the lantern's place
    // once one is in hand
    g.clip("bgback").setVisible(true);
    g.root->at("ui.dropbt").setVisible(false);
    g.root->at("ui.flashlightbt").setVisible(false);

    // 5. The opening
    if (s.retry == 1 || s.retry == 3) {
        if (story)
            fasttalk(g);
        else
            gotalk(g);
    }

    // 6-7. The floor's darkness, the player's mood, the drifting motes
    null_bg2(g);
    tintColor(playerFigure(g), kMoodTint, kMoodStrength);
    if (g.shell.lag >= 2 && g.shell.particleadd == 1) {
        addParticles(g);
        g.shell.particleadd = 2;
    }

    // 8. A retry skips the opening
    if (s.retry == 2)
        skipall(g);
}

}  // namespace qm::game
