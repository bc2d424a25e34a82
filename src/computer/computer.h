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

// Admin files
void wlogupdate(Game& g);  // fills the log view for `logpick`

}  // namespace qm::game
