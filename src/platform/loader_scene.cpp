// Scene files: the story's scenes as writers write them, turned into the one-text scene scripts the game's
// scene store holds. The format is in docs/scenes.md.

#include "platform/loader_scene.h"

#include <array>
#include <sstream>
#include <vector>

#include "runtime/symbol.h"

namespace qm::platform {

namespace {

// These sizes fix the script's header at 201 fields: title, line count, 11 choice lines, 44
// targets, 28 and 28 redirect ends, and 44 texts in each language. Unused places are still
// written, so changing a size moves every field behind it.
constexpr int kChoicePoints = 11, kOptions = 4, kRedirects = 28;

// A target of 0 marks a free place; real targets start at 1.
struct Option {
    int target = 0;
    std::string en, ja;
};

// The defaults stand for whatever an npc statement leaves out, and for a slot that is never
// mentioned.
struct Slot {
    int character = 0, ani = 0, face = 1, mouth = 1, emote = 0;
};

// A line starts from these values and its statements overwrite them. The flags record that the
// name and both texts were given, which finish demands.
struct Line {
    int focus = 1, font = 1, box = 1, bg = 1, fade = 0;
    std::array<Slot, 3> slots;
    bool named = false, hasEn = false, hasJa = false;
    std::string nameEn, nameJa, en, ja;
};

// Zero in choiceLine, from or to means unused. A line's number is its index in lines plus 1.
struct Scene {
    int number = 0;
    std::string title;
    std::array<int, kChoicePoints> choiceLine{};
    std::array<std::array<Option, kOptions>, kChoicePoints> options{};
    std::array<int, kRedirects> from{}, to{};
    std::vector<Line> lines;
};

// Strips blanks and tabs only; a text of nothing else becomes empty.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Reads statement by statement and keeps its place in its fields: choice_ takes the options that
// follow, and the last entry of lines takes the portrait, text and setting fields. Since all of
// this carries over, one Reader serves one file.
class Reader {
  public:
    Reader(const std::string& where) : where_(where) {}

    Scene read(std::istream& in) {
        std::string raw;
        while (std::getline(in, raw)) {
            ++line_;
            // getline leaves the carriage return of Windows line ends, which would otherwise end
            // up in titles and texts.
            if (!raw.empty() && raw.back() == '\r')
                raw.pop_back();
            std::string t = trim(raw);
            // Skipped lines have already been counted, so error messages still give the line
            // number in the file.
            if (t.empty() || t[0] == '#')
                continue;
            auto space = t.find(' ');
            std::string key = t.substr(0, space);
            std::string rest = space == std::string::npos ? "" : t.substr(space + 1);
            // Texts keep their own blanks: take them from the raw line.
            if (key == "option") {
                // Only blanks and tabs can stand before the key, so the first match in the raw
                // line is the key itself. The same holds for title, en and ja below.
                option(raw.substr(raw.find(key) + key.size()));
                continue;
            }
            if (key == "title") {
                // A title keeps its trailing blanks and marks.
                std::string value = raw.substr(raw.find(key) + key.size());
                // One blank separates the key from its value; further ones belong to the value.
                if (!value.empty() && value[0] == ' ')
                    value.erase(0, 1);
                scene_.title = value;
                continue;
            }
            if (key == "en" || key == "ja") {
                auto at = raw.find(key);
                std::string value = raw.substr(at + key.size());
                if (!value.empty() && value[0] == ' ')
                    value.erase(0, 1);
                textLine(key, rt::withBreaks(value));
                continue;
            }
            statement(key, rest);
        }
        // Checks across the whole scene wait until here, because a choice or redirect may name a
        // line that comes later in the file.
        finish();
        return scene_;
    }

  private:
    std::string where_;
    int line_ = 0;
    Scene scene_;
    int choice_ = 0;  // the choice point the option lines belong to

    [[noreturn]] void fail(const std::string& why) const {
        throw SceneError{where_ + ":" + std::to_string(line_) + ": " + why};
    }

    // Bad input of each kind ends in the same message: stoi throws for no digits or too large a
    // value, and the range check throws an exception of the same family. SceneError is not of that
    // family and leaves the function.
    int number(const std::string& s, int lo, int hi, const char* what) const {
        try {
            std::size_t used = 0;
            int v = std::stoi(s, &used);
            // stoi stops at the first character it cannot use: "12x" gives 12 with used at 2,
            // which the size comparison turns down.
            if (used != s.size() || v < lo || v > hi)
                throw std::out_of_range(what);
            return v;
        } catch (const std::logic_error&) {
            fail(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                 std::to_string(hi) + ", not '" + s + "'");
        }
    }

    std::vector<std::string> words(const std::string& s) const {
        std::vector<std::string> w;
        std::istringstream in(s);
        for (std::string x; in >> x;)
            w.push_back(x);
        return w;
    }

