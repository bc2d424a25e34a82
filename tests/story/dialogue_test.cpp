// The dialogue window playing small scenes: the start delay, taps, choices and redirects, auto and skip mode,
// fades, the end, the backlog, voices and the focus codes. The window is a test clip of the window's shape,
// built here, so that its frame numbers are the ones the window's behaviour is written against.

#include <functional>
#include <sstream>

#include "platform/loader_scene.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"
#include "story/presentation/typewriter.h"
#include "story/presentation/window.h"
#include "story/scripts/scenes.h"
#include "support/runtime_fixture.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

using rt::PlacementKind;

// ---- the test window

rt::Placement& placeAt(rt::ClipSymbol& parent, const std::string& name, const std::string& symbol, int first, int last,
                       double x = 0, double y = 0, PlacementKind kind = PlacementKind::clip) {
    // Both calls below write to `keys[0]`, so the placement needs a first key by now. That key
    // holds the resting position, and callers reach through the returned reference to set its
    // scale too.
    rt::Placement& pl = LibraryBuilder::place(parent, name, symbol, first, last, kind);
    pl.keys[0].pose.x = x;
    pl.keys[0].pose.y = y;
    return pl;
}

// A button is a bare shape with no symbol, present from frame 1 to `last`. Pass the parent's full
// length as `last`, or the button drops out of the parent on later frames and a path to it no
// longer resolves.
void button(rt::ClipSymbol& parent, const std::string& name, int last) {
    rt::Placement& pl = placeAt(parent, name, "", 1, last, 0, 0, PlacementKind::shape);
    pl.parts.push_back({rt::ShapePart::Kind::rect, {{0, 0}, {40, 40}}});
}

void text(rt::ClipSymbol& parent, const std::string& name, int last, double width) {
    rt::Placement& pl = placeAt(parent, name, "", 1, last, 0, 0, PlacementKind::text);
    pl.width = width;
    pl.height = 120;
}

void label(rt::ClipSymbol& c, const std::string& name, int frame) {
    c.labels.push_back({name, frame});
}

// Autoplay is off, so a clip built here stays on its frame until something moves it. That lets the
// tests read a frame number as a state, such as frame 2 of the name plate for narration.
rt::ClipSymbol& still(LibraryBuilder& b, const std::string& name, int frames) {
    rt::ClipSymbol& c = b.clip(name, frames);
    c.autoplay = false;
    return c;
}

// Builds a portrait slot from the inside out: the slot holds `bgchar`, which holds the face as
// `char` and the bubble as `emotex`, and the face holds `mouth`. The focus test addresses the
// bubble by that path, as in `npc2.bgchar.emotex`.
void buildPortraits(LibraryBuilder& b) {
    rt::ClipSymbol& mouth = still(b, "test_mouth", 15);
    (void)mouth;
    rt::ClipSymbol& face = still(b, "test_face", 53);
    placeAt(face, "mouth", "test_mouth", 1, 53);
    still(b, "test_emote", 19);
    rt::ClipSymbol& character = still(b, "cutsceneportraits_1145", 24);
    placeAt(character, "char", "test_face", 1, 24);
    placeAt(character, "emotex", "test_emote", 1, 24, -72, -200).keys[0].pose.scaleX = 0.9;
    // The slot: "still" holds, the hops return to it, the loops loop, the rest hold their last pose.
    const char* names[] = {"still",     "hop",          "hop2",    "shy",     "mad",      "wow",    "fromleft",
                           "fromright", "toleft",       "toright", "forward", "backward", "godown", "goup",
                           "spin",      "meme",         "sigh",    "panic",   "shake",    "punch",  "hurt",
                           "leftturn",  "leftturnback", "left",    "lefthop", "turnloop", "sway",   "swayfast",
                           "breathe",   "fear",         "fearstop"};
    // The length of 1 is provisional. The real length is known only after the loop has laid out
    // the labels, and is written below it.
    rt::ClipSymbol& slot = b.clip("cutsceneaniport_1144", 1);
    int frame = 1;
    // Lays the poses end to end: `still` takes frame 1, `hop` frames 2 to 4, `hop2` frames 5 to 7
    // and so on, with 20 frames for `punch`. The order of `names` therefore decides the frame
    // numbers, while the tests look poses up by label.
    for (std::string n : names) {
        int length = n == "still" ? 1 : n == "punch" ? 20 : 3;
        label(slot, n, frame);
        int end = frame + length - 1;
        bool back =
            n == "hop" || n == "hop2" || n == "shy" || n == "mad" || n == "wow" || n == "fromleft" || n == "fromright";
        bool loops =
            n == "panic" || n == "shake" || n == "turnloop" || n == "sway" || n == "swayfast" || n == "breathe";
        using A = rt::FrameAction::Kind;
        // The action sits on the pose's last frame, so the pose plays through first. `hop` runs
        // frames 2 to 4 and goes back to `still`; `panic` jumps to its own label; `spin` stops on
        // its third frame.
        slot.actions[end].push_back(back    ? rt::FrameAction{A::gotoAndPlay, "still"}
                                    : loops ? rt::FrameAction{A::gotoAndPlay, n}
                                            : rt::FrameAction{A::stop, ""});
        frame = end + 1;
    }
    // `frame` is one past the last pose here. One frame for `still`, 20 for `punch` and 3 for each
    // of the other 29 poses give 108. The placement below uses this length, so it has to come
    // after.
    slot.frames = frame - 1;
    placeAt(slot, "bgchar", "cutsceneportraits_1145", 1, slot.frames);
}

