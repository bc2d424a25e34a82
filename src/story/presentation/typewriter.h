#pragma once
// The typewriter: text appears one character at a time in a text field, on a millisecond timer. One service
// for the whole game; the dialogue window and the hint box take turns with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display.h"

namespace qm::game {

class Game;

struct PageTextPiece {
    std::string text;
    int index = 0;
    std::function<void()> cb;  // kept with the piece; nothing calls it
};

struct Typewriter {
    std::weak_ptr<rt::TextField> textField;
    std::vector<PageTextPiece> textPieces;
    std::vector<std::string> charArray;  // the playing piece's characters not yet typed
    std::int32_t currentIndex = 0;
    std::uint32_t currentInterval = 0;  // the running timer, 0 none
    std::uint32_t charInterval = 150;   // ms between characters for pieces played from now on
};

namespace p {

void start(Game& g);
int addTextPiece(Game& g, const std::string& text, std::function<void()> cb = {});
// The text broken where the bound field breaks it, with one line break after every line; none when no field
// is bound.
std::optional<std::string> fitLines(Game& g, const std::string& text);
void setTextField(Game& g, rt::TextField& field);
void removeTextField(Game& g);
std::uint32_t setCharInterval(Game& g, std::uint32_t ms);
void playPiece(Game& g, int index);

}  // namespace p

}  // namespace qm::game
