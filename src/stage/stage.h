#pragma once
// Stage play as the shell sees it: entering the stage screen and leaving it.

namespace qm::game {

class Game;

void enterGameScreen(Game& g);  // the "game" screen's entry script
void joingame(Game& g);         // enters the chosen stage ("game", or "cutscene" for stage 11)
void exitmap(Game& g);          // tears the stage down and routes on
void removeallevents(Game& g);  // detaches the per-frame handlers of play
void speedtimeevent(Game& g);   // the clear-time clock, per frame
void startgo(Game& g);          // the banner releases play
void gethurt(Game& g);          // a hazard hurts: jumpscare names the scare
void bindBanner(Game& g);       // binds the banner's scripted frames
void smalltimer(Game& g);       // the reload hold's end: routes on by the screen it follows
void gopause(Game& g);          // opens the pause menu when the pause button shows
void bindControls(Game& g);     // the walk pad and buttons for mouse or touch, by app

// The scripted frames of the figures and props that stages and cutscenes place
void registerFigureClips(Game& g);

// The stage table
const char* stageTitle(int stage);  // "" outside 0..21
void checkunlockstage(Game& g);     // the newest stage that progress allows, into droptitle
void checkstageinfo(Game& g);       // looks droptitle up: number, kind, difficulty, start position

void clearstage(Game& g);     // the stage is won
void goqportal(Game& g);      // takes the touched door
void returnqportal(Game& g);  // arrives at the destination door qp in room qmap

// The stage build
void bindLayout(Game& g);  // binds the layout clip's kind frames: publish the stage, then build it
void changemap(Game& g);
void buildKind(Game& g);      // the branch of the current stage kind
void kindParticles(Game& g);  // the kind's ambient particles, scrolled with the stage, at quality 2 and up
void buildNight(Game& g);     // the night stage's branch
void buildSeeker(Game& g);    // the Seeker dream's branch, stages 2 and 12
void buildSoul(Game& g);      // the Soul Dream's branch, stages 4 and 13
void buildEndroom(Game& g);   // The Endrooms' branch, stages 16 and 17
void buildEndloop(Game& g);   // the Endless Loop's branch, stages 18 and 19
void buildMoka(Game& g);      // the Zado fight's branch, stages 6 and 14
void buildRabi(Game& g);      // the Vizo fight's branch, stages 8 and 15
void buildNull(Game& g);      // the NULL fight's branch, stages 10 and 20
void goextra(Game& g);        // uses the touched extra
void gonote(Game& g);         // reads the touched note
void gobdoor(Game& g);        // opens the touched bathroom door
void extraevent(Game& g);     // per frame: finishes the running use of an extra
void walkpc(Game& g);         // per frame: walks the held player to the computer or the camera
void resetbdoor(Game& g);     // closes the bathroom doors and draws their roles again
void holdPlay(Game& g);       // player and monsters held
void releasePlay(Game& g);    // both free again
void skipall(Game& g);        // the playable start state after a stage's opening
void matchBlockers(Game& g);  // the hallway barricades show over the doors that are shut

// Interstitial adverts after some game overs
void checkshowad(Game& g);         // counts one game over
void createInterstitial(Game& g);  // asks the advert service for one advert
void setupAdverts(Game& g);        // the service, set up on each entry to the stage screen
void bindAdverts(Game& g);         // the advert card's close button

void joinmapfirst(Game& g);    // resets the per-stage state at each entry
void changemapfirst(Game& g);  // sends the layout clip through "reset" to the stage kind's frame

}  // namespace qm::game
