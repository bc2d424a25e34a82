// The Soul Dream's build: Lemo's dark paper halls, on the story stage with the companions and the notes,
// on the EX stage darker, alone, with two heals in place of endless ones.

#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

constexpr double kStartY = 400;
constexpr unsigned kPlayerTint = 0x3B5674;  // the halls' cold blue on Vuve
constexpr double kPlayerTintStrength = 0.2;

// Moves the clip to its parent's origin as well as hiding it, so it no longer lies at its spot in
// the halls.
void parkHidden(rt::DisplayObject& o) {
    o.setPosition(0, 0);
    o.setVisible(false);
}

// Shared by both forms and run before them: bgend is shown here, but its frame is left for
// storyForm or exForm to pick. The two nearer layers are hidden.
void scenery(Game& g) {
    g.clip("topblack").gotoAndStop(4);
    g.clip("fadefg").gotoAndStop(2);
    g.clip("bgend").setVisible(true);
    for (const char* name : {"bgback", "bgmid"}) {
        rt::Clip& layer = g.clip(name);
        layer.gotoAndStop(1);
        layer.setVisible(false);
        layer.setX(0);
    }
    g.root->at("ui.flashlightbt").setVisible(false);
    g.stage.startstage = 1;
    playerFigure(g).setY(kStartY);
}

void storyForm(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    rt::Clip& rooms = bg.clip("rooms");
    rooms.gotoAndStop(1);
    rooms.clip("r1").gotoAndStop(1);
    if (s.retry == 1 || s.retry == 3)
        fasttalk(g);
    g.clip("bgend").gotoAndStop("soul1");
    bg.child("note1").setPosition(380, 1170);
    bg.child("note2").setPosition(1000, -360);
}

void exForm(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    rt::Clip& rooms = bg.clip("rooms");
    rooms.gotoAndStop(2);
    // r1 is looked up only after rooms has gone to frame 2, and errorx only after r1 has, so each
    // lookup sees the frame being shown.
    rt::Clip& first = rooms.clip("r1");
    first.gotoAndStop(2);
    first.child("errorx").setVisible(false);
    // buildSoul has just made npc1 visible for both forms; this takes it away again, so the form
    // must run after that step.
    for (const char* name : {"npc1", "npc2", "npc3"})
        parkHidden(bg.child(name));
    if (s.retry == 1 || s.retry == 3)
        gotalk(g);
    for (const char* name : {"note1", "note2"})
        parkHidden(bg.child(name));
    g.clip("bgend").gotoAndStop("soulex");
}

}  // namespace

void buildSoul(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    const bool story = s.difficulty == 1;
    s.bosson = 2;
    playmusic(g, story ? state::Music::dreamvibe : state::Music::dreamvibeex);
    s.maxheals = story ? 99999 : 2;
    rt::Clip& marker = bg.clipAt("rooms.healx");
    marker.setVisible(false);
    marker.gotoAndStop(1);
    scenery(g);
    soul_start(g);
    bg.child("npc1").setVisible(true);
    bg.child("npc2").setVisible(false);
    bg.child("npc3").setVisible(false);
    if (story)
        storyForm(g);
    else
        exForm(g);
    tintColor(bg.child("char"), kPlayerTint, kPlayerTintStrength);
    // The forms open the talk on retry 1 or 3, and 2 skips it instead. The skip comes last, once
    // the rooms, notes, companions and tint are in place.
    if (s.retry == 2)
        skipall(g);
}

}  // namespace qm::game
