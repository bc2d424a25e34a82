// Extras, bathroom doors and notes on a night in the real school: the kick, the heals and their budget, the
// breaker, the refusals, the door roles drawn from the shuffled table, the note that saves at once, and the
// walk to the computer.

#include "stage/proximity.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

// Plays on the school stage entered for real, then drives the extras by direct calls. The tests
// set fields such as hit points or talismans by hand before a call, so each one poses its own
// starting state and does not depend on how a player would reach it.
class ExtrasTest : public SchoolTest {
  protected:
    void SetUp() override {
        enter(3);  // Night 2
        retry();
        frames(60);  // the banner lets go
        play();
    }
    // Picks the extra by number and triggers it in the same call, so the figure need not stand
    // near it. The tests use 1 for the locker kick, 2 for the heal, 3 for the breaker and 4 for
    // the mirror.
    void use(int extra) {
        g().stage.extrahit = extra;
        game::goextra(g());
    }
    // A refusal shows in two places: the "notready" clip has moved to frame 3 or beyond, and
    // stopall is still 1, so the player was never held.
    bool refused() { return g().clip("notready").currentFrame() >= 3 && g().shell.stopall == 1; }
    // Searches everything played since the list was last cleared, so a test that repeats an action
    // must clear the list first.
    bool soundPlayed(const std::string& symbol) {
        for (auto& p : sound.played) {
            if (p.symbol == symbol)
                return true;
        }
        return false;
    }
};

TEST_F(ExtrasTest, TheKickNeedsAFallenSealAndResetsTheLockerOnItsTwelfthFrame) {
    g().monsters.talismans = 0;
    use(1);
    EXPECT_TRUE(refused());
    // Winds the clip back below frame 3, so the next refusal has to move it again and cannot pass
    // on the first one's frame.
    g().clip("notready").gotoAndStop(2);
    g().monsters.talismans = 6;
    use(1);
    EXPECT_TRUE(refused()) << "the hand is already out";

    // Three lies between the two refused counts, 0 and 6: the kick is accepted and spends the
    // fallen seals down to 0.
    g().monsters.talismans = 3;
    use(1);
    EXPECT_EQ(g().monsters.talismans, 0);
    EXPECT_EQ(g().stage.chardir, 2);
    EXPECT_EQ(g().shell.stopall, 2);
    // The checks add up from the kick: 11 frames and no reset yet, 1 more makes the 12th and the
    // reset, 14 more make the 26th.
    frames(11);
    EXPECT_NE(bgClip("biglocker").currentLabel(), "reset");
    frames(1);
    EXPECT_EQ(bgClip("biglocker").currentLabel(), "reset");
    frames(14);
    EXPECT_EQ(g().shell.stopall, 1) << "the 26th frame lets go";
    EXPECT_FALSE(rt->hasFrameHandler("extraevent"));
}

// The heals counter starts at 1, not 0: after heals 1, 2 and 3 it reads 2, 3 and 4, and the window
// clip stands on the same frame number as the counter.
TEST_F(ExtrasTest, ThreeHealsANightAndTheLastBreaksTheGlass) {
    auto& s = g().stage;
    s.hp = 3;
    use(2);
    EXPECT_TRUE(refused()) << "full hit points";
    for (int heal = 1; heal <= 3; ++heal) {
        s.hp = 1;
        // Without this the second round would find the first round's "glassbreak1x" and pass even
        // if its own heal were silent.
        sound.played.clear();
        use(2);
        EXPECT_EQ(s.actionshow, state::ActionCode::healing);
        frames(60);
        EXPECT_EQ(s.hp, 3);
        EXPECT_EQ(s.heals, heal + 1);
        EXPECT_EQ(bgClip("alanroom.windowx").currentFrame(), heal + 1);
        EXPECT_TRUE(soundPlayed(heal == 3 ? "glassbreak2x" : "glassbreak1x")) << heal;
    }
    // Below the full 3 hit points, so this refusal can only come from the spent heals.
    s.hp = 2;
    use(2);
    EXPECT_TRUE(refused()) << "no heals left";
}

TEST_F(ExtrasTest, TheBreakerWorksOnlyWithThePowerCut) {
    g().night.poweron = 2;
    use(3);
    EXPECT_TRUE(refused());
    g().night.poweron = 1;
    use(3);
    // The timer is loaded at once and loses one a frame: 36 frames later it is back at 0 and the
    // player is free.
    EXPECT_EQ(g().stage.extratimer, 36);
    frames(36);
    EXPECT_EQ(g().shell.stopall, 1);
    EXPECT_EQ(g().stage.extratimer, 0);
}

TEST_F(ExtrasTest, TheMirrorWithNothingToSayLetsThePlayerGo) {
    use(4);  // Night 2 has no mirror scene
    // No frame is run after the call, so the player, the monsters and the interface must all be
    // released within the call itself.
    EXPECT_EQ(g().shell.stopall, 1);
    EXPECT_EQ(g().stage.stopmonster, 1);
    EXPECT_TRUE(g().clip("ui").visible());
}

