/*
 * Turns the text of a recipe into a Recipe, and holds the curve lookup and note names that recipes
 * rely on. The parser splits one line at a time into words, and the first word picks a handler
 * from a table; the handler takes its values through a shared position in the word list. Settings
 * go to the newest layer, while chain steps go to that layer or to the master, whichever was
 * opened last. A mistake throws at once with the path and line, so no half-read recipe gets out.
 */
#include "recipe.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace synth {

// Holds the first value before the first point and the last value after the last one, so a single
// point is a constant. An empty curve reads 0.
double Curve::at(double t) const {
    if (points.empty()) {
        return 0.0;
    }
    if (t <= points.front().t) {
        return points.front().v;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        // Since the earlier tests failed, t is not before a.t, so b.t - a.t is above zero here.
        // Two later points at the same time are stepped over and make a jump: 0:1 1:1 1:0 is 1
        // just before time 1 and 0 from it on.
        if (t < b.t) {
            const double u = (t - a.t) / (b.t - a.t);
            // Equal ratios in equal times: from 200 to 800 the middle is 400, where a straight
            // line gives 500. Ratios need both ends above zero, so other segments fall back to the
            // straight line.
            if (exponential && a.v > 0 && b.v > 0) {
                return a.v * std::pow(b.v / a.v, u);
            }
            return a.v + (b.v - a.v) * u;
        }
    }
    return points.back().v;
}

