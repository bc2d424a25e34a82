// Interstitial adverts: which game overs ask for one, the card, and the events of the current advert.

#include "stage/stage.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

using Event = rt::Adverts::Event;

// The tests drive the game's advert functions and look at two results: the frame of the "adload"
// card, where 3 is the card on show and 2 is the card taken away, and the calls recorded by the
// test's advert service.
class AdvertsTest : public StageTest {
  protected:
    int card() { return g().clip("adload").currentFrame(); }
    int requests() {
        int n = 0;
        // rfind with position 0 matches at the start of the string alone, so "create ..." counts
        // while "load 1" and "show 1" do not.
        for (auto& c : adverts.calls)
            n += c.rfind("create ", 0) == 0;
        return n;
    }
};

TEST_F(AdvertsTest, TheThirdGameOverAndEverySecondOneAfterAskForAnAdvert) {
    // showad counts down and asks at 1, then restarts at 2. From 3 the calls go 3 to 2, 2 to 1,
    // ask; then 2 to 1, ask, which gives 3, 5 and 7.
    g().stage.showad = 3;
    std::vector<int> asked;
    for (int over = 1; over <= 7; ++over) {
        int before = requests();
        game::checkshowad(g());
        if (requests() > before)
            asked.push_back(over);
    }
    EXPECT_EQ(asked, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(card(), 3);
}

TEST_F(AdvertsTest, TheCardGoesOnErrorFailureOrDismissalAndTheLoadedAdvertShows) {
    game::createInterstitial(g());
    int first = adverts.lastAdvert();
    EXPECT_EQ(adverts.calls.back(), "load " + std::to_string(first));
    adverts.queue(Event::loaded, first);
    adverts.deliver();
    EXPECT_EQ(adverts.calls.back(), "show " + std::to_string(first));
    EXPECT_EQ(card(), 3);
    adverts.queue(Event::dismissed, first);
    adverts.deliver();
    EXPECT_EQ(card(), 2);

    game::createInterstitial(g());
    adverts.queue(Event::error, adverts.lastAdvert());
    adverts.deliver();
    EXPECT_EQ(card(), 2);
    // The two requests are the two createInterstitial calls above; a retry after the error would
    // make three.
    EXPECT_EQ(requests(), 2) << "a failed advert is not asked for again";
}

TEST_F(AdvertsTest, EventsOfAReplacedRequestAreDropped) {
    game::createInterstitial(g());
    int old = adverts.lastAdvert();
    game::createInterstitial(g());
    // Either stale event would show if it were taken: loaded would add a "show" call for the old
    // number, and error would move the card to frame 2.
    adverts.queue(Event::loaded, old);
    adverts.queue(Event::error, old);
    adverts.deliver();
    EXPECT_NE(adverts.calls.back(), "show " + std::to_string(old));
    EXPECT_EQ(card(), 3) << "the newer request still loads";
}

TEST_F(AdvertsTest, TheCloseButtonTakesOnlyTheCardAway) {
    game::createInterstitial(g());
    frames(1);
    auto& close = g().clip("adload").child("closebt");
    // The pointer works in stage coordinates, so the button's own origin is converted first.
    auto p = close.localToStage({0, 0});
    rt->pointerDown(p, 0);
    rt->pointerUp(p, 0);
    EXPECT_EQ(card(), 2);
    // Closing the card leaves the request current, so its loaded event still counts.
    adverts.queue(Event::loaded, adverts.lastAdvert());
    adverts.deliver();
    EXPECT_EQ(card(), 3) << "an advert that loads afterwards still shows";
}

TEST_F(AdvertsTest, WithoutTheServiceTheCountdownRunsAndNoCardShows) {
    adverts.isSupported = false;
    g().stage.showad = 1;
    game::checkshowad(g());
    // The countdown restarts at 2 as it does after a real request, although no call was made.
    EXPECT_EQ(g().stage.showad, 2);
    EXPECT_EQ(requests(), 0);
    EXPECT_NE(card(), 3);
}

}  // namespace
}  // namespace qm::test
