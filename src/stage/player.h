#pragma once
// The player figure: its rig, its movement and the push-out of floors, walls and ceilings.

#include <string>

namespace qm::rt {
class Clip;
class DisplayObject;
}  // namespace qm::rt

namespace qm::game {

class Game;

// The rig's own scripts: each locomotion loop picks the normal or the hurt look by the hit points.
void bindPlayerRig(Game& g);

// The figure and its rig on the current stage.
rt::DisplayObject& playerFigure(Game& g);
rt::Clip& playerRig(Game& g);
// The figure's costume and faces for the stage being entered: a figure kept from the screen before has not
// shown its first frames on the stage screen.
void dressPlayerFigure(Game& g);
void chooseHands(Game& g, rt::Clip& hand);  // the hand part's first frame: the later costume by stage
// Plays a state of the rig ("still", "walk", "run", "jump", "jump2", "fall", ...) in the hurt form below 2 hit
// points (where the state has one) and the lantern form while the lantern is on.
void playPlayerState(Game& g, const std::string& state);
// The landing animation: still, run or walk by the walk state and speed.
void playLanding(Game& g);

// The stage loop and its steps
void eFrame(Game& g);
void controls(Game& g);
void physic(Game& g);
void physicpc(Game& g);
void checkstamina(Game& g);

// Movement operations that input calls between frames
void Jump(Game& g);
void Drop(Game& g);
void Run(Game& g);
void flashlightswitch(Game& g);
void walkright(Game& g);
void walkleft(Game& g);
void walkrightstop(Game& g);
void walkleftstop(Game& g);
void movestop(Game& g);  // ends a touch or mouse walk

// Push-out: the stage set keeps `char` out of `bg.ground` and on `bg.ground2`; the platform-game set does
// the same for the in-stage computer's avatar.
void LeftPush(Game& g);
void RightPush(Game& g);
void downPush(Game& g);
void upPush(Game& g);
void LeftPush2(Game& g);
void RightPush2(Game& g);
void downPush2(Game& g);
void upPush2(Game& g);

}  // namespace qm::game
