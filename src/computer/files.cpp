// The file explorer: its folders, the file view and the CPU-load meter that runs while it is open. Four files of
// the level are good: the first hides the sixth digit in its scrambled text, the second the fifth digit before
// its location. Every other file breaks when opened and heats the machine until it stops responding.

#include "computer/computer.h"
#include "home/home.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

// Each folder owns 21 consecutive slots in the level's tables, and kExplorerPage is the frame on
// which the home window shows the explorer.
constexpr int kSlots = 21, kFolders = 7, kExplorerPage = 5;
// Entry 0 only pads the list, so folder numbers 1 to 7 index it directly.
constexpr const char* kFolderNames[kFolders + 1] = {"",         ">Desktop", ">Downloads", ">Documents", ">New Folder",
                                                    ">Network", ">Backup",  ">000"};

rt::Clip& explorer(Game& g) {
    return g.clip("quellx").clip("windowx");
}

// True while the home window shows the explorer page, whose meter the load may then write.
rt::Clip* shownExplorer(Game& g) {
    // Each check guards the next: the load also steps when the window is absent or on another
    // page, and then callers get null and skip the drawing.
    rt::Clip* w = g.findClip("quellx");
    if (!w || g.shell.mapx != state::Screen::title || w->currentFrame() != kExplorerPage)
        return nullptr;
    return dynamic_cast<rt::Clip*>(w->find("windowx"));
}

// Turns a position on the page into the slot used by `err`, `filearray` and the good-file list.
// Positions count from 1, so position 4 of folder 3 is 21 * 2 + 4 = slot 46.
int slotOf(Game& g, int position) {
    return kSlots * (g.computer.folderpage - 1) + position;
}

int iconOf(Game& g, int slot) {
    const auto& icons = g.tables.filearray;
    return slot >= 0 && slot < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(slot)] : 1;
}

// The level's good slots in order; the index in this list plus one becomes `goodfile`. Levels
// outside 1 to 5 get the shared empty list, so there every file breaks. That list is static
// because the method returns a reference.
const std::vector<int>& goodFiles(Game& g) {
    static const std::vector<int> none;
    int level = g.computer.secretx;
    return level >= 1 && level <= 5 ? g.tables.goodfilearray[level] : none;
}

void startfolder(Game& g, rt::Clip& page) {
    if (g.computer.cpubreak == 2)
        page.clip("unrespond").gotoAndStop("relax");
    for (int f = 1; f <= kFolders; ++f) {
        rt::Clip& folder = page.clip("folder" + std::to_string(f));
        folder.text("namex").setText(kFolderNames[f]);
        // The first three folders are open from the start, the others come one per level: folder 4
        // at level 2, folder 7 at level 5.
        bool on = f <= 3 || g.computer.secretx >= f - 2;
        folder.setVisible(on);
        // blockerx tests shapes without asking whether a folder is visible, so a hidden one is
        // also squeezed to zero width to leave nothing to hit.
        folder.setScaleX(on ? 1 : 0);
    }
}

// Redraws all 21 files from the tables, so what happened to a file survives changing folders:
// `err` doubles as the frame number of the file's clip.
void openfolder(Game& g, rt::Clip& page) {
    auto& c = g.computer;
    rt::DisplayObject& open = page.child("folder" + std::to_string(c.folderpage));
    page.child("selx").setPosition(open.x(), open.y());
    for (int p = 1; p <= kSlots; ++p) {
        int s = slotOf(g, p);
        rt::Clip& file = page.clip("file" + std::to_string(p));
        file.clip("error").gotoAndStop(2);
        file.gotoAndStop(c.err[s]);
        file.clip("filex").gotoAndStop(iconOf(g, s));
    }
    const auto& good = goodFiles(g);
    std::string line = "correct =";
    for (std::size_t k = 0; k < 4 && k < good.size(); ++k) {
        line += " ";
        line += std::to_string(good[k]);
    }
    g.rt.trace(line);
}

