// The home window's game page: the next stage of the story with its Play button, the stage map with every
// unlocked stage, its best time and notes found, and the best-times table.

#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

// Drives the game page and the times table by frame: registerGameApp binds a script to each page,
// and that script attaches its buttons and fills in the fields. Selection travels through the
// shared stagepick and droptitle, which stageupdate and mainstageshow set before the picture and
// texts are drawn from them. Entering an older stage leaves oldstagepick and olddroptitle behind,
// and the pages use them to come back to that stage until stageupdate clears them. The public
// update functions look the page up anew and return quietly when it is not open.
constexpr const char* kApp = "quellmoorscreen_108";
constexpr const char* kTimes = "tiimersofij_267";
// These are both the frames of the page and the values of onpage, by which updatestage chooses
// what to redraw.
constexpr int kMainPage = 1, kMapPage = 2;
constexpr int kLastStage = 21, kDeathStage = 11;
// Thumbnail frames 1 to 21 follow the stage numbers. Stage 0 has no frame of its own number, so
// the intro uses 22.
constexpr int kIntroThumb = 22;

// The notes hidden in a stage: the first note's number and how many.
struct StageNotes {
    int stage, first, count;
};
// The ranges follow on from each other and cover notes 1 to 20 once each. A stage without a row
// has no notes, and its info box leaves out the counter.
constexpr StageNotes kNotes[] = {{1, 1, 4}, {2, 5, 1}, {3, 6, 4}, {4, 10, 2}, {5, 12, 3}, {7, 15, 3}, {16, 18, 3}};

// The stage picture: scene, Vuve's head and hand frames, and which companions stand with him.
struct Picture {
    const char* title;
    int scene, head, hand;
    bool second, third;
};
// chibiupdate looks rows up by exact title, so a title here must match what droptitle holds. The
// intro must stay first, as mainstageshow takes row 0 for the finished story.
constexpr Picture kPictures[] = {
    {"Intro", 1, 1, 1, false, false},
    {"Night 1", 1, 1, 1, false, false},
    {"Night 2", 1, 1, 1, false, false},
    {"Night 3", 1, 1, 1, false, false},
    {"Night 4", 1, 31, 2, false, false},
    {"Night 5", 1, 31, 2, false, false},
    {"Seeker", 2, 1, 1, true, false},
    {"Soul Dream", 3, 1, 1, true, true},
    {"Zado", 4, 31, 2, true, false},
    {"Vizo", 5, 31, 2, true, false},
    {"NULL", 6, 31, 2, true, false},
    {"Dream of Rava EX", 2, 28, 2, true, false},
    {"Dream of Lemo EX", 3, 28, 2, true, true},
    {"Dream of Zado EX", 4, 28, 2, true, false},
    {"Dream of Vizo EX", 5, 28, 2, true, false},
    {"NULL EX", 6, 28, 2, true, false},
};
constexpr Picture kOtherPicture{"", 1, 28, 2, false, false};

// The best-times table's short names, stages 1 to 21.
constexpr const char* kShortNames[21] = {
    "Night 1",     "Seeker",       "Night 2",     "Soul Dream", "Night 3", "Zado",    "Night 4", "Vizo",
    "Night 5",     "NULL",         "-",           "Seeker EX",  "Soul EX", "Zado EX", "Vizo EX", "Endrooms",
    "Endrooms EX", "Endless Loop", "End Loop EX", "NULL EX",    "Night 6"};

// The pointer leads into the constant table, so it stays valid; null means the stage hides no
// notes.
const StageNotes* notesOf(int stage) {
    for (const StageNotes& n : kNotes) {
        if (n.stage == stage)
            return &n;
    }
    return nullptr;
}

// Null when the window is closed or shows a different page. The symbol check matters because
// windowx is looked up by name alone, and the callers go on to use children of this page.
rt::Clip* app(Game& g) {
    rt::Clip* w = g.findClip("quellx");
    auto* page = w ? dynamic_cast<rt::Clip*>(w->find("windowx")) : nullptr;
    return page && page->symbolName() == kApp ? page : nullptr;
}

