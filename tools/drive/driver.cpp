/*
 * Drives a headless game session by one-line text commands and stops at the first failure. run()
 * feeds a script line by line to exec(), which splits the line, checks its arguments and acts on
 * the runtime, the game or the platform held in session_. Names resolve through value() and set():
 * a dotted name is a property of a display object under root(), a bare one a field of the game.
 * The clock advances in frames(), which the frames and until commands call one step at a time. A
 * failure is a false result with its reason in error, and faults recorded by the runtime count as
 * failures too.
 */
#include "drive/driver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "home/home.h"

namespace qm::drive {

namespace fs = std::filesystem;

namespace {

// Drops everything from the first hash on; without one, find gives npos and substr keeps the whole
// line. Splitting on white space also swallows the carriage return of a CRLF script. A blank or
// comment-only line gives an empty list, which exec() takes as success.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

// The whole word must be a finite number: "12.5" passes, "12px" fails because strtod stops at the
// p, and "nan" and "inf" parse but are refused.
std::optional<double> asNumber(const std::string& s) {
    // strtod reads an empty string as 0 with end on the terminator, so without this test an empty
    // word would pass for zero.
    if (s.empty())
        return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Accepts whole numbers from 0 to 10,000,000 however they are written: "3.0" and "1e3" pass, "-2"
// and "2.5" do not. The upper bound keeps the cast to int in range.
std::optional<int> asCount(const std::string& s) {
    auto v = asNumber(s);
    if (!v || *v < 0 || *v != std::floor(*v) || *v > 1e7)
        return std::nullopt;
    return static_cast<int>(*v);
}

// Whole values print without a decimal point, so 3.0 reads "3". The 1e15 bound keeps the cast to
// long long in range; other values get up to ten significant digits.
std::string formatNumber(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Built on the first call and shared after that. Names match by exact case, so "space" is not a
// key.
const std::map<std::string, rt::KeyCode>& keyNames() {
    static const std::map<std::string, rt::KeyCode> names = [] {
        std::map<std::string, rt::KeyCode> m{{"Space", rt::KeyCode::space}, {"Shift", rt::KeyCode::shift},
                                             {"Left", rt::KeyCode::left},   {"Right", rt::KeyCode::right},
                                             {"Up", rt::KeyCode::up},       {"Down", rt::KeyCode::down},
                                             {"Back", rt::KeyCode::back},   {"Menu", rt::KeyCode::menu},
                                             {"Enter", rt::KeyCode::enter}, {"Escape", rt::KeyCode::escape}};
        // Letters have no entries of their own in the table above: this relies on rt::KeyCode
        // giving A to Z their character codes.
        for (char c = 'A'; c <= 'Z'; ++c)
            m[std::string(1, c)] = static_cast<rt::KeyCode>(c);
        return m;
    }();
    return names;
}

// Compares as text first and as numbers second, so a script may write "1.0" for a value that reads
// "1".
bool sameValue(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    auto x = asNumber(a), y = asNumber(b);
    return x && y && *x == *y;
}

// An until's wanted value: VALUE, or >=N and <=N for a number that has reached a bound.
bool reached(const std::string& v, const std::string& want) {
    // A bound needs at least one character after the sign, so a lone ">=" is compared as plain
    // text. When the value or the bound is no number, the answer is "not reached" rather than an
    // error, and until keeps waiting up to its limit.
    if (want.size() > 2 && (want.rfind(">=", 0) == 0 || want.rfind("<=", 0) == 0)) {
        auto x = asNumber(v), bound = asNumber(want.substr(2));
        if (!x || !bound)
            return false;
        return want[0] == '>' ? *x >= *bound : *x <= *bound;
    }
    return sameValue(v, want);
}

}  // namespace

// Returns null when the save folder, the session or the first fault check fails. With no saveDir
// given, the run gets a new temporary folder of its own; a folder named by the caller is used as
// it is and not removed afterwards.
std::unique_ptr<Driver> Driver::open(const DriverOptions& opts, std::string& error) {
    std::unique_ptr<Driver> d(new Driver);
    std::string saveDir = opts.saveDir;
    if (saveDir.empty()) {
        // mkdtemp needs the six X at the end and overwrites them in place, so tmpl holds the real
        // folder name afterwards.
        std::string tmpl = (fs::temp_directory_path() / "quellmoor-drive-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            error = "cannot make a temporary save folder";
            return nullptr;
        }
        // Recorded before the session is opened, so the destructor removes the folder even when a
        // later step fails and d is dropped.
        d->tempDir_ = tmpl;
        saveDir = tmpl;
    }
    app::LaunchSettings s;
    s.touch = opts.touch;
    s.debugLevel = opts.debugLevel;
    s.saveDir = saveDir;
    platform::Options po;
    po.headless = true;
    po.width = opts.width;
    po.height = opts.height;
    po.adverts = opts.adverts;
    d->touch_ = opts.touch;
    d->session_ = app::openSession(s, po, opts.seed, error);
    if (!d->session_)
        return nullptr;
    // Opening the session may already have recorded faults; they are reported here instead of
    // being blamed on the first command.
    if (!d->checkFaults(error))
        return nullptr;
    return d;
}

// The session goes first, so it is gone before its save folder is removed. A folder that cannot be
// removed is ignored, as a destructor has nobody to tell.
Driver::~Driver() {
    session_.reset();
    if (!tempDir_.empty()) {
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
}

// Paths in commands start from here. Without an object called root they start from the stage
// itself, so a reference can be returned either way.
rt::DisplayObject& Driver::root() {
    auto* r = runtime().stage().find("root");
    return r ? *r : runtime().stage();
}

// At 30 frames a second this is 33.3 ms. The same rate is assumed when there is no host or its
// rate is not positive, which also rules out a division by zero.
double Driver::frameMs() const {
    int fps = session_->runtime->services().host ? session_->runtime->services().host->frameRate() : 30;
    return 1000.0 / (fps > 0 ? fps : 30);
}

// The clock moves before the tick, so each tick runs at the time of its own frame. Faults are not
// looked at here; exec() asks for one frame at a time to check between them.
void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        runtime().advanceClock(frameMs());
        runtime().tick();
    }
}

// The list is read but not cleared, so one fault makes the later checks fail as well. Three faults
// give the text of the first and "(and 2 more)".
bool Driver::checkFaults(std::string& error) {
    auto& f = runtime().faults();
    if (f.empty())
        return true;
    error = "the game addressed what the assets lack: " + f.front();
    if (f.size() > 1)
        error += " (and " + std::to_string(f.size() - 1) + " more)";
    return false;
}

// The last dot splits the name: "pausemenu.closebt.visible" asks for visible on the object at
// pausemenu.closebt. A dotted name is never tried as a game field. The result is empty for a
// missing object, an unknown property, or one that kind of object lacks, such as frame on a text
// field.
std::optional<std::string> Driver::value(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot != std::string::npos) {
        std::string prop = name.substr(dot + 1);
        rt::DisplayObject* o = root().findPath(name.substr(0, dot));
        if (!o)
            return std::nullopt;
        if (prop == "x")
            return formatNumber(o->x());
        if (prop == "y")
            return formatNumber(o->y());
        if (prop == "scaleX")
            return formatNumber(o->scaleX());
        if (prop == "scaleY")
            return formatNumber(o->scaleY());
        if (prop == "alpha")
            return formatNumber(o->alpha());
        if (prop == "visible")
            return o->visible() ? "1" : "0";
        if (prop == "frame" && o->kind() == rt::DisplayObject::Kind::clip) {
            return std::to_string(static_cast<rt::Clip*>(o)->currentFrame());
        }
        if (prop == "text" && o->kind() == rt::DisplayObject::Kind::text)
            return static_cast<rt::TextField*>(o)->text();
        return std::nullopt;
    }
    return game::field(*session_->game, name);
}

bool Driver::set(const std::string& name, const std::string& v, std::string& error) {
    auto dot = name.rfind('.');
    if (dot != std::string::npos) {
        std::string prop = name.substr(dot + 1);
        rt::DisplayObject* o = root().findPath(name.substr(0, dot));
        if (!o) {
            error = "no clip '" + name.substr(0, dot) + "'";
            return false;
        }
        // Handled before the number is parsed, so a text field takes any string, while the
        // properties below need a number.
        if (prop == "text" && o->kind() == rt::DisplayObject::Kind::text) {
            static_cast<rt::TextField*>(o)->setText(v);
            return true;
        }
        auto n = asNumber(v);
        if (!n) {
            error = "'" + v + "' is not a number";
            return false;
        }
        if (prop == "x")
            return o->setX(*n), true;
        if (prop == "y")
            return o->setY(*n), true;
        if (prop == "scaleX")
            return o->setScaleX(*n), true;
        if (prop == "scaleY")
            return o->setScaleY(*n), true;
        if (prop == "alpha")
            return o->setAlpha(*n), true;
        if (prop == "visible")
            return o->setVisible(*n != 0), true;
        // The kind test is what makes the cast to Clip valid. A fraction is cut off, so 2.9 goes
        // to frame 2, and the clip stops there.
        if (prop == "frame" && o->kind() == rt::DisplayObject::Kind::clip) {
            return static_cast<rt::Clip*>(o)->gotoAndStop(static_cast<int>(*n)), true;
        }
        error = "cannot set '" + prop + "' on '" + name.substr(0, dot) + "'";
        return false;
    }
    if (!game::setField(*session_->game, name, v)) {
        error = "no field '" + name + "' that takes '" + v + "'";
        return false;
    }
    return true;
}

// Finds a stage point at which the object itself is hit, for press() to use. Objects lying over it
// are not considered.
std::optional<rt::Point> Driver::pointOn(const std::string& path, std::string& error) {
    rt::DisplayObject* o = root().findPath(path);
    if (!o) {
        error = "no clip '" + path + "'";
        return std::nullopt;
    }
    rt::Rect b = o->stageBounds();
    if (b.empty()) {
        error = "'" + path + "' has no area to press";
        return std::nullopt;
    }
    rt::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    if (o->hitTestPoint(centre.x, centre.y, true))
        return centre;
    // The centre may fall in a hole of the shape: look for a painted point on a grid.
    for (int j = 1; j < 16; ++j) {
        // Tries 15 by 15 inner points at sixteenths of the bounds: a box 160 wide from x 0 is
        // tried at 10, 20 and so on to 150. Rows run from the top and the first hit wins.
        for (int i = 1; i < 16; ++i) {
            rt::Point p{b.x + b.w * i / 16, b.y + b.h * j / 16};
            if (o->hitTestPoint(p.x, p.y, true))
                return p;
        }
    }
    error = "'" + path + "' draws nothing to press";
    return std::nullopt;
}

// Down and up are sent with no frame between them, so whatever waits for a tick happens in a later
// frames or until. A touch session gets the press as finger 1.
bool Driver::press(rt::Point p) {
    if (touch_) {
        runtime().touchBegin(p, 1);
        runtime().touchEnd(p, 1);
    } else {
        runtime().pointerDown(p);
        runtime().pointerUp(p);
    }
    return true;
}

bool Driver::exec(const std::string& line, std::ostream& out, std::string& error) {
    auto w = words(line);
    if (w.empty())
        return true;
    const std::string& cmd = w[0];
    // The command word itself is present by now, so w.size() - 1 counts the arguments and cannot
    // wrap below zero.
    auto need = [&](std::size_t lo, std::size_t hi, const char* usage) {
        if (w.size() - 1 < lo || w.size() - 1 > hi) {
            error = std::string("usage: ") + usage;
            return false;
        }
        return true;
    };
    bool ok = true;
    if (cmd == "frames") {
        if (!need(1, 1, "frames N"))
            return false;
        auto n = asCount(w[1]);
        if (!n)
            return error = "frames needs a count", false;
        // Checking after every frame stops the run on the frame that raised the fault, not at the
        // end of the count.
        for (int i = 0; i < *n && ok; ++i) {
            frames(1);
            ok = checkFaults(error);
        }
        return ok;
    } else if (cmd == "key") {
        if (!need(2, 2, "key down|up|tap KEY"))
            return false;
        auto k = keyNames().find(w[2]);
        if (k == keyNames().end())
            return error = "unknown key '" + w[2] + "'", false;
        // A tap satisfies both tests, so down and up arrive without a frame between them. Any
        // other word satisfies neither and is refused below with no key sent.
        if (w[1] == "down" || w[1] == "tap")
            runtime().keyDown(k->second);
        if (w[1] == "up" || w[1] == "tap")
            runtime().keyUp(k->second);
        if (w[1] != "down" && w[1] != "up" && w[1] != "tap")
            return error = "key down, up or tap", false;
    } else if (cmd == "press") {
        if (!need(1, 2, "press PATH | press X Y"))
            return false;
        std::optional<rt::Point> p;
        // Three words mean coordinates, two mean a path. The path is turned into a point now, so
        // the press lands where the object is at this moment.
        if (w.size() == 3) {
            auto x = asNumber(w[1]), y = asNumber(w[2]);
            if (!x || !y)
                return error = "press X Y takes two numbers", false;
            p = rt::Point{*x, *y};
        } else {
            p = pointOn(w[1], error);
        }
        if (!p)
            return false;
        press(*p);
    } else if (cmd == "pointer") {
        if (!need(3, 4, "pointer down|move|up X Y [FINGER]"))
            return false;
        auto x = asNumber(w[2]), y = asNumber(w[3]);
        if (!x || !y)
            return error = "pointer needs X and Y", false;
        rt::Point p{*x, *y};
        // A finger number selects the touch calls whatever touch_ says; without one the pointer
        // calls are used.
        if (w.size() == 5) {
            auto finger = asCount(w[4]);
            if (!finger)
                return error = "a finger is a whole number", false;
            if (w[1] == "down") {
                runtime().touchBegin(p, *finger);
            } else if (w[1] == "move") {
                runtime().touchMove(p, *finger);
            } else if (w[1] == "up") {
                runtime().touchEnd(p, *finger);
            } else {
                return error = "pointer down, move or up", false;
            }
        } else if (w[1] == "down") {
            runtime().pointerDown(p);
        } else if (w[1] == "move") {
            runtime().pointerMove(p);
        } else if (w[1] == "up") {
            runtime().pointerUp(p);
        } else {
            return error = "pointer down, move or up", false;
        }
    } else if (cmd == "focus") {
        if (!need(1, 1, "focus lost|regained"))
            return false;
        if (w[1] != "lost" && w[1] != "regained")
            return error = "focus lost or regained", false;
        runtime().focus(w[1] == "regained");
    } else if (cmd == "until") {
        if (!need(2, 3, "until NAME VALUE [FRAMES]"))
            return false;
        // At 30 frames a second the default limit is 100 seconds of game time.
        int limit = 3000;
        if (w.size() == 4) {
            auto n = asCount(w[3]);
            if (!n)
                return error = "until's FRAMES is a count", false;
            limit = *n;
        }
        // The value is read before a frame is run, so a condition that already holds costs no
        // frame, and a limit of 5 means six looks and five frames. A name without a value fails at
        // once instead of being waited for.
        for (int i = 0;; ++i) {
            auto v = value(w[1]);
            if (!v)
                return error = "no value named '" + w[1] + "'", false;
            if (reached(*v, w[2]))
                break;
            if (i >= limit)
                return error = w[1] + " is " + *v + ", not " + w[2] + ", after " + std::to_string(limit) + " frames",
                       false;
            frames(1);
            if (!checkFaults(error))
                return false;
        }
    } else if (cmd == "set") {
        // There is no upper limit on the words, since a text value may hold spaces.
        if (w.size() < 3)
            return error = "usage: set NAME VALUE", false;
        std::string v = line.substr(line.find(w[1]) + w[1].size());
        v = v.substr(v.find_first_not_of(" \t"));
        // Within the value a comment needs a space before its hash, so "a#b" is kept whole.
        if (auto hash = v.find(" #"); hash != std::string::npos)
            v = v.substr(0, hash);
        // Also takes off the carriage return that getline leaves on a CRLF line.
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
            v.pop_back();
        if (!set(w[1], v, error))
            return false;
    } else if (cmd == "print") {
        if (w.size() < 2)
            return error = "usage: print NAME...", false;
        // Values are written as they are found, so an unknown name fails the command but leaves
        // the lines before it in out.
        for (std::size_t i = 1; i < w.size(); ++i) {
            auto v = value(w[i]);
            if (!v)
                return error = "no value named '" + w[i] + "'", false;
            out << w[i] << '=' << *v << '\n';
        }
    } else if (cmd == "play") {
        if (!need(2, 2, "play PATH LABEL"))
            return false;
        rt::DisplayObject* o = root().findPath(w[1]);
        if (!o || o->kind() != rt::DisplayObject::Kind::clip)
            return error = "no clip '" + w[1] + "'", false;
        auto& c = static_cast<rt::Clip&>(*o);
        // A whole number is let through as a frame; anything else must be a label of this clip, so
        // a misspelt one is reported by name.
        if (!asCount(w[2]) && !c.hasLabel(w[2]))
            return error = "'" + w[1] + "' has no label '" + w[2] + "'", false;
        c.gotoAndPlay(w[2]);
    } else if (cmd == "stage") {
        if (!need(1, 2, "stage N [PART]"))
            return false;
        auto n = asCount(w[1]);
        if (!n || *n > 21)
            return error = "stage takes a stage number 0 to 21", false;
        // A missing part means 1. A word that is no count leaves part empty and is refused by the
        // same test as a 3.
        auto part = w.size() > 2 ? asCount(w[2]) : std::optional<int>{1};
        if (!part || *part < 1 || *part > 2)
            return error = "stage 0 has parts 1 and 2", false;
        if (!game::enterStage(*session_->game, *n, *part))
            return error = "stage " + w[1] + " cannot be entered now", false;
    } else if (cmd == "scene") {
        if (!need(1, 2, "scene N [STAGE]"))
            return false;
        auto n = asCount(w[1]);
        // The game is asked only when both numbers could be read; a bad number and a refusal by
        // the game share one message.
        auto stage = w.size() > 2 ? asCount(w[2]) : std::optional<int>{10};
        if (!n || !stage || !game::replayScene(*session_->game, *n, *stage))
            return error = "scene " + w[1] + " cannot be replayed now", false;
    } else if (cmd == "show") {
        // For looking at art: an instance of a clip on top of everything, optionally on a frame or label,
        // moved and scaled. "show none" takes the last one away.
        if (!need(1, 5, "show SYMBOL [FRAME|LABEL [X Y [SCALE]]]"))
            return false;
        // The fixed name is how the next show finds the last one, which keeps it to one at a time.
        // It is removed before the new symbol is checked, so a refused show leaves none on the
        // stage.
        if (auto* old = root().find("(shown)"))
            old->removeFromParent();
        if (w[1] == "none")
            return checkFaults(error);
        if (!runtime().library().clip(w[1]))
            return error = "no clip symbol '" + w[1] + "'", false;
        auto c = runtime().makeClip(w[1]);
        c->name = "(shown)";
        if (w.size() >= 3) {
            if (!asCount(w[2]) && !c->hasLabel(w[2]))
                return error = "'" + w[1] + "' has no label '" + w[2] + "'", false;
            c->gotoAndStop(w[2]);
        }
        if (w.size() >= 5) {
            auto x = asNumber(w[3]), y = asNumber(w[4]);
            if (!x || !y)
                return error = "show's X and Y are numbers", false;
            c->setPosition(*x, *y);
        }
        if (w.size() == 6) {
            auto sc = asNumber(w[5]);
            if (!sc)
                return error = "show's SCALE is a number", false;
            c->setScale(*sc);
        }
        // Added only after frame, position and scale were accepted, so a refused command leaves no
        // half-placed clip behind.
        root().addChild(c);
    } else if (cmd == "shot") {
        if (!need(1, 1, "shot FILE"))
            return false;
        // Draws without a tick, so the picture shows the state the last command left and game time
        // stands still.
        session_->platform->draw(runtime());
        if (!session_->platform->screenshot(runtime(), w[1], error))
            return false;
    } else if (cmd == "sheet") {
        if (!need(2, 2, "sheet SYMBOL FILE"))
            return false;
        if (!runtime().library().clip(w[1]))
            return error = "no clip symbol '" + w[1] + "'", false;
        if (!session_->platform->sheet(runtime(), w[1], w[2], error))
            return false;
    } else {
        return error = "unknown command '" + cmd + "'", false;
    }
    // Catches faults raised by the command itself, such as by a listener that a press ran, without
    // waiting for the next frame.
    return checkFaults(error);
}

// Stops at the first line that fails and puts its place before the reason, as in "t:2: unknown
// command 'fly'". Lines count from 1, blank and comment lines included, so the number matches the
// script.
bool Driver::run(std::istream& script, std::ostream& out, std::string& error, const std::string& scriptName) {
    std::string line;
    for (int n = 1; std::getline(script, line); ++n) {
        std::string why;
        if (!exec(line, out, why)) {
            error = scriptName + ":" + std::to_string(n) + ": " + why;
            // Flushed on failure too, so the values printed before the bad line are not held back.
            out.flush();
            return false;
        }
    }
    out.flush();
    return true;
}

}  // namespace qm::drive
