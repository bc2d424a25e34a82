// The memories album of the title screen: opened by the Memories button through the small wipe, closed by its
// own button under the wipe's closing. Four tabs: replays of the scenes already reached, the notes found, the
// character cards with the little figure theatre behind them, and the pictures with their viewer.

#include <algorithm>
#include <array>
#include <vector>

#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

using state::Sfx;

constexpr const char* kAlbum = "notesfound_495";
constexpr const char* kSecret = "backkcddrop_496";
constexpr const char* kViewer = "cggoahsow_546";
constexpr const char* kTheatre = "allfilessce_304";

constexpr int kClosed = 2;
constexpr int kMemoriesTab = 3, kNotesTab = 4, kCharactersTab = 5, kPicturesTab = 6;
constexpr int kLocked = 2;        // nullbt and mokabt
constexpr int kMemoryLocked = 5;  // mbt1..mbt4
constexpr int kWipeShort = 3;     // transi's frame for a page the small wipe has already covered
constexpr int kNullMode = 2;      // o1: NULL holds the home screen
constexpr int kNoteNotFound = 3;
constexpr int kSecondCards = 12;  // progress that opens the second page of cards
constexpr int kDeepPictures = 6;  // secret level that opens pictures 45..48
constexpr int kPictures = 48, kOpenPictures = 44, kPerPage = 12, kPages = 4;
constexpr int kViewerHidden = 2, kViewerShown = 3;

struct Replay {
    int progress, scene, stagepick;
};

// The sixteen replay buttons: the four memories, the three mirrors, the four days after a memory, and the five
// days after the dreams.
constexpr std::array<Replay, 16> kReplays{{
    {2, 51, 1},
    {4, 52, 1},
    {6, 53, 10},
    {8, 54, 1},
    {6, 29, 1},
    {8, 34, 10},
    {10, 39, 10},
    {2, 10, 1},
    {4, 21, 1},
    {6, 30, 1},
    {8, 35, 10},
    {3, 18, 1},
    {5, 25, 1},
    {7, 32, 10},
    {9, 37, 10},
    {11, 42, 10},
}};
constexpr Replay kNullReplay{10, 40, 10};
constexpr Replay kSecretReplay{21, 70, 20};
constexpr int kDiaryProgress = 6;

// The least progress that opens each card of the first page; the second page opens whole.
constexpr std::array<int, 7> kCardProgress{0, 3, 5, 5, 7, 9, 11};

// The theatre beside the cards: the frame each card sends it to. Page 1: Vuve, Rava, Lemo, Juli, Zado, Vizo,
// NULL; page 2: Yume, the God of Fizz, the four storybook heroes, Shiro. Vizo's card pressed again while he jumps
// sits him down.
constexpr std::array<int, 14> kCardStage{9, 11, 10, 16, 12, 7, 13, 15, 14, 14, 14, 14, 14, 17};
constexpr int kTheatreOpening = 18;  // Vizo walking in to Vuve, as the tab opens
constexpr int kVizoJumps = 7, kVizoSits = 8;

// The animation each frame of the theatre starts on its figure.
constexpr std::array<const char*, 12> kTheatreCues{"jumpfast", "stillx3", "run",  "stillcake", "hiding", "run",
                                                   "popup",    "state3",  "walk", "run",       "walk",   "walk2"};
constexpr int kFirstCue = 7;

std::string numbered(const char* stem, int k) {
    std::string s = stem;
    s += std::to_string(k);
    return s;
}

rt::Clip* album(Game& g) {
    return g.findClip("memoriesx");
}

int progress(Game& g) {
    return g.home.unlockstages;
}

bool deepPictures(Game& g) {
    return g.computer.secretx >= kDeepPictures;
}

void startReplay(Game& g, const Replay& r, Sfx* sound) {
    auto& h = g.home;
    h.storypick = r.scene;
    g.stage.stagepick = r.stagepick;
    h.winner = 4;
    h.oldstorypick = r.scene;
    if (sound)
        playsfx(g, *sound);
    playTransition(g, "memory");
}

