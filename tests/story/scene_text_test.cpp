// Every text of the story fits where it is shown, in both languages, and every character has a glyph: the
// lines in the chat box's field, the speakers on the name plate, the options on their cards, the hint lines.

#include <gtest/gtest.h>

#include <sstream>

#include "story/presentation/window.h"
#include "story/scripts/scenes.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

// Each test makes its own clip of the window and measures texts against the clip's real fields,
// without typing or playing anything. misfit does the judging: it returns a reason in words, so an
// empty string means the text fits, and the tests add which scene, line or option it was.
class SceneTextTest : public ShellTest {
  protected:
    std::shared_ptr<rt::Clip> window;
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
        window = rt->makeClip("talkgo_1137");
        window->gotoAndStop(3);
        window->clip("questions").gotoAndStop("quickstop");  // the cards at rest
    }
    rt::TextField& field(const std::string& path, const std::string& name) { return window->clipAt(path).text(name); }
    // Where the text would overflow its field or lacks a glyph; empty when it fits.
    std::string misfit(const std::string& words, const rt::TextFormat& format, const rt::TextField& f) {
        // The layout gets the field's own width, so a text that is too long shows up as extra
        // height.
        auto layout = text.layout(words, format, f.width(), true);
        std::ostringstream why;
        // One pixel of excess is allowed: in a field 60 px high a layout of 61 passes and one of
        // 62 fails.
        if (layout.height > f.height() + 1)
            why << "too tall (" << layout.height << " px in " << f.height() << ")";
        if (layout.missingGlyphs > 0)
            why << layout.missingGlyphs << " characters without a glyph";
        return why.str();
    }
};

TEST_F(SceneTextTest, EveryLineNameAndOptionFitsInBothLanguages) {
    rt::TextField& tb = window->clipAt("chatx.chatx.chatx").text("tb");
    auto& sc = g().scene;
    int checked = 0;
    // importsnippet loads the scene named by storypick into the running state, so storypick is set
    // first. sc is a reference and shows each newly loaded scene.
    for (auto& [number, script] : g().rt.library().scenes) {
        g().home.storypick = number;
        game::importsnippet(g());
        for (int line = 1; line <= g().story.maxchat; ++line) {
            for (int lang : {1, 2}) {
                const std::string& t = lang == 1 ? sc.chatenx[line] : sc.chatjpx[line];
                // The format depends on both the line's font number and the language, so it is
                // worked out anew for each text.
                auto format = game::fontSetFormat(tb.format(), sc.cfontx[line], lang);
                std::string why = misfit(t, format, tb);
                EXPECT_TRUE(why.empty()) << "scene " << number << " line " << line << (lang == 1 ? " en: " : " ja: ")
                                         << why << "\n  " << t;
                ++checked;
            }
        }
        for (int k = 1; k <= 11; ++k) {
            for (int j = 1; j <= 4; ++j) {
                // A target below 1 marks an unused option, which has no card to fill.
                if (sc.choicegoto.at(k, j) < 1)
                    continue;
                for (int lang : {1, 2}) {
                    std::string card_ = "questions.q";
                    card_ += std::to_string(j);
                    rt::Clip& card = window->clipAt(card_);
                    // The card's frame is its language, 1 English and 2 Japanese. It is set before
                    // askx is looked up, so the field measured belongs to that frame.
                    card.gotoAndStop(lang);
                    rt::TextField& ask = card.text("askx");
                    const std::string& t = lang == 1 ? sc.choiceen.at(k, j) : sc.choicejp.at(k, j);
                    std::string why = misfit(t, ask.format(), ask);
                    EXPECT_TRUE(why.empty())
                        << "scene " << number << " option " << k << "." << j << ": " << why << "\n  " << t;
                }
            }
        }
    }
    // Counts each line twice, once per language; options are not included.
    RecordProperty("lines", checked);
}

TEST_F(SceneTextTest, EveryHintLineFitsTheHintBox) {
    auto box = rt->makeClip("talk2_1111");
    box->gotoAndStop(18);
    const auto& rows = g().rt.library().tables.at("hints");
    for (const std::string& row : rows) {
        std::vector<std::string> cols;
        std::stringstream in(row);
        // getline yields nothing after a final tab, so a row whose last column is empty splits
        // into four and stops the test below.
        for (std::string c; std::getline(in, c, '\t');)
            cols.push_back(c);
        ASSERT_EQ(cols.size(), 5u) << row;
        // Row 9 of school has a style frame of its own, and its letters sit two frames further on:
        // frames 3 and 4 instead of 1 and 2.
        bool null = cols[0] == "school" && cols[1] == "9";
        for (int lang : {1, 2}) {
            rt::Clip& style = box->clip("chatx");
            style.gotoAndStop(cols[0] == "intro2" ? 1 : null ? 3 : 2);
            rt::Clip& letters = style.clip("chatx");
            letters.gotoAndStop((null ? 2 : 0) + lang);
            rt::TextField& tb = letters.text("tb");
            // Columns 3 and 4 hold the English and Japanese texts. Breaks go in before measuring
            // because they add height.
            std::string t = rt::withBreaks(cols[static_cast<std::size_t>(2 + lang)]);
            std::string why = misfit(t, tb.format(), tb);
            EXPECT_TRUE(why.empty()) << row << (lang == 1 ? " en: " : " ja: ") << why;
        }
    }
}

}  // namespace
}  // namespace qm::test
