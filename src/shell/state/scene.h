#pragma once
// The scene store and the running scene: the script of every scene by number, and the scene being played,
// its header and its line records (line slots 1 to 100).

#include <string>

#include "shell/state/family.h"

namespace qm::state {

struct SceneState {
    Family<std::string, 300> scenex;  // the scene store: each scene's script
    std::string titlex;               // the running scene's title
    // Choice points, their options' target lines and texts, and the redirects; 0 none
    Family<int, 11> choicex;
    Family2<int, 11, 4> choicegoto;
    Family<int, 28> goto1x, goto2x;
    Family2<std::string, 11, 4> choiceen, choicejp;
    // The line records
    Family<int, 100> focusx{1}, sfxx, cfontx{1}, ccolx{1}, bgx{1}, bgmx, fadex;
    Family<int, 100> cnpc1x, cnpc2x, cnpc3x;
    Family<int, 100> ani1x{1}, ani2x{1}, ani3x{1};
    Family<int, 100> face1x{1}, face2x{1}, face3x{1};
    Family<int, 100> mouth1x{1}, mouth2x{1}, mouth3x{1};
    Family<int, 100> emote1x, emote2x, emote3x;
    Family<std::string, 100> nameenx, namejpx, chatenx, chatjpx;
};

}  // namespace qm::state