// --- Memories tab

void memupdate(Game& g, rt::Clip& a) {
    int p = progress(g);
    for (int k = 1; k <= 4; ++k)
        a.clip(numbered("mbt", k)).gotoAndStop(kMemoryLocked);
    a.child("cgbt").setVisible(p >= 11);
    a.clip("endgo").gotoAndStop(p >= 21 ? 2 : 1);
    for (int k = 1; k <= 4; ++k) {
        if (p >= kReplays[static_cast<std::size_t>(k - 1)].progress)
            a.clip(numbered("mbt", k)).gotoAndStop(k);
    }
    // Each photo's caption says what it shows once the memory is back.
    for (int k = 1; k <= 4; ++k)
        a.clip(numbered("memcap", k)).gotoAndStop(a.clip(numbered("mbt", k)).currentFrame());
    if (p >= kNullReplay.progress)
        a.clip("nullbt").gotoAndStop(1);
    if (p >= kDiaryProgress)
        a.clip("mokabt").gotoAndStop(1);
    a.clip("mirrors").gotoAndStop(p >= 10 ? 4 : p >= 8 ? 3 : p >= 6 ? 2 : 1);
    a.clip("eventsafter").gotoAndStop(p >= 11 ? 1 : p >= 9 ? 6 : p >= 7 ? 5 : p >= 5 ? 4 : p >= 3 ? 3 : 2);
}

// The first button under the pointer whose progress is reached; a press elsewhere, or on a locked one, does
// nothing at all.
void replayPress(Game& g, rt::Clip& a, rt::Point at) {
    for (int k = 1; k <= 16; ++k) {
        if (!a.child(numbered("memorybt", k)).hitTestPoint(at.x, at.y, true))
            continue;
        const Replay& r = kReplays[static_cast<std::size_t>(k - 1)];
        if (progress(g) < r.progress)
            continue;
        Sfx sound = Sfx::join_game;
        startReplay(g, r, &sound);
        return;
    }
}

// --- Characters tab

bool cardOpen(Game& g, int card) {
    if (g.home.charpage == 2)
        return true;
    return progress(g) >= kCardProgress[static_cast<std::size_t>(card - 1)];
}

void updatecharpage(Game& g, rt::Clip& a) {
    auto& h = g.home;
    a.child("charpagebt").setVisible(progress(g) >= kSecondCards);
    for (int k = 1; k <= 7; ++k) {
        rt::Clip& card = a.clip(numbered("charbt", k));
        if (h.charpage == 2)
            card.gotoAndStop(k + 7);
        else if (k == 1 || cardOpen(g, k))
            card.gotoAndStop(k);
        else
            card.gotoAndStop("unknown");
    }
    a.clip("charpagebt").gotoAndStop(h.charpage);
    showLanguage(g, a);
}

void gochar(Game& g, rt::Clip& a) {
    auto& h = g.home;
    h.gosfx = cardOpen(g, h.charpick) ? 2 : 1;
    if (h.gosfx != 2)
        return;
    rt::Clip& card = a.clip(numbered("charbt", h.charpick));
    rt::Clip& face = card.clip("char");
    rt::Clip& mouth = face.clip("mouth");
    h.frames = face.totalFrames();
    h.mouths = mouth.totalFrames();
    face.gotoAndStop(g.rt.randomInt(1, h.frames));
    face.clip("mouth").gotoAndStop(g.rt.randomInt(1, h.mouths));
    // The little theatre behind the cards shows the pressed character's figure.
    int shown = kCardStage[static_cast<std::size_t>(h.charpick - 1 + (h.charpage == 2 ? 7 : 0))];
    rt::Clip& theatre = a.clip("figures");
    if (shown == kVizoJumps && theatre.currentFrame() == kVizoJumps)
        shown = kVizoSits;
    if (theatre.currentFrame() != shown)
        theatre.gotoAndStop(shown);
}

