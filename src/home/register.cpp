// Binds the frame scripts of the home screen and the menus around play.

#include "computer/computer.h"
#include "home/home.h"
#include "home/parts.h"

namespace qm::game {

void registerHome(Game& g) {
    registerLanguage(g);
    registerTitle(g);
    registerWindow(g);
    registerGameApp(g);
    registerCaution(g);
    registerOptions(g);
    registerPause(g);
    registerFailure(g);
    registerNotes(g);
    registerDebug(g);
    registerAlbum(g);
    registerBrowser(g);
    registerHomeComputer(g);
}

}  // namespace qm::game
