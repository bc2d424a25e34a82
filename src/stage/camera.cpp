// Rooms and the camera. A stage is one layout clip holding every room at its own place; the room number
// `qmap` picks the room's camera bounds, its vertical offset and which room art shows.

#include <array>

#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"

namespace qm::game {

namespace {

// One row of camera limits. The bg clip's x may run from -bgwidth up to smallbgwidth, and bgy
// becomes its y. In school room 1 (0, 470) x stays within -470 to 0. A negative bgwidth is valid
// for rooms laid out left of the origin: room 4 (1800, -1184) keeps x within 1184 to 1800.
struct Room {
    int qmap;
    double smallbgwidth, bgwidth, bgy;
    const char* art;  // the room clip shown, or null
};

constexpr std::array<Room, 11> kSchool{{
    {1, 0, 470, 0, "alanroom"},
    {2, -1600, 6000, 0, "hallway1"},
    {3, -1600, 6000, 720, "hallway2"},
    {4, 1800, -1184, 0, "musicroom"},
    {5, 600, 470, 720, "electric"},
    {6, 1800, -1750, 720, "roof"},
    {7, 600, 1917, 1424, "bathroom"},
    {8, -3100, 6000, 1424, "library"},
    {9, 1800, -1750, 1424, "vent"},
    {10, -1600, 3400, -720, "mokaroom"},
    {11, 0, 470, -721, "roofoutside"},
}};

constexpr std::array<Room, 9> kSoul{{
    {1, 0, 420, 0, "r1"},
    {2, -1625, 5235, 768, "r2"},
    {3, -1625, 5235, 0, "r3"},
    {4, -1625, 5235, -762, "r4"},
    {5, 4800, -1180, 768, "r5"},
    {6, 4800, -1180, 0, "r6"},
    {7, 4800, -1180, -762, "r7"},
    {8, 0, 420, -762, "r9"},  // room 8 shows the ninth room's art
    {9, 0, 420, 768, "r8"},
}};

// These rows carry no art, so the endroom branch of checkbgwidth sets bounds only. The school and
// soul branches use art as a clip name without a null check, so their rows must name one.
constexpr std::array<Room, 18> kEndrooms{{
    {1, 0, 4700, 0, nullptr},
    {2, 0, 4700, -678, nullptr},
    {3, 0, 4700, 670, nullptr},
    {4, -2250, 4700, -1357, nullptr},
    {5, -2250, 4700, -2035, nullptr},
    {6, -2250, 4700, -2739, nullptr},
    {7, 0, 753, -1357, nullptr},
    {8, 0, 753, -2035, nullptr},
    {9, 0, 753, -2739, nullptr},
    {10, -6190, 6950, 670, nullptr},
    {11, -6190, 6950, 0, nullptr},
    {12, -6190, 6950, -678, nullptr},
    {13, -6190, 6950, -1357, nullptr},
    {14, -6190, 6950, -2035, nullptr},
    {15, -6190, 6950, -2739, nullptr},
    {16, 0, 6682, 1365, nullptr},
    {17, 0, 6682, 2035, nullptr},
    {18, 0, 6682, 2718, nullptr},
}};

// The soul stage's far backdrop by room, on its story form.
const char* soulBackdrop(int qmap) {
    // Rooms 4, 7 and 9 fall to the default, as would a number outside the table.
    switch (qmap) {
        case 1:
        case 3:
        case 6:
            return "soul2";
        case 2:
        case 5:
        case 8:
            return "soul1";
        default:
            return "soul3";
    }
}

template <std::size_t N>
const Room* find(const std::array<Room, N>& rooms, int qmap) {
    // The first match wins. The result points into the constant table, so it stays valid, and null
    // means the room number has no row.
    for (const Room& r : rooms) {
        if (r.qmap == qmap)
            return &r;
    }
    return nullptr;
}

void applyBounds(Game& g, const Room& r) {
    g.stage.smallbgwidth = r.smallbgwidth;
    g.stage.bgwidth = r.bgwidth;
    g.stage.bgy = r.bgy;
    // Cancels the bg clip's own vertical offset, so this child keeps its height on the screen:
    // with bgy 720 it sits at -720 inside a parent at 720.
    g.clip("bg").child("insidehide").setY(-r.bgy);
}

void schoolRoomEntry(Game& g, int qmap) {
    rt::Clip& bg = g.clip("bg");
    switch (qmap) {
        case 1:
            trydenki(g);
            break;
        case 2:
            // Needs the story difficulty, minute 301 exactly and the timer at 1. The timer then
            // moves to 2 even when crasherset is already 6 or more, so coming back to the room
            // does not repeat this while it stays there.
            if (g.stage.difficulty == 1 && g.night.min == 301 && g.monsters.sedotimer == 1) {
                if (g.monsters.crasherset < 6)
                    crasher_go(g);
                g.monsters.sedotimer = 2;
            }
            bg.child("deathx").setX(0);
            break;
        case 3:
            bg.child("deathx").setX(5714);
            if (g.stage.ramunade <= 1)
                cryken_remove(g);
            break;
        case 8:
            if (g.stage.ramunade <= 1)
                cryken_set(g);
            break;
        case 10: {
            playmusic(g, state::Music::bgm_hum);
            g.monsters.maxeyes = 11;
            closeeyes(g);
            playsfx(g, state::Sfx::changestatic);
            Game* gp = &g;
            g.rt.addFrameHandler("eyesevent", [gp] { eyesevent(*gp); });
            break;
        }
        case 11:
            playmusic(g, state::Music::bgm_hum);
            break;
        default:
            break;
    }
}

}  // namespace

// Call after dropstage, qmap or, on intro2, chatmsg changes. It picks new limits for vcam but
// moves the bg clip only vertically. A stage kind or room with no match keeps the earlier bounds
// and bgy, and bgy is still applied at the end.
void checkbgwidth(Game& g) {
    auto& s = g.stage;
    const std::string& kind = s.dropstage;
    rt::Clip& bg = g.clip("bg");
    if (kind == "intro") {
        s.bgwidth = 3000;
    } else if (kind == "intro2") {
        int msg = g.story.chatmsg;
        // The hall lengthens as the talk advances: messages up to 3 give 3200, 4 and 5 give 5000,
        // later ones 9000.
        s.bgwidth = msg <= 3 ? 3200 : msg <= 5 ? 5000 : 9000;
    } else if (kind == "school") {
        for (int d = 1; d <= 10; ++d)
            bg.clip("door" + std::to_string(d)).gotoAndStop(1);
        // All the room art is hidden first, so only the current room's clip shows afterwards; an
        // unknown room number leaves them all hidden.
        for (const Room& r : kSchool)
            bg.child(r.art).setVisible(false);
        if (const Room* r = find(kSchool, s.qmap)) {
            applyBounds(g, *r);
            bg.child(r->art).setVisible(true);
            schoolRoomEntry(g, s.qmap);
        }
        fixlights(g);
    } else if (kind == "soul") {
        rt::DisplayObject& rooms = bg.child("rooms");
        for (const Room& r : kSoul)
            rooms.child(r.art).setVisible(false);
        if (const Room* r = find(kSoul, s.qmap)) {
            applyBounds(g, *r);
            rooms.child(r->art).setVisible(true);
            if (s.difficulty == 1)
                g.clip("bgend").gotoAndStop(soulBackdrop(s.qmap));
        }
    } else if (kind == "endroom") {
        if (const Room* r = find(kEndrooms, s.qmap))
            applyBounds(g, *r);
        if (s.stagepick == 17)
            smiler_check(g);
    }
    bg.setY(s.bgy);
    g.monsters.getstagey = s.bgy;  // a shake running across the room change ends at the new room's height
}

void vcam(Game& g) {
    if (g.shell.mapx != state::Screen::stage)
        return;
    auto& s = g.stage;
    const bool seeker = s.dropstage == "seeker";
    rt::Clip& bg = g.clip("bg");
    // Puts the player at 480 across the screen: a figure at x 800 gives o = -320.
    double o = 480 - playerFigure(g).x();
    double shake = g.monsters.camshakex;
    bg.setX(o + shake);
    // The test uses o without the shake, so the distant layers do not tremble. Past either limit
    // they keep their last place. Larger divisors move less: at o = -280 bgmid goes to -200 and
    // bgback to -70.
    if (o > -s.bgwidth && o < s.smallbgwidth) {
        g.clip("bgmid").setX(o / 1.4);
        g.clip("moonx").setX(o / 3);
        g.clip("bgback").setX(seeker ? o / 17 : o / 4);
    }
    // Clamps to the room's edge, then adds the shake again so it still shows there. With bgwidth
    // 470 and no shake, a player at x 1200 gives -720, which becomes -470, and the figure walks
    // off centre to 730.
    if (bg.x() < -s.bgwidth)
        bg.setX(-s.bgwidth + shake);
    if (bg.x() > s.smallbgwidth)
        bg.setX(s.smallbgwidth + shake);
    // Particles travel with the set only while the flag is 2; any other value leaves the container
    // where it is.
    if (g.shell.particleadd == 2)
        g.container->setX(seeker ? bg.x() / 3 : bg.x());
    if (s.dropstage != "null")
        g.clip("mainfg").setX(bg.x());
}

// Places two layers as if bg stood at its smallbgwidth limit. The test in vcam is strict, so it
// does not move them while the player is at or beyond that limit. For 1800 this gives about 1286
// and 450.
void vcamonce(Game& g) {
    g.clip("bgmid").setX(g.stage.smallbgwidth / 1.4);
    g.clip("bgback").setX(g.stage.smallbgwidth / 4);
}

void lightfollow(Game& g) {
    rt::DisplayObject& figure = playerFigure(g);
    rt::DisplayObject& lantern = playerRig(g).child("lantern");
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject& cone = bg.child("lightx");
    rt::DisplayObject& cone2 = bg.child("lightx2");
    const bool right = g.stage.chardir == 1;
    cone.setScaleX(right ? g.stage.lightscale : -g.stage.lightscale);
    // The lantern's offset within the rig is divided by 2.28 before it is added to the figure's
    // place. With the figure at x 1000 and the lantern at 45.6, the cone lands at 1040 facing
    // right and 985 facing left.
    cone.setPosition(figure.x() + (right ? 20 : -35) + lantern.x() / 2.28, figure.y() - 1 + lantern.y() / 2.28);
    // The second cone copies the finished position and mirrored scale of the first, so these lines
    // must follow it.
    cone2.setPosition(cone.x(), cone.y());
    cone2.setScaleX(cone.scaleX());
}

}  // namespace qm::game