void blockerx(Game& g, rt::Point at) {
    rt::Clip& page = explorer(g);
    // Folders are tried before files, so a press that also lands on a file is looked up in the
    // folder just opened.
    for (int f = 1; f <= kFolders; ++f) {
        if (!page.clip("folder" + std::to_string(f)).child("bt").hitTestPoint(at.x, at.y, true))
            continue;
        g.computer.folderpage = f;
        openfolder(g, page);
        playsfx(g, state::Sfx::ui_02);
        break;
    }
    for (int p = 1; p <= kSlots; ++p) {
        if (!page.clip("file" + std::to_string(p)).child("bt").hitTestPoint(at.x, at.y, true))
            continue;
        // `filepick` is the position on the page, not the slot; slotOf combines it with
        // `folderpage`.
        g.computer.filepick = p;
        openfile(g);
        break;
    }
}

void folderShown(Game& g, rt::Clip& page) {
    page.stop();
    startfolder(g, page);
    Game* gp = &g;
    page.child("blocker").listen(rt::EventType::pointerDown, "blockerx",
                                 [gp](rt::Event& e) { blockerx(*gp, e.stage); });
    openfolder(g, page);
}

void fileShown(Game& g, rt::Clip& page) {
    auto& c = g.computer;
    page.stop();
    Game* gp = &g;
    page.child("fileclosebt").listen(rt::EventType::pointerDown, "fileclosebtx", [gp](rt::Event&) {
        rt::Clip& p = explorer(*gp);
        p.clip("filepic").clip("char").gotoAndStop(1);
        gp->clip("quellx").clip("trans").gotoAndPlay(3);
        p.gotoAndStop("files");
    });
    // Must be set before showfile, because fileText compares each chunk's position with `goodpos`
    // to place the hidden digit.
    c.goodpos = g.tables.correctfilearray.empty() ? 1 : g.tables.correctfilearray[0];
    std::string line = "GoodFile = ";
    line += std::to_string(c.goodfile);
    g.rt.trace(line);
    showfile(g);
}

}  // namespace

// Builds six chunks, three to a line. Good file 2 reads entries 7 to 12, file 3 entries 13 to 18
// and file 4 entries 19 to 24. Entries beyond the table's end add nothing.
std::string fileText(Game& g, int good) {
    auto& c = g.computer;
    const auto& chunks = g.tables.encryptarray;
    const auto& ea = g.tables.ea;
    auto chunk = [&](std::size_t at) { return at < chunks.size() ? chunks[at] : std::string(); };
    std::string text;
    for (int j = 1; j <= 6; ++j) {
        // In good file 1 the chunk at `goodpos` is replaced by the digit, with a star before it,
        // between the two `ea` strings. With fewer than two of those, the ordinary decoy stands
        // there instead.
        if (good == 1 && j == c.goodpos && ea.size() >= 2) {
            text += ea[0];
            text += "*";
            text += std::to_string(c.snum[6]);
            text += ea[1];
        } else if (good == 1) {
            text += chunk(static_cast<std::size_t>(j - 1));
        } else {
            // Good file 1 reads the decoys at positions 0 to 5; the others read six each from position 7 on.
            text += chunk(static_cast<std::size_t>(6 * (good - 1) + j));
        }
        if (j == 3)
            text += "\n";
    }
    return text;
}

void showfile(Game& g) {
    auto& c = g.computer;
    rt::Clip& page = explorer(g);
    rt::Clip& pic = page.clip("filepic");
    pic.gotoAndStop(1);
    const auto& pics = g.tables.filepics;
    int frame = static_cast<std::size_t>(c.goodfile) < pics.size() ? pics[static_cast<std::size_t>(c.goodfile)] : 1;
    pic.gotoAndStop(1 + frame);
    // Drops the leading ">" of the name. `folderpage` has to be 1 to 7 here: entry 0 is empty, and
    // substr(1) on an empty string throws.
    std::string place = std::string(kFolderNames[c.folderpage]).substr(1);
    // With a fifth digit of 7, the second good file found in folder 3 shows "7Documents".
    if (c.goodfile == 2)
        place = std::to_string(c.snum[5]) + place;
    page.text("locx").setText(place);
    rt::Clip& icon = page.clip("filexx");
    icon.gotoAndStop(2);
    icon.clip("filex").gotoAndStop(iconOf(g, slotOf(g, c.filepick)));
    page.text("encryptcode").setText(fileText(g, c.goodfile));
    // The view's labels are made as the page turns to it, after the window put its language on the page.
    showLanguage(g, page);
}