void showPicture(rt::Clip& pic, const Picture& p) {
    // The scene frame is chosen first, since the characters are looked up inside it. The
    // companions are looked up with find because a scene may lack them.
    pic.gotoAndStop(p.scene);
    rt::Clip& vuve = pic.clip("char");
    vuve.gotoAndStop("still");
    vuve.clip("head").gotoAndStop(p.head);
    vuve.clip("hand").gotoAndStop(p.hand);
    for (const char* name : {"char2", "char3"}) {
        if (auto* mate = dynamic_cast<rt::Clip*>(pic.find(name))) {
            mate->gotoAndStop("still");
            mate->clip("head").gotoAndStop(1);
        }
    }
}

void pageFlash(Game& g) {
    g.clip("quellx").clip("trans").gotoAndPlay(3);
}

void enterChosen(Game& g) {
    playsfx(g, state::Sfx::join_game);
    playTransition(g, "memory");
}

void mainPageShown(Game& g, rt::Clip& page) {
    g.home.onpage = kMainPage;
    Game* gp = &g;
    page.child("playbt").listen(rt::EventType::pointerDown, "playgamebtx", [gp](rt::Event&) { enterChosen(*gp); });
    page.child("stagebt").listen(rt::EventType::pointerDown, "stagebtx", [gp, &page](rt::Event&) {
        pageFlash(*gp);
        playsfx(*gp, state::Sfx::ui_02);
        page.gotoAndStop(kMapPage);
    });
    showLanguage(g, page);
    // This stays last because it can turn the page to the map by itself, after which the main
    // page's buttons are no longer the ones on show.
    mainstageshow(g);
}

void mapPress(Game& g, rt::Point at) {
    rt::Clip* page = app(g);
    if (!page)
        return;
    rt::Clip& map = page->clip("stageselx");
    // Covers stages 0 to 20; stage 21 has its own listener in mapShown. The loop does not stop at
    // a hit, so where two buttons overlap the higher number is selected last and stays chosen.
    for (int k = 0; k <= 20; ++k) {
        if (k > g.home.unlockstages)
            continue;
        if (!map.clip("stage" + std::to_string(k)).child("bt").hitTestPoint(at.x, at.y, true))
            continue;
        g.stage.stagepick = k;
        stageupdate(g);
        playsfx(g, state::Sfx::ui_07);
    }
}

// The info box's Enter. Its two frames (a stage, or the intro and the Death stage) hold two different buttons,
// so it is bound again whenever the box changes frame.
void bindEnter(Game& g, rt::Clip& box) {
    Game* gp = &g;
    box.child("enterbt").listen(rt::EventType::pointerDown, "enterbtx", [gp](rt::Event&) {
        enterChosen(*gp);
        // Only an older stage is remembered. With progress at 7, entering stage 3 stores 3 and its
        // title, while entering stage 7 stores nothing, because the newest stage is the default
        // selection anyway.
        if (gp->stage.stagepick != gp->home.unlockstages) {
            gp->home.olddroptitle = gp->stage.droptitle;
            gp->home.oldstagepick = gp->stage.stagepick;
        }
    });
}

void mapShown(Game& g, rt::Clip& page) {
    auto& h = g.home;
    h.notesfound.clear();
    h.stagetime.clear();
    h.onpage = kMapPage;
    page.child("glitchx2").setVisible(h.unlockstages >= 11 && g.stage.o[2] == 2);
    Game* gp = &g;
    page.child("blocker").listen(rt::EventType::pointerDown, "blockerx",
                                 [gp](rt::Event& e) { mapPress(*gp, e.stage); });
    rt::Clip& map = page.clip("stageselx");
    map.clip("stage21").child("bt").listen(rt::EventType::pointerDown, "stage21bx", [gp](rt::Event&) {
        // The button is bound whatever the progress is, so the lock is tested at the press.
        if (gp->home.unlockstages < kLastStage)
            return;
        gp->stage.stagepick = kLastStage;
        stageupdate(*gp);
        playsfx(*gp, state::Sfx::ui_07);
    });
    rt::Clip& box = map.clip("infobox");
    box.child("returnbt").listen(rt::EventType::pointerDown, "returnbtx", [gp, &page](rt::Event&) {
        pageFlash(*gp);
        page.gotoAndStop(kMainPage);
    });
    showLanguage(g, page);
    dotsupdate(g);
    // Must come between the two updates: dotsupdate falls back to the newest stage when nothing is
    // remembered, and stageupdate resets oldstagepick to -1. With progress 9 and a remembered 4
    // the map opens on 4, otherwise on 9.
    if (h.oldstagepick >= 0)
        g.stage.stagepick = h.oldstagepick;
    stageupdate(g);
}

