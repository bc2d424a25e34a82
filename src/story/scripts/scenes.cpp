// The scene store and the loader: every scene's script by number, and the running scene taken from it field
// by field.

#include "story/scripts/scenes.h"

#include <cstdlib>
#include <vector>

#include "shell/game_root.h"

namespace qm::game {

namespace {

constexpr int kHeader = 201, kPerLine = 26, kSlots = 300;

// A number field: whole, cut toward zero; an empty field or one that is not a number gives 0.
int number(const std::vector<std::string>& f, std::size_t i) {
    if (i >= f.size() || f[i].empty())
        return 0;
    char* end = nullptr;
    double v = std::strtod(f[i].c_str(), &end);
    // strtod leaves end at the start when it converts nothing, so "abc" gives 0 here, while
    // "12abc" goes on as 12.
    if (end == f[i].c_str())
        return 0;
    return static_cast<int>(v);
}

std::string field(const std::vector<std::string>& f, std::size_t i) {
    return i < f.size() ? f[i] : std::string{};
}

}  // namespace

std::vector<std::string> scriptFields(const std::string& s) {
    std::vector<std::string> f;
    std::string cur;
    for (char c : s) {
        if (c == '|') {
            f.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // No separator follows the last field, so it is added here: "a|b|" gives "a", "b" and "", and
    // an empty script gives one empty field.
    f.push_back(cur);
    return f;
}

const std::string& emptySceneScript() {
    static const std::string empty = [] {
        std::string s = "Title";
        // Fields 1 to 112 are the header's numbers, the 88 after them its option texts. The line
        // count is thus 0 and importsnippet reads no lines.
        for (int i = 0; i < 112; ++i)
            s += "|0";
        for (int i = 0; i < 88; ++i)
            s += "|";
        return s;
    }();
    return empty;
}

void newx(Game& g) {
    auto& store = g.scene.scenex;
    // The empty scene goes in first, so a number the library lacks still has a full header; after
    // the library's copy it would wipe the real scripts.
    for (int n = 1; n <= kSlots; ++n)
        store[n] = emptySceneScript();
    for (auto& [number, script] : g.rt.library().scenes)
        store[number] = script;
}

void importsnippet(Game& g) {
    auto& sc = g.scene;
    g.shell.stopall = 2;
    g.story.timerx = 0;
    // A scene number outside the store loads as the empty scene.
    int pick = g.home.storypick;
    std::vector<std::string> f = scriptFields(pick >= 1 && pick <= kSlots ? sc.scenex[pick] : emptySceneScript());
    sc.titlex = field(f, 0);
    g.story.maxchat = number(f, 1);
    // One index walks the header, so the loops below must keep the script's field order.
    std::size_t i = 2;
    for (int k = 1; k <= 11; ++k)
        sc.choicex[k] = number(f, i++);
    for (int k = 1; k <= 11; ++k) {
        for (int j = 1; j <= 4; ++j)
            sc.choicegoto.at(k, j) = number(f, i++);
    }
    for (int k = 1; k <= 28; ++k)
        sc.goto1x[k] = number(f, i++);
    for (int k = 1; k <= 28; ++k)
        sc.goto2x[k] = number(f, i++);
    for (int k = 1; k <= 11; ++k) {
        for (int j = 1; j <= 4; ++j)
            sc.choiceen.at(k, j) = field(f, i++);
    }
    for (int k = 1; k <= 11; ++k) {
        for (int j = 1; j <= 4; ++j)
            sc.choicejp.at(k, j) = field(f, i++);
    }
    for (int line = 1; line <= g.story.maxchat && line <= 100; ++line) {
        std::size_t at = kHeader + static_cast<std::size_t>(kPerLine * (line - 1));
        // The order here is the order in the script: these 22 numbers, then the four texts, make
        // up kPerLine.
        state::Family<int, 100>* numbers[] = {
            &sc.focusx,  &sc.sfxx,    &sc.cfontx,  &sc.ccolx,   &sc.bgx,     &sc.bgmx,   &sc.fadex,  &sc.cnpc1x,
            &sc.cnpc2x,  &sc.cnpc3x,  &sc.ani1x,   &sc.ani2x,   &sc.ani3x,   &sc.face1x, &sc.face2x, &sc.face3x,
            &sc.mouth1x, &sc.mouth2x, &sc.mouth3x, &sc.emote1x, &sc.emote2x, &sc.emote3x};
        for (auto* family : numbers)
            (*family)[line] = number(f, at++);
        for (auto* family : {&sc.nameenx, &sc.namejpx, &sc.chatenx, &sc.chatjpx})
            (*family)[line] = field(f, at++);
    }
    g.rt.trace("begin story: " + sc.titlex);
}

}  // namespace qm::game
