// The title's small overlays: the caution screen with its language page and content warning, the language
// picker, the message after the Death ending with its rating prompt, and the options page's delete-all dialog.

#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

using state::Screen;

// Binds page scripts to frames of four clips and records which page is up, so that one language
// picker and one close button can serve several pages. cautionopen is 2 on the language page and 1
// on the warning page, and pickerUpdate reads it to choose what to redraw. pageon goes from 1 at
// the message to 2 at the prompt and 3 once answered, and the shared close button acts on it. The
// delete dialog stands apart from both and hands its work to resetdata.
constexpr const char* kCaution = "cautionscreen_488";
constexpr int kLanguagePage = 47, kWarningArt = 62, kWarningPage = 76;

void languagePage(Game& g, rt::Clip& c) {
    c.stop();
    // pickerUpdate takes 2 as the sign to redraw this page instead of the options.
    g.home.cautionopen = 2;
    Game* gp = &g;
    rt::Clip* cp = &c;
    c.child("continuebt").listen(rt::EventType::pointerUp, "continuebtx", [gp, cp](rt::Event&) {
        playsfx(*gp, state::Sfx::ui_02);
        cp->gotoAndPlay("start2");
    });
    c.clip("xxx").gotoAndStop(g.home.lang);
    showLanguage(g, c);
}

// Does not stop the clip: it sets the artwork's language as the timeline passes, and warningPage
// makes the stop at its later frame.
void warningArt(Game& g, rt::Clip& c) {
    c.clip("warnx").gotoAndStop(g.home.lang);
    c.clip("xx").gotoAndStop(g.home.lang);
    showLanguage(g, c);
}

void play(Game& g, rt::Clip& c) {
    // When firsttime is 1 the transition takes over and the clip stays on its frame; otherwise the
    // clip goes to frame 2 and no transition is played.
    if (g.shell.firsttime == 1) {
        playsfx(g, state::Sfx::join_game);
        playTransition(g, "memory");
        return;
    }
    playsfx(g, state::Sfx::ui_07);
    g.home.cautionopen = 1;
    c.gotoAndStop(2);
}

void warningPage(Game& g, rt::Clip& c) {
    c.stop();
    g.home.cautionopen = 1;
    Game* gp = &g;
    rt::Clip* cp = &c;
    c.child("playbt").listen(rt::EventType::pointerUp, "playbtx", [gp, cp](rt::Event&) { play(*gp, *cp); });
    c.child("exitbt").listen(rt::EventType::pointerDown, "exitbtx", [gp](rt::Event&) {
        // Without a host service the button does nothing.
        if (auto* host = gp->rt.services().host)
            host->quit();
    });
    c.child("backbt").listen(rt::EventType::pointerDown, "backbtx", [gp, cp](rt::Event&) {
        playsfx(*gp, state::Sfx::ui_06);
        cp->gotoAndStop("picklang");
    });
    showLanguage(g, c);
}

void pickerUpdate(Game& g, rt::Clip& picker) {
    picker.clip("langopt").gotoAndStop(g.home.lang);
    // Away from the title screen only the picker's own mark follows the language.
    if (g.shell.mapx == Screen::title) {
        if (g.home.cautionopen == 2) {
            // The clip is looked up on each update, and if it is missing only its redraw is
            // skipped; homeupdate still runs.
            if (rt::Clip* c = g.findClip("cautionx")) {
                c->clip("xxx").gotoAndStop(g.home.lang);
                showLanguage(g, *c);
            }
        } else {
            optionsUpdate(g);
        }
        homeupdate(g);
    }
}

void pickerShown(Game& g, rt::Clip& picker) {
    picker.stop();
    Game* gp = &g;
    rt::Clip* pp = &picker;
    for (int lang = 1; lang <= 2; ++lang) {
        picker.child("langbt" + std::to_string(lang))
            .listen(rt::EventType::pointerDown, "langbt" + std::to_string(lang) + "xx", [gp, pp, lang](rt::Event&) {
                // Has to come before pickerUpdate, which reads g.home.lang for what it redraws.
                gp->home.lang = lang;
                pickerUpdate(*gp, *pp);
                playsfx(*gp, state::Sfx::ui_07);
            });
    }
    picker.clip("langopt").gotoAndStop(g.home.lang);
    pickerUpdate(g, picker);
}