void cardPress(Game& g, rt::Clip& a, rt::Point at) {
    for (int k = 1; k <= 7; ++k) {
        if (!a.clip(numbered("charbt", k)).child("bt").hitTestPoint(at.x, at.y, true))
            continue;
        g.home.charpick = k;
        gochar(g, a);
        return;
    }
}

// --- Pictures tab

// A scene's backdrop paints past its frame where its camera pulls back. The page's paper covers that, but a
// thumbnail drawn later would show over its neighbour's window: the pictures that paint furthest go under the
// others, so every window shows its own picture on top.
void layThumbs(rt::Clip& thumbs) {
    std::vector<rt::DisplayObject*> pictures;
    for (auto& c : thumbs.children()) {
        if (c->kind() == rt::DisplayObject::Kind::clip && c->name.empty())
            pictures.push_back(c.get());
    }
    auto area = [](const rt::DisplayObject* o) {
        rt::Rect r = o->localBounds();
        return r.w * r.h;
    };
    std::stable_sort(pictures.begin(), pictures.end(),
                     [&](const rt::DisplayObject* x, const rt::DisplayObject* y) { return area(x) > area(y); });
    for (std::size_t i = 0; i < pictures.size(); ++i)
        thumbs.setChildIndex(*pictures[i], i);
}

void updatecgpage(Game& g, rt::Clip& a) {
    auto& h = g.home;
    std::string page = std::to_string(h.cgpage);
    page += "/4";
    a.text("cgpagex").setText(page);
    rt::Clip& thumbs = a.clip("cg");
    thumbs.gotoAndStop(h.cgpage);
    layThumbs(thumbs);
    if (h.cgpage == kPages)
        thumbs.child("hidex").setVisible(!deepPictures(g));
}

// The viewer's picture, and under it its caption in the language.
void showPicture(Game& g, rt::Clip& viewer) {
    viewer.clip("cgx").gotoAndStop(g.home.cgpick);
    viewer.clip("captionx").gotoAndStop(g.home.cgpick);
    showLanguage(g, viewer);
}

void gocg(Game& g, rt::Clip& a) {
    playsfx(g, Sfx::ui_07);
    rt::Clip& viewer = a.clip("opencg");
    viewer.gotoAndStop(kViewerShown);
    showPicture(g, viewer);
}

void thumbPress(Game& g, rt::Clip& a, rt::Point at) {
    auto& h = g.home;
    rt::Clip& thumbs = a.clip("cg");
    for (int k = 1; k <= kPerPage; ++k) {
        if (!thumbs.child(numbered("cgbt", k)).hitTestPoint(at.x, at.y, true))
            continue;
        int pick = k + kPerPage * (h.cgpage - 1);
        if (pick <= kOpenPictures || deepPictures(g)) {
            h.cgpick = pick;
            gocg(g, a);
        }
        return;
    }
}

void turnThumbs(Game& g, rt::Clip& a, const char* arrow, int by) {
    auto& h = g.home;
    h.cgpage += by;
    if (h.cgpage < 1)
        h.cgpage = kPages;
    if (h.cgpage > kPages)
        h.cgpage = 1;
    a.clip(arrow).gotoAndPlay(2);
    updatecgpage(g, a);
}

void checkcgpage(Game& g, rt::Clip& a) {
    int pick = g.home.cgpick;
    g.home.cgpage = pick <= 12 ? 1 : pick <= 24 ? 2 : pick <= 36 ? 3 : 4;
    updatecgpage(g, a);
}

void stepViewer(Game& g, int by) {
    rt::Clip* a = album(g);
    if (!a)
        return;
    auto& h = g.home;
    h.cgpick += by;
    if (h.cgpick < 1)
        h.cgpick = h.maxcg;
    if (h.cgpick > h.maxcg)
        h.cgpick = 1;
    showPicture(g, a->clip("opencg"));
    checkcgpage(g, *a);
}

// --- Tabs

void showTab(Game& g, rt::Clip& a, int page) {
    if (g.home.mempage == page)
        return;
    g.home.mempage = page;
    a.gotoAndStop(kMemoriesTab + page - 1);
    playsfx(g, Sfx::ui_02);
}

