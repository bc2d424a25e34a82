// The save record: 119 numeric keys in the store "quellmoor0", restored only once stage 0 has been cleared.

#include <cmath>
#include <iostream>

#include "home/home.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

// One key of the record: the field it mirrors, its new-game default and the values it may hold. A stored
// value outside that range (a damaged or edited record) counts as missing.
struct SaveKey {
    std::string key;
    int* field;
    int fallback;
    int lo, hi;
};

std::string keyName(const char* stem, int k) {
    std::string name(stem);
    name += std::to_string(k);
    return name;
}

std::vector<SaveKey> record(Game& g) {
    std::vector<SaveKey> r = {
        {"firsttime", &g.shell.firsttime, 1, 1, 2},
        {"unlockstages", &g.home.unlockstages, 0, 0, 21},
        {"lang", &g.home.lang, 1, 1, 2},
        {"controlsx", &g.shell.controlsx, 1, 1, 2},
        {"pccontrolsx", &g.shell.pccontrolsx, 1, 1, 2},
        {"sfxvolume", &g.shell.sfxvolume, 4, 1, 5},
        {"musicvolume", &g.shell.musicvolume, 4, 1, 5},
        {"lag", &g.shell.lag, 2, 1, 3},
        {"secretx", &g.computer.secretx, 1, 1, 7},
        {"ramunade", &g.stage.ramunade, 0, 0, 7},
    };
    for (int k = 1; k <= 20; ++k)
        r.push_back({keyName("sn", k), &g.home.sn[k], 1, 1, 2});
    r.push_back({"wp", &g.computer.wp, 0, 0, 26});
    for (int k = 1; k <= 26; ++k)
        r.push_back({keyName("wp", k), &g.computer.wp_[k], 1, 1, 2});
    for (int k = 1; k <= 20; ++k)
        r.push_back({keyName("o", k), &g.stage.o[k], 0, 0, 2});
    for (int k = 1; k <= 21; ++k)
        r.push_back({keyName("speedmin", k), &g.stage.speedmin_[k], 0, 0, 99});
    for (int k = 1; k <= 21; ++k)
        r.push_back({keyName("speedsec", k), &g.stage.speedsec_[k], 0, 0, 59});
    return r;
}

std::optional<int> stored(const rt::Store& store, const SaveKey& k) {
    auto v = store.get(k.key);
    if (!v || !std::isfinite(*v) || *v != std::floor(*v) || *v < k.lo || *v > k.hi)
        return std::nullopt;
    return static_cast<int>(*v);
}

// The player hears of a failed save from the card "savefail", in the chosen language; the record on disk is still
// the last good one. It is kept in front of whatever the screens add while it shows.
void showSaveFailed(Game& g) {
    rt::Clip* notice = g.findClip("savefail");
    if (!notice)
        return;
    notice->gotoAndPlay("show");
    Game* gp = &g;
    auto front = [gp] {
        rt::Clip* card = gp->findClip("savefail");
        if (!card || card->currentFrame() == 1) {
            gp->rt.removeFrameHandler("savefailfront");
            return;
        }
        auto* parent = card->parent();
        if (!parent)
            return;
        parent->bringToFront(*card);
        if (auto* ring = parent->find("gocir"))
            parent->bringToFront(*ring);
    };
    front();
    g.rt.addFrameHandler("savefailfront", front);
}

}  // namespace

std::vector<std::string> saveKeys(Game& g) {
    std::vector<std::string> keys;
    for (auto& k : record(g))
        keys.push_back(k.key);
    return keys;
}

void loadall(Game& g) {
    rt::Store* store = g.save1;
    auto keys = record(g);
    if (store && store->get("firsttime") == 2.0) {
        for (auto& k : keys)
            *k.field = stored(*store, k).value_or(k.fallback);
        g.rt.trace("Loaded Save File");
    } else {
        if (store)
            store->set("firsttime", 1);
        for (auto& k : keys) {
            if (k.field != &g.shell.firsttime)
                *k.field = k.fallback;
        }
        g.rt.trace("New Game");
    }
    playTransition(g, "fadein");
    gotoScreen(g, "title");
}

void savex(Game& g) {
    rt::Store* store = g.save1;
    if (!store)
        return;
    for (auto& k : record(g))
        store->set(k.key, *k.field);
    if (store->flush()) {
        g.rt.trace("Saved Game");
    } else {
        std::cerr << "quellmoor: the game could not be saved; the last saved progress is kept\n";
        showSaveFailed(g);
    }
}

void resetdata(Game& g) {
    g.shell.firsttime = 1;
    if (g.save1) {
        g.save1->set("firsttime", 1);
        // Flushed at once, so deleting everything holds even if the game is closed before the next save.
        if (!g.save1->flush()) {
            std::cerr << "quellmoor: deleting the saved progress failed\n";
            showSaveFailed(g);
        }
    }
    removehome(g);
    gotoScreen(g, "starting");
}

}  // namespace qm::game
