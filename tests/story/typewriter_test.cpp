// The typewriter: pre-wrapping against the field, typing on the millisecond timer, completing at once.

#include "story/presentation/typewriter.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

// Binds a small text field to the typewriter for each test and moves the clock by hand, so the
// number of characters shown follows exactly from the time passed.
class TypewriterTest : public ShellTest {
  protected:
    std::shared_ptr<rt::TextField> field;
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
        field = rt->makeText();
        field->name = "line";
        field->setSize(180, 120);
        rt::TextFormat f;
        f.size = 20;
        field->setFormat(f);
        // The field must be on the stage before it is bound, as a field without a parent is
        // ignored.
        g().root->addChild(field);
        game::p::setTextField(g(), *field);
    }
    // The interval is set before playPiece because a piece keeps the one it started with. fitLines
    // returns a value only while a field is bound, which SetUp ensures.
    void typeText(const std::string& line, std::uint32_t ms) {
        game::p::start(g());
        game::p::setCharInterval(g(), ms);
        game::p::addTextPiece(g(), *game::p::fitLines(g(), line));
        game::p::playPiece(g(), 0);
    }
};

const char* kLong = "The bell rings again, and nobody is there to ring it.";

TEST_F(TypewriterTest, TextIsPreWrappedWhereTheFieldBreaksIt) {
    std::string fitted = *game::p::fitLines(g(), kLong);
    int lines = 0;
    // Each fitted line ends in one break, so counting breaks counts lines.
    for (char c : fitted)
        lines += c == '\n';
    EXPECT_GE(lines, 3) << fitted;
    EXPECT_EQ(fitted.back(), '\n') << "a break after every line, the last included";
    std::string joined = fitted;
    std::erase(joined, '\n');
    std::string source = kLong;
    // Blanks are dropped on both sides, since one may give way to a break.
    std::erase(source, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, source) << "the same visible characters";
    EXPECT_EQ(*game::p::fitLines(g(), "one\rtwo"), "one\ntwo\n") << "a carriage return ends a line";
    EXPECT_EQ(field->text(), "") << "the field's own text is put back";
    // Typed into the field, the fitted text keeps the field's own lines: no word is pushed onto a line of its own.
    field->setText(fitted);
    // The final break must not count as an extra empty line.
    EXPECT_EQ(field->numLines(), lines) << fitted;
    field->setText("");
}

TEST_F(TypewriterTest, CharactersArriveOnTheTimerAndStartCompletesThem) {
    typeText("Vizo...", 24);
    EXPECT_EQ(field->text(), "");
    // The first character waits a full interval: 72 ms at 24 ms each gives three.
    rt->advanceClock(24 * 3);
    EXPECT_EQ(field->text(), "Viz");
    game::p::setCharInterval(g(), 1);  // affects the next piece only
    // Had the new interval applied at once, these 24 ms would have typed the rest of the line.
    rt->advanceClock(24);
    EXPECT_EQ(field->text(), "Vizo");
    game::p::start(g());  // a tap: the whole line at once
    EXPECT_EQ(field->text(), "Vizo...\n");
    EXPECT_EQ(g().typewriter.currentInterval, 0u);
    // The timer has stopped, so more time must not add the characters twice.
    rt->advanceClock(500);
    EXPECT_EQ(field->text(), "Vizo...\n");
    game::p::playPiece(g(), 5);  // no such piece
    EXPECT_EQ(field->text(), "Vizo...\n");
}

TEST_F(TypewriterTest, JapaneseTypesOneCharacterPerTick) {
    typeText("夜勤", 48);
    rt->advanceClock(48);
    EXPECT_EQ(field->text(), "夜");
    // The closing break takes a tick of its own, hence two ticks for one visible character.
    rt->advanceClock(48 * 2);
    EXPECT_EQ(field->text(), "夜勤\n");
}

TEST_F(TypewriterTest, BindingTwiceLeavesOneClickLayerBeneathTheField) {
    // SetUp has already bound the field, so this is the second binding.
    game::p::setTextField(g(), *field);
    int layers = 0;
    // find would return just one layer, so the children are counted to reveal a duplicate.
    for (auto& c : g().root->children())
        layers += c->name == "line_clickSprite";
    EXPECT_EQ(layers, 1);
    auto* layer = g().root->find("line_clickSprite");
    EXPECT_EQ(g().root->childIndex(*layer) + 1, g().root->childIndex(*field));
    game::p::removeTextField(g());
    EXPECT_EQ(g().root->find("line_clickSprite"), nullptr);
    EXPECT_FALSE(game::p::fitLines(g(), "x"));
    auto loose = rt->makeText();
    // The earlier binding is gone by now, so an empty result below can only mean that this one was
    // not taken.
    game::p::setTextField(g(), *loose);  // not attached: ignored
    EXPECT_FALSE(game::p::fitLines(g(), "x"));
}

}  // namespace
}  // namespace qm::test
