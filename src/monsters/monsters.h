#pragma once
// Monsters as stage play sees them.

namespace qm::game {

class Game;

// Stage 0's opening walk: per-frame scripts
void sedoai(Game& g);
void sedowalk(Game& g);
void sedowalk2(Game& g);
void gohidetutorial(Game& g);  // stage 0's hiding lesson
// Stage 0's second part: the lessons' triggers and the two runs of its monster
void msgevent(Game& g);
void introMonster1(Game& g);
void introMonster2(Game& g);

void endloop_start(Game& g);           // the Endless Loop begins
void seeker_start(Game& g);            // arms the Seeker chase
void yuni_start(Game& g);              // the Seeker dream's opening: Rava and Vizo come running
void soul_start(Game& g);              // arms the Soul Dream: souls placed, nightmares asleep
void soul_ai(Game& g);                 // per frame: the souls carried home and the nightmares they woke
void smiler_set(Game& g);              // The Endrooms EX: the smiler idle, out of sight
void lastchase(Game& g);               // The Endrooms: the chaser sprints from behind
void nullevent(Game& g);               // per frame: NULL's darkness closes in on the Night 1 tutorial
void monster_set(Game& g);             // sets up the stage's monster slots, held until the start
void monster_ai(Game& g);              // per frame: the slot-1 chaser, Denki or the chaser of The Endrooms
void resetmonsters(Game& g);           // stage entry: the slots out of any chase or door trip, the night's meters low
void chaserleaves(Game& g, int slot);  // the slot's monster stops chasing and takes its static along
void chasersleave(Game& g);            // the same for every slot, when the night's monsters are cleared away
void registerChasers(Game& g);         // the moon's and the puppet's scripted frames
void bindEndrooms(Game& g);            // the Endrooms' recesses: their pillar by the form

// Chase effects
void staticon(Game& g);       // a chase starts: the static comes up, once for any number of chasers
void staticoff(Game& g);      // a chase ends or a chaser hits: the static goes once nothing chases
void camshakego(Game& g);     // the long stage shake; ignored while a shake runs
void camshakego2(Game& g);    // the short stage shake of an escape press; ignored while a shake runs
void camshakeevent(Game& g);  // per frame: one step of the running shake
void flicker(Game& g);        // per frame: the lights flickerlow..flickerhigh blink on their own timers
void bindEffects(Game& g);    // the static overlay's and the grab page's scripted frames

void tryescape(Game& g);       // one tap of the escape from a grab
void bindEscapePage(Game& g);  // the hiding overlay's grab page: its button taps

// What entering a room of the night stage sets going
void trydenki(Game& g);  // Vuve's room: the power cut's step
// Escalation steps the night's clock calls: each advances its meter when its roll is 1
void trypuppet(Game& g);
void trytalisman(Game& g);
void trycrasher(Game& g);
void trymoon(Game& g);
void crasher_go(Game& g);       // hallway 1: the crasher comes
void cryken_set(Game& g);       // the library: the cryken takes a new place
void cryken_remove(Game& g);    // hallway 2: the cryken leaves
void closeeyes(Game& g);        // Zado's room: the wall eyes close
void eyesevent(Game& g);        // per frame: the wall eyes watch
void fixlights(Game& g);        // the room's lights to their current state
void smiler_check(Game& g);     // The Endrooms EX: the smiler's room
void smiler_ai(Game& g);        // per frame: the smiler of The Endrooms EX flies at Vuve
void tpmonster(Game& g);        // The Endrooms: the chaser of slot 1 moves ahead to a door
void checklastsprint(Game& g);  // The Endrooms: the last sprint's watch
void bathmontimerx(Game& g);    // per frame: the bath monster lets the sludge out

// The night's escalation steps: each advances its meter when its roll flag allows
void denki_window(Game& g);  // per frame: Denki walks past the windows of Vuve's room and in through a door
void moon_trans(Game& g);    // per frame: the moon leaves the sky and comes down in Vuve's room
void moon_ai(Game& g);       // per frame: the moon's visit and its grab
void puppet_trans(Game& g);  // per frame: the puppet gets up from its seat
void puppet_ai(Game& g);     // per frame: the puppet's hunt until the piano sends it back
// The night school's hazards
void sendcrasher(Game& g);      // the entry door has opened: the crasher comes out and dashes
void quitcrasher(Game& g);      // the exit door has shut: the run is over, and after the last one the attack
void handgo(Game& g);           // the big locker has burst open: its hand reaches out
void registerCrasher(Game& g);  // the crasher's doors call back
void registerHazards(Game& g);  // the doors' and the big locker's scripted frames
// The night's escalation steps, one forced roll each
void lockerhand_remove(Game& g);  // a hand that is out of the big locker goes back in

// The Seeker dream: the per-frame steps of Rava's part and of the hunt; the free spibee's pace behind the player,
// px per frame, by difficulty and overtake count.
void yuni_ai(Game& g);
void seeker_ai(Game& g);
int spibeeChaseSpeed(int difficulty, int overtakes);

// The Endless Loop's hall: the judge of the hall just left, the next hall's build, the flying head per frame
void checkloopwin(Game& g);
void resetloop(Game& g);
void flyingheadloop(Game& g);

}  // namespace qm::game