// Three nested children share the name `chatx`: the box in the window, the inner box in it, and
// the text holder in that. Hence the typed text is at `chatx.chatx.chatx`, field `tb`, and the
// buttons are at `chatx.chatx`.
void buildChatBox(LibraryBuilder& b) {
    rt::ClipSymbol& plate = still(b, "test_nameplate", 2);
    text(plate, "namex", 2, 200);
    rt::ClipSymbol& holder = still(b, "test_holder", 1);
    text(holder, "tb", 1, 760);
    rt::ClipSymbol& inner = still(b, "test_innerbox", 10);
    placeAt(inner, "namex", "test_nameplate", 1, 10);
    // The offset of -380 is half the text field's width of 760, which centres the text on the
    // inner box.
    placeAt(inner, "chatx", "test_holder", 1, 10, -380, 0);
    for (const char* n : {"npcbt", "skipbt", "autobt", "logbt"})
        button(inner, n, 10);
    still(b, "test_speakerplate", 2);
    rt::ClipSymbol& box = b.clip("chatpopup_1173", 103);
    for (auto [n, f] : {std::pair{"start", 1},
                        {"start2", 18},
                        {"moveup", 34},
                        {"end1", 45},
                        {"movedown", 46},
                        {"end2", 57},
                        {"quit", 58},
                        {"quit2", 74},
                        {"fakequit", 88}})
        label(box, n, f);
    // The speaker plate exists on these frames only. Frame 58 is the first frame of `quit`, so the
    // plate can be read there, while `quit2` at frame 74 has none. A path to `box2` fails on the
    // frames between.
    for (auto [first, last] : {std::pair{1, 17}, {45, 45}, {58, 58}, {88, 88}})
        placeAt(box, "box2", "test_speakerplate", first, last);
    placeAt(box, "chatx", "test_innerbox", 1, 103);
}

void buildControls(LibraryBuilder& b) {
    rt::ClipSymbol& option = still(b, "test_option", 2);
    text(option, "askx", 2, 300);
    rt::ClipSymbol& panel = b.clip("answersani_1185", 165);
    // Frame 25 is where the open panel rests and takes a pick. The four pick labels lie 35 frames
    // apart, and the last one runs from 131 to the clip's end at 165.
    for (auto [n, f] : {std::pair{"quickstop", 25}, {"pick1", 26}, {"pick2", 61}, {"pick3", 96}, {"pick4", 131}})
        label(panel, n, f);
    // Option j has its own fixed place at y = -60 * j, so option 3 is at -180 whether or not
    // option 2 is shown. The option and its button share the number j.
    for (int j = 1; j <= 4; ++j) {
        placeAt(panel, "q" + std::to_string(j), "test_option", 1, 165, 0, -60.0 * j);
        button(panel, "questionbt" + std::to_string(j), 165);
    }
    rt::ClipSymbol& entry = still(b, "test_logentry", 2);
    text(entry, "storyx", 2, 700);
    text(entry, "numx", 2, 60);
    rt::ClipSymbol& viewer = b.clip("logmode_1187", 3);
    // Ten rows make one page of the backlog, so 23 entries need three pages and the last one fills
    // rows 1 to 3.
    for (int k = 1; k <= 10; ++k)
        placeAt(viewer, "logx" + std::to_string(k), "test_logentry", 1, 3, 0, 40.0 * k);
    text(viewer, "pagex2", 3, 100);
    for (const char* n : {"logleftbt", "logrightbt", "logclosebt"})
        button(viewer, n, 3);
    // The label distances set how long a fade can run. `fade2` starts at 26 and `fade3` at 49,
    // which leaves 23 frames with frame 37 in the middle, the one the fade test counts to.
    rt::ClipSymbol& fade = b.clip("trannsition_1183", 147);
    for (auto [n, f] :
         {std::pair{"fade1", 3}, {"fade2", 26}, {"fade3", 49}, {"fade4", 72}, {"fade5", 95}, {"fade6", 130}})
        label(fade, n, f);
    // The frames tell the modes apart: 1 for none, 2 for skip, 3 for auto and 4 for the open
    // backlog, as the tests below read them.
    still(b, "test_indicator", 4);
    rt::ClipSymbol& bg = b.clip("test_windowbg", 10);
    label(bg, "quit", 5);
}

void buildWindow(LibraryBuilder& b) {
    buildPortraits(b);
    buildChatBox(b);
    buildControls(b);
    rt::ClipSymbol& w = b.clip("talkgo_1137", 3);
    placeAt(w, "bg1", "test_windowbg", 1, 3);
    placeAt(w, "bg2", "test_windowbg", 1, 3);
    // The slots are placed in the order 2, 3, 1, which read from back to front is the stacking the
    // focus test expects for its plainest cases, `{1, 3, 2}` from front to back. The scale of 0.8
    // is the size that mirroring turns into -0.8.
    for (auto [n, x] : {std::pair{"npc2", 475.0}, {"npc3", 730.0}, {"npc1", 230.0}})
        placeAt(w, n, "cutsceneaniport_1144", 1, 3, x, 380).keys[0].pose.scaleX = 0.8;
    placeAt(w, "chatx", "chatpopup_1173", 1, 3, 480, 470);
    placeAt(w, "skipx", "test_indicator", 1, 3);
    // The tap area is a shape covering the whole 960 by 540 window. `tap()` presses it, and one
    // test hides it to stand for locked controls.
    rt::Placement& area = placeAt(w, "npcbtx", "", 1, 3, 0, 0, PlacementKind::shape);
    area.parts.push_back({rt::ShapePart::Kind::rect, {{0, 0}, {960, 540}}});
    placeAt(w, "questions", "answersani_1185", 1, 3, 480, 0);
    placeAt(w, "loggo", "logmode_1187", 1, 3);
    placeAt(w, "fadex", "trannsition_1183", 1, 3);
    text(w, "debugpart", 3, 300);
}

// The game's library with the test window in place of the window's art.
std::shared_ptr<const rt::Library> windowLibrary(const std::shared_ptr<const rt::Library>& real) {
    // The window's symbols go into a copy, since the real library is const and shared. `b.lib` has
    // to be set before `buildWindow`, which adds its clips through it.
    LibraryBuilder b;
    b.lib = std::make_shared<rt::Library>(*real);
    buildWindow(b);
    return b.lib;
}

// ---- scenes