TEST_F(ExtrasTest, BathroomDoorRolesFollowTheShuffledTable) {
    auto& s = g().stage;
    // A fixed order makes the roles known. A door's role comes from where its number stands in the
    // table: here the first entry, door 5, is the note door, the second, door 9, the monster door,
    // and the fourth, door 7, the CD door.
    g().tables.bdoorarray = {5, 9, 2, 7, 1, 3, 4, 6, 8, 10, 11, 12, 13, 14};
    // The monster door: the bath monster comes out, and again on a second opening.
    for (int opening = 1; opening <= 2; ++opening) {
        // Hidden before each opening, so the second pass proves that the monster was shown again
        // and not merely left standing.
        bgClip("bathmonin").setVisible(false);
        s.bdoorhit = 9;
        game::gobdoor(g());
        EXPECT_EQ(bgClip("bdoor9").currentLabel(), "open");
        EXPECT_TRUE(bg("bathmonin").visible()) << opening;
        EXPECT_EQ(bg("bathmonin").x(), bg("bdoor9").x());
        EXPECT_TRUE(rt->hasFrameHandler("bathmontimerx"));
    }
    // Not during the side quest.
    game::resetbdoor(g());
    // The reset above has drawn a new order, so the known one is written back after it. Set before
    // the reset, it would be lost and door 9 could hold any role.
    g().tables.bdoorarray = {5, 9, 2, 7, 1, 3, 4, 6, 8, 10, 11, 12, 13, 14};
    s.ramunade = 2;
    s.bdoorhit = 9;
    game::gobdoor(g());
    EXPECT_FALSE(bg("bathmonin").visible());
    // The note door holds nothing on Night 2; the CD door only during the errand.
    s.bdoorhit = 5;
    game::gobdoor(g());
    EXPECT_FALSE(bg("note3").visible());
    // This value of outtask is the errand during which the CD appears, placed at the door's x and
    // 30 below its y.
    g().night.outtask = 4;
    s.bdoorhit = 7;
    game::gobdoor(g());
    EXPECT_EQ(bg("cdx").x(), bg("bdoor7").x());
    EXPECT_EQ(bg("cdx").y(), bg("bdoor7").y() + 30);
    // Every draw closes the doors and keeps the fourteen numbers.
    game::resetbdoor(g());
    EXPECT_EQ(bgClip("bdoor7").currentFrame(), 1);
    // The drawn order is random, so a sorted copy is compared: a number lost or doubled in the
    // shuffle would show, whatever the order.
    auto order = g().tables.bdoorarray;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(ExtrasTest, TheNoteDoorShowsNoteFourteenOnNightThreeUntilItIsFound) {
    enter(5);  // Night 3
    retry();
    play();
    auto& s = g().stage;
    // In sn a 1 means the note is still to be found and a 2 that it has been, so the same door
    // shows the note on the first pass and stays empty on the second.
    for (int found : {1, 2}) {
        g().home.sn[14] = found;
        game::resetbdoor(g());
        g().tables.bdoorarray = {4, 9, 2, 7, 1, 3, 5, 6, 8, 10, 11, 12, 13, 14};
        s.bdoorhit = 4;
        game::gobdoor(g());
        EXPECT_EQ(bg("note3").visible(), found == 1);
        if (found == 1) {
            EXPECT_EQ(bg("note3").y(), bg("bdoor4").y() + 78);
        }
    }
}

TEST_F(ExtrasTest, AReadNoteIsSavedAtOnce) {
    auto& s = g().stage;
    // The slot and the note's number differ: slot 2 of a night that starts at note 6 holds note 7.
    // The slot names the clip, "note2", while the number names the saved key, "sn7".
    ASSERT_EQ(s.note[2], 7);  // Night 2's notes are 6 to 9
    g().home.sn[7] = 1;
    // Counted before reading, because only a rise in flushes together with the durable value shows
    // that the note was written out and not just changed in memory.
    int flushes = store.flushes;
    s.notehit = 2;
    game::gonote(g());
    EXPECT_EQ(g().home.sn[7], 2);
    EXPECT_GT(store.flushes, flushes);
    EXPECT_EQ(store.durable["sn7"], 2);
    EXPECT_EQ(s.opennote, 2);
    EXPECT_EQ(g().shell.stopall, 2);
    // The clip is moved far off the view.
    EXPECT_EQ(bg("note2").x(), -5555);
    EXPECT_EQ(g().clip("noteopen").currentLabel(), "open");
    EXPECT_FALSE(g().clip("ui").visible());
}

TEST_F(ExtrasTest, TheWalkToTheComputerStepsFourPixelsAndSnaps) {
    auto& s = g().stage;
    double pcx = bg("pc").x();
    // Ten pixels short gives two full steps and a remainder: 10, 6, 2, and then the last 2, less
    // than a step, are closed by the snap to exactly pcx.
    figure().setX(pcx - 10);
    s.openpc = 2;
    game::Game* gp = &g();
    rt->addFrameHandler("walkpc", [gp] { game::walkpc(*gp); });
    frames(1);
    EXPECT_EQ(figure().x(), pcx - 6);
    frames(1);
    EXPECT_EQ(figure().x(), pcx - 2);
    frames(1);
    EXPECT_EQ(figure().x(), pcx);
    // The walk takes its own handler away on arrival; the test registered it but never removes it.
    EXPECT_FALSE(rt->hasFrameHandler("walkpc"));
}

}  // namespace
}  // namespace qm::test
