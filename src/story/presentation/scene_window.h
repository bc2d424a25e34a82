#pragma once
// The parts of a dialogue window that staging and the cutscene screen drive: the chat box and its inner box,
// the tap areas, the mode buttons and indicator, the text field, and what the portrait slots show.

#include <string>

#include "runtime/display.h"
#include "story/presentation/window_state.h"

namespace qm::game {

class Game;

class SceneWindow {
  public:
    SceneWindow(Game& g, std::string name) : g_(g), name_(std::move(name)) {}

    rt::Clip& window();
    WindowState& state();                         // the window's own fields
    rt::Clip& chatBox();                          // chatx: opens, resizes and closes by label
    rt::Clip& innerBox();                         // the chat box's chatx: one frame per box style
    rt::DisplayObject& tapArea();                 // npcbtx, the window-wide tap area
    rt::DisplayObject& boxTapArea();              // npcbt, inside the inner box
    rt::DisplayObject& button(const char* name);  // skipbt, autobt or logbt
    rt::Clip& indicator();                        // skipx: 1 no mode, 2 skip, 3 auto, 4 backlog
    rt::TextField& textField();                   // tb, where the line types

    // The line counts as fully shown once the field holds as many characters as the line's text.
    bool lineShown();
    // The face and mouth frames of portrait slot 1..3 on the current line.
    int face(int slot);
    int mouth(int slot);

  private:
    Game& g_;
    std::string name_;
};

}  // namespace qm::game
