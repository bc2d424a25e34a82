// The CD errand: the computer names a room, the CD waits there, Vuve brings it back and the computer reads it
// into a memory photo.

#include <algorithm>

#include "nightshift/nightshift.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr int kCarried = 6;
constexpr int kReading = 9;
constexpr int kPhotoAt = 90;         // the photo comes up when this many frames of the reading are left
constexpr double kCarryAbove = 150;  // px over the player's feet while he carries the CD

struct Spot {
    int spot;
    double x, y;
};
// Where the CD lies, by errand state. The bathroom's spot is a parking place: the right door brings it out.
constexpr Spot kSpots[] = {{2, -1563, 350},  {3, 1154, -356.2}, {4, 450, -1550},
                           {5, 6588, -1067}, {7, 3109, 1058},   {8, 1100, 1047}};

bool lying(int outtask) {
    return (outtask >= 2 && outtask <= 5) || outtask == 7 || outtask == 8;
}

void attach(Game& g, const char* name, void (*fn)(Game&)) {
    Game* gp = &g;
    g.rt.addFrameHandler(name, [gp, fn] { fn(*gp); });
}

rt::Clip* content(Game& g) {
    auto* o = g.root->findPath("pc.pc");
    return o && o->kind() == rt::DisplayObject::Kind::clip ? static_cast<rt::Clip*>(o) : nullptr;
}

}  // namespace

void move_cd(Game& g) {
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject& cd = bg.child("cdx");
    cd.setVisible(true);
    const int spot = g.night.outtask;
    if (spot == 4)
        resetbdoor(g);
    for (const Spot& s : kSpots) {
        if (s.spot == spot)
            cd.setPosition(s.x, s.y);
    }
    attach(g, "cd_event", cd_event);
}

void cd_event(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& n = g.night;
    rt::Clip& bg = g.clip("bg");
    rt::Clip& cd = bg.clip("cdx");
    rt::DisplayObject& figure = playerFigure(g);
    if (n.outtask != kCarried && g.stage.onground && lying(n.outtask) &&
        cd.child("hitbox").hitTestObject(figure.child("hitbox"))) {
        playsfx(g, state::Sfx::ui_01);
        if (n.outtask == 7)
            startmokadiary(g);
        else if (n.outtask == 8)
            startroofscene(g);
        n.outtask = kCarried;
    } else if (n.outtask == kCarried) {
        cd.setPosition(figure.x(), figure.y() - kCarryAbove);
    }
    if (n.outtask >= kReading)
        g.rt.removeFrameHandler("cd_event");
}

void addcdtimer(Game& g) {
    g.stage.stopmonster = 2;
    g.rt.removeFrameHandler("timeevent");
    attach(g, "cd_eventtimer", cd_eventtimer);
}

void cd_eventtimer(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& n = g.night;
    --n.cdtimer;
    if (n.cdtimer == kPhotoAt) {
        if (rt::Clip* screen = content(g)) {
            screen->clip("fadex").gotoAndPlay(6);
            rt::Clip& page = screen->clip("outtask");
            page.gotoAndStop(9);
            page.clip("photo").gotoAndStop(std::max(1, g.stage.difficulty));
            page.clip("photostatic").gotoAndStop(std::max(1, n.photoon));
        }
    }
    if (n.cdtimer >= 1)
        return;
    if (auto* window = g.findClip("pc"); window && window->find("closebt"))
        window->child("closebt").setVisible(true);
    n.cdtimer = 0;
    taskcomplete(g);
    for (int* odds : {&n.denkichance, &n.crasherchance, &n.talismanchance, &n.puppetchance, &n.moonchance})
        --*odds;
    n.outtask = 1;
    if (n.min < 360) {
        g.stage.stopmonster = 1;
        attach(g, "timeevent", timeevent);
    }
    g.rt.removeFrameHandler("cd_eventtimer");
}

}  // namespace qm::game