struct Line {
    std::string en, extra, name;  // extra: more fields, one a line
};
// The name field carries two names around a bar, one for each language. Blank names, `" | "`, make
// a line of narration, and `"_ | _"` a speaker without a voice.
Line said(const std::string& en, const std::string& extra = "", const std::string& name = "Vuve | アラン") {
    return {en, extra, name};
}

std::string sceneText(const std::vector<Line>& lines, const std::string& header = "") {
    std::ostringstream s;
    s << "scene 250\ntitle 250. A test\n" << header << "\n";
    int n = 1;
    for (const Line& l : lines) {
        s << "line " << n++ << "\n" << l.extra << (l.extra.empty() ? "" : "\n");
        s << "name " << l.name << "\nen " << l.en << "\nja " << l.en << "\n";
    }
    return s.str();
}

// ---- the fixture

class DialogueTest : public ShellTest {
  protected:
    std::vector<std::string> endCalls;

    void SetUp() override {
        // The static is filled by the first test that gets here and shared by the later ones, so a
        // test must not change the library's clips.
        static auto lib = windowLibrary(library());
        bootWith(lib);
        ASSERT_TRUE(toTitle());
        addWindow("talkx");
        // What the chat box's closing calls, recorded in place of the conversation's end.
        for (const char* name : {"endtalk", "endtalk2"})
            rt->defineCall(name, [this, name](rt::Clip&) { endCalls.push_back(name); });
    }
    // The name given here is the path by which the window's clip is found, and it matches the
    // member of `g().dialogue` that keeps its state. The window is added but not started: it stays
    // idle until it is sent to frame 3 or started by `startDialogue`.
    rt::Clip& addWindow(const std::string& name) {
        auto w = rt->makeClip("talkgo_1137");
        w->name = name;
        g().root->addChild(w);
        return *w;
    }

    rt::Clip& win() { return g().clip("talkx"); }
    game::WindowState& s() { return g().dialogue.talkx; }
    // The lookup's result is dereferenced at once, so the window must already have been added.
    game::Window window() { return *game::findWindow(g(), "talkx"); }
    rt::TextField& tb() { return win().clipAt("chatx.chatx.chatx").text("tb"); }
    rt::Clip& panel() { return win().clip("questions"); }
    int part() { return g().story.part; }

    // Compiles a scene text, stores it under its own number, selects it and only then imports it.
    // It starts no window, so a test can still alter the imported tables or count the frames of
    // the start delay itself.
    void load(const std::string& scene) {
        std::istringstream in(scene);
        auto compiled = platform::compileScene(in, "test.scene");
        g().scene.scenex[compiled.number] = compiled.script;
        g().home.storypick = compiled.number;
        g().story.part = 1;
        game::importsnippet(g());
    }
    // Loads the scene, starts it and waits out the start delay.
    void play(const std::string& scene) {
        load(scene);
        game::startDialogue(g(), "talkx");
        frames(12);
    }
    // The window's own per-frame handlers that are attached.
    std::vector<std::string> windowHandlers() {
        // The names are tested in a fixed order, so the result can be compared with a literal
        // list. A handler with another name goes unnoticed here; add new window handlers to this
        // list.
        std::vector<std::string> on;
        for (const char* n : {"cutloop", "checkend", "autoplay", "skipping", "fadein", "fadeout"}) {
            if (rt->hasFrameHandler(n))
                on.push_back(n);
        }
        return on;
    }
    // Sends the event straight to the object at the path, with no pointer position. Where a button
    // lies and what covers it therefore play no part in these tests.
    void press(const std::string& path) {
        rt::Event e;
        e.type = rt::EventType::pointerDown;
        win().at(path).dispatch(e);
    }
    void tap() { press("npcbtx"); }
    // Runs frames until the test holds; the frames it took, or -1.
    int until(const std::function<bool()>& test, int limit = 300) {
        // The test runs before a frame does, so 0 means it held already. A result of 11 means that
        // it first held after 11 frames. After `limit` frames it is tried once more before giving
        // up.
        for (int n = 0; n < limit; ++n) {
            if (test())
                return n;
            frames(1);
        }
        return test() ? limit : -1;
    }
    int untilShown() {
        return until([this] { return s().showalltext == 2; });
    }
    // Waits for the line to show, then taps on.
    void next() {
        // A fatal assertion leaves only this helper, not the test that called it. The test goes on
        // and its later expectations fail too, so read the first failure.
        ASSERT_GE(untilShown(), 0) << s().cchat;
        tap();
    }
    // Waits for the panel to rest at frame 25, since a press during its opening is ignored, and
    // then for its return to frame 2. By that time the answer's line has started, so the caller
    // can check it at once.
    void pick(int option) {
        ASSERT_GE(until([this] { return panel().currentFrame() == 25; }), 0);
        press("questions.questionbt" + std::to_string(option));
        ASSERT_GE(until([this] { return panel().currentFrame() == 2; }), 0);
    }
};

