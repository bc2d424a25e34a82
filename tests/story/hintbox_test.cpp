// The hint box: a line holds a second once typed (two for the last), then the next follows or the box closes;
// a line past the message's count gets no hold; counters show their numbers in both languages.

#include "story/presentation/hintbox.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

class HintBoxTest : public SchoolTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
        ASSERT_TRUE(game::enterStage(g(), 0, 2));
        frames(2);
    }
    rt::Clip& box() { return g().clip("talk2"); }
    std::string typed() { return box().clipAt("chatx.chatx").text("tb").text(); }
};

TEST_F(HintBoxTest, LinesHoldThenFollowAndTheLastCloses) {
    auto& st = g().story;
    ASSERT_EQ(st.chatmsg, 0);
    ASSERT_EQ(st.chat, 1);
    EXPECT_EQ(box().currentLabel(), "start");
    int waited = 0;
    while (st.chat == 1 && waited < 400) {
        frames(1);
        ++waited;
    }
    EXPECT_EQ(st.chat, 2);
    EXPECT_GT(waited, 60) << "typed, then held 60 frames";
    while (st.chat == 2 && waited < 800) {
        frames(1);
        ++waited;
    }
    EXPECT_EQ(st.chat, 3);
    EXPECT_EQ(g().stage.startstage, 2) << "the third line lets the lesson begin";
    // The last line holds 120 frames, then the box closes.
    int last = 0;
    while (box().currentFrame() != 2 && last < 600) {
        frames(1);
        ++last;
    }
    EXPECT_GT(last, 120);
    EXPECT_LT(last, 600);
    EXPECT_FALSE(rt->hasFrameHandler("checkendtext"));
}

TEST_F(HintBoxTest, ALinePastItsCountStaysWithoutAHold) {
    auto& st = g().story;
    st.chatmsg = 3, st.maxchat = 1, st.chat = 2;
    game::starttext(g());
    frames(200);
    EXPECT_EQ(st.chat, 2);
    EXPECT_FALSE(rt->hasFrameHandler("checkendtext"));
    EXPECT_EQ(st.cchat.substr(0, 5), "Don't");
}

TEST_F(HintBoxTest, CountersShowTheirNumbersInBothLanguages) {
    auto& st = g().story;
    g().stage.dropstage = "soul";
    g().monsters.soulget = 3;
    for (int lang : {1, 2}) {
        g().home.lang = lang;
        st.chatmsg = 1, st.maxchat = 1, st.chat = 1;
        game::starttext(g());
        EXPECT_EQ(st.cchat, lang == 1 ? "Souls found 3/5" : "魂が見つかった 3/5");
        EXPECT_EQ(box().clip("chatx").currentFrame(), 4);
    }
    st.chatmsg = 7;  // no such counter: the box waits on its frame 3 with no text
    game::starttext(g());
    EXPECT_EQ(st.cchat, "");
    EXPECT_EQ(box().currentFrame(), 3);
}

}  // namespace
}  // namespace qm::test
