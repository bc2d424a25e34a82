// The memories album of the title screen: opened by the Memories button through the small wipe, closed by its
// own button under the wipe's closing.

#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"

namespace qm::game {

void registerAlbum(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("notesfound_495", 3, [gp](rt::Clip& album) {
        rt::Clip* a = &album;
        album.child("closebt").listen(rt::EventType::pointerDown, "closebtx", [gp, a](rt::Event&) {
            gp->clip("smalltrans").gotoAndPlay("exit");
            playsfx(*gp, state::Sfx::ui_06);
            a->gotoAndStop(2);
        });
        showLanguage(*gp, album);
    });
}

}  // namespace qm::game
