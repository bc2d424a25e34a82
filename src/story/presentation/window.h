#pragma once
// Inside the dialogue window: the window and its children by name, and the steps its files share. The flow
// (start, advance, modes, end) is dialogue.cpp, each line's presentation window_line.cpp, the chat box, the
// choice panel, the backlog viewer and the fade clip window_controls.cpp.

#include <optional>
#include <string>

#include "runtime/display.h"
#include "shell/state/codes.h"
#include "story/presentation/window_state.h"

namespace qm::game {

class Game;

inline constexpr const char* kWindowSymbol = "talkgo_1137";

// One window: its clip on the screen and its state.
struct Window {
    Game& g;
    rt::Clip& clip;
    WindowState& s;

    bool cutscene() const { return clip.name == "talkxx"; }
    rt::Clip& chatbox() { return clip.clip("chatx"); }
    rt::Clip& innerbox() { return chatbox().clip("chatx"); }
    rt::Clip& holder() { return innerbox().clip("chatx"); }
    rt::TextField& tb() { return holder().text("tb"); }
    rt::DisplayObject& button(const char* name) { return innerbox().child(name); }
    rt::Clip& indicator();  // `skipx`, frame 1 no mode, 2 skip, 3 auto, 4 backlog
    rt::Clip& slot(int k) { return clip.clip("npc" + std::to_string(k)); }
};

// The text format of a line in font set 1..3 (normal, hand-written, eerie) and language 1 or 2, on the field's own.
rt::TextFormat fontSetFormat(rt::TextFormat base, int fontSet, int lang);

// The window of that name on the current screen, if it is there.
std::optional<Window> findWindow(Game& g, const std::string& name);
// The window a child clip belongs to.
std::optional<Window> windowOf(Game& g, rt::Clip& child);
// The current screen's window: talkxx on the cutscene screen, talkx elsewhere.
std::string screenWindow(Game& g);

// The cutscene window's reading modes and the story state's, made one again. Both sides may have been written
// since the last time; a change on the story's side wins.
void syncModes(Game& g);
struct ModeSync {
    Game& g;
    explicit ModeSync(Game& game) : g(game) { syncModes(g); }
    ~ModeSync() { syncModes(g); }
    ModeSync(const ModeSync&) = delete;
    ModeSync& operator=(const ModeSync&) = delete;
};

// Flow (dialogue.cpp)
void pushstory(Window& w);
void clickscreen(Window& w);
void answer(Window& w);
void addWindowHandler(Window& w, const char* name);  // checkend, autoplay, skipping, fadein, fadeout, cutloop
void removeWindowHandlers(Game& g, std::initializer_list<const char*> names);

// Presentation (window_line.cpp)
void playchat(Window& w);
void quitchat(Window& w);
void setDepth(rt::DisplayObject& child, int index);
state::Voice voiceFor(const std::string& speaker);
std::size_t textUnits(const std::string& text);  // length in 16-bit units, as a text field counts

// Controls (window_controls.cpp)
void openChoices(Window& w);
void bindWindowControls(Game& g);
void bindModeButtons(Window& w);

}  // namespace qm::game
