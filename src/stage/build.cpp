// The stage build: the layout clip's kind frame publishes the stage's description, then `changemap` places
// the player, clears the contact flags, counts the stage's objects, runs the kind's branch and the common
// tail.

#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

constexpr const char* kLayout = "themap_620";

// What each kind frame publishes: the camera bound and the counts of its objects.
struct Published {
    // Serves both as the frame label bindLayout binds and as the name publishKind compares, so a
    // renamed kind has to change in the layout clip and in the code together.
    const char* kind;
    double bgwidth;
    int maxhides, maxextra, maxleftwalls, maxrightwalls, maxbadtouch;
    int doors;  // doors 1..doors pair up: 2k-1 with 2k
};

// Columns follow the struct's order: school is 470 wide with 24 hides, 4 extras, 5 left walls, 6
// right walls, 6 bad-touch areas and 20 doors.
constexpr Published kPublished[] = {
    {"school", 470, 24, 4, 5, 6, 6, 20},  {"intro", 4500, 0, 0, 0, 0, 0, 0}, {"intro2", 4500, 1, 2, 0, 0, 0, 0},
    {"seeker", 12700, 0, 0, 0, 0, 21, 0}, {"soul", 470, 12, 2, 3, 3, 0, 28}, {"moka", 2100, 3, 0, 1, 1, 0, 0},
    {"rabi", 2300, 0, 0, 1, 1, 0, 0},     {"null", 5000, 1, 0, 1, 1, 0, 0},  {"endroom", 470, 16, 0, 3, 4, 0, 56},
    {"endloop", 8000, 0, 0, 0, 0, 0, 0},  {"end", 900, 0, 0, 0, 0, 20, 0},
};

// Notes of the night stage by night: up to four ids.
constexpr int kSchoolNotes[6][4] = {{1, 2, 3, 4},    {6, 7, 8, 9}, {12, 13, 14, 0},
                                    {15, 16, 17, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};

// publishKind only writes the monsters and doors a kind has and clears none, so this has to run
// between two stages. Otherwise school after endroom would set doors 1..20 and still count 21..56.
void publishReset(Game& g) {
    auto& s = g.stage;
    s.bgwidth = 570;
    s.maxhides = 0;
    s.maxnotes = 0;
    s.maxbadtouch = 6;
    s.npcchoice[1] = "Rava";
    s.npcchoice[2] = "Lemo";
    for (int i = 3; i <= 9; ++i)
        s.npcchoice[i] = "";
    s.monster.fill(0);
    s.qportalchoice.fill(0);
}

// Fills slots 1..5 and counts the ids that aren't 0. Night 3 passes 12, 13, 14, 0, 0 and gets
// maxnotes 3. Zeros have to come last, because changemap visits spots 1..maxnotes and would
// otherwise miss a real note behind a gap. An empty list clears all five slots.
void setNotes(Game& g, std::initializer_list<int> ids) {
    auto& s = g.stage;
    s.maxnotes = 0;
    int i = 1;
    for (int id : ids) {
        s.note[i++] = id;
        if (id)
            ++s.maxnotes;
    }
    for (; i <= 5; ++i)
        s.note[i] = 0;
}

// Takes up to nine names and blanks the remaining slots, so no name of the previous stage is
// counted.
void setNames(Game& g, std::initializer_list<const char*> names) {
    int i = 1;
    for (const char* n : names)
        g.stage.npcchoice[i++] = n;
    for (; i <= 9; ++i)
        g.stage.npcchoice[i] = "";
}

void publishKind(Game& g, const Published& p) {
    auto& s = g.stage;
    s.bgwidth = p.bgwidth;
    s.maxhides = p.maxhides;
    s.maxextra = p.maxextra;
    s.maxleftwalls = p.maxleftwalls;
    s.maxrightwalls = p.maxrightwalls;
    s.maxbadtouch = p.maxbadtouch;
    // Door 1 leads to 2 and 2 back to 1; with 20 doors k runs 1..10 and ends with 19 and 20. An
    // odd count would leave its last door without a partner.
    for (int k = 1; 2 * k <= p.doors; ++k) {
        s.qportalchoice[2 * k - 1] = 2 * k;
        s.qportalchoice[2 * k] = 2 * k - 1;
    }
    const std::string kind = p.kind;
    const bool story = s.difficulty == 1;
    if (kind == "school") {
        // The table is indexed by difficulty - 1. Outside 1..5 the notes aren't touched, so the
        // count stays at the 0 set by publishReset.
        if (s.difficulty >= 1 && s.difficulty <= 5) {
            const int* ids = kSchoolNotes[s.difficulty - 1];
            setNotes(g, {ids[0], ids[1], ids[2], ids[3], 0});
        }
        // These nine names fill every npc slot, so the layout has to hold npc1..npc9 in this case;
        // otherwise npc1 is enough.
        if (g.home.unlockstages >= 11 && g.stage.o[2] == 2) {
            setNames(g, {"Vizo", "Ramunade", "Pet1", "Pet2", "Pet3", "Pet4", "Pet5", "Ramunade2", "Redportal"});
        } else {
            setNames(g, {"Vizo"});
        }
        s.monster[1] = 1;
    } else if (kind == "seeker") {
        setNotes(g, {5});
        story ? setNames(g, {"Rava", "Vizo"}) : setNames(g, {});
    } else if (kind == "soul") {
        setNotes(g, {10, 11});
        story ? setNames(g, {"Vizo", "Lemo", "Juli"}) : setNames(g, {});
        for (int i = 1; i <= 4; ++i)
            s.monster[i] = 1;
    } else if (kind == "endroom") {
        setNotes(g, {18, 19, 20});
        setNames(g, {});
        s.monster[1] = 1;
    } else {
        setNotes(g, {});
        setNames(g, {});
    }
}

}  // namespace

