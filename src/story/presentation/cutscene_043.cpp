// Scene 43: the last day. The dream gives Vuve a fifteenth birthday in the back room, too perfect, and the
// real eleventh keeps showing through it. He cannot face the morning: he walks into the storeroom's dark, Yume
// holds the door as long as she can, and the lantern goes out.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;
using state::Sfx;

// The numbers must stay consecutive, with Vuve lowest and Lemo highest, because allStill loops
// from the one to the other.
constexpr int kVuve = 1, kRava = 2, kLemo = 3;
constexpr int kFaceLeft = 2, kFaceRight = 3;
constexpr int kWalking = 2;

// Where they stand on "lemobar2", and beyond its edges
constexpr double kLemoAtTable = 670;
constexpr double kOffRight = 1120;
constexpr double kIntoTheDark = -220;  // the storeroom lies past the left edge

void allStill(Stager& s) {
    for (int k = kVuve; k <= kLemo; ++k)
        s.actor(k).gotoAndStop("still");
}

// The state, direction and target are stored first because nwalkgo receives only the game and has
// to find them there. The direction is not worked out from the target, so the caller must pass one
// that agrees: Lemo going from 1120 to 670 needs kFaceLeft.
void walk(Stager& s, int k, int dir, double to) {
    auto& c = s.g.story;
    c.nwalk[k] = kWalking;
    c.ndir[k] = dir;
    c.nxpos[k] = to;
    nwalkgo(s.g);
}

// The birthdays flicker against each other; every change tears through static
void flicker(Stager& s, const char* background) {
    s.background(background);
    s.overlay("faststatic");
}

const std::vector<LineBlock>& blocks() {
    static const std::vector<LineBlock> b{
        {{1},
         [](Stager& s) {
             s.background("static");
             s.music(Music::bgm_hum);
         }},
        {{4},
         [](Stager& s) {
             s.background("lemobar2");
             s.face({{kVuve, kFaceRight}, {kRava, kFaceLeft}, {kLemo, kFaceLeft}});
             s.actor(kVuve).gotoAndPlay("still");
             s.actor(kRava).gotoAndPlay("still");
             rt::Clip& lemo = s.actor(kLemo);
             lemo.gotoAndStop("still");
             // Hidden and moved past the right edge while the room is set up, so that he is not
             // seen before his entrance.
             lemo.setVisible(false);
             lemo.setX(kOffRight);
             s.camera(3, 8, -70);
             s.music(Music::lullabydream);
         }},
        {{8},
         [](Stager& s) {
             // He has to be made visible again before the walk, or he would cross the room unseen.
             s.actor(kLemo).setVisible(true);
             walk(s, kLemo, kFaceLeft, kLemoAtTable);
             s.camera(1, 0, 0);
         }},
        {{12},
         [](Stager& s) {
             s.camera(3, -110, -70);  // Lemo and the cake
             s.actor(kLemo).gotoAndPlay("still2");
         }},
        {{15}, [](Stager& s) { s.actor(kLemo).gotoAndPlay("still3"); }},
        {{19}, [](Stager& s) { s.camera(1, 0, 0); }},
        {{20},
         [](Stager& s) {
             allStill(s);
             s.background("bday1");
             s.camera(1, 0, 0);
             s.chatBox("movedown");
         }},
        {{26},
         [](Stager& s) {
             s.camera(1, 0, 0);
             s.chatBox("moveup");
         }},
        {{30}, [](Stager& s) { s.camera(3, 250, 40); }},  // Rava across the table
        {{33}, [](Stager& s) { s.camera(2, -142, 30); }},
        {{36}, [](Stager& s) { s.camera(4, -352, 88); }},  // Lemo
        {{39}, [](Stager& s) { s.camera(1, 0, 0); }},
        {{40},
         [](Stager& s) {
             flicker(s, "bday2");
             s.music(Music::bgm_hum);
         }},
        {{42}, [](Stager& s) { flicker(s, "bday1"); }},
        {{43}, [](Stager& s) { flicker(s, "bday2"); }},
        {{44}, [](Stager& s) { flicker(s, "bday1"); }},
        {{45}, [](Stager& s) { flicker(s, "bday2"); }},
        {{47},
         [](Stager& s) {
             flicker(s, "lemobar2");
             allStill(s);
             s.face({{kVuve, kFaceRight}, {kRava, kFaceLeft}, {kLemo, kFaceLeft}});
             s.actor(kRava).setVisible(false);
             s.actor(kLemo).setVisible(false);
             s.actor(kVuve).gotoAndPlay("panic");
             s.camera(4, 144, -70);
             s.music(Music::bgm_fastsuspense);
         }},
        {{48},
         [](Stager& s) {
             s.actor(kRava).setVisible(true);
             s.actor(kLemo).setVisible(true);
             s.camera(2, 0, -70);
         }},
        {{50}, [](Stager& s) { s.actor(kVuve).gotoAndPlay("nervous"); }},
        {{51},
         [](Stager& s) {
             walk(s, kVuve, kFaceLeft, kIntoTheDark);
             s.camera(3, 250, -70);  // towards the storeroom door
         }},
        {{54},
         [](Stager& s) {
             walk(s, kLemo, kFaceLeft, kIntoTheDark);
             s.music(Music::bgm_hum);
         }},
        {{56},
         [](Stager& s) {
             // Only Rava's entry changes before ncheckdir is called, so the directions stored for
             // the other two stay as their walks left them.
             s.g.story.ndir[kRava] = kFaceRight;
             ncheckdir(s.g);
         }},
        {{57},
         [](Stager& s) {
             allStill(s);
             // The picture goes in before its clip "aend" is looked up and started from frame 2.
             s.background("alanend1");
             s.prop("aend").gotoAndPlay(2);
             s.camera(1, 0, 0);
             s.chatBox("movedown");
             s.music(Music::pianoyumex);
         }},
        {{69},
         [](Stager& s) {
             s.overlay("closeeyes");
             s.chatBox("moveup");
             s.sound(Sfx::fenceclimbx);
         }},
        {{70},
         [](Stager& s) {
             s.background("alanend2");
             s.overlay("openeyes");
         }},
        {{80}, [](Stager& s) { s.chatBox("movedown"); }},
        {{82},
         [](Stager& s) {
             s.background("alanend3");
             s.hold();
         }},
    };
    return b;
}

void lipsync(Game& g, int line) {
    if ((line >= 4 && line <= 19) || (line >= 47 && line <= 51))
        alanheadgo(g);
}

}  // namespace

const SceneStaging& scene43Staging() {
    // The line number is passed on to lipsync, which needs it because the same scene switches
    // between posed actors and full pictures.
    static const SceneStaging entry{{43}, blocks(), lipsync};
    return entry;
}

}  // namespace qm::game