void timesShown(Game& g, rt::Clip& table) {
    Game* gp = &g;
    table.child("timebt2").listen(rt::EventType::pointerDown, "timebt2x", [gp, &table](rt::Event&) {
        playsfx(*gp, state::Sfx::ui_06);
        table.gotoAndStop(1);
    });
    for (int k = 1; k <= kLastStage; ++k) {
        rt::Clip& row = table.clip("stagex" + std::to_string(k));
        row.text("namex").setText(kShortNames[k - 1]);
        // Locked rows are filled in as well and merely hidden. The table is filled each time frame
        // 2's script runs, so it picks up new times and progress.
        row.setVisible(g.home.unlockstages >= k);
        row.clip("thumbx").gotoAndStop(k);
        row.text("timex").setText(k == kDeathStage ? std::string("-") : bestTimeText(g, k));
    }
}

}  // namespace

std::string bestTimeText(Game& g, int stage) {
    // Keeps the index within the stages that can have a time; stage 0, the intro, ends here.
    if (stage < 1 || stage > kLastStage)
        return "-";
    int min = g.stage.speedmin_[stage], sec = g.stage.speedsec_[stage];
    // Zero minutes and zero seconds together stand for no recorded time. Otherwise the seconds are
    // padded to two digits, so 12 and 7 give "12:07".
    if (min == 0 && sec == 0)
        return "-";
    std::string text = std::to_string(min > 0 ? min : 0);
    text += ':';
    if (sec <= 9)
        text += '0';
    text += std::to_string(sec);
    return text;
}

void mainstageshow(Game& g) {
    rt::Clip* page = app(g);
    if (!page)
        return;
    auto& h = g.home;
    g.stage.stagepick = h.unlockstages;
    // A title left by bindEnter keeps the main page on the stage last entered, even though
    // stagepick has just been set to the newest one.
    if (h.olddroptitle.empty())
        checkunlockstage(g);
    else
        g.stage.droptitle = h.olddroptitle;
    checkstageinfo(g);
    page->text("namex").setText(g.stage.droptitle);
    page->child("glitchx").setVisible(h.unlockstages >= 11 && g.stage.o[2] == 2);
    // At 21 there is no next stage to offer, so Play is hidden and the intro's picture stands in
    // for a stage's.
    if (h.unlockstages == kLastStage) {
        page->clip("clearedall").gotoAndStop(3);
        page->child("playbt").setVisible(false);
        showPicture(page->clip("char"), kPictures[0]);
    } else {
        chibiupdate(g);
        page->clip("clearedall").gotoAndStop(2);
        page->child("playbt").setVisible(true);
    }
    // The request to come back to the map works once: it is reset before the page turns, so a
    // later return to the main page stays there.
    if (g.stage.mainstage == 1 && h.comebackscreen == 2) {
        h.comebackscreen = 1;
        page->gotoAndStop(kMapPage);
    }
}

void chibiupdate(Game& g) {
    rt::Clip* page = app(g);
    if (!page)
        return;
    // Starts from the fallback, so a title without a row still gets a picture.
    const Picture* chosen = &kOtherPicture;
    for (const Picture& p : kPictures) {
        if (g.stage.droptitle == p.title)
            chosen = &p;
    }
    showPicture(page->clip("char"), *chosen);
}