TEST_F(DialogueTest, TheFirstLineWaitsOutTheDelayThenATapCompletesItAndTheNextAdvances) {
    load(sceneText(
        {said("The bell rings again, and nobody is there to ring it at all."), said("Second."), said("Third.")}));
    // Sending the window to frame 3 starts it without the 12 frames that `play()` runs, so the
    // delay can be watched: 11 frames with nothing shown, then the line.
    win().gotoAndStop(3);
    frames(11);
    EXPECT_EQ(s().startcutscene, 1);
    EXPECT_FALSE(win().clipAt("chatx.chatx.chatx").visible()) << "the text holder waits for the delay";
    EXPECT_TRUE(s().logx.empty());
    frames(1);
    EXPECT_EQ(s().startcutscene, 2) << "line 1 types on the 12th frame";
    EXPECT_EQ(s().logx.size(), 1u);
    EXPECT_EQ(sound.last().symbol, "voice_normal");
    frames(2);
    EXPECT_GT(tb().length(), 0u);
    EXPECT_LT(tb().length(), game::textUnits(s().cchat)) << "still typing";
    // The line is still typing, so this tap only completes it. The line counts as shown one frame
    // later, and until then `part` stays at 1.
    tap();
    EXPECT_EQ(tb().text().back(), '\n') << "the whole pre-wrapped line at once";
    EXPECT_EQ(part(), 1);
    frames(1);
    EXPECT_EQ(s().showalltext, 2);
    EXPECT_EQ(part(), 2) << "part names the next line while one waits shown";
    EXPECT_TRUE(sound.played.back().stopped) << "the voice ends with the line";
    tap();
    EXPECT_EQ(s().cchat, "Second.");
    EXPECT_EQ(s().showalltext, 1);
    EXPECT_EQ(s().logx.size(), 2u);

    // A line hold, a player not held and an open fade refuse the advance; nothing is queued.
    ASSERT_GE(untilShown(), 0);
    // Each block is set and undone in turn, with a tap in between. If a refused tap were kept, the
    // line would have moved on by the check for "Second." below; the free tap after it then
    // advances by exactly one line.
    g().story.timerx = 5;
    tap();
    g().story.timerx = 0;
    g().shell.stopall = 1;
    tap();
    g().shell.stopall = 2;
    EXPECT_EQ(s().cchat, "Second.");
    tap();
    EXPECT_EQ(s().cchat, "Third.");
}

// One typewriter serves the window and the hint box: a hint still typing when the window's next line starts is
// first completed in its own field, and the line types in the window's box.
TEST_F(DialogueTest, ANewLineCompletesTheHintsTextInItsOwnFieldFirst) {
    play(sceneText({said("First."), said("Second line.")}));
    // The first line has to be finished before the hint borrows the typewriter, or starting the
    // hint would disturb the line itself.
    ASSERT_GE(untilShown(), 0);
    auto hint = rt->makeText();
    hint->name = "hint";
    hint->setSize(400, 60);
    g().root->addChild(hint);
    game::p::start(g());
    game::p::setTextField(g(), *hint);
    game::p::setCharInterval(g(), 48);
    game::p::addTextPiece(g(), "Walk with the arrows.");
    game::p::playPiece(g(), 0);
    frames(2);
    // The full hint has 21 characters. This makes sure it is still partly typed, as otherwise the
    // next check would hold without the tap having completed anything.
    ASSERT_LT(hint->text().size(), 21u);
    tap();
    EXPECT_EQ(hint->text(), "Walk with the arrows.");
    EXPECT_EQ(s().cchat, "Second line.");
    ASSERT_GE(until([this] { return g().typewriter.currentInterval == 0; }), 0);
    EXPECT_EQ(tb().text(), "Second line.\n");
}

// A question loop: option 2 plays lines 6-8, whose next line 9 is redirected back to the question; option 4's
// line is the last and its target is never redirected.
TEST_F(DialogueTest, AQuestionLoopReturnsToItsQuestionAndTheLastOptionEndsTheScene) {
    std::vector<Line> lines;
    for (int n = 1; n <= 12; ++n)
        lines.push_back(said("Line " + std::to_string(n) + ".", "npc1 1"));
    play(sceneText(lines,
                   "choice 1 2\noption 3 | A | A\noption 6 | B | B\noption 9 | C | C\noption 12 | D | D\n"
                   "redirect 6 2\nredirect 9 2\nredirect 12 2\n"));
    next();
    ASSERT_GE(untilShown(), 0);
    EXPECT_EQ(part(), 2) << "a choice line keeps part on itself";
    EXPECT_EQ(s().choiceshow, 1);
    EXPECT_EQ(panel().currentFrame(), 2) << "the panel waits for the next advance";
    tap();
    EXPECT_EQ(s().pausestory, 2);
    EXPECT_EQ(s().choices, 4);
    EXPECT_DOUBLE_EQ(panel().y(), 260);
    // Without the refusal this tap could advance past the question while its options are up.
    tap();  // refused while the panel is open
    EXPECT_EQ(s().choices, 4);
    pick(2);
    EXPECT_EQ(s().cchat, "Line 6.");
    EXPECT_EQ(s().choiceshow, 0);
    // `hop` lasts three frames and then returns to `still`, so this has to be checked right after
    // the pick with no frames run in between.
    EXPECT_EQ(win().clip("npc1").currentLabel(), "hop");
    next();
    next();
    next();
    EXPECT_EQ(s().cchat, "Line 2.") << "the advance after line 8 is redirected";
    next();
    EXPECT_EQ(s().choices, 4) << "the panel opens again";
    pick(4);
    EXPECT_EQ(s().cchat, "Line 12.");
    next();
    EXPECT_EQ(s().lastcheck, 3) << "the scene closes";
    std::vector<std::string> seen;
    // Cuts off the speaker in front of the text, so that the list shows just the order in which
    // the lines were played.
    for (auto& e : s().logx)
        seen.push_back(e.substr(e.find("Line")));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Line 1.", "Line 2.", "Line 6.", "Line 7.", "Line 8.", "Line 2.", "Line 12."}))
        << "a line shown again is logged again";
}

TEST_F(DialogueTest, AChoiceWithOptionsOneAndThreeShowsTwoAtTheirOwnPlaces) {
    load(sceneText({said("Which?"), said("One."), said("Two."), said("Three.")},
                   "choice 1 1\noption 2 | Left | 左\noption 3 | Middle | 中\noption 4 | Right | 右\n"));
    // A target of 0 takes option 2 of choice 1 away, leaving options 1 and 3. It is written after
    // `load()`, which imports the scene, and before the window starts.
    g().scene.choicegoto.at(1, 2) = 0;
    win().gotoAndStop(3);
    frames(12);
    next();
    EXPECT_EQ(s().choices, 2);
    EXPECT_DOUBLE_EQ(panel().y(), 375);
    EXPECT_FALSE(panel().child("q2").visible());
    EXPECT_TRUE(panel().child("q3").visible());
    EXPECT_DOUBLE_EQ(panel().child("q3").y(), -180) << "option 3 keeps the third place";
    EXPECT_EQ(panel().clip("q3").text("askx").text(), "Right");
    EXPECT_DOUBLE_EQ(panel().clip("q1").text("askx").y(), -20.5);
    // The panel has just begun to open. A press now must leave `choosequestion` at 0, and must not
    // be remembered when the panel comes to rest.
    press("questions.questionbt3");
    EXPECT_EQ(s().choosequestion, 0) << "no pick while the options appear";
    ASSERT_EQ(until([this] { return panel().currentFrame() == 25; }), 16) << "two options rest from frame 19";
    press("questions.questionbt4");
    EXPECT_EQ(s().choosequestion, 0) << "a button above the options does nothing";
    pick(3);
    EXPECT_EQ(s().cchat, "Three.");
}

