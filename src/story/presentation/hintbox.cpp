// The hint box: short guidance lines typed over a running stage. A line is picked by the stage kind, the
// message and the line number; it holds a while once typed, then the next line follows or the box closes.
// Some lines change the stage as they open: controls unlocked, arrows placed, objects moved.

#include "story/presentation/hintbox.h"
#include "story/presentation/window.h"

#include <sstream>

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/staging.h"
#include "story/presentation/typewriter.h"

namespace qm::game {

namespace {

// Runs short messages line by line over the stage, driven by the box's own animation. starttext
// picks the text for the current message and line, makes that line's changes to the stage and
// plays the box; when the animation reaches a typing frame, the script bound by bindHintBox calls
// playtext. That types the text and adds the checkendtext handler, which waits, then calls
// starttext for the next line or closes the box. The steps share chatmsg, chat, maxchat, cchat and
// talktimer in the story state, so the message fields must be set before starttext.
constexpr const char* kBox = "talk2_1111";
constexpr int kCounterFrame = 3;
constexpr int kStart = 10, kNext = 20, kShake = 50;  // the frames where typing begins
// Counted in calls of checkendtext once the text is typed: with 60, the first 59 calls return and
// the 60th moves on. Paused frames do not count.
constexpr int kHold = 60, kLastHold = 120;
// The values are frame numbers of the style clip, passed straight to gotoAndStop, so they must
// match its frames.
enum Style { guide = 1, tutorial = 2, null = 3, counter = 4 };

rt::Clip& box(Game& g) {
    return g.clip("talk2");
}
rt::Clip& style(Game& g) {
    return box(g).clip("chatx");
}
// Two nested clips share the name chatx: the outer one's frame sets the style, the inner one's the
// language, and the inner one holds the text field tb.
rt::Clip& lettering(Game& g) {
    return style(g).clip("chatx");
}

struct Line {
    std::string en, ja;
};

// The line of the table for (kind, message, line), if any.
std::optional<Line> lookUp(Game& g, const std::string& kind, int message, int line) {
    auto it = g.rt.library().tables.find("hints");
    if (it == g.rt.library().tables.end())
        return std::nullopt;
    for (const std::string& row : it->second) {
        std::vector<std::string> cols;
        std::stringstream in(row);
        // getline yields no column after a final tab, so a row with an empty last column splits
        // into four and is skipped below.
        for (std::string col; std::getline(in, col, '\t');)
            cols.push_back(col);
        // The size is tested before any column is read, and the kind before the numbers are
        // parsed: stoi throws on text that is not a number, so only rows of the wanted kind reach
        // it.
        if (cols.size() != 5 || cols[0] != kind)
            continue;
        if (std::stoi(cols[1]) == message && std::stoi(cols[2]) == line)
            return Line{rt::withBreaks(cols[3]), rt::withBreaks(cols[4])};
    }
    return std::nullopt;
}

// The arrow's point is at (x, y); it hangs above that point, or stands below it when turned by 180 degrees.
void showArrow(Game& g, double x, double y, double rotation = 0) {
    rt::Clip& arrow = g.clip("goarrow");
    arrow.setVisible(true);
    arrow.setPosition(x, y);
    // Set on every call, so a 180 degree turn from an earlier line does not carry over to the next
    // arrow.
    arrow.setRotation(rotation);
    arrow.gotoAndPlay(3);
}

// Where the Night 1 lessons point, in this game's computer and camera windows: the begin button of the task
// list, the windows' close buttons (from below, clear of the hint box) and the camera's noise button.
constexpr double kBeginX = 596, kBeginY = 300;
constexpr double kPcCloseX = 744, kPcCloseY = 66;
constexpr double kCamCloseX = 884, kCamCloseY = 86;
constexpr double kNoiseX = 736, kNoiseY = 444;
void hideArrow(Game& g) {
    rt::Clip& arrow = g.clip("goarrow");
    arrow.gotoAndStop(2);
    arrow.setVisible(false);
}
void hideParkedArrow(Game& g) {
    hideArrow(g);
    g.clip("goarrow").setPosition(0, 0);
}

rt::DisplayObject& hud(Game& g, const char* name) {
    return g.clip("ui").child(name);
}

// Stage 0's guide.
void introLine(Game& g, int message, int line) {
    auto& s = g.stage;
    rt::Clip& b = box(g);
    switch (message * 10 + line) {
        case 1:
        case 2:
            b.setY(100);
            break;
        case 3:
            b.setY(100);
            showArrow(g, 178, 393);
            // For the three locks 1 is free and 2 is held. Moving is freed here, running at
            // message 1 and jumping at message 2, each together with its button.
            s.lockmovement = 1;
            g.clip("ui").setVisible(true);
            hud(g, "arrowkeys").setVisible(true);
            s.startstage = 2;
            break;
        case 11:
            showArrow(g, 736, 376);
            s.locksprint = 1;
            hud(g, "runbt").setVisible(true);
            break;
        case 21:
            b.setY(0);
            showArrow(g, 856, 359);
            hud(g, "jumpbt").setVisible(true);
            s.lockjump = 1;
            break;
        case 31:
        case 32:
            hideArrow(g);
            break;
        case 41:
        case 52:
        case 61:
        case 71:
            checkbgwidth(g);
            break;
        default:
            break;
    }
}

// NULL's darkness has reached Vuve: he is thrown back to his room, held, and the darkness closes in.
void nullGreeting(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    s.timer = 220;
    Game* gp = &g;
    // The handler runs on later frames, after this call has returned, so it carries a pointer to
    // the game.
    g.rt.addFrameHandler("nullevent", [gp] { nullevent(*gp); });
    rt::DisplayObject& figure = playerFigure(g);
    figure.setPosition(700, 400);
    bg.child("npc1").setPosition(1037, 390);
    // Set together with the figure's new position, before the width check and the camera update
    // that follow.
    s.qmap = 1;
    checkbgwidth(g);
    vcam(g);
    camshakego(g);
    playmusic(g, state::Music::bgm_hum);
    playsfx(g, state::Sfx::mentalattack);
    s.xvelocity = s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    playerRig(g).gotoAndPlay("panic");
    s.alanface = 2;
    changeface(g);
    rt::Clip& dark = bg.clip("darkness");
    dark.gotoAndStop(4);
    dark.setVisible(true);
    // Both darkness clips take their place from the figure, so this has to follow its move to the
    // room.
    dark.setPosition(figure.x(), 400);
    rt::Clip& dark2 = bg.clip("darkness2");
    dark2.setPosition(figure.x(), figure.y());
    dark2.gotoAndStop(3);
    dark2.setVisible(true);
    g.clip("staticfg").gotoAndPlay("static");
    g.clip("ui").setVisible(false);
    s.lockmovement = s.lockjump = s.locksprint = 2;
    // The hint box itself goes on, as checkendtext looks at pause and not at stopall. For the
    // dialogue window, 2 is the one value at which pushstory advances a line.
    g.shell.stopall = 2;
    s.stopmonster = 2;
    bg.clipAt("glowx.pc").gotoAndStop(5);
    bg.at("glowx.signx").setVisible(false);
    g.story.zoomon = 1, g.story.zoomx = 0, g.story.zoomy = 0;
    zoomgox(g);
    // Width and camera were already updated for the new position; they are updated again now that
    // the zoom is back at preset 1 without offsets.
    checkbgwidth(g);
    vcam(g);
}

// The Night 1 tutorial with Vizo, and NULL's greeting.
void tutorialLine(Game& g, int message, int line) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    rt::Clip& b = box(g);
    Game* gp = &g;
    switch (message * 10 + line) {
        case 11:
            b.setY(50);
            showArrow(g, 783, 290);
            // Cleared first, so that checkpchit starts from 0.
            s.pchit = 0;
            checkpchit(g);
            g.clip("ui").setVisible(true);
            hud(g, "livesx").setVisible(false);
            hud(g, "arrowkeys").setVisible(false);
            s.startstage = 2;
            break;
        case 21:
            b.setY(0);
            startquicktask(g);
            showArrow(g, kBeginX, kBeginY);
            // The line can open while eFrame is already running; it is then left as it is.
            if (!g.rt.hasFrameHandler("eFrame"))
                g.rt.addFrameHandler("eFrame", [gp] { eFrame(*gp); });
            break;
        case 22:
            hud(g, "actionbt").setVisible(false);
            g.shell.stopall = 2;
            break;
        case 31:
            for (const char* name : {"jumpbt", "arrowkeys", "runbt"})
                hud(g, name).setVisible(false);
            for (const char* name : {"qportal1", "extra1", "extra2", "pc"})
                bg.child(name).setY(0);
            bg.at("hide10.hitbox").setY(-280);
            // findClip gives null when the computer window is not on screen, and the line then
            // goes on without it.
            if (rt::Clip* screen = g.findClip("pc"))
                screen->child("closebt").setVisible(true);
            showArrow(g, kPcCloseX, kPcCloseY, 180);
            break;
        case 41: {
            // Brings back the controls that message 3 hid; the locks are freed further down.
            for (const char* name : {"jumpbt", "arrowkeys", "runbt"})
                hud(g, name).setVisible(true);
            g.clip("ui").setVisible(true);
            rt::Clip& roomArrow = bg.clip("goarrow1");
            roomArrow.setVisible(true);
            roomArrow.setPosition(885, 185);
            roomArrow.gotoAndPlay(3);
            g.shell.stopall = 1;
            // From here the room's own arrow, goarrow1 inside bg, does the pointing, so the
            // screen's arrow is put away. Message 5 swaps them back.
            hideParkedArrow(g);
            s.lockmovement = s.lockjump = s.locksprint = 1;
            s.xvelocity = s.yvelocity = 0;
            walkrightstop(g);
            walkleftstop(g);
            g.clip("staticfg").gotoAndPlay("glitch");
            rt::Clip& watcher = bg.clipAt("alanroom.monster1");
            watcher.setVisible(true);
            watcher.gotoAndPlay("watch1");
            bg.at("glowx.signx").setVisible(true);
            rt::Clip& vizo = bg.clip("npc1");
            vizo.gotoAndPlay("jump2");
            vizo.child("hitbox").setY(-500);
            rt::Clip& moon = g.clip("moonx");
            moon.setVisible(true);
            moon.gotoAndStop("state1");
            break;
        }
        case 51: {
            showArrow(g, kNoiseX, kNoiseY);
            rt::Clip& roomArrow = bg.clip("goarrow1");
            roomArrow.gotoAndStop(2);
            roomArrow.setVisible(false);
            roomArrow.setPosition(0, 0);
            break;
        }
        case 61: {
            hideParkedArrow(g);
            bg.child("cam").setY(0);
            bg.at("glowx.signx").setVisible(false);
            rt::Clip& watcher = bg.clipAt("alanroom.monster1");
            watcher.gotoAndStop(2);
            watcher.setVisible(false);
            break;
        }
        case 62: {
            if (rt::Clip* screen = g.findClip("cam"))
                screen->child("closebt").setVisible(true);
            showArrow(g, kCamCloseX, kCamCloseY, 180);
            bg.child("qportal1").setY(400);
            rt::Clip& vizo = bg.clip("npc1");
            vizo.gotoAndPlay("still");
            vizo.setPosition(950, 317);
            break;
        }
        case 71: {
            rt::Clip& roomArrow = bg.clip("goarrow1");
            roomArrow.setVisible(true);
            roomArrow.setPosition(1157, -540);
            roomArrow.gotoAndPlay(3);
            bg.child("qportal1").setPosition(0, 0);
            break;
        }
        case 91:
            nullGreeting(g);
            break;
        case 92:
            camshakego(g);
            g.clip("staticfg").gotoAndPlay("glitch2");
            g.clip("moonx").setVisible(true);
            g.clip("moonx").gotoAndStop("state1");
            break;
        default:
            break;
    }
}

// Gives the whole counter line, such as "Souls found 3/5" for a soulget of 3. An empty string
// means there is no such message, and starttext then does not play the box.
std::string counterText(Game& g, int message) {
    bool ja = g.home.lang == 2;
    if (g.stage.dropstage == "soul") {
        if (message != 1)
            return {};
        return (ja ? "魂が見つかった " : "Souls found ") + std::to_string(g.monsters.soulget) + "/5";
    }
    switch (message) {
        case 1:
            return (ja ? "同志が見つかった " : "Comrades found ") + std::to_string(g.stage.totalcomrades) + "/5";
        case 2:
            return ja ? "同志を探す" : "Search for Comrades";
        case 3:
            return ja ? "赤いポータルに入る" : "Enter the Red Portal";
        default:
            return {};
    }
}

void playtext(Game& g) {
    auto& st = g.story;
    p::start(g);
    rt::TextField& field = lettering(g).text("tb");
    p::setTextField(g, field);
    p::setCharInterval(g, g.shell.fpsx == 1 ? 28 : 2);
    // The wrapped text is only for display: cchat keeps the plain line, which checkendtext
    // measures against. If fitLines gives nothing, the plain line is typed.
    std::string fitted = p::fitLines(g, st.cchat).value_or(st.cchat);
    p::playPiece(g, p::addTextPiece(g, fitted));
    st.talktimer = st.chat == st.maxchat ? kLastHold : kHold;
    if (st.chat <= st.maxchat) {
        Game* gp = &g;
        g.rt.addFrameHandler("checkendtext", [gp] { checkendtext(*gp); });
    }
}

}  // namespace