void dotsupdate(Game& g) {
    rt::Clip* page = app(g);
    if (!page)
        return;
    int progress = g.home.unlockstages;
    if (g.home.oldstagepick < 0)
        g.stage.stagepick = progress;
    rt::Clip& map = page->clip("stageselx");
    for (int k = 0; k <= kLastStage; ++k)
        map.child("stage" + std::to_string(k)).setVisible(progress >= k);
    // The frame is held between 2 and 10: progress up to 12 gives 2, 13 gives 3, 20 gives 10, and
    // 21 stays at 10.
    map.clip("lastline").gotoAndStop(progress <= 12 ? 2 : progress >= kLastStage ? 10 : progress - 10);
    rt::Clip& trail = map.clip("linetrail");
    // The trail's frame is the progress itself, and frames count from 1, so at 0 it is hidden
    // instead.
    trail.setVisible(progress >= 1);
    if (progress >= 1)
        trail.gotoAndStop(progress);
}

void stageupdate(Game& g) {
    rt::Clip* page = app(g);
    if (!page)
        return;
    auto& h = g.home;
    int stage = g.stage.stagepick;
    rt::Clip& map = page->clip("stageselx");
    rt::Clip& box = map.clip("infobox");
    const StageNotes* notes = notesOf(stage);
    // These two use the box's second frame, which gets no time and no note counter. The frame is
    // chosen before bindEnter, because each frame has a different Enter button.
    if (stage == 0 || stage == kDeathStage) {
        box.gotoAndStop(2);
        box.clip("thumbx").gotoAndStop(stage == 0 ? kIntroThumb : kDeathStage);
    } else {
        box.gotoAndStop(1);
        box.clip("thumbx").gotoAndStop(stage);
        h.stagetime = bestTimeText(g, stage);
        rt::Clip& time = box.clip("timexx");
        time.text("timex").setText(h.stagetime);
        box.child("xx").setVisible(notes != nullptr);
        time.setX(notes ? 78 : 25);
    }
    bindEnter(g, box);
    // The title is set before chibiupdate, which finds the picture by it.
    g.stage.droptitle = stageTitle(stage);
    if (notes) {
        int found = 0;
        // Stage 3 has first 6 and count 4, so notes 6 to 9 are checked; with 6, 8 and 9 found the
        // text is "3/4".
        for (int k = notes->first; k < notes->first + notes->count; ++k)
            found += g.home.sn[k] == 2 ? 1 : 0;
        h.notesfound = std::to_string(found) + "/" + std::to_string(notes->count);
        if (box.currentFrame() == 1)
            box.clip("xx").text("secretsx").setText(h.notesfound);
    }
    checkstageinfo(g);
    chibiupdate(g);
    rt::Clip& marker = map.clip("selx");
    rt::DisplayObject& dot = map.child("stage" + std::to_string(stage));
    marker.setPosition(dot.x(), dot.y());
    marker.gotoAndPlay(1);
    box.setVisible(true);
    box.text("namex").setText(g.stage.droptitle);
    showLanguage(g, box);
    // The remembered stage is used up once it has been drawn. From here dotsupdate follows the
    // progress again, until Enter stores another stage.
    h.olddroptitle.clear();
    h.oldstagepick = -1;
}

void registerGameApp(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kApp, kMainPage, [gp](rt::Clip& page) { mainPageShown(*gp, page); });
    g.rt.bindScript(kApp, kMapPage, [gp](rt::Clip& page) { mapShown(*gp, page); });
    g.rt.bindScript(kTimes, 1, [gp](rt::Clip& table) {
        table.child("timebt1").listen(rt::EventType::pointerDown, "timebt1x", [gp, &table](rt::Event&) {
            playsfx(*gp, state::Sfx::ui_07);
            table.gotoAndStop(2);
        });
    });
    g.rt.bindScript(kTimes, 2, [gp](rt::Clip& table) { timesShown(*gp, table); });
}

}  // namespace qm::game