TEST_F(DialogueTest, AutoModeAdvancesThirtyFramesAfterALineAndSkipModeFive) {
    std::vector<Line> lines;
    for (int n = 1; n <= 8; ++n)
        lines.push_back(said("Auto line number " + std::to_string(n) + "."));
    play(sceneText(lines, "choice 1 4\noption 5 | On | 続く\noption 6 | Off | 別\n"));
    press("chatx.chatx.autobt");
    EXPECT_EQ(win().clip("skipx").currentFrame(), 3);
    EXPECT_FALSE(win().at("chatx.chatx.autobt").visible());
    ASSERT_GE(untilShown(), 0);
    frames(29);
    EXPECT_EQ(s().cchat, "Auto line number 1.");
    frames(1);
    EXPECT_EQ(s().cchat, "Auto line number 2.");
    ASSERT_GE(until([this] { return s().cchat == "Auto line number 4." && s().showalltext == 2; }), 0);
    EXPECT_EQ(until([this] { return s().choices > 0; }), 30) << "the panel opens at the automatic advance";
    // For these modes 1 is off and 2 is on. The open panel turns auto mode off and keeps its
    // earlier value in `oldauto`, from which the answer restores it.
    EXPECT_EQ(s().automode, 1);
    EXPECT_EQ(s().oldauto, 2);
    EXPECT_TRUE(win().at("chatx.chatx.autobt").visible()) << "its button stays to drop the return";
    pick(1);
    EXPECT_EQ(s().automode, 2) << "auto mode comes back after the answer";

    // Skip mode: every line whole at once, the next 5 frames after it counts as shown.
    press("chatx.chatx.skipbt");
    EXPECT_EQ(s().startskip, 2);
    EXPECT_EQ(s().automode, 1);
    EXPECT_EQ(win().clip("skipx").currentFrame(), 2);
    ASSERT_GE(until([this] { return s().cchat == "Auto line number 6."; }), 0);
    // In skip mode the field holds the plain line. A typed line ends in a line break, as the
    // earlier tests show, so this equality also tells the two ways of showing a line apart.
    EXPECT_EQ(tb().text(), s().cchat) << "no typing in skip mode";
    EXPECT_EQ(g().typewriter.currentInterval, 0u);
    ASSERT_EQ(untilShown(), 1);
    EXPECT_EQ(until([this] { return s().cchat == "Auto line number 7."; }), 5);

    // A tap while a mode is on only leaves the mode.
    tap();
    EXPECT_EQ(s().startskip, 1);
    EXPECT_EQ(win().clip("skipx").currentFrame(), 1);
    // Twenty frames are well past the five that skip mode waits, so an advance still pending would
    // show by now.
    frames(20);
    EXPECT_EQ(s().cchat, "Auto line number 7.");
}

TEST_F(DialogueTest, AFadeCoversTheWindowAndTheNextLineStartsAtItsMidpoint) {
    play(sceneText({said("Before.", "fade 2"), said("After.", "fade 1")}));
    next();
    rt::Clip& fade = win().clip("fadex");
    EXPECT_EQ(fade.currentLabel(), "fade2");
    EXPECT_EQ(s().pausestory, 2);
    tap();
    EXPECT_EQ(s().cchat, "Before.");
    // The fade starts at frame 26, and 26 + 11 = 37. Another 11 frames bring the clip back to its
    // rest at frame 2, before the label of `fade3` at 49 is reached.
    EXPECT_EQ(until([this] { return s().cchat == "After."; }), 11) << "frame 37 is fade2's midpoint";
    EXPECT_EQ(s().fade, 1) << "the new line's own fade code";
    EXPECT_EQ(until([&] { return fade.currentFrame() == 2; }), 11);
    next();
    EXPECT_EQ(s().lastcheck, 3) << "the last line's fade never plays";
    EXPECT_EQ(fade.currentFrame(), 2);
}

TEST_F(DialogueTest, TheEndClosesTheBoxCallsTheEndOfItsScreenAndEndeventTearsDown) {
    // Both rounds run in one fixture, so the recorded calls are cleared each time, and `endevent`
    // at the end of a round must leave the window fit to be started again.
    for (bool large : {false, true}) {
        SCOPED_TRACE(large ? "large box" : "normal box");
        endCalls.clear();
        g().shell.mapx = large ? state::Screen::stage : state::Screen::title;
        play(sceneText({said("The end.", "npc1 1", " | ")}));
        // Set directly once the line is playing, in place of a box code in the scene. Closing
        // reads it to choose between `quit` and `quit2`.
        if (large)
            s().boxsize = 2;
        next();
        EXPECT_EQ(s().lastcheck, 3);
        EXPECT_EQ(part(), 0);
        rt::Clip& box = win().clip("chatx");
        EXPECT_EQ(box.currentLabel(), large ? "quit2" : "quit");
        // The plate is placed on frame 58, the start of `quit`, but not on frame 74, the start of
        // `quit2`, so there is nothing to read for the large box.
        if (!large) {
            EXPECT_EQ(box.clip("box2").currentFrame(), 2) << "narration's plate at the first frame of quit";
        }
        EXPECT_EQ(win().clip("bg1").currentLabel(), "quit");
        EXPECT_EQ(windowHandlers(), std::vector<std::string>{"fadeout"});
        EXPECT_EQ(until([&] { return win().child("npc1").alpha() == 0; }, 20), 13) << "the portraits fade out";
        ASSERT_GE(until([&] { return !endCalls.empty(); }, 40), 0);
        EXPECT_EQ(endCalls, std::vector<std::string>{large ? "endtalk" : "endtalk2"});
        // Runs on past the call, because a repeated one would show only in later frames.
        frames(20);
        EXPECT_EQ(endCalls.size(), 1u) << "the end is called once";
        game::endevent(g(), "talkx");
        EXPECT_EQ(win().currentFrame(), 2);
        EXPECT_EQ(g().home.storypick, 0);
    }
    g().shell.mapx = state::Screen::title;
    play(sceneText({said("Cut off in the middle of a long line that types.")}));
    // No frame runs between this and the checks, so the handlers and the typewriter have to stop
    // within the call itself, even with a line half typed.
    game::endevent(g());
    EXPECT_TRUE(windowHandlers().empty()) << "no handler of the window is left";
    EXPECT_EQ(g().typewriter.currentInterval, 0u);
}

