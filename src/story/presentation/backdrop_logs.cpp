// The cutscene backdrop's scripted frames of the last scenes: Yume's garden, where Shiro stands by the console
// except in her own first recording, and NULL's broken space, whose eyes and virus walls give way as it shows.

#include "shell/shell.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

constexpr const char* kBackdrop = "cutscenex_1218";
constexpr int kGardenFrame = 238;  // "yume1"
constexpr int kBrokenFrame = 244;  // "nullex3"
constexpr int kYumesOwnLog = 81;   // she records it alone

}  // namespace

void registerLogBackdrop(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kBackdrop, kGardenFrame, [gp](rt::Clip& backdrop) {
        if (gp->home.storypick == kYumesOwnLog)
            backdrop.clip("npc1").setVisible(false);
    });
    g.rt.bindScript(kBackdrop, kBrokenFrame, [](rt::Clip& backdrop) {
        backdrop.clip("enes").gotoAndPlay(2);
        backdrop.clipAt("bg.virus").gotoAndPlay(3);
        backdrop.clip("npc1").gotoAndPlay("hurtstill");
    });
}

}  // namespace qm::game