    // "a | b | c" split at the bars, each part trimmed.
    std::vector<std::string> parts(const std::string& s) const {
        std::vector<std::string> p;
        std::string cur;
        for (char c : s) {
            if (c == '|') {
                p.push_back(trim(cur));
                cur.clear();
            } else {
                cur += c;
            }
        }
        // The last part is added even when empty, so "Ann |" counts as two parts.
        p.push_back(trim(cur));
        return p;
    }

    // The reference is good only until the next line statement, which may move the vector's
    // entries.
    Line& current() {
        if (scene_.lines.empty())
            fail("a line's field before the first 'line'");
        return scene_.lines.back();
    }

    // "option TARGET | English | Japanese": the texts keep their own blanks; only the one blank on each side of
    // a bar is the separator's.
    void option(const std::string& raw) {
        if (choice_ == 0)
            fail("an option before its choice");
        std::vector<std::string> p;
        std::string cur;
        for (char c : raw) {
            if (c == '|') {
                p.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        p.push_back(cur);
        if (p.size() != 3)
            fail("option TARGET | English | Japanese");
        // From "option 12 | Yes  | Hai", the English part " Yes  " becomes "Yes " and keeps one
        // blank. No bar follows the Japanese part, so its trailing blanks all stay. The target is
        // left alone here and trimmed below.
        for (std::size_t i = 1; i < p.size(); ++i) {
            if (!p[i].empty() && p[i].front() == ' ')
                p[i].erase(0, 1);
            if (i + 1 < p.size() && !p[i].empty() && p[i].back() == ' ')
                p[i].pop_back();
        }
        auto& opts = scene_.options[static_cast<std::size_t>(choice_ - 1)];
        // Options fill the first free place. As targets are at least 1, a filled place never looks
        // free, and naming the same choice again later adds to its options instead of replacing
        // them.
        std::size_t j = 0;
        while (j < opts.size() && opts[j].target != 0)
            ++j;
        if (j == opts.size())
            fail("a choice has at most four options");
        opts[j] = {number(trim(p[0]), 1, 100, "the option's target"), rt::withBreaks(p[1]), rt::withBreaks(p[2])};
    }

    void statement(const std::string& key, const std::string& rest) {
        if (key == "scene") {
            scene_.number = number(rest, 1, 300, "the scene number");
        } else if (key == "title") {
            scene_.title = rest;
        } else if (key == "choice") {
            auto w = words(rest);
            if (w.size() != 2)
                fail("choice K LINE");
            choice_ = number(w[0], 1, kChoicePoints, "the choice point");
            // Choice points are counted from 1 in the file and from 0 in the array.
            scene_.choiceLine[choice_ - 1] = number(w[1], 1, 100, "the choice line");
        } else if (key == "redirect") {
            auto w = words(rest);
            if (w.size() != 2)
                fail("redirect FROM TO");
            // Pairs are kept in file order, and the first from of 0 marks the free place.
            std::size_t k = 0;
            while (k < scene_.from.size() && scene_.from[k] != 0)
                ++k;
            if (k == scene_.from.size())
                fail("at most 28 redirects");
            scene_.from[k] = number(w[0], 1, 100, "the redirect's from-line");
            scene_.to[k] = number(w[1], 1, 100, "the redirect's to-line");
        } else if (key == "line") {
            int n = number(rest, 1, 100, "the line number");
            // Lines must come as 1, 2, 3 and so on, so that a line's number always matches its
            // place in the vector, which choices, options and redirects refer to.
            if (n != static_cast<int>(scene_.lines.size()) + 1)
                fail("line " + std::to_string(n) + " out of order");
            scene_.lines.emplace_back();
        } else if (key == "focus") {
            current().focus = number(rest, 1, 32, "focus");
        } else if (key == "font") {
            current().font = number(rest, 1, 3, "font");
        } else if (key == "box") {
            current().box = number(rest, 1, 10, "box");
        } else if (key == "bg") {
            current().bg = number(rest, 1, 9, "bg");
        } else if (key == "fade") {
            current().fade = number(rest, 0, 6, "fade");
        } else if (key == "npc1" || key == "npc2" || key == "npc3") {
            // The key's digit picks the slot: npc2 gives index 1.
            slot(current().slots[static_cast<std::size_t>(key[3] - '1')], rest);
        } else if (key == "name") {
            auto p = parts(rest);
            if (p.size() != 2)
                fail("name English | Japanese");
            Line& l = current();
            l.named = true;
            l.nameEn = p[0];
            l.nameJa = p[1];
        } else {
            fail("unknown field '" + key + "'");
        }
    }

    // The character comes first, then pairs of field and value in any order. Fields not named keep
    // what they had.
    void slot(Slot& s, const std::string& rest) {
        auto w = words(rest);
        if (w.empty())
            fail("npcN CHARACTER [ani N] [face N] [mouth N] [emote N]");
        s.character = number(w[0], 0, 24, "the portrait character");
        for (std::size_t i = 1; i < w.size(); i += 2) {
            // In "5 face 3 mouth" the last word has no partner, and reading w[i + 1] would run
            // past the end.
            if (i + 1 >= w.size())
                fail("'" + w[i] + "' without its value");
            const std::string& k = w[i];
            const std::string& v = w[i + 1];
            if (k == "ani")
                s.ani = number(v, 0, 31, "ani");
            else if (k == "face")
                s.face = number(v, 1, 53, "face");
            else if (k == "mouth")
                s.mouth = number(v, 1, 15, "mouth");
            else if (k == "emote")
                s.emote = number(v, 0, 19, "emote");
            else
                fail("unknown portrait field '" + k + "'");
        }
    }

    // The script separates its fields with bars and has no escape for them, so a bar inside a text
    // would shift all the fields after it.
    void textLine(const std::string& key, const std::string& value) {
        if (value.find('|') != std::string::npos)
            fail("a text cannot hold '|'");
        if (value.empty())
            fail("an empty text");
        Line& l = current();
        if (key == "en") {
            l.en = value;
            l.hasEn = true;
        } else {
            l.ja = value;
            l.hasJa = true;
        }
    }

    void finish() {
        if (scene_.number == 0)
            fail("no 'scene' number");
        std::string prefix = std::to_string(scene_.number) + ". ";
        // rfind with position 0 tests only the start: scene 12 needs a title beginning "12. ".
        if (scene_.title.rfind(prefix, 0) != 0)
            fail("the title must begin with '" + prefix + "'");
        int n = static_cast<int>(scene_.lines.size());
        if (n == 0)
            fail("no lines");
        for (std::size_t i = 0; i < scene_.lines.size(); ++i) {
            const Line& l = scene_.lines[i];
            // Thrown directly because fail would name the last line read from the file, while the
            // number here is that of the scene's line.
            if (!l.named || !l.hasEn || !l.hasJa)
                throw SceneError{where_ + ": line " + std::to_string(i + 1) + " lacks its name, en or ja"};
        }
        // Unused entries hold 0 and pass, as only numbers above the line count are refused.
        auto inScene = [&](int v, const char* what) {
            if (v > n)
                throw SceneError{where_ + ": " + what + " " + std::to_string(v) + " is past the last line"};
        };
        for (int k = 0; k < kChoicePoints; ++k) {
            inScene(scene_.choiceLine[static_cast<std::size_t>(k)], "choice line");
            for (auto& o : scene_.options[static_cast<std::size_t>(k)])
                inScene(o.target, "option target");
        }
        for (int k = 0; k < kRedirects; ++k) {
            inScene(scene_.from[static_cast<std::size_t>(k)], "redirect line");
            inScene(scene_.to[static_cast<std::size_t>(k)], "redirect line");
        }
    }
};

// Fields have no names in the script, so their order here is the format. Each line adds 26 fields
// to the 201 of the header: a scene of 3 lines has 279.
std::string script(const Scene& s) {
    std::vector<std::string> f;
    f.push_back(s.title);
    f.push_back(std::to_string(s.lines.size()));
    for (int v : s.choiceLine)
        f.push_back(std::to_string(v));
    for (auto& point : s.options) {
        for (auto& o : point)
            f.push_back(std::to_string(o.target));
    }
    for (int v : s.from)
        f.push_back(std::to_string(v));
    for (int v : s.to)
        f.push_back(std::to_string(v));
    for (auto& point : s.options) {
        for (auto& o : point)
            f.push_back(o.en);
    }
    for (auto& point : s.options) {
        for (auto& o : point)
            f.push_back(o.ja);
    }
    for (const Line& l : s.lines) {
        // Two places are always written as 0. Focus 3, font 1, box 2, bg 4 and fade 0 become
        // 3|0|1|2|4|0|0.
        for (int v : {l.focus, 0, l.font, l.box, l.bg, 0, l.fade})
            f.push_back(std::to_string(v));
        // Slots are written field by field, not slot by slot: three characters, then three ani
        // values, and so on.
        for (auto& sl : l.slots)
            f.push_back(std::to_string(sl.character));
        for (auto& sl : l.slots)
            f.push_back(std::to_string(sl.ani));
        for (auto& sl : l.slots)
            f.push_back(std::to_string(sl.face));
        for (auto& sl : l.slots)
            f.push_back(std::to_string(sl.mouth));
        for (auto& sl : l.slots)
            f.push_back(std::to_string(sl.emote));
        f.push_back(l.nameEn);
        f.push_back(l.nameJa);
        f.push_back(l.en);
        f.push_back(l.ja);
    }
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        // Bars stand between fields only, so there is none at the start or the end.
        if (i)
            out += '|';
        out += f[i];
    }
    return out;
}

}  // namespace

CompiledScene compileScene(std::istream& in, const std::string& where) {
    // A new Reader for each call keeps one scene's choice point and lines out of the next. A
    // SceneError passes straight to the caller.
    Scene s = Reader(where).read(in);
    return {s.number, script(s)};
}

}  // namespace qm::platform
