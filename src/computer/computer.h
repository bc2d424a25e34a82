#pragma once
// The home computer as the shell and the title screen see it.

#include <string>

#include "runtime/geometry.h"

namespace qm::rt {
class Clip;
}

namespace qm::game {

class Game;

void resetpass(Game& g);  // draws the code hunt's puzzle anew for the current secret level

// Keypad and command prompt
void keypadPress(Game& g, rt::Point at);  // a press on the keypad: the key under the pointer
void pushkeygo(Game& g);                  // acts on key `pushkey`
void commandcheck(Game& g);               // shows or hides the prompt by `commandmode`
void changewallpaper(Game& g);            // puts wallpaper `wp` on the desktop and closes the prompt
void closemain(Game& g);                  // closes an open page of the home window and saves
void goodsfx(Game& g);                    // the accept sound
void wpupdate(Game& g);                   // redraws the prompt's wallpaper gallery
void bindPrompt(Game& g, rt::Clip& prompt);
std::string wallpaperCode(Game& g, int k);  // the code word of wallpaper k, 1..26

// The file explorer's CPU-load meter, and the browser board site's spam popups
void addcpucheck(Game& g);
void removespam(Game& g);

// The browser and its sites
void registerBrowser(Game& g);

// Lock screen
void golock(Game& g);     // steps the wheel `lockpick` and redraws the wheels and tries
void tryunlock(Game& g);  // tries the wheels against the lock code

// Admin files
void checklogs(Game& g);   // which logs and dossiers the list shows
void wlogupdate(Game& g);  // fills the log view for `logpick`
void plogupdate(Game& g);  // fills the dossier view for `logpick`

// File explorer and its load
void openfile(Game& g);                   // acts on slot `filepick` of the open folder
void showfile(Game& g);                   // fills the file view for `goodfile`
void cpucheck(Game& g);                   // one step of the CPU load
std::string fileText(Game& g, int good);  // the two-line scrambled text of good file 1..4

// Recycle bin
void opendoc(Game& g);                   // shows document `docpick` in the preview pane
std::string binCell(Game& g, int cell);  // formula cell 1..81 of the level's documents

// Binds the frame scripts of the code hunt's applications.
void registerHomeComputer(Game& g);
void registerLock(Game& g);
void registerAdmin(Game& g);
void registerFiles(Game& g);
void registerBin(Game& g);

}  // namespace qm::game
