#pragma once
// The player figure's rig.

namespace qm::game {

class Game;

// The rig's own scripts: each locomotion loop picks the normal or the hurt look by the hit points.
void bindPlayerRig(Game& g);

}  // namespace qm::game
