#include <gtest/gtest.h>

#include <numeric>

#include "platform/text.h"

namespace qm::platform {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    return std::accumulate(lines.begin(), lines.end(), std::string());
}

class TextLayout : public ::testing::Test {
  protected:
    PangoText text;
    rt::TextFormat format;
    void SetUp() override {
        format.font = "M PLUS 1";
        format.size = 20;
    }
    double widthOf(const std::string& s) { return text.layout(s, format, 0, false).width; }
};

TEST_F(TextLayout, EnglishBreaksBetweenWordsAndKeepsTheBreaks) {
    // A field just too narrow for the third word.
    double w = widthOf("alpha beta") + 2;
    ASSERT_LT(w, widthOf("alpha beta gamma"));
    auto l = text.layout("alpha beta gamma", format, w, true);
    EXPECT_EQ(l.lines, (std::vector<std::string>{"alpha beta ", "gamma"}));
    EXPECT_LE(l.width, w);

    auto para = text.layout("one\ntwo", format, 500, true);
    EXPECT_EQ(para.lines, (std::vector<std::string>{"one\n", "two"}));
    EXPECT_GT(para.height, text.layout("one", format, 500, true).height * 1.5);

    EXPECT_EQ(text.layout("alpha beta gamma", format, 10, false).lines.size(), 1u) << "no wrapping";
    EXPECT_EQ(text.layout("", format, 100, true).lines, (std::vector<std::string>{""}));

    rt::TextFormat wide = format;
    wide.letterSpacing = 6;
    EXPECT_GT(text.layout("alpha", wide, 0, false).width, widthOf("alpha") + 20);
    rt::TextFormat led = format;
    led.leading = 10;
    EXPECT_NEAR(text.layout("one\ntwo", led, 500, true).height, para.height + 10, 1);
}

TEST_F(TextLayout, CharactersNoFontCanDrawAreCounted) {
    EXPECT_EQ(text.layout("Where am I? ここはどこ？", format, 500, true).missingGlyphs, 0);
    // Private-use characters have no glyph in any font.
    EXPECT_EQ(text.layout("a\uE000b\uE001", format, 500, true).missingGlyphs, 2);
}

TEST_F(TextLayout, JapaneseNeverStartsALineWithAClosingMark) {
    const std::string sentence = "今日は、とても寒いです。夜の学校には、誰もいないはずだった。";
    // Just too narrow for the comma after the first three characters: it must not begin the next line.
    double w = widthOf("今日は") + 1;
    auto l = text.layout(sentence, format, w, true);
    ASSERT_GT(l.lines.size(), 1u);
    EXPECT_EQ(joined(l.lines), sentence);
    EXPECT_NE(l.lines[1].rfind("、", 0), 0u) << l.lines[1];

    // From two characters wide: a narrower field leaves a mark no line to stand on but its own.
    for (double width = 2 * format.size + 1; width < 420; width += 7) {
        auto lines = text.layout(sentence, format, width, true).lines;
        EXPECT_EQ(joined(lines), sentence);
        for (auto& line : lines) {
            EXPECT_NE(line.rfind("、", 0), 0u) << "width " << width << ": " << line;
            EXPECT_NE(line.rfind("。", 0), 0u) << "width " << width << ": " << line;
        }
    }
    auto two = text.layout("夜勤", format, 500, true);
    EXPECT_EQ(two.lines, (std::vector<std::string>{"夜勤"}));
}

TEST_F(TextLayout, DrawnTextCoversItsLayoutAtAnyScale) {
    Raster one = text.rasterise("Night shift", format, 300, true, 1);
    Raster two = text.rasterise("Night shift", format, 300, true, 2);
    ASSERT_FALSE(one.empty());
    EXPECT_NEAR(two.area.w, one.area.w, 1.5);  // the same stage extent, twice the pixels
    EXPECT_NEAR(two.width, one.width * 2, 4);
    int painted = 0;
    for (auto p : two.pixels)
        painted += (p >> 24) > 128;
    EXPECT_GT(painted, 200);
}

}  // namespace
}  // namespace qm::platform