// Three outcomes: nothing happens while the machine is unresponsive or the file is already broken,
// a good file turns the page to its view, and any other file breaks for good. A good file can be
// opened again, since its state 2 passes the check.
void openfile(Game& g) {
    auto& c = g.computer;
    if (c.cpubreak == 2)
        return;
    int s = slotOf(g, c.filepick);
    if (c.err[s] == 3)
        return;
    rt::Clip& page = explorer(g);
    const auto& good = goodFiles(g);
    for (std::size_t k = 0; k < 4 && k < good.size(); ++k) {
        if (good[k] != s)
            continue;
        c.goodfile = static_cast<int>(k) + 1;
        g.clip("quellx").clip("trans").gotoAndPlay(3);
        // Recorded before the page turns, so the file is drawn as opened when the folder is next
        // painted.
        c.err[s] = 2;
        page.gotoAndStop("files2");
        playsfx(g, state::Sfx::sadui);
        return;
    }
    // Only leaves a request; the next cpucheck step turns it into heat. That keeps all changes to
    // the load in one place.
    c.geterror = 2;
    c.err[s] = 3;
    rt::Clip& file = page.clip("file" + std::to_string(c.filepick));
    file.clip("error").gotoAndPlay(3);
    file.gotoAndStop(3);
}

// Cools the load when the timer runs out, then applies a pending error, then draws. `cpubreak` is
// 1 while the machine responds and 2 while it hangs. Without a shown page the load still changes
// and only the drawing is skipped.
void cpucheck(Game& g) {
    auto& c = g.computer;
    rt::Clip* page = shownExplorer(g);
    if (--c.cputimer < 1) {
        if (c.cpubreak == 1) {
            c.cpu -= g.rt.randomInt(2, 4);
            // Near idle the load is drawn afresh instead of sinking further, so the meter keeps
            // flickering at a low value.
            if (c.cpu < 6)
                c.cpu = g.rt.randomInt(3, 5);
            c.cputimer = 30;
        } else {
            c.cpu -= g.rt.randomInt(3, 6);
            // A hung machine recovers only below 50. With drops of 5 from 100, the tenth leaves 50
            // and the eleventh 45, which takes 20 + 10 * 10 = 120 steps.
            if (c.cpu < 50) {
                c.cpubreak = 1;
                if (page)
                    page->clip("unrespond").gotoAndPlay("relax");
            }
            c.cputimer = 10;
        }
    }
    if (c.geterror == 2 && c.cpubreak == 1) {
        // Cleared at once so that one broken file heats the machine once.
        c.geterror = 1;
        // Lowest and highest rise by level, so mistakes cost more on later levels. Levels outside
        // 1 to 5 use row 0, which adds nothing.
        static constexpr int kRise[6][2] = {{0, 0}, {1, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 6}};
        int level = c.secretx >= 1 && c.secretx <= 5 ? c.secretx : 0;
        c.cpu += g.rt.randomInt(kRise[level][0], kRise[level][1]);
        if (c.cpu >= 100) {
            c.cpu = 100;
            c.cpubreak = 2;
            // The first drop after a hang waits 20 steps, the later ones 10 each.
            c.cputimer = 20;
            if (page) {
                page->clip("unrespond").gotoAndPlay(3);
                showLanguage(g, page->clip("unrespond"));
            }
        }
    }
    if (page) {
        rt::Clip& bar = page->clip("cpubar");
        bar.setScaleX(c.cpu / 100.0);
        bar.gotoAndStop(c.cpu >= 50 ? 2 : 1);
        std::string load = std::to_string(c.cpu);
        load += "%";
        page->text("cpux").setText(load);
    }
}

void addcpucheck(Game& g) {
    Game* gp = &g;
    // The name check keeps repeated calls from adding a second handler, which would run the load
    // at double speed.
    if (!g.rt.hasFrameHandler("cpucheck"))
        g.rt.addFrameHandler("cpucheck", [gp] { cpucheck(*gp); });
}

void registerFiles(Game& g) {
    Game* gp = &g;
    // One clip holds both views: turning its page to a bound frame runs the script that fills it,
    // so other methods need only turn the page.
    g.rt.bindScript("fileopenpage_295", 1, [gp](rt::Clip& page) { folderShown(*gp, page); });
    g.rt.bindScript("fileopenpage_295", 6, [gp](rt::Clip& page) { fileShown(*gp, page); });
}

}  // namespace qm::game
