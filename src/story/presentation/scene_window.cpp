// The dialogue window's parts by name, as the window's clip lays them out.

#include "story/presentation/scene_window.h"
#include "story/presentation/window.h"

#include "shell/game_root.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

rt::Clip& SceneWindow::window() {
    return g_.clip(name_);
}
WindowState& SceneWindow::state() {
    return dialogueWindow(g_, name_);
}
rt::Clip& SceneWindow::chatBox() {
    return window().clip("chatx");
}
rt::Clip& SceneWindow::innerBox() {
    return chatBox().clip("chatx");
}
rt::DisplayObject& SceneWindow::tapArea() {
    return window().child("npcbtx");
}
rt::DisplayObject& SceneWindow::boxTapArea() {
    return innerBox().child("npcbt");
}
rt::DisplayObject& SceneWindow::button(const char* name) {
    return innerBox().child(name);
}
// The mode indicator stands on the window, or inside the inner box beside the buttons.
rt::Clip& SceneWindow::indicator() {
    if (auto* mark = window().find("skipx"); mark && mark->kind() == rt::DisplayObject::Kind::clip)
        return static_cast<rt::Clip&>(*mark);
    return innerBox().clip("skipx");
}
rt::TextField& SceneWindow::textField() {
    return innerBox().clip("chatx").text("tb");
}

bool SceneWindow::lineShown() {
    return textField().length() >= textUnits(state().cchat);
}

int SceneWindow::face(int slot) {
    return state().npcface[slot];
}

int SceneWindow::mouth(int slot) {
    return state().npcmouth[slot];
}

}  // namespace qm::game
