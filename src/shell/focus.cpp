// Focus, in touch mode: a lost focus pauses a running stage, silences every channel and stops the frames.

#include "shell/shell.h"
#include "stage/stage.h"

namespace qm::game {

void handleDeactivate(Game& g) {
    if (g.shell.mapx == state::Screen::stage)
        gopause(g);
    if (auto* snd = g.rt.services().sound) {
        for (rt::SoundHandle h : {g.myChannel, g.myChannel2, g.myChannel3, g.myChannel4})
            snd->stop(h);
    }
    if (auto* host = g.rt.services().host) {
        host->setQuality(rt::Quality::low);
        host->setFrameRate(0);
    }
}

void handleActivate(Game& g) {
    g.clip("adload").gotoAndStop(1);
    if (g.shell.mapx != state::Screen::boot)
        playmusic(g);  // the last music, from its beginning
    if (auto* host = g.rt.services().host) {
        host->setQuality(g.shell.lag == 3 ? rt::Quality::medium : rt::Quality::low);
        host->setFrameRate(g.shell.fpsx == 1 ? 30 : 60);
    }
}

}  // namespace qm::game