TEST_F(DialogueTest, TheBacklogKeepsSpeakersNarrationAndTheVoicelessSpeaker) {
    // Picks a scene number without loading any lines. The backlog is opened before the delay ends,
    // so it has no entry and must show page 0 of 0.
    g().home.storypick = 250;
    win().gotoAndStop(3);  // the backlog opened during the delay is empty
    press("chatx.chatx.logbt");
    rt::Clip& viewer = win().clip("loggo");
    EXPECT_EQ(viewer.text("pagex2").text(), "0/0");
    EXPECT_FALSE(viewer.child("logx1").visible());
    press("loggo.logclosebt");
    EXPECT_EQ(viewer.currentFrame(), 2);

    play(sceneText({said("Named."), said("Narrated.", "", " | "), said("Unvoiced.", "", "_ | _")}));
    // The first line's voice has been played by now. The count marks where the next sound will
    // land: narration adds one at this index, and the `_` line after it adds none.
    std::size_t before = sound.played.size();
    next();
    EXPECT_EQ(win().clipAt("chatx.box2").currentFrame(), 2);
    EXPECT_EQ(sound.played.at(before).symbol, "voice_dark2") << "narration speaks with the sixth voice";
    next();
    EXPECT_EQ(win().clipAt("chatx.box2").currentFrame(), 1);
    EXPECT_EQ(g().shell.voice, state::Voice::voice_dark2);
    EXPECT_EQ(sound.played.size(), before + 1) << "'_' plays no voice";
    // A speaker is joined to the text by a bullet, narration is logged as the text alone, and `_`
    // is kept as a name although it has no voice.
    EXPECT_EQ(s().logx, (std::vector<std::string>{"Vuve \u2022 Named.", "Narrated.", "_ \u2022 Unvoiced."}));
    press("chatx.chatx.logbt");
    EXPECT_EQ(s().logmode, 2);
    EXPECT_EQ(win().clip("skipx").currentFrame(), 4);
    EXPECT_EQ(viewer.text("pagex2").text(), "1/1");
    EXPECT_EQ(viewer.clip("logx3").text("storyx").text(), "_ \u2022 Unvoiced.");
    EXPECT_EQ(viewer.clip("logx3").text("numx").text(), "3");
    EXPECT_FALSE(viewer.child("logx4").visible());

    // Past ten entries the viewer pages, opening on the last page and going round at both ends.
    for (int n = 4; n <= 23; ++n)
        s().logx.push_back("Entry " + std::to_string(n));
    s().lognum = 24;
    // Closing and opening again makes the viewer lay out its pages for the longer log, starting at
    // the last one.
    press("loggo.logclosebt");
    press("chatx.chatx.logbt");
    EXPECT_EQ(viewer.text("pagex2").text(), "3/3");
    EXPECT_EQ(viewer.clip("logx1").text("numx").text(), "21");
    EXPECT_FALSE(viewer.child("logx4").visible());
    press("loggo.logrightbt");
    EXPECT_EQ(viewer.text("pagex2").text(), "1/3");
    press("loggo.logleftbt");
    EXPECT_EQ(viewer.text("pagex2").text(), "3/3");
}

// Skip mode comes back after a choice unless its button was pressed while the panel stood open. A line hold
// refuses the skip button, and an automatic advance that falls inside it is dropped, not queued: the line waits
// for the player's next advance.
TEST_F(DialogueTest, SkipOutlastsAChoiceUnlessDroppedAndAHoldDropsTheAutomaticAdvance) {
    std::vector<Line> lines;
    for (int n = 1; n <= 8; ++n)
        lines.push_back(said("Skip line " + std::to_string(n) + "."));
    play(sceneText(lines,
                   "choice 1 2\noption 3 | A | A\noption 4 | B | B\n"
                   "choice 2 5\noption 6 | C | C\noption 7 | D | D\n"));
    press("chatx.chatx.skipbt");
    ASSERT_GE(until([this] { return s().choices > 0; }), 0);
    EXPECT_EQ(s().startskip, 1);
    EXPECT_EQ(s().oldskip, 2);
    pick(1);
    EXPECT_EQ(s().startskip, 2) << "skip mode returns after the answer";
    EXPECT_EQ(win().clip("skipx").currentFrame(), 2);
    ASSERT_GE(until([this] { return s().choices > 0; }), 0);
    EXPECT_EQ(s().cchat, "Skip line 5.");
    // While the panel is open skip mode is already off, so the button acts on the remembered value
    // instead: `oldskip` falls back to 1 and the answer has nothing to restore.
    press("chatx.chatx.skipbt");
    EXPECT_EQ(s().oldskip, 1);
    pick(1);
    EXPECT_EQ(s().cchat, "Skip line 6.");
    EXPECT_EQ(s().startskip, 1) << "its button pressed on the panel, skip mode stays off";

    // In skip mode the box's size changes end at once; otherwise they play.
    rt::Clip& box = win().clip("chatx");
    for (bool skip : {true, false}) {
        s().startskip = skip ? 2 : 1;
        // `moveup` starts at frame 34. In skip mode one frame takes the box to `end1` at 45,
        // otherwise just to 35. `movedown` at 46 goes to 57 or 47 in the same way.
        box.gotoAndPlay("moveup");
        frames(1);
        EXPECT_EQ(box.currentFrame(), skip ? 45 : 35);
        box.gotoAndPlay("movedown");
        frames(1);
        EXPECT_EQ(box.currentFrame(), skip ? 57 : 47);
    }
    s().startskip = 1;

    next();
    EXPECT_EQ(s().cchat, "Skip line 7.");
    game::sceneanix(g());
    g().story.timerx = 90;  // a hold that outlasts auto mode's advance
    press("chatx.chatx.skipbt");
    EXPECT_EQ(s().startskip, 1) << "no skip mode during a hold";
    press("chatx.chatx.autobt");
    ASSERT_GE(untilShown(), 0);
    // Forty frames cover the 30 that auto mode waits, so its advance has come due and been refused
    // while the hold is still running.
    frames(40);
    EXPECT_EQ(s().cchat, "Skip line 7.") << "the automatic advance fell inside the hold";
    EXPECT_EQ(s().automode, 2);
    // Auto mode stays on, yet the handler that would advance the line is gone. This is why the
    // line stays put even after the hold has ended.
    EXPECT_FALSE(rt->hasFrameHandler("autoplay"));
    ASSERT_GE(until([this] { return g().story.timerx == 0; }), 0);
    EXPECT_TRUE(win().at("chatx.chatx.skipbt").visible()) << "the skip button returns with the hold's end";
    frames(40);
    EXPECT_EQ(s().cchat, "Skip line 7.") << "nothing was scheduled again";
    game::pushstory(g(), "talkx");  // the stage's action key advances in every mode
    EXPECT_EQ(s().cchat, "Skip line 8.");
}

