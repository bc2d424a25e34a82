#pragma once
// The night shift as stage play sees it.

namespace qm::game {

class Game;

// What a night starts with
void startquicktask(Game& g);  // the wait for the next task
void timeevent(Game& g);       // per frame: the escalation clock
void pianoevent(Game& g);      // per frame: the piano
void showtime(Game& g);        // draws the dream clock

void resetpcvalues(Game& g);    // the in-stage computer's mini-games back to their start
void removeevents(Game& g);     // stops the in-stage computer's mini-game handlers
void closepc(Game& g);          // closes the in-stage computer (kept open while a CD is read)
void closecam(Game& g);         // closes the security camera
void gopc(Game& g);             // walks to the in-stage computer and opens it
void taskcomplete(Game& g);     // the current task is done: the next one, or the night's end
void gocam(Game& g);            // opens the security camera
void pushpiano(Game& g);        // a tap on the piano
void turnonpower(Game& g);      // the breaker: the power comes back
void darkcome(Game& g);         // the Night 1 tutorial's hallway scares
void turnoffpower(Game& g);     // a power cut: the lights go out and the lantern is needed
void tutorialpcevent(Game& g);  // per frame: the tutorial computer's wait for its memory page

// The watch: escalation clock, power, camera and piano
void checkwarning(Game& g);           // the threat sign and its one alarm
void checkdebug(Game& g);             // the debug panel's night counters
void resetwatch(Game& g);             // the watch's state at each stage entry
void cam_event(Game& g);              // per frame: draws the open camera
void updatepage(Game& g);             // the camera's monitor to the page campage
void updatetaskpage(Game& g);         // the computer's task page for the task and its state
void pickcampage(Game& g, int page);  // a page button of the camera
void soundbtx(Game& g);               // the camera's noise button
void pushsound(Game& g);              // the noise's effect on the page shown
void gohitpiano(Game& g);             // starts the piano game afresh
void bindCamera(Game& g);             // the camera overlay's scripted frames
void bindPiano(Game& g);              // the rhythm overlay's scripted frames
void registerWatch(Game& g);          // binds both
void updatetaskui(Game& g);           // the running task's score, lives and code texts

// The computer's five mini-games, for the task that runs (nothing for the CD errand)
void minigameconstants(Game& g);          // its goal, speeds and layout by task number and night
void minigamesetup(Game& g);              // a new round of it
void minigamestep(Game& g);               // one task frame of it
void minigamerestore(Game& g);            // its pieces back where the state says
const char* minigamename(const Game& g);  // the program name the window shows, "" for none
void placebuttons(Game& g);               // the binary task's buttons, signs and code display
void binarytexts(Game& g);                // the binary task's code, signs and entry
void drawzerostage(Game& g);              // a new code for the next binary task
void registerMinigames(Game& g);          // the task screens' frame scripts, once

// The night's task chain
void quicktask(Game& g);        // per frame: the wait before a download
void taskdownloading(Game& g);  // per frame: the download
void removemonsters(Game& g);   // clears the school of its monsters for a story errand
void startmokadiary(Game& g);   // the CD in Zado's room is picked up: his diary's conversation
void startroofscene(Game& g);   // the CD on the roof is picked up: the roof's conversation

// The CD errand
void move_cd(Game& g);        // lays the CD out at the errand's spot
void addcdtimer(Game& g);     // the computer starts reading the CD
void cd_event(Game& g);       // per frame: picking the CD up and carrying it
void cd_eventtimer(Game& g);  // per frame: the reading

// The computer's content: the task list and the platform game around the mini-games
void begintask(Game& g);              // the Begin button: the downloaded task starts
void checkreturn(Game& g);            // the running task's constants, from the task and the night
void spawnchar(Game& g);              // the avatar to the task's spawn point
void addtaskevent(Game& g);           // starts the running task's per-frame handlers
void restarttask(Game& g);            // after the banner: the won task's screen goes and the window closes
void hideassets(Game& g);             // hides the task screen and shows the list
void pclosslife(Game& g, int virus);  // the avatar loses a life; virus 0 is a fall
void registerComputer(Game& g);       // the window's and its pages' frame scripts
void registerTasks(Game& g);          // the content clip's first frame

// The five mini-games, as the task engine calls them

}  // namespace qm::game
