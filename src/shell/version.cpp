/*
 * Returns the version as a static string that callers mustn't free.
 */
#include "shell/game.h"

namespace qm::game {

const char* version() {
    return "0.1.0";
}

}  // namespace qm::game