void bindFrame(Game& g, rt::Clip& a) {
    Game* gp = &g;
    rt::Clip* ap = &a;
    a.child("closebt").listen(rt::EventType::pointerDown, "closebtx", [gp, ap](rt::Event&) {
        playsfx(*gp, Sfx::ui_06);
        gp->clip("smalltrans").gotoAndPlay("exit");
        ap->gotoAndStop(kClosed);
    });
    const char* tabs[] = {"memoriesbt", "notesbt", "charactersbt", "cgbt"};
    for (int page = 1; page <= 4; ++page) {
        std::string name = tabs[page - 1];
        a.child(name).listen(rt::EventType::pointerDown, name + "x",
                             [gp, ap, page](rt::Event&) { showTab(*gp, *ap, page); });
        a.clip(name).gotoAndStop(page == g.home.mempage ? 2 : 1);  // the showing tab stands out
    }
}

void playWipe(rt::Clip& a) {
    a.clip("transi").gotoAndPlay("go");
}

void memoriesShown(Game& g, rt::Clip& a) {
    auto& h = g.home;
    a.stop();
    a.clip("nullbt").gotoAndStop(kLocked);
    a.clip("mokabt").gotoAndStop(kLocked);
    if (h.openpage == 2) {
        a.clip("transi").gotoAndPlay(kWipeShort);
        h.openpage = 1;
    } else {
        playWipe(a);
    }
    h.mempage = 1;
    if (g.stage.o[1] == kNullMode)
        a.clip("fakestatic").gotoAndStop(3);
    bindFrame(g, a);
    Game* gp = &g;
    rt::Clip* ap = &a;
    a.child("nullbt").listen(rt::EventType::pointerDown, "nullbtx", [gp](rt::Event&) {
        if (progress(*gp) < kNullReplay.progress)
            return;
        Sfx sound = Sfx::sadui;
        startReplay(*gp, kNullReplay, &sound);
    });
    a.child("mokabt").listen(rt::EventType::pointerDown, "mokabtx", [gp](rt::Event&) {
        if (progress(*gp) >= kDiaryProgress)
            gp->clip("noteopen").gotoAndPlay("open2");
    });
    a.child("blocker").listen(rt::EventType::pointerDown, "blockerx",
                              [gp, ap](rt::Event& e) { replayPress(*gp, *ap, e.stage); });
    memupdate(g, a);
    showLanguage(g, a);
}

void noteupdate(Game& g, rt::Clip& a) {
    int lang = g.home.lang == 2 ? 2 : 1;
    for (int k = 1; k <= 20; ++k) {
        rt::Clip& card = a.clip(numbered("notebt", k));
        if (g.home.sn[k] != 2) {
            card.gotoAndStop(kNoteNotFound);
            continue;
        }
        card.gotoAndStop(lang);
        std::string number = "#";
        number += std::to_string(k);
        card.text("notex").setText(number);
        card.text("notex2").setText(number);
    }
}

void gonote(Game& g) {
    int k = g.home.notexx;
    if (k < 1 || k > 20 || g.home.sn[k] != 2)
        return;
    g.clip("noteopen").gotoAndPlay("open");
    playsfx(g, Sfx::notesound);
}

void notesShown(Game& g, rt::Clip& a) {
    a.stop();
    playWipe(a);
    bindFrame(g, a);
    noteupdate(g, a);
    Game* gp = &g;
    rt::Clip* ap = &a;
    a.child("blocker2").listen(rt::EventType::pointerDown, "blocker2x", [gp, ap](rt::Event& e) {
        for (int k = 1; k <= 20; ++k) {
            if (!ap->clip(numbered("notebt", k)).child("bt").hitTestPoint(e.stage.x, e.stage.y, true))
                continue;
            gp->home.notexx = k;
            gonote(*gp);
        }
    });
    showLanguage(g, a);
}