// Reads names such as A4, C#4 or Bb3, with a capital letter, and returns 0 for anything else.
// Callers use that 0 to tell a note from a plain number.
double noteFrequency(const std::string& name) {
    static const int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return 0.0;
    }
    int semitone = kOffsets[name[0] - 'A'];
    std::size_t i = 1;
    // The size test above guarantees this character. After an accidental, i may stand on the
    // terminator, where strtol finds no digits and the name is refused.
    if (name[i] == '#') {
        ++semitone, ++i;
    } else if (name[i] == 'b') {
        --semitone, ++i;
    }
    char* end = nullptr;
    const long octave = std::strtol(name.c_str() + i, &end, 10);
    if (end == name.c_str() + i || *end != '\0') {
        return 0.0;
    }
    // Octaves change at C, and A4 must come out as 69: (4 + 1) * 12 + 9. C#4 gives 61, about 277.2
    // Hz, and Cb4 gives 59, the same as B3.
    const int midi = int(octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

// The numbers stored in a formant step; a random vowel is stored as -1, which none of these uses.
const std::map<std::string, int> kVowels = {{"a", 0}, {"e", 1}, {"i", 2}, {"o", 3}, {"u", 4}};

// Reads one recipe, then is done: the recipe, the line count and the open section build up as
// lines are read. It only refers to the path and the text, so both must outlive it.
class Parser {
  public:
    Parser(const std::string& path, const std::string& text) : path_(path), text_(text) { recipe_.path = path; }

    Recipe run() {
        std::istringstream in(text_);
        std::string raw;
        while (std::getline(in, raw)) {
            ++line_;
            // A comment starts with "#" at the start of a word, so that C#4 stays a note.
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                    raw.erase(i);
                    break;
                }
            }
            std::istringstream words(raw);
            words_.clear();
            for (std::string w; words >> w;) {
                words_.push_back(w);
            }
            if (words_.empty()) {
                continue;
            }
            // Word 0 is the statement itself, so values start at 1. Handlers move this position
            // past what they use, and whatever is left over is an error; that is how a surplus or
            // misspelt value gets noticed.
            pos_ = 1;
            statement(words_[0]);
            if (pos_ < words_.size()) {
                fail("unexpected \"" + words_[pos_] + "\"");
            }
        }
        // These checks have to wait for the end, because statements may come in various orders.
        // The error then carries the number of the last line read.
        if (recipe_.length <= 0) {
            fail("no length");
        }
        if (recipe_.layers.empty()) {
            fail("no layer");
        }
        return recipe_;
    }

  private:
    // Being marked as never returning lets functions that must yield a value end in a call to it.
    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error(path_ + ":" + std::to_string(line_) + ": " + why);
    }

    bool more() const { return pos_ < words_.size(); }
    // Valid only while more() is true; it does no check of its own.
    const std::string& peek() const { return words_[pos_]; }
    // Takes the next word, or fails by naming the statement that ran short.
    std::string word() {
        if (!more()) {
            fail("\"" + words_[0] + "\" needs more values");
        }
        return words_[pos_++];
    }
    // The whole word must be used up, so "3s" is no number. The empty string needs its own test,
    // since strtod stops at its end at once, as after a complete number.
    static bool isNumber(const std::string& s) {
        char* end = nullptr;
        std::strtod(s.c_str(), &end);
        return !s.empty() && *end == '\0';
    }
    double toNumber(const std::string& s) const {
        if (!isNumber(s)) {
            fail("\"" + s + "\" is not a number");
        }
        return std::strtod(s.c_str(), nullptr);
    }
    double number() { return toNumber(word()); }
    // Takes the next word only if it is a number. Another word stays where it is, for a flag to
    // pick up or for run() to report.
    double optional(double fallback) { return more() && isNumber(peek()) ? number() : fallback; }
    // Steps over the next word if it is this keyword, and otherwise leaves the position alone.
    bool flag(const char* name) {
        if (more() && peek() == name) {
            ++pos_;
            return true;
        }
        return false;
    }

    // A number, or breakpoints "time:value" in rising time.
    Curve curve(bool exponential) {
        Curve c;
        c.exponential = exponential;
        if (!more()) {
            fail("\"" + words_[0] + "\" needs a value");
        }
        // A bare value becomes one point at time 0, which Curve::at() holds for all times. It must
        // be a number; note names are understood only after a colon.
        if (peek().find(':') == std::string::npos) {
            c.points.push_back({0.0, number()});
            return c;
        }
        // Stops at the first word without a colon, so in "filter lowpass 0:200 1:800 q 2" the "q"
        // is left for the filter to read.
        while (more() && peek().find(':') != std::string::npos) {
            const std::string w = word();
            const auto colon = w.find(':');
            const double t = toNumber(w.substr(0, colon));
            std::string v = w.substr(colon + 1);
            // The value may be a note: "0:A4" stores 440.
            const double f = noteFrequency(v);
            c.points.push_back({t, f > 0 ? f : toNumber(v)});
            // Equal times pass, since they are how a curve jumps; only a step back in time fails.
            if (c.points.size() > 1 && t < c.points[c.points.size() - 2].t) {
                fail("breakpoint times must rise");
            }
        }
        return c;
    }

    double frequency() {
        const std::string w = word();
        const double f = noteFrequency(w);
        return f > 0 ? f : toNumber(w);
    }

    // The newest layer, the one that settings apply to. The reference holds until another layer is
    // added, which cannot happen while a handler is still working on its own line.
    Layer& layer() {
        if (!inLayer_) {
            fail("\"" + words_[0] + "\" belongs in a layer");
        }
        return recipe_.layers.back();
    }

    // Where a step is added: the open layer's chain or the master's. Before the first "layer" or
    // "master" line there is neither, and the step is refused. Steps keep the order in which they
    // are written.
    std::vector<Step>& chain() {
        if (inLayer_) {
            return recipe_.layers.back().steps;
        }
        if (inMaster_) {
            return recipe_.master;
        }
        fail("\"" + words_[0] + "\" belongs in a layer or in master");
    }

    void statement(const std::string& key) {
        // Built once and shared by all parsers, so the handlers capture nothing and get the parser
        // as an argument. Most settings replace an earlier value when repeated, while "at",
        // "notes" and chain steps add to what is there.
        static const std::map<std::string, std::function<void(Parser&)>> kStatements = {
            {"length", [](Parser& p) { p.recipe_.length = p.number(); }},
            {"level", [](Parser& p) { p.recipe_.level = p.number(); }},
            {"seed", [](Parser& p) { p.recipe_.seed = (unsigned long long)p.number(); }},
            {"loop",
             [](Parser& p) {
                 p.recipe_.loop = true;
                 // Passing the current value as the fallback means a bare "loop" keeps the
                 // crossfade it already has.
                 p.recipe_.crossfade = p.optional(p.recipe_.crossfade);
             }},
            {"fade",
             [](Parser& p) {
                 // Two separate statements fix the order of reading: first the fade in, then the
                 // fade out.
                 p.recipe_.fadeIn = p.number();
                 p.recipe_.fadeOut = p.number();
             }},
            {"layer",
             [](Parser& p) {
                 p.recipe_.layers.push_back(Layer{});
                 p.recipe_.layers.back().name = p.more() ? p.word() : "layer";
                 p.recipe_.layers.back().line = p.line_;
                 // The two section flags change together, so at most one is set. A new layer may
                 // follow the master section, and settings then go to that layer.
                 p.inLayer_ = true;
                 p.inMaster_ = false;
             }},
            {"master",
             [](Parser& p) {
                 p.inLayer_ = false;
                 p.inMaster_ = true;
             }},
            {"wave", [](Parser& p) { p.wave(); }},
            {"freq", [](Parser& p) { p.layer().freq = p.frequency(); }},
            {"bend", [](Parser& p) { p.layer().bend = p.curve(false); }},
            {"contour", [](Parser& p) { p.layer().contour = p.curve(false); }},
            {"vibrato",
             [](Parser& p) {
                 p.layer().vibratoRate = p.number();
                 p.layer().vibratoDepth = p.number();
             }},
            {"wobble",
             [](Parser& p) {
                 p.layer().wobbleRate = p.number();
                 p.layer().wobbleDepth = p.number();
             }},
            {"steps",
             [](Parser& p) {
                 p.layer().stepsRate = p.number();
                 p.layer().stepsRange = p.number();
             }},
            {"unison",
             [](Parser& p) {
                 // The count is cut to a whole number and is at least 1: 2.9 gives 2, and 0 or
                 // less gives 1.
                 p.layer().unison = std::max(1, int(p.number()));
                 p.layer().unisonCents = p.number();
             }},
            {"hit",
             [](Parser& p) {
                 p.layer().attack = p.number();
                 p.layer().decay = p.number();
             }},
            {"env", [](Parser& p) { p.layer().env = p.curve(false); }},
            {"shape", [](Parser& p) { p.layer().shape = p.curve(false); }},
            {"gain", [](Parser& p) { p.layer().gainDb = p.number(); }},
            {"pan", [](Parser& p) { p.layer().pan = p.curve(false); }},
            {"at",
             [](Parser& p) {
                 while (p.more()) {
                     p.layer().at.push_back(p.number());
                 }
             }},
            {"every",
             [](Parser& p) {
                 p.layer().everyPeriod = p.number();
                 p.layer().everyCount = int(p.number());
                 // The start is optional and needs its keyword, as in "every 0.5 8 from 1";
                 // without it everyFrom is left alone.
                 if (p.flag("from")) {
                     p.layer().everyFrom = p.number();
                 }
             }},
            {"scatter",
             [](Parser& p) {
                 p.layer().scatterCount = int(p.number());
                 p.layer().scatterFrom = p.number();
                 p.layer().scatterTo = p.number();
             }},
            {"notes", [](Parser& p) { p.notes(); }},
            {"vary", [](Parser& p) { p.vary(); }},
            {"skip", [](Parser& p) { p.layer().skip = p.number(); }},
            {"dur", [](Parser& p) { p.layer().dur = p.number(); }},
            {"filter", [](Parser& p) { p.filter(); }},
            {"formant", [](Parser& p) { p.formant(); }},
            {"drive", [](Parser& p) { p.simple(Step::drive, 1, {1}); }},
            {"crush",
             [](Parser& p) {
                 // The 8 only holds the place of the required first number; the 0 is a real
                 // default, used when no second number follows.
                 p.simple(Step::crush, 1, {8, 0});
             }},
            {"tremolo",
             [](Parser& p) {
                 p.simple(Step::tremolo, 2, {0, 0});
             }},
            {"stutter",
             [](Parser& p) {
                 p.simple(Step::stutter, 2, {0, 0});
             }},
            {"echo",
             [](Parser& p) {
                 p.simple(Step::echo, 3, {0, 0, 0});
             }},
            {"reverb",
             [](Parser& p) {
                 // Two numbers are required and the third falls back to 6000: "reverb 2 0.3" gives
                 // a = 2, b = 0.3 and c = 6000.
                 p.simple(Step::reverb, 2, {0, 0, 6000});
             }},
            {"reverse", [](Parser& p) { p.chain().push_back(Step{Step::reverse}); }},
            {"ring",
             [](Parser& p) {
                 Step s{Step::ring};
                 // An exponential curve, so a sweep between positive frequencies covers equal
                 // musical intervals in equal times.
                 s.curve = p.curve(true);
                 p.chain().push_back(s);
             }},
            {"gate",
             [](Parser& p) {
                 Step s{Step::gate};
                 s.a = p.number();
                 s.b = p.number();
                 s.random = p.flag("random");
                 p.chain().push_back(s);
             }},
        };
        auto it = kStatements.find(key);
        if (it == kStatements.end()) {
            fail("unknown statement \"" + key + "\"");
        }
        it->second(*this);
    }

    // A step of `required` numbers and then optional ones, defaults in `values`.
    void simple(Step::Kind kind, int required, std::vector<double> values) {
        Step s{kind};
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Numbers before `required` must be present. Once an optional one is missing, the rest
            // also fall back to their defaults, since they meet the same word.
            values[i] = int(i) < required ? number() : optional(values[i]);
        }
        // The list must hold at least one value; the second and third become 0 when the step does
        // not list them.
        s.a = values[0];
        s.b = values.size() > 1 ? values[1] : 0;
        s.c = values.size() > 2 ? values[2] : 0;
        chain().push_back(s);
    }

    void wave() {
        Layer& l = layer();
        static const std::map<std::string, Wave> kWaves = {{"sine", Wave::sine},         {"triangle", Wave::triangle},
                                                           {"saw", Wave::saw},           {"square", Wave::square},
                                                           {"noise", Wave::noise},       {"pink", Wave::pink},
                                                           {"brown", Wave::brown},       {"dust", Wave::dust},
                                                           {"partials", Wave::partials}, {"fm", Wave::fm}};
        const std::string name = word();
        auto it = kWaves.find(name);
        if (it == kWaves.end()) {
            fail("unknown wave \"" + name + "\"");
        }
        l.wave = it->second;
        // What may follow the name depends on the wave: a square takes a width if there is one,
        // dust a density if there is one, fm needs a ratio and then an index curve, and partials
        // take words to the end of the line. The other waves read nothing more, so extra words
        // there end as an error in run().
        if (l.wave == Wave::square && more()) {
            l.width = curve(false);
        } else if (l.wave == Wave::dust) {
            l.density = optional(l.density);
        } else if (l.wave == Wave::fm) {
            l.fmRatio = number();
            l.fmIndex = curve(false);
        } else if (l.wave == Wave::partials) {
            while (more()) {
                std::istringstream parts(word());
                Partial p;
                std::string field;
                std::vector<double> v;
                while (std::getline(parts, field, ':')) {
                    v.push_back(toNumber(field));
                }
                if (v.empty() || v.size() > 3) {
                    fail("a partial is ratio:amplitude[:decay]");
                }
                p.ratio = v[0];
                // Amplitude defaults to 1 and decay to 0: "2:0.5:1.2" sets all three fields, while
                // "3" means ratio 3, amplitude 1, decay 0. An empty field between colons fails as
                // not a number.
                p.amp = v.size() > 1 ? v[1] : 1.0;
                p.decay = v.size() > 2 ? v[2] : 0.0;
                l.partials.push_back(p);
            }
            if (l.partials.empty()) {
                fail("partials needs at least one ratio:amplitude");
            }
        }
    }

    // Each word is one note and is added to those the layer already has. "0.5:C4:0.25:-6" becomes
    // time 0.5, about 261.6 Hz, length 0.25 and gain -6; length and gain are stored as 0 when left
    // out.
    void notes() {
        while (more()) {
            std::istringstream parts(word());
            std::vector<std::string> f;
            for (std::string s; std::getline(parts, s, ':');) {
                f.push_back(s);
            }
            if (f.size() < 2 || f.size() > 4) {
                fail("a note is time:name[:length[:gain]]");
            }
            Note n;
            n.t = toNumber(f[0]);
            n.freq = noteFrequency(f[1]);
            // Not a note name, so it must be a plain frequency: "0:220" works as well as "0:A3".
            if (n.freq <= 0) {
                n.freq = toNumber(f[1]);
            }
            n.dur = f.size() > 2 ? toNumber(f[2]) : 0.0;
            n.gainDb = f.size() > 3 ? toNumber(f[3]) : 0.0;
            layer().notes.push_back(n);
        }
    }

    void vary() {
        Layer& l = layer();
        // Takes pairs of a word and a number in any order, and leaves the amounts not mentioned as
        // they were.
        while (more()) {
            const std::string what = word();
            if (what == "pitch") {
                l.varyPitch = number();
            } else if (what == "gain") {
                l.varyGain = number();
            } else if (what == "time") {
                l.varyTime = number();
            } else {
                fail("vary takes pitch, gain or time, not \"" + what + "\"");
            }
        }
    }

    void filter() {
        static const std::map<std::string, Step::Mode> kModes = {{"lowpass", Step::lowpass},
                                                                 {"highpass", Step::highpass},
                                                                 {"bandpass", Step::bandpass},
                                                                 {"notch", Step::notch}};
        Step s{Step::filter};
        const std::string mode = word();
        auto it = kModes.find(mode);
        if (it == kModes.end()) {
            fail("unknown filter \"" + mode + "\"");
        }
        s.mode = it->second;
        // The curve must be read before the "q", which follows it. It is exponential, so a cutoff
        // going from 200 to 800 passes 400 halfway.
        s.curve = curve(true);
        s.a = flag("q") ? number() : 0.707;
        chain().push_back(s);
    }

    void formant() {
        Step s{Step::formant};
        // A shift of 1 stands unless the line gives another.
        s.a = 1.0;
        while (more()) {
            const std::string w = word();
            // "shift" may stand anywhere among the vowels, as it belongs to the whole step. If it
            // is repeated, the last one counts.
            if (w == "shift") {
                s.a = number();
                continue;
            }
            const auto colon = w.find(':');
            // A vowel without a time starts at 0, so "formant a" and "formant 0:a" mean the same.
            const double t = colon == std::string::npos ? 0.0 : toNumber(w.substr(0, colon));
            const std::string v = colon == std::string::npos ? w : w.substr(colon + 1);
            if (v == "random") {
                // Only the wish for a draw is recorded here, not a vowel, so parsing the same text
                // gives the same recipe each time.
                s.vowels.push_back({t, -1});
            } else if (auto it = kVowels.find(v); it != kVowels.end()) {
                s.vowels.push_back({t, it->second});
            } else {
                fail("unknown vowel \"" + v + "\" (a e i o u random)");
            }
        }
        if (s.vowels.empty()) {
            fail("formant needs a vowel");
        }
        chain().push_back(s);
    }

    const std::string& path_;
    const std::string& text_;
    Recipe recipe_;
    int line_ = 0;
    std::vector<std::string> words_;
    // The next unread word of the current line, reset for each statement.
    std::size_t pos_ = 0;
    bool inLayer_ = false, inMaster_ = false;
};

}  // namespace

Recipe parseRecipe(const std::string& path, const std::string& text) {
    // The parser lives only for this expression, so its references to the two arguments stay valid
    // throughout.
    return Parser(path, text).run();
}

}  // namespace synth
