/*
 * Types text into one bound field, a character per timer tick. A caller binds the field, clears
 * the list with start, adds pieces and plays one by its index; playPiece queues its characters and
 * the interval handler moves them into the field. One Typewriter in the game holds all the state,
 * so playing a piece cuts off the one before. The field is held weakly, and typing stops once it
 * is gone.
 */
#include "story/presentation/typewriter.h"

#include <optional>

#include "shell/game_root.h"

namespace qm::game::p {

namespace {

std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The first byte of a UTF-8 character tells its length: 0xE3 falls below 0xF0 and takes
        // three bytes, so a Japanese character is typed whole.
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

void stopTimer(Game& g) {
    if (g.typewriter.currentInterval)
        g.rt.clearInterval(g.typewriter.currentInterval);
    g.typewriter.currentInterval = 0;
}

void intervalHandler(Game& g) {
    Typewriter& t = g.typewriter;
    auto field = t.textField.lock();
    if (t.charArray.empty() || !field) {
        stopTimer(g);
        return;
    }
    field->appendText(t.charArray.front());
    t.charArray.erase(t.charArray.begin());
    // Stopping on the tick that types the last character leaves currentInterval at 0, which is how
    // start knows the piece was finished.
    if (t.charArray.empty())
        stopTimer(g);
}

std::string clickName(const rt::TextField& f) {
    return f.name + "_clickSprite";
}

}  // namespace

void start(Game& g) {
    Typewriter& t = g.typewriter;
    // A running timer means a piece was cut short, so its whole text is shown at once. This has to
    // come before the list is cleared, because the text is read from it.
    if (t.currentInterval) {
        stopTimer(g);
        auto field = t.textField.lock();
        if (field && t.currentIndex >= 0 && t.currentIndex < static_cast<int>(t.textPieces.size())) {
            field->setText(t.textPieces[static_cast<std::size_t>(t.currentIndex)].text);
        }
    }
    t.textPieces.clear();
    t.currentIndex = 0;
    t.currentInterval = 0;
}

int addTextPiece(Game& g, const std::string& text, std::function<void()> cb) {
    auto& pieces = g.typewriter.textPieces;
    pieces.push_back({text, static_cast<int>(pieces.size()), std::move(cb)});
    return static_cast<int>(pieces.size()) - 1;
}

std::optional<std::string> fitLines(Game& g, const std::string& text) {
    auto field = g.typewriter.textField.lock();
    if (!field)
        return std::nullopt;
    // The bound field itself does the measuring, so its text is kept and put back afterwards.
    std::string kept = field->text();
    field->setText(text);
    std::string out;
    for (int i = 0, n = field->numLines(); i < n; ++i) {
        std::string line = field->lineText(i);
        std::erase(line, '\r');
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        // The blank a line wrapped at goes: laid out again with its break, it could push its last word over.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line;
        out += '\n';
    }
    field->setText(kept);
    return out;
}

void setTextField(Game& g, rt::TextField& field) {
    rt::DisplayObject* parent = field.parent();
    if (!parent)
        return;  // an unattached field is ignored
    g.typewriter.textField = std::static_pointer_cast<rt::TextField>(field.shared_from_this());
    // The click layer is found by name, so binding the same field again adds no second one.
    if (parent->find(clickName(field)))
        return;
    // A press over the text lands on a shape of the parent, just beneath the field.
    auto layer = g.rt.makeShape();
    layer->name = clickName(field);
    layer->addRect(0, 0, field.width(), field.height());
    layer->fill = 0x000000;
    layer->fillAlpha = 0;
    layer->setPosition(field.x(), field.y());
    // With the field at index 3, the layer takes 3 and the field moves up to 4.
    parent->addChildAt(layer, parent->childIndex(field));
}

void removeTextField(Game& g) {
    stopTimer(g);
    // The layer's name comes from the field, so it is removed before the binding is dropped.
    if (auto field = g.typewriter.textField.lock()) {
        if (auto* parent = field->parent()) {
            if (auto* layer = parent->find(clickName(*field)))
                parent->removeChild(*layer);
        }
    }
    g.typewriter.textField.reset();
}

std::uint32_t setCharInterval(Game& g, std::uint32_t ms) {
    return g.typewriter.charInterval = ms;
}

void playPiece(Game& g, int index) {
    Typewriter& t = g.typewriter;
    auto field = t.textField.lock();
    if (!field || index < 0 || index >= static_cast<int>(t.textPieces.size()))
        return;
    t.currentIndex = index;
    stopTimer(g);
    field->setText("");
    t.charArray = characters(t.textPieces[static_cast<std::size_t>(index)].text);
    Game* gp = &g;
    t.currentInterval = g.rt.setInterval(t.charInterval, [gp] { intervalHandler(*gp); });
}

}  // namespace qm::game::p
