// The secret-code hunt's puzzle: clue positions, lock digits and the file tables of each level.

#include "computer/computer.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

// Per secret level 1..5: the top of each clue position's range (bin cell, reply, menu item) and the board's picks.
struct LevelDraw {
    int cells, replies, items, hashes;
};
constexpr LevelDraw kLevels[6] = {
    {0, 0, 0, 0}, {18, 30, 36, 30}, {36, 40, 48, 33}, {54, 50, 60, 36}, {72, 60, 72, 38}, {81, 72, 84, 40},
};

double huntUnit(Game& g) {
    if (!g.huntSeeded) {
        g.huntRandom.seed(g.rt.seedValue() ^ 0x9e3779b97f4a7c15ull);
        g.huntSeeded = true;
    }
    return static_cast<double>(g.huntRandom() >> 11) * 0x1.0p-53;
}

int huntInt(Game& g, int lo, int hi) {
    return rt::wholeRandom(huntUnit(g), lo, hi);
}

template <class T>
void huntShuffle(Game& g, std::vector<T>& table) {
    for (std::size_t i = table.size(); i-- > 1;) {
        auto j = static_cast<std::size_t>(huntUnit(g) * static_cast<double>(i + 1));
        std::swap(table[i], table[j]);
    }
}

}  // namespace

void resetpass(Game& g) {
    auto& c = g.computer;
    auto& web = g.browser;  // the board's share of the puzzle
    auto& t = g.tables;
    int level = c.secretx;
    // Past the last level the hunt is over and the old positions stand.
    if (level >= 1 && level <= 5) {
        const LevelDraw& d = kLevels[level];
        c.numplace[1] = huntInt(g, 1, d.cells);
        c.numplace[2] = huntInt(g, 1, d.replies);
        c.numplace[3] = huntInt(g, 1, d.items);
        web.totalhash = d.hashes;
        huntShuffle(g, t.goodfilearray[level]);
    }
    c.folderpage = 1;
    web.hashpicked = 0;
    c.docpick = 0;
    c.unlocks = 3;
    for (auto* table : {&t.filepics, &t.filearray})
        huntShuffle(g, *table);
    for (auto* table : {&t.notearray, &t.tquellarray, &t.commentarray, &t.hashtagarray, &t.pricearray, &t.menuarray,
                        &t.encryptarray, &t.ea})
        huntShuffle(g, *table);
    huntShuffle(g, t.correctfilearray);
    web.hashtagx.fill(1);
    web.spam.fill(1);
    c.err.fill(1);
    for (int k = 1; k <= 6; ++k) {
        c.lockx[k] = 0;
        c.snum[k] = huntInt(g, 0, 9);
    }
}

void registerHomeComputer(Game& g) {
    registerLock(g);
    registerAdmin(g);
    registerFiles(g);
    registerBin(g);
}

}  // namespace qm::game