// The message after the Death ending leads to the rating prompt; either answer keeps it away for good.
void answered(Game& g, rt::Clip& message) {
    // At 3 the close button matches neither of its branches, so a further press does nothing.
    g.home.pageon = 3;
    // Set ahead of savex, so the answer is already in the state when the save is made.
    g.stage.o[3] = 2;
    savex(g);
    message.gotoAndStop(2);
}

// One close button serves the message and the prompt: first it leads on, then it declines.
void bindClose(Game& g, rt::Clip& message) {
    Game* gp = &g;
    rt::Clip* mp = &message;
    message.child("closebt").listen(rt::EventType::pointerDown, "closebtx", [gp, mp](rt::Event&) {
        // One press takes one step: from 1 to 2 with a move to frame 4, then from 2 to answered.
        // As two separate ifs, a single press would run both steps and decline a prompt the player
        // never saw.
        if (gp->home.pageon == 1) {
            playsfx(*gp, state::Sfx::ui_07);
            gp->home.pageon = 2;
            mp->gotoAndStop(4);
        } else if (gp->home.pageon == 2) {
            playsfx(*gp, state::Sfx::ui_06);
            answered(*gp, *mp);
        }
    });
}

void beatGameShown(Game& g, rt::Clip& message) {
    g.home.pageon = 1;
    bindClose(g, message);
    showLanguage(g, message);
}

void ratingShown(Game& g, rt::Clip& message) {
    bindClose(g, message);
    Game* gp = &g;
    rt::Clip* mp = &message;
    message.child("ratebt").listen(rt::EventType::pointerUp, "ratebtx", [gp, mp](rt::Event&) {
        // The link opens only if one is configured and the links service exists; in either case
        // the press counts as an answer.
        if (!gp->config.storeLink.empty() && gp->rt.services().links)
            gp->rt.services().links->open(gp->config.storeLink);
        answered(*gp, *mp);
    });
    showLanguage(g, message);
}

// Shares the clip with the message but not its state: closing it leaves pageon and o[3] alone and
// saves nothing.
void noticeShown(Game& g, rt::Clip& message) {
    rt::Clip* mp = &message;
    message.child("closebta").listen(rt::EventType::pointerDown, "closebtax", [mp](rt::Event&) { mp->gotoAndStop(2); });
    showLanguage(g, message);
}

void deleteShown(Game& g, rt::Clip& dialog) {
    dialog.clip("textx").gotoAndStop(g.home.lang);
    Game* gp = &g;
    rt::Clip* dp = &dialog;
    dialog.child("yesbt").listen(rt::EventType::pointerDown, "yesbtx", [gp, dp](rt::Event&) {
        playsfx(*gp, state::Sfx::sadui);
        // The dialog is put away and the music stopped first, so that the reset comes last.
        dp->gotoAndStop(2);
        stopmusic(*gp);
        resetdata(*gp);
    });
    for (const char* no : {"nobt", "nobt2", "nobt3"}) {
        dialog.child(no).listen(rt::EventType::pointerDown, std::string(no) + "x", [gp, dp](rt::Event&) {
            playsfx(*gp, state::Sfx::ui_06);
            dp->gotoAndStop(2);
        });
    }
    showLanguage(g, dialog);
}

}  // namespace

void registerCaution(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kCaution, kLanguagePage, [gp](rt::Clip& c) { languagePage(*gp, c); });
    g.rt.bindScript(kCaution, kWarningArt, [gp](rt::Clip& c) { warningArt(*gp, c); });
    g.rt.bindScript(kCaution, kWarningPage, [gp](rt::Clip& c) { warningPage(*gp, c); });
    g.rt.bindScript("languageplce_490", 1, [gp](rt::Clip& p) { pickerShown(*gp, p); });
    g.rt.bindScript("beatgamee_576", 3, [gp](rt::Clip& m) { beatGameShown(*gp, m); });
    g.rt.bindScript("beatgamee_576", 4, [gp](rt::Clip& m) { ratingShown(*gp, m); });
    g.rt.bindScript("beatgamee_576", 5, [gp](rt::Clip& m) { noticeShown(*gp, m); });
    g.rt.bindScript("deletleall_480", 3, [gp](rt::Clip& d) { deleteShown(*gp, d); });
}

}  // namespace qm::game
