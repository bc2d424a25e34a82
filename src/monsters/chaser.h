#pragma once
// What the roaming chasers share: sight of the player, the roaming walk, the speed ramp, facing and the
// stage's wall markers, and where a monster that went up comes down again. Each chaser keeps its own numbers.

namespace qm::rt {
class Clip;
class DisplayObject;
}  // namespace qm::rt

namespace qm::game {

class Game;

namespace chaser {

constexpr double kBand = 200;  // px above and below the monster in which it sees the player

// Which way a roaming monster sees a visible player strictly inside its sight: 2 right, 1 left, 0 none.
int spot(Game& g, const rt::DisplayObject& monster, double distance);
// A visible player strictly inside x ± distance and the band: what keeps a chase going.
bool inSight(Game& g, const rt::DisplayObject& monster, double distance);
// A visible player outside x ± distance or the band, or a hidden one: what drains a chase's memory.
bool outOfSight(Game& g, const rt::DisplayObject& monster, double distance);
bool touchesPlayer(Game& g, rt::DisplayObject& monster);  // the monster's hit box on the player's

// The roaming pattern: walk 100..399 frames in a random direction, stand 20..79, on the behaviour timer.
void roam(Game& g, int slot, rt::Clip& monster);
// The speed ramps by 1 a frame to the cap while moving and falls to 0 while standing; the clip faces its way.
void move(Game& g, int slot, rt::DisplayObject& monster);
// Left wall markers send the monster right, then right markers send it left.
void walls(Game& g, int slot, rt::DisplayObject& monster);

// Where a monster that went up comes down in the player's room; false in the rooms with no spots.
bool landingSpot(Game& g, double& x, double& y);

// The chasers that keep the way their chase started (the moon, the puppet), with their own numbers.
struct Pace {
    double distance;       // px of sight to either side, roaming and chasing
    double chaseCap;       // px per frame while chasing
    double afterChaseCap;  // px per frame once a chase is lost
};
// Roaming: the pattern above, and a chase towards a player it sees.
void roamOrSpot(Game& g, int slot, rt::Clip& monster, const Pace& pace);
// Chasing: the memory holds at 100 while the player is in sight and drains by 1 a frame when he is not;
// run out, the monster walks on roaming.
void keepChasing(Game& g, int slot, rt::Clip& monster, const Pace& pace);

}  // namespace chaser

void bindMoon(Game& g);
void bindPuppet(Game& g);

}  // namespace qm::game
