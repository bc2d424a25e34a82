// Start-up: the defaults every family takes, the content tables and the values drawn at random.

#include <numeric>

#include "shell/shell.h"

namespace qm::game {

namespace {

// Returns 1..n in ascending order: numbered(6) is 1, 2, 3, 4, 5, 6, and n of 0 gives an empty
// table.
std::vector<int> numbered(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// Hands back a copy, so shuffling it leaves the library's own table in file order. A missing name
// reports a fault and yields an empty table, which shuffle accepts.
std::vector<std::string> textTable(Game& g, const std::string& name) {
    auto it = g.rt.library().tables.find(name);
    if (it == g.rt.library().tables.end()) {
        g.rt.fault("no content table '" + name + "'");
        return {};
    }
    return it->second;
}

// Swaps each slot, from the last down to index 1, with a random one at or below it. The test reads
// i before the decrement: four entries give i = 3, 2, 1, while none or one draws nothing. random()
// has to stay below 1, or j could reach i + 1, past the end on the first swap.
template <class T>
void shuffle(Game& g, std::vector<T>& table) {
    for (std::size_t i = table.size(); i-- > 1;) {
        auto j = static_cast<std::size_t>(g.rt.random() * static_cast<double>(i + 1));
        std::swap(table[i], table[j]);
    }
}

}  // namespace

std::vector<std::string> tableRow(Game& g, const std::string& table, int key) {
    auto it = g.rt.library().tables.find(table);
    if (it == g.rt.library().tables.end()) {
        g.rt.fault("no content table '" + table + "'");
        return {};
    }
    // The tab belongs to the match, so key 1 doesn't pick up row 12. A row "7\tA\tB" gives key 7
    // the cells A and B; two tabs in a row give an empty cell, so later columns keep their index.
    std::string lead = std::to_string(key) + "\t";
    for (const std::string& row : it->second) {
        if (row.rfind(lead, 0) != 0)
            continue;
        std::vector<std::string> cells;
        std::size_t at = lead.size();
        while (true) {
            std::size_t tab = row.find('\t', at);
            cells.push_back(rt::withBreaks(row.substr(at, tab == std::string::npos ? std::string::npos : tab - at)));
            if (tab == std::string::npos)
                break;
            at = tab + 1;
        }
        return cells;
    }
    // An unknown key is no fault, unlike an unknown table: the caller gets an empty row and has to
    // check its size before indexing.
    return {};
}

void randomizearray(Game& g, std::vector<int>& table) {
    shuffle(g, table);
}
void randomizearray(Game& g, std::vector<std::string>& table) {
    shuffle(g, table);
}

void startupDefaults(Game& g) {
    g.stage.stamina = g.stage.maxstamina;
    g.shell.stopall = 1;
    g.rt.trace("unlocked = " + std::to_string(g.home.unlockstages));

    auto& t = g.tables;
    for (auto [table, name] : {std::pair{&t.notearray, "notearray"},
                               {&t.tquellarray, "tquellarray"},
                               {&t.commentarray, "commentarray"},
                               {&t.hashtagarray, "hashtagarray"},
                               {&t.pricearray, "pricearray"},
                               {&t.menuarray, "menuarray"},
                               {&t.encryptarray, "encryptarray"},
                               {&t.ea, "ea"},
                               {&t.zeroarray, "zeroarray"}}) {
        *table = textTable(g, name);
        randomizearray(g, *table);
    }
    t.correctfilearray = numbered(6);
    t.filearray = numbered(148);
    t.filepics = numbered(28);
    t.bdoorarray = numbered(14);
    t.soularray = numbered(20);
    for (int k = 1; k <= 5; ++k)
        t.goodfilearray[k] = numbered(42 + 21 * k);  // 63, 84, 105, 126, 147
    // Of the goodfilearray tables only the first is shuffled here; 2..5 stay in ascending order.
    for (auto* table :
         {&t.correctfilearray, &t.filearray, &t.filepics, &t.bdoorarray, &t.soularray, &t.goodfilearray[1]}) {
        randomizearray(g, *table);
    }

    // Drawn last: the home computer's clue positions and lock digits.
    for (int k = 1; k <= 3; ++k)
        g.computer.numplace[k] = g.rt.randomInt(1, 10);
    for (int k = 1; k <= 6; ++k)
        g.computer.snum[k] = g.rt.randomInt(0, 9);
}

}  // namespace qm::game