// Forced auto locks the controls; closing the backlog then leaves auto mode on.
TEST_F(DialogueTest, ClosingTheBacklogUnderForcedAutoOnlyEndsTheBacklog) {
    play(sceneText({said("Held."), said("Next.")}));
    press("chatx.chatx.logbt");
    // The mode is written through the accessor, not by pressing the button, and the tap area is
    // then hidden. Together these stand for forced auto, under which closing the backlog must not
    // end the mode as well.
    game::dialogueWindow(g(), "talkx").automode = 2;
    win().child("npcbtx").setVisible(false);
    press("loggo.logclosebt");
    EXPECT_EQ(s().automode, 2);
    EXPECT_EQ(s().logmode, 1);
    EXPECT_EQ(win().clip("loggo").currentFrame(), 2);

    // The cutscene window's modes are the story state's too, whichever side is written.
    addWindow("talkxx").gotoAndStop(3);
    // `autof` at 2 forces auto mode. The values are written on the story side and read back from
    // the window, so the click has to carry them across; it ends the backlog and keeps auto mode.
    g().story.autof = 2;
    g().story.automode = 2;
    g().story.logmode = 2;
    game::clickscreen(g(), "talkxx");
    EXPECT_EQ(g().dialogue.talkxx.automode, 2);
    EXPECT_EQ(g().story.logmode, 1);
    // With the force lifted, the same click ends both modes. This time skip is written on the
    // window's side and checked on the story's, which covers the other direction.
    g().story.autof = 1;
    game::dialogueWindow(g(), "talkxx").startskip = 2;
    game::clickscreen(g(), "talkxx");
    EXPECT_EQ(g().story.automode, 1);
    EXPECT_EQ(g().story.startskip, 1);
}

TEST(DialogueVoices, EachSpeakerHasItsVoiceAndEveryOneElseTheSixth) {
    using V = state::Voice;
    const struct {
        const char* speaker;
        V voice;
    } cases[] = {
        {"Vuve", V::voice_normal},
        {"アラン", V::voice_normal},
        {"Vizo", V::voice_light1},
        {"ラビ", V::voice_light1},
        {"Young Vuve", V::voice_light2},
        {"モカ", V::voice_light2},
        {"???", V::voice_light3},
        {"Young Rava", V::voice_light3},
        {"ユニ", V::voice_light3},
        {"Annoucement", V::voice_dark1},
        {"モカの父", V::voice_dark1},
        {"NULL", V::voice_dark1},
        {"？？？", V::voice_dark2},
        {"アナウンス", V::voice_dark2},
        {"Shiro", V::voice_dark2},
        {"Vuve & Vizo", V::voice_dark2},
        {"", V::voice_dark2},
        {"_", V::voice_dark2},
    };
    for (auto& c : cases)
        EXPECT_EQ(game::voiceFor(c.speaker), c.voice) << c.speaker;
}

