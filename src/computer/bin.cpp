// The recycle bin: Shiro's deleted diary, a few pages per secret level, each with a grid of scribbled
// formulas. One cell of one page carries the first digit of the lock code behind a division sign. Shiro wrote
// in English, and the page shows his words as he wrote them in either language of the game.

#include "computer/computer.h"
#include "home/home.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

constexpr int kCells = 9, kDocs = 9, kNoHighlight = 10;

// Secret level 1..5: how many deleted pages it lists, and the diary number of its first.
struct Level {
    int count, first;
};
constexpr Level kLevels[6] = {{0, 0}, {2, 1}, {4, 3}, {6, 7}, {8, 13}, {9, 21}};

Level levelDocs(int level) {
    return level >= 1 && level <= 5 ? kLevels[level] : Level{0, 0};
}

rt::Clip& binPage(Game& g) {
    return g.clip("quellx").clip("windowx");
}

// The diary row of page d of the current level: title and text.
std::vector<std::string> docRow(Game& g, int d) {
    Level l = levelDocs(g.computer.secretx);
    return tableRow(g, "shirodiary", l.first + d - 1);
}

void setdocnames(Game& g, rt::Clip& page) {
    int shown = levelDocs(g.computer.secretx).count;
    for (int d = 1; d <= kDocs; ++d) {
        rt::Clip& button = page.clip("xdoc" + std::to_string(d));
        bool on = d <= shown;
        button.setVisible(on);
        button.setScaleX(on ? 1 : 0);
        std::vector<std::string> row = on ? docRow(g, d) : std::vector<std::string>{};
        button.text("namex").setText(row.empty() ? std::string() : row[0]);
    }
}

void binShown(Game& g, rt::Clip& page) {
    page.stop();
    setdocnames(g, page);
    rt::Clip& pane = page.clip("docx");
    pane.text("docx").setText("Preview Document");
    pane.text("titlex").setText("");
    pane.text("wordx").setText("");
    page.clip("selx").gotoAndStop(kNoHighlight);
    Game* gp = &g;
    for (int d = 1; d <= kDocs; ++d) {
        std::string name = "xdoc" + std::to_string(d);
        page.clip(name).child("bt").listen(rt::EventType::pointerDown, name + "x", [gp, d](rt::Event&) {
            gp->computer.docpick = d;
            playsfx(*gp, state::Sfx::ui_02);
            opendoc(*gp);
        });
    }
    if (g.computer.docpick >= 1)
        opendoc(g);
}

}  // namespace

std::string binCell(Game& g, int n) {
    auto& c = g.computer;
    if (c.numplace[1] == n) {
        std::string clue = std::to_string((n - 1) % kCells + 1);
        clue += "÷";
        clue += std::to_string(c.snum[1]);
        return clue;
    }
    const auto& notes = g.tables.notearray;
    return n >= 1 && n <= static_cast<int>(notes.size()) ? notes[static_cast<std::size_t>(n - 1)] : std::string();
}

void opendoc(Game& g) {
    int d = g.computer.docpick;
    rt::Clip& page = binPage(g);
    std::vector<std::string> row = docRow(g, d);
    std::string title = row.empty() ? std::string() : row[0];
    std::string header = "Preview ";
    header += title;
    header += ".doc";
    std::string body = row.size() > 1 ? row[1] : std::string();
    body += "\n \nQuell Formula =";
    for (int r = 0; r < 3; ++r) {
        body += "\n";
        for (int c = 1; c <= 3; ++c)
            body += binCell(g, kCells * (d - 1) + 3 * r + c);
    }
    rt::Clip& pane = page.clip("docx");
    pane.text("docx").setText(header);
    pane.text("titlex").setText(title);
    pane.text("wordx").setText(body);
    page.clip("selx").gotoAndStop(d);
}

void registerBin(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("recyclepage_271", 1, [gp](rt::Clip& page) { binShown(*gp, page); });
}

}  // namespace qm::game