void charactersShown(Game& g, rt::Clip& a) {
    auto& h = g.home;
    a.stop();
    playWipe(a);
    h.charpick = 1, h.gosfx = 1, h.frames = 1, h.mouths = 1, h.charpage = 1;
    a.child("charpagebt").setVisible(false);
    a.clip("figures").gotoAndStop(kTheatreOpening);
    bindFrame(g, a);
    updatecharpage(g, a);
    Game* gp = &g;
    rt::Clip* ap = &a;
    a.child("blocker3").listen(rt::EventType::pointerDown, "blocker3x", [gp, ap](rt::Event& e) {
        cardPress(*gp, *ap, e.stage);
    });
    a.child("charpagebt").listen(rt::EventType::pointerDown, "charpagebtx", [gp, ap](rt::Event&) {
        if (progress(*gp) < kSecondCards)
            return;
        gp->home.charpage = gp->home.charpage == 1 ? 2 : 1;
        updatecharpage(*gp, *ap);
    });
}

void picturesShown(Game& g, rt::Clip& a) {
    auto& h = g.home;
    a.stop();
    playWipe(a);
    h.cgpage = 1, h.cgpick = 1;
    bindFrame(g, a);
    updatecgpage(g, a);
    Game* gp = &g;
    rt::Clip* ap = &a;
    a.child("blocker4").listen(rt::EventType::pointerDown, "blocker4x", [gp, ap](rt::Event& e) {
        thumbPress(*gp, *ap, e.stage);
    });
    a.child("leftbt").listen(rt::EventType::pointerDown, "leftbtx",
                             [gp, ap](rt::Event&) { turnThumbs(*gp, *ap, "leftbt", -1); });
    a.child("rightbt").listen(rt::EventType::pointerDown, "rightbtx",
                              [gp, ap](rt::Event&) { turnThumbs(*gp, *ap, "rightbt", 1); });
    showLanguage(g, a);
}

void viewerShown(Game& g, rt::Clip& v) {
    v.stop();
    g.home.maxcg = deepPictures(g) ? kPictures : kOpenPictures;
    Game* gp = &g;
    rt::Clip* vp = &v;
    v.child("leftbt").listen(rt::EventType::pointerDown, "leftbtx", [gp](rt::Event&) { stepViewer(*gp, -1); });
    v.child("rightbt").listen(rt::EventType::pointerDown, "rightbtx", [gp](rt::Event&) { stepViewer(*gp, 1); });
    v.child("closebt").listen(rt::EventType::pointerDown, "closebtx",
                              [vp](rt::Event&) { vp->gotoAndStop(kViewerHidden); });
}

}  // namespace

void registerAlbum(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kAlbum, kMemoriesTab, [gp](rt::Clip& a) { memoriesShown(*gp, a); });
    g.rt.bindScript(kAlbum, kNotesTab, [gp](rt::Clip& a) { notesShown(*gp, a); });
    g.rt.bindScript(kAlbum, kCharactersTab, [gp](rt::Clip& a) { charactersShown(*gp, a); });
    g.rt.bindScript(kAlbum, kPicturesTab, [gp](rt::Clip& a) { picturesShown(*gp, a); });
    g.rt.bindScript(kSecret, 2, [gp](rt::Clip& backdrop) {
        backdrop.child("secretbt").listen(rt::EventType::pointerDown, "secretbtx", [gp](rt::Event&) {
            if (progress(*gp) >= kSecretReplay.progress)
                startReplay(*gp, kSecretReplay, nullptr);
        });
    });
    g.rt.bindScript(kViewer, kViewerShown, [gp](rt::Clip& v) { viewerShown(*gp, v); });
    for (int k = 0; k < static_cast<int>(kTheatreCues.size()); ++k) {
        const char* cue = kTheatreCues[static_cast<std::size_t>(k)];
        g.rt.bindScript(kTheatre, kFirstCue + k, [cue](rt::Clip& t) { t.clip("char").gotoAndPlay(cue); });
    }
}

}  // namespace qm::game