TEST_F(DialogueTest, FocusCodesPlaceSlotTwoAndLightAndStackTheSlots) {
    play(sceneText({said("Three of us.", "npc1 1\nnpc2 3 emote 1\nnpc3 5 emote 2")}));
    // `lit` is indexed by slot number minus one, and `frontToBack` lists slot numbers. The order
    // of the rows matters: code 40 is out of range and keeps the layout of the row before it, so
    // it has to follow 32.
    const struct {
        int focus;
        double x, y;
        bool mirrored;
        std::array<bool, 3> lit;
        std::array<int, 3> frontToBack;
    } cases[] = {
        {1, 475, 320, false, {true, false, false}, {1, 3, 2}},
        {5, 475, 320, true, {false, true, false}, {2, 1, 3}},
        {7, 265, 360, true, {true, false, false}, {1, 3, 2}},
        {12, 700, 360, false, {false, false, true}, {3, 1, 2}},
        {13, 475, 320, false, {true, true, false}, {1, 2, 3}},
        {19, 475, 320, true, {false, true, true}, {3, 2, 1}},
        {25, 265, 360, true, {true, false, true}, {1, 3, 2}},
        {16, 475, 320, false, {true, true, true}, {1, 3, 2}},
        {32, 700, 360, false, {false, false, false}, {1, 3, 2}},
        {40, 700, 360, false, {false, false, false}, {1, 3, 2}},
    };
    game::Window w = window();
    for (auto& c : cases) {
        SCOPED_TRACE(c.focus);
        // The scene has a single line, so entry 1 is the one in use. Replaying it with a new code
        // changes the layout without loading another scene.
        g().scene.focusx[1] = c.focus;  // 40: out of range, the last code's layout stays
        game::playchat(w);
        rt::Clip& two = win().clip("npc2");
        EXPECT_DOUBLE_EQ(two.x(), c.x);
        EXPECT_DOUBLE_EQ(two.y(), c.y);
        EXPECT_DOUBLE_EQ(two.scaleX(), c.mirrored ? -0.8 : 0.8);
        // The bubble is flipped against its slot. Mirrored, -0.8 * 0.9 gives -0.72; unmirrored,
        // 0.8 * -0.9 gives -0.72 as well, so the bubble faces the same way on screen whichever way
        // the portrait turns.
        EXPECT_DOUBLE_EQ(two.clipAt("bgchar.emotex").scaleX(), c.mirrored ? 0.9 : -0.9);
        for (int k = 1; k <= 3; ++k) {
            rt::DisplayObject& slot = win().child("npc" + std::to_string(k));
            EXPECT_DOUBLE_EQ(slot.colorTransform().rm, c.lit[k - 1] ? 1 : 0.7) << "slot " << k;
        }
        for (int depth = 0; depth < 3; ++depth) {
            // Child 0 is at the back, so the list is read from its end. For focus 1, `{1, 3, 2}`
            // puts `npc2` at depth 0, `npc3` at 1 and `npc1` at 2.
            const std::string name = "npc" + std::to_string(c.frontToBack[static_cast<std::size_t>(2 - depth)]);
            EXPECT_EQ(win().children()[static_cast<std::size_t>(depth)]->name, name) << "depth " << depth;
        }
    }
    EXPECT_DOUBLE_EQ(win().clipAt("npc3.bgchar.emotex").scaleX(), -0.9);
    EXPECT_DOUBLE_EQ(win().clipAt("npc1.bgchar.emotex").scaleX(), 0.9) << "slot 1's bubble keeps its own scale";
}

// The window's own art plays a small scene through: portraits, a choice, a fade, the backlog and the close, with
// no child, label or frame missing that the window asks for.
class DialogueArtTest : public ShellTest {};

TEST_F(DialogueArtTest, TheWindowsArtPlaysASceneThrough) {
    // Asks the real library before booting, so that the test is skipped, not failed, while the
    // clip does not exist.
    if (!library()->clip("talkgo_1137"))
        GTEST_SKIP() << "the window's art is not drawn yet";
    boot();
    ASSERT_TRUE(toTitle());
    auto w = rt->makeClip("talkgo_1137");
    w->name = "talkx";
    g().root->addChild(w);
    std::vector<std::string> ends;
    rt->defineCall("endtalk2", [&](rt::Clip&) { ends.push_back("endtalk2"); });
    std::istringstream in(sceneText(
        {said("Hey. You awake?", "focus 13\nnpc1 1 ani 2 face 5 mouth 3 emote 1\nnpc2 3"),
         said("Which way?", "focus 8\nnpc1 1 face 16 emote 9\nnpc2 3 ani 27", "Vizo | ラビ"),
         said("Left it is.", "fade 1\nnpc1 1 face 2"), said("Right, then.", "box 3\nfont 2\nnpc1 1 face 19", " | ")},
        "choice 1 2\noption 3 | Left | 左\noption 4 | Right | 右\n"));
    auto scene = platform::compileScene(in, "test.scene");
    g().scene.scenex[scene.number] = scene.script;
    g().home.storypick = scene.number;
    g().story.part = 1;
    game::importsnippet(g());
    w->gotoAndStop(3);
    auto& st = g().dialogue.talkx;
    auto tapped = [&] {
        rt::Event e;
        e.type = rt::EventType::pointerDown;
        w->child("npcbtx").dispatch(e);
    };
    // Returns the condition instead of asserting it, so the `ASSERT_TRUE` around each call ends
    // the test itself when 300 frames are not enough.
    auto wait = [&](const std::function<bool()>& test) {
        for (int n = 0; n < 300 && !test(); ++n)
            frames(1);
        return test();
    };
    ASSERT_TRUE(wait([&] { return st.showalltext == 2; }));
    tapped();
    // A tap that advances sets `showalltext` back to 1 at once, so this waits for the second line
    // and cannot pass on the first one's value.
    ASSERT_TRUE(wait([&] { return st.showalltext == 2; }));
    tapped();
    rt::Clip& panel = w->clip("questions");
    ASSERT_TRUE(wait([&] { return panel.currentFrame() == 25; }));
    EXPECT_DOUBLE_EQ(panel.y(), 375);
    rt::Event e;
    e.type = rt::EventType::pointerDown;
    panel.child("questionbt1").dispatch(e);
    ASSERT_TRUE(wait([&] { return st.cchat == "Left it is."; }));
    ASSERT_TRUE(wait([&] { return st.showalltext == 2; }));
    tapped();
    EXPECT_EQ(w->clip("fadex").currentLabel(), "fade1");
    ASSERT_TRUE(wait([&] { return st.cchat == "Right, then."; }));
    // The backlog is opened over the last line and closed again before waiting, as the line must
    // still be able to finish and take the tap that ends the scene.
    w->clipAt("chatx.chatx").child("logbt").dispatch(e);
    EXPECT_EQ(w->clip("loggo").text("pagex2").text(), "1/1");
    w->clip("loggo").child("logclosebt").dispatch(e);
    ASSERT_TRUE(wait([&] { return st.showalltext == 2; }));
    tapped();
    ASSERT_TRUE(wait([&] { return !ends.empty(); }));
    game::endevent(g(), "talkx");
    EXPECT_EQ(w->currentFrame(), 2);
}

}  // namespace
}  // namespace qm::test
