// The failure flow: the sounds and ends of each scare, the hurt overlay that lingers on the last hit point,
// the game-over screen with its two buttons, and the death card that names the hazard and says what to try.

#include <vector>

#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

namespace {

using state::Sfx;

constexpr const char* kScares = "jumpscarego_1105";
constexpr const char* kGameOver = "gameoverscreen_1209";
constexpr const char* kCard = "deathinfo_1215";
constexpr int kDarknessCode = 20;
constexpr int kCardsFirst = 2, kCardsLast = 17;

// A sound that starts on a frame of a scare sequence, counted from its label (frame 1).
struct ScareSound {
    const char* label;
    int frame;
    Sfx sfx;
};
constexpr ScareSound kScareSounds[] = {
    {"gameover1", 1, Sfx::screamxxx},    {"gameover2", 2, Sfx::mooncome},    {"jumpscare3", 1, Sfx::scream2},
    {"gameover3", 9, Sfx::scream2},      {"jumpscare4", 1, Sfx::scream},     {"gameover4", 1, Sfx::scream},
    {"gameover4", 1, Sfx::surgecome},    {"gameover5", 1, Sfx::jumpscarea},  {"gameover6", 30, Sfx::jumpscarea},
    {"gameover7", 6, Sfx::jumpscarea},   {"gameover8", 1, Sfx::jumpscarea},  {"jumpscare9", 1, Sfx::sludgecome},
    {"gameover9", 1, Sfx::sludgecome},   {"gameover9", 9, Sfx::jumpscarea},  {"gameover10", 22, Sfx::jumpscarea},
    {"gameover11", 21, Sfx::jumpscarea}, {"jumpscare12", 1, Sfx::scream},    {"gameover12", 1, Sfx::scream},
    {"gameover12", 24, Sfx::jumpscarea}, {"gameover13", 8, Sfx::jumpscarea}, {"gameover14", 12, Sfx::jumpscarea},
    {"gameover15", 22, Sfx::jumpscarea}, {"gameover16", 6, Sfx::jumpscarea}, {"gameover17", 9, Sfx::jumpscarea},
};

// The frame a label's sequence ends on: the frame before the next label, or the clip's last.
int lastFrameOf(const rt::ClipSymbol& sym, const std::string& label) {
    int first = sym.labelFrame(label).value_or(0), last = sym.frames;
    for (const rt::Label& l : sym.labels) {
        if (l.frame > first && l.frame - 1 < last)
            last = l.frame - 1;
    }
    return last;
}

void fatalScareEnded(Game& g) {
    g.clip("gameoveropen").gotoAndPlay(3);
}

void darknessHeld(Game& g) {
    g.night.tutorialx = 6;
    fasttalk(g);
}

void registerScares(Game& g) {
    auto it = g.rt.library().clips.find(kScares);
    if (it == g.rt.library().clips.end())
        return;
    const rt::ClipSymbol& sym = *it->second;
    Game* gp = &g;
    for (const ScareSound& s : kScareSounds) {
        int frame = sym.labelFrame(s.label).value_or(0) + s.frame - 1;
        Sfx sfx = s.sfx;
        g.rt.bindScript(kScares, frame, [gp, sfx](rt::Clip&) { playsfx(*gp, sfx); });
    }
    // The bird's survived scare during the tutorial's camera lesson reminds the player what to do.
    int birdHint = sym.labelFrame("jumpscare4").value_or(0) + 39;
    g.rt.bindScript(kScares, birdHint, [gp](rt::Clip&) {
        if (gp->night.tutorialx != 3)
            return;
        gp->story.chatmsg = 4, gp->story.chat = 1, gp->story.maxchat = 1;
        starttext(*gp);
    });
    for (int code = 1; code <= 17; ++code) {
        std::string label = "gameover" + std::to_string(code);
        if (sym.labelFrame(label))
            g.rt.bindScript(kScares, lastFrameOf(sym, label), [gp](rt::Clip&) { fatalScareEnded(*gp); });
    }
    std::string darkness = "jumpscare" + std::to_string(kDarknessCode);
    g.rt.bindScript(kScares, lastFrameOf(sym, darkness), [gp](rt::Clip&) { darknessHeld(*gp); });
}

void registerHurtOverlay(Game& g) {
    Game* gp = &g;
    // The overlay passes after a hit, but stays up while Vuve is on his last hit point.
    g.rt.bindScript("gethurtfg_1103", 45, [gp](rt::Clip& hurt) {
        hurt.stop();
        if (gp->stage.hp > 1)
            hurt.gotoAndPlay("quit");
    });
}

void leaveGameOver(Game& g, int retry) {
    removeallevents(g);
    g.stage.retry = retry;
    playsfx(g, Sfx::sadui);
    playTransition(g, "wavein");
}

void registerGameOverScreen(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kGameOver, 3, [gp](rt::Clip&) {
        gp->root->child("bg").setVisible(false);
        playsfx(*gp, Sfx::whitenoise);
        stopmusic(*gp);
    });
    g.rt.bindScript(kGameOver, 32, [gp](rt::Clip&) {
        playsfx(*gp, Sfx::shutdown);
        playmusic(*gp, state::Music::bgm_hum);
    });
    g.rt.bindScript(kGameOver, 57, [gp](rt::Clip&) { stopsfx(*gp); });
    g.rt.bindScript(kGameOver, 101, [gp](rt::Clip& screen) {
        screen.stop();
        checkshowad(*gp);
        screen.child("tryagainbt").listen(rt::EventType::pointerDown, "tryagainbtx", [gp](rt::Event&) {
            leaveGameOver(*gp, 2);
        });
        screen.child("exitbt").listen(rt::EventType::pointerDown, "exitbtx",
                                      [gp](rt::Event&) { leaveGameOver(*gp, 1); });
        showLanguage(*gp, screen);
    });
}

void cardShown(Game& g, rt::Clip& card) {
    int lang = g.home.lang == 2 ? 2 : 1;
    card.gotoAndStop(lang);
    int code = static_cast<int>(g.stage.jumpscare);
    card.clip("jumpscarex").gotoAndStop(code);
    if (code < kCardsFirst || code > kCardsLast)
        return;
    // name English, name Japanese, hint English, hint Japanese
    std::vector<std::string> row = tableRow(g, "deathcards", code);
    if (row.size() < 4)
        return;
    card.text("namex").setText(row[static_cast<std::size_t>(lang - 1)]);
    card.text("descx").setText(row[static_cast<std::size_t>(lang + 1)]);
}

}  // namespace

void registerFailure(Game& g) {
    registerScares(g);
    registerHurtOverlay(g);
    registerGameOverScreen(g);
    Game* gp = &g;
    g.rt.bindScript(kCard, 1, [gp](rt::Clip& card) { cardShown(*gp, card); });
}

}  // namespace qm::game
