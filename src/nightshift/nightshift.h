#pragma once
// The night shift as stage play sees it.

namespace qm::game {

class Game;

// What a night starts with
void startquicktask(Game& g);  // the wait for the next task
void timeevent(Game& g);       // per frame: the escalation clock
void pianoevent(Game& g);      // per frame: the piano
void showtime(Game& g);        // draws the dream clock

void resetpcvalues(Game& g);  // the in-stage computer's mini-games back to their start
void removeevents(Game& g);   // stops the in-stage computer's mini-game handlers
void closepc(Game& g);        // closes the in-stage computer (kept open while a CD is read)
void closecam(Game& g);       // closes the security camera
void gopc(Game& g);           // walks to the in-stage computer and opens it
void taskcomplete(Game& g);   // the current task is done: the next one, or the night's end
void gocam(Game& g);          // opens the security camera
void pushpiano(Game& g);      // a tap on the piano
void turnonpower(Game& g);    // the breaker: the power comes back
void darkcome(Game& g);       // the Night 1 tutorial's hallway scares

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
void updatepage(Game& g);             // the task list, or the running task put back on the screen
void updatetaskui(Game& g);           // score and lives
void addtaskevent(Game& g);           // starts the running task's per-frame handlers
void restarttask(Game& g);            // after the banner: the won task's screen goes and the window closes
void hideassets(Game& g);             // hides the task screen and shows the list
void pclosslife(Game& g, int virus);  // the avatar loses a life; virus 0 is a fall
void registerComputer(Game& g);       // the window's and its pages' frame scripts
void registerTasks(Game& g);          // the content clip's first frame

// The five mini-games, as the task engine calls them
void setupminigame(Game& g);      // the running game's own set-up when its task begins
void minigameconstants(Game& g);  // its goal, speeds and layout by task and night
void restoreminigame(Game& g);    // its objects back from the kept state; names the program in tasknamex
void stepminigame(Game& g);       // one frame of it
void binarytexts(Game& g);        // the binary task's texts
void placebuttons(Game& g);       // the binary task's buttons
void turnoffpower(Game& g);       // the power goes off

}  // namespace qm::game
