// The note reader: a found note with its caption, on the title (where it steps through every found note) and in
// a stage (where it holds play until closed); and Zado's diary, which one night's conversation also opens.

#include "computer/computer.h"
#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

using state::Screen;

constexpr const char* kReader = "notespopup_567";
constexpr const char* kPaper = "paperpopupani_568";
constexpr const char* kDiary = "mokanotes_571";
constexpr int kNotes = 20, kPages = 23, kEndPage = 3;
constexpr int kNoteOpen = 16, kDiaryUp = 31, kCover = 46, kFirstPage = 51, kDiaryOpen = 67;

bool inStage(Game& g) {
    return g.shell.mapx == Screen::stage;
}

rt::Clip& reader(Game& g) {
    return g.clip("noteopen");
}

// The note the paper shows: the title's chosen one, or in a stage the one lying at the spot just read.
int shownNote(Game& g) {
    if (inStage(g))
        return g.stage.note[g.stage.oldnote];
    return g.home.notexx;
}

void paperGonote(Game& g, rt::Clip& paper) {
    int k = shownNote(g);
    if (k < 1 || k > kNotes)
        return;
    int lang = g.home.lang == 2 ? 2 : 1;
    std::vector<std::string> caption = tableRow(g, "notes", k);
    paper.gotoAndStop(k);
    rt::Clip& box = paper.clip("descx");
    box.gotoAndStop(lang);
    box.text("descx").setText(caption.size() >= 2 ? caption[static_cast<std::size_t>(lang - 1)] : std::string());
    if (auto* word = dynamic_cast<rt::TextField*>(paper.find("codex")))
        word->setText(wallpaperCode(g, k));
    showLanguage(g, paper);
}

rt::Clip& paper(Game& g) {
    return reader(g).clip("notex");
}

void step(Game& g, int dir) {
    auto& h = g.home;
    for (int n = 1; n < kNotes; ++n) {
        int k = (h.notexx - 1 + dir * n + kNotes * 2) % kNotes + 1;
        if (h.sn[k] != 2)
            continue;
        h.notexx = k;
        paperGonote(g, paper(g));
        playsfx(g, state::Sfx::noteend);
        return;
    }
}

void goclose(Game& g) {
    reader(g).gotoAndPlay("close");
    playsfx(g, state::Sfx::noteend);
    if (inStage(g)) {
        g.shell.stopall = 1;
        g.stage.opennote = 1;
        g.stage.stopmonster = 1;
        g.root->child("ui").setVisible(true);
    }
}

void noteOpen(Game& g, rt::Clip& r) {
    if (inStage(g)) {
        r.child("rightbta").setVisible(false);
        r.child("leftbta").setVisible(false);
    }
    Game* gp = &g;
    for (const char* close : {"closebt", "closebt2"})
        r.child(close).listen(rt::EventType::pointerDown, std::string(close) + "x", [gp](rt::Event&) { goclose(*gp); });
    r.child("rightbta").listen(rt::EventType::pointerDown, "rightbtax", [gp](rt::Event&) { step(*gp, 1); });
    r.child("leftbta").listen(rt::EventType::pointerDown, "leftbtax", [gp](rt::Event&) { step(*gp, -1); });
}

rt::Clip& diary(Game& g) {
    return reader(g).clip("mokanote");
}

int& diaryPage(Game& g) {
    return g.home.diarypage;
}

void diaryGonote(Game& g, rt::Clip& d) {
    int lang = g.home.lang == 2 ? 2 : 1;
    int page = diaryPage(g);
    std::vector<std::string> text = tableRow(g, "diary", page);
    g.home.diarytext = text.size() >= 2 ? text[static_cast<std::size_t>(lang - 1)] : std::string();
    d.gotoAndStop(lang);  // each language's page writes the text into its own field as it shows
    d.text("pagenumx").setText(std::to_string(page) + "/" + std::to_string(kPages));
    d.text("descx").setText(g.home.diarytext);
}