void starttext(Game& g) {
    auto& st = g.story;
    auto& s = g.stage;
    // Stops the countdown of a line still showing, which could otherwise advance or close the box
    // while the new line opens.
    g.rt.removeFrameHandler("checkendtext");
    playsfx(g, state::Sfx::alert_msg);
    // Emptied first, so a message without text does not show the previous one.
    st.cchat.clear();
    const std::string& kind = s.dropstage;
    // On the school stage, ramunade 3 or more switches from the tutorial's table to the counters.
    bool counters = kind == "soul" || (kind == "school" && s.ramunade >= 3);
    rt::Clip& b = box(g);
    if (counters) {
        b.gotoAndStop(kCounterFrame);
        style(g).gotoAndStop(counter);
        // Counters have a single line; for a later one cchat stays empty and the box is not
        // played.
        if (st.chat == 1)
            st.cchat = counterText(g, st.chatmsg);
        if (!st.cchat.empty())
            b.gotoAndPlay("start");
    } else if (auto line = lookUp(g, kind, st.chatmsg, st.chat)) {
        st.cchat = g.home.lang == 2 ? line->ja : line->en;
        if (kind == "intro2")
            introLine(g, st.chatmsg, st.chat);
        else if (kind == "school")
            tutorialLine(g, st.chatmsg, st.chat);
        const char* animation = st.chat > 1 ? "next" : "start";
        // Message 9 shakes on each of its lines, whether first or later.
        if (kind == "school" && st.chatmsg == 9)
            animation = "shake";
        b.gotoAndPlay(animation);
    }
    if (kind == "school" && s.ramunade < 3)
        style(g).gotoAndStop(st.chatmsg == 9 ? null : tutorial);
    bool nullLine = kind == "school" && st.chatmsg == 9;
    // Frames 1 and 2 are English and Japanese, 3 and 4 the same for message 9: Japanese there
    // gives 2 + 2 = 4. The style frame is set before this because the lettering sits inside that
    // clip.
    lettering(g).gotoAndStop((nullLine ? 2 : 0) + (g.home.lang == 2 ? 2 : 1));
    // Typing starts only when the animation reaches its frame, so the field is emptied now to keep
    // old text from showing meanwhile.
    lettering(g).text("tb").setText("");
}

void checkendtext(Game& g) {
    auto& st = g.story;
    if (g.shell.pause != 1)
        return;
    // The hold begins once the field has at least as many characters as the line; until then
    // talktimer is untouched.
    if (lettering(g).text("tb").length() < textUnits(st.cchat))
        return;
    if (--st.talktimer >= 1)
        return;
    st.talktimer = 999;
    g.rt.removeFrameHandler("checkendtext");
    if (st.chat >= st.maxchat) {
        box(g).gotoAndPlay("quit");
    } else {
        // chat is raised before the call because starttext reads it to choose the text, the stage
        // changes and the animation.
        ++st.chat;
        starttext(g);
    }
}

void bindHintBox(Game& g) {
    Game* gp = &g;
    // One script serves the three openings, as starttext has already put the text in cchat by the
    // time any of these frames is reached.
    for (int frame : {kStart, kNext, kShake})
        g.rt.bindScript(kBox, frame, [gp](rt::Clip&) { playtext(*gp); });
}

}  // namespace qm::game
