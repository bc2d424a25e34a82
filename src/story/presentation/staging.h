#pragma once
// Staging operations of scenes and conversations: camera presets and shakes, forced auto, line holds, scene
// actors that turn and walk, lip-sync and the player's face. Each takes its inputs from the game's fields,
// which the caller sets first.

namespace qm::game {

class Game;

// On the cutscene screen: the backdrop bgscene, its actors npc1..npc6 and the window talkxx
void zoomgo(Game& g);        // applies the cutscene zoom preset zoomon with its offsets to the backdrop
void camshakegox(Game& g);   // an 11-frame shake of the backdrop; nothing where there is no backdrop
void autofalse(Game& g);     // locks talkxx's controls and the Space key
void autotrue(Game& g);      // gives them back
void sceneanixx(Game& g);    // holds the line of talkxx 30 counted frames after it is fully shown
void ncheckdir(Game& g);     // turns every actor whose facing code asks for it
void nwalkgo(Game& g);       // starts the walks and runs of the actors' walk codes
void checkendwalk(Game& g);  // puts every walking actor at its target at once
void alanheadgo(Game& g);    // lip-sync, actor 1 from portrait slot 1 (head 44)
void alanheadgo2a(Game& g);  // actor 1 from slot 1 (head 45)
void rabiheadgo(Game& g);    // actor 2 from slot 3 (head 5)
void rabiheadgo2a(Game& g);  // actor 2 from slot 2 (head 5)
void rabiheadgo3a(Game& g);  // actor 3 from slot 3 (head 5)
void mokaheadgo(Game& g);    // actor 2 from slot 3 (head 49)
void mokaheadgo2(Game& g);   // actor 2 from slot 2 (head 49)
void mokaheadgo3(Game& g);   // actor 2 from slot 1 (head 49)
void mokaheadgo4(Game& g);   // actor 3 from slot 3 (head 49)

// On the stage screen: the stage layers, the layout's figures and the window talkx
void zoomgox(Game& g);       // applies the stage zoom preset zoomon with its offsets to the stage layers
void autofalsex(Game& g);    // locks talkx's controls
void autotruex(Game& g);     // gives them back
void sceneanix(Game& g);     // holds the line of talkx
void alanheadgox(Game& g);   // lip-sync, the player's rig from slot 1 (head 44)
void rabiheadgox(Game& g);   // stage figure npc1 from slot 3 (head 5)
void rabiheadgox2(Game& g);  // npc1 from slot 2
void rabiheadgox3(Game& g);  // stage figure npc2 from slot 3
void rabiheadgox4(Game& g);  // npc2 from slot 2

// The staging of each line: on the cutscene screen and in stages
void checkscene(Game& g);
void talkcheck(Game& g);

// The errands' scripted walks, per frame: the player to a fixed x, and there he stops
void moka_scene(Game& g);  // Zado's room, as the diary is picked up
void roof_scene(Game& g);  // the roof, as the last CD is picked up

void registerStageStaging(Game& g);  // the stage figures' scripted frames
void registerLogBackdrop(Game& g);   // the cutscene backdrop's frames of the logs and of NULL's broken space
void registerSceneClips(Game& g);    // the cues of the scene clips shown on the cutscene backdrop

}  // namespace qm::game