void diaryNext(Game& g) {
    rt::Clip& r = reader(g);
    rt::Clip& d = diary(g);
    playsfx(g, state::Sfx::noteend);
    int& page = diaryPage(g);
    if (d.currentFrame() == kEndPage)
        return;
    if (page < kPages) {
        ++page;
        diaryGonote(g, d);
        r.child("leftbtt").setVisible(true);
        return;
    }
    d.gotoAndStop(kEndPage);
    d.clip("confi").gotoAndStop(g.home.lang == 2 ? 2 : 1);
    r.child("rightbt").setVisible(false);
    if (!inStage(g)) {
        r.child("leftbtt").setVisible(true);
        return;
    }
    for (const char* name : {"leftbtt", "close2bt", "close2bt2"})
        r.child(name).setVisible(false);
    g.root->child("talkx").setVisible(true);
    g.clip("staticfg").gotoAndPlay("start");
}

// From the end page the previous arrow shows the last page again; elsewhere it turns one page back.
void diaryBack(Game& g) {
    rt::Clip& r = reader(g);
    rt::Clip& d = diary(g);
    int& page = diaryPage(g);
    if (d.currentFrame() != kEndPage && page <= 1)
        return;
    if (d.currentFrame() != kEndPage)
        --page;
    diaryGonote(g, d);
    playsfx(g, state::Sfx::noteend);
    r.child("rightbt").setVisible(true);
    r.child("leftbtt").setVisible(page > 1);
}

void diaryOpen(Game& g, rt::Clip& r) {
    r.stop();
    if (inStage(g)) {
        r.child("close2bt").setVisible(false);
        r.child("close2bt2").setVisible(false);
        diary(g).child("xxx").setVisible(false);
    }
    Game* gp = &g;
    for (const char* close : {"close2bt", "close2bt2"}) {
        r.child(close).listen(rt::EventType::pointerDown, std::string(close) + "x",
                              [gp](rt::Event&) { reader(*gp).gotoAndPlay("close2"); });
    }
    r.child("rightbt").listen(rt::EventType::pointerDown, "rightbtx", [gp](rt::Event&) { diaryNext(*gp); });
    r.child("leftbtt").listen(rt::EventType::pointerDown, "leftbttx", [gp](rt::Event&) { diaryBack(*gp); });
    r.child("leftbtt").setVisible(false);
}

}  // namespace

void registerNotes(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kPaper, 1, [gp](rt::Clip& p) { paperGonote(*gp, p); });
    g.rt.bindScript(kReader, kNoteOpen, [gp](rt::Clip& r) { noteOpen(*gp, r); });
    g.rt.bindScript(kReader, kDiaryUp, [gp](rt::Clip&) {
        playsfx(*gp, state::Sfx::sadui);
        gp->home.diarypage = 1;  // a diary coming up starts on page 1, its text empty until it opens
        gp->home.diarytext.clear();
    });
    g.rt.bindScript(kReader, kCover, [gp](rt::Clip& r) {
        r.child("gobt").listen(rt::EventType::pointerDown, "gobtx",
                               [gp](rt::Event&) { reader(*gp).gotoAndPlay("open3"); });
    });
    g.rt.bindScript(kReader, kFirstPage, [gp](rt::Clip&) {
        diaryPage(*gp) = 1;
        diaryGonote(*gp, diary(*gp));
    });
    g.rt.bindScript(kReader, kDiaryOpen, [gp](rt::Clip& r) { diaryOpen(*gp, r); });
    // Each language's page writes the current text into its own field when it shows; a new diary starts on
    // page 1 with its frame-51 script.
    for (int frame = 1; frame <= 2; ++frame)
        g.rt.bindScript(kDiary, frame, [gp](rt::Clip& d) { d.text("descx").setText(gp->home.diarytext); });
}

}  // namespace qm::game