// Publishing comes before changemap in the same frame script because changemap counts its objects
// from those fields. The "end" frame publishes only and builds nothing.
void bindLayout(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kLayout, "reset", [gp](rt::Clip&) { publishReset(*gp); });
    for (const Published& p : kPublished) {
        g.rt.bindScript(kLayout, p.kind, [gp, p](rt::Clip&) {
            publishKind(*gp, p);
            if (std::string(p.kind) != "end")
                changemap(*gp);
        });
    }
}

// Needs the layout clip to be on its kind frame already, since walls, doors, characters and notes
// are looked up in bg by numbered name. Placement and counting come before buildKind; lives, notes
// and zoom come after it, so the tail has the last word on those.
void changemap(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject& figure = playerFigure(g);

    // 1. Placement
    figure.setPosition(s.lastxpos, s.lastypos);
    g.clip("mainfg").setX(bg.x());
    vcam(g);
    // A negative horizontal scale mirrors the figure: chardir 1 keeps it as drawn, any other value
    // flips it.
    figure.setScaleX(s.chardir == 1 ? s.charscale : -s.charscale);

    // 2. Contact flags
    s.hidecheck.fill(0), s.npchitcheck.fill(0), s.qportalcheck.fill(0), s.bdoorcheck.fill(0);
    s.badtouchcheck.fill(0), s.notecheck.fill(0), s.extracheck.fill(0);
    s.checkpiano = s.checkpc = s.checkcam = 0;

    // 3. Counters and per-stage state
    s.maxnpc = s.maxmonster = s.maxqportal = s.maxbdoor = s.maxbadtouch = 0;
    s.walking = 1;
    s.timer = 0;
    g.monsters.plusescape = 0;
    bg.child("ground").setVisible(false);
    bg.child("ground2").setVisible(false);
    g.monsters.maxeyes = 0;

    // 4. Counting
    for (int i = 1; i <= 9; ++i) {
        // Only the number of filled slots is kept, and the loops below then walk npc1..npcN and
        // monster1..monsterN. Slots therefore have to be filled from 1 without gaps: filling 1 and
        // 3 would give a count of 2 and read npc2 instead of npc3.
        if (!s.npcchoice[i].empty())
            ++s.maxnpc;
        if (s.monster[i] >= 1)
            ++s.maxmonster;
    }
    // Covers the 56 doors of endroom, the largest kind. A door numbered above 60 would be neither
    // counted nor hidden.
    for (int i = 1; i <= 60; ++i) {
        if (s.qportalchoice[i] < 1)
            continue;
        ++s.maxqportal;
        bg.child("qportal" + std::to_string(i)).setVisible(false);
    }
    for (int i = 1; i <= s.maxleftwalls; ++i)
        bg.child("leftwall" + std::to_string(i)).setVisible(false);
    for (int i = 1; i <= s.maxrightwalls; ++i)
        bg.child("rightwall" + std::to_string(i)).setVisible(false);
    // Read before buildKind, so these are the scales the clips have before the kind's branch can
    // touch them.
    for (int i = 1; i <= s.maxnpc; ++i)
        s.npcscale[i] = bg.child("npc" + std::to_string(i)).scaleX();
    for (int i = 1; i <= s.maxmonster; ++i)
        s.monsterscale[i] = bg.child("monster" + std::to_string(i)).scaleX();

    // 5. Run mode: the player always runs outside the school and stage 0
    const std::string& kind = s.dropstage;
    // The school and the two intros keep the run mode they arrive with.
    if (kind != "school" && kind != "intro" && kind != "intro2") {
        s.runmode = 2;
        g.root->at("ui.runbt").setVisible(false);
    }

    // 6. Resets
    s.handlocker = 0;
    s.debugon = 1;
    g.clip("debugopen").gotoAndStop(2);
    rt::Clip& still = g.clip("bgnomove");
    still.gotoAndStop(1);
    still.setVisible(false);

    // 7. The kind's branch
    buildKind(g);

    // 8. Tail
    rt::Clip& ui = g.clip("ui");
    ui.child("staminabar").setVisible(false);
    rt::Clip& lives3 = ui.clip("livesx");
    rt::Clip& lives5 = ui.clip("livesxx");
    if (s.bosson == 1) {
        s.maxhp = 3;
        // The intros start with 2 of 3 lives and no display. Elsewhere the display's frame number
        // is the number of lives, so hp has to be set before gotoAndStop.
        s.hp = kind == "intro" || kind == "intro2" ? 2 : 3;
        lives3.setVisible(kind != "intro" && kind != "intro2");
        lives5.setVisible(false);
        lives3.gotoAndStop(s.hp);
    } else {
        s.maxhp = 5;
        s.hp = 5;
        lives5.setVisible(true);
        lives5.gotoAndStop(5);
        lives3.setVisible(false);
    }
    for (int i = 1; i <= s.maxnotes; ++i) {
        rt::DisplayObject& spot = bg.child("note" + std::to_string(i));
        // sn is indexed by the note's id, not by its spot: on night 2 spot 1 asks for note 6. A
        // note marked 2 has its spot hidden and moved to the corner of bg.
        if (g.home.sn[s.note[i]] == 2) {
            spot.setVisible(false);
            spot.setPosition(0, 0);
        } else {
            spot.setVisible(true);
        }
    }
    checkbgwidth(g);
    if (s.firsttalk == 1 && kind == "school") {
        // zoomgox takes no zoom as an argument, so the three fields have to be set first.
        g.story.zoomon = 3, g.story.zoomx = -30, g.story.zoomy = -50;
        zoomgox(g);
        // Hidden for the opening talk; startSchool shows the moon again when the banner releases
        // play.
        g.clip("moonx").setVisible(false);
    } else {
        g.story.zoomon = 1, g.story.zoomx = 0, g.story.zoomy = 0;
        zoomgox(g);
        // The camera was placed in step 1, before this zoom was applied, so it is placed again.
        vcam(g);
    }
    if (g.shell.app == 2)
        s.jumpTouchID = s.touchbgTouchID = -1;
    s.touchgo = 1;
    g.clip("touchbg").gotoAndStop(3);
    s.onground = true;
    s.jumping = false;
    // The flags cleared in step 2 are tested afresh only now, once the player, the kind's objects
    // and the note spots are in place.
    checkallhit(g);
    checknohit(g);
}

}  // namespace qm::game
