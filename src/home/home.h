#pragma once
// The home screen and the menus around play: the title, the home window and its game page, the caution screen,
// the options page, the pause menu, the failure flow, the note reader and the developer tools.

#include <functional>
#include <string>

#include "runtime/geometry.h"

namespace qm::rt {
class DisplayObject;
class Clip;
}  // namespace qm::rt

namespace qm::game {

class Game;

// Binds every frame script of the home screen and the menus; once, when the game root is made.
void registerHome(Game& g);

// Title screen
void enterTitleScreen(Game& g);  // the "title" screen's entry script
void homeupdate(Game& g);        // render quality, title art by progress, the desktop's access rule
void gomemory2(Game& g);
// For looking at a scene: from the title, the cutscene screen plays it as the album replays one, then comes back.
bool replayScene(Game& g, int scene,
                 int stagepick);  // a replay from the memories album or a log: to the cutscene screen
void removehome(Game& g);         // takes the home screen's clips away

// Home window
void checkaccess(Game& g);
void doclose(Game& g);
void removenacho(Game& g);
void closeHomePage(Game& g);  // the closing rule every closer of a page shares

// Game page
void mainstageshow(Game& g);
void chibiupdate(Game& g);
void dotsupdate(Game& g);
void stageupdate(Game& g);
std::string bestTimeText(Game& g, int stage);  // "1:05", or "-" for none

// Options page and the settings it edits
void optionsUpdate(Game& g);  // the options page's updateoptions
void applyVolumes(Game& g);   // both volume transforms, applied to their channels now
void cycleQuality(Game& g);   // 1 -> 2 -> 3 -> 1, with the render quality and the particles
void toggleFullScreen(Game& g);
void stopCredits(Game& g);  // detaches the credits tab's handlers
// A press on a page's volume rows: the step areas bgmbt1..5 and sfxbt1..5 under the pointer set the volumes.
void pressVolumeSteps(Game& g, rt::Clip& page, rt::Point at, const std::function<void()>& redraw);
const char* qualityText(Game& g);  // "Quality: Med" in the language

// Pause menu
void pauseMenuUpdate(Game& g, rt::Clip& menu);  // redraws the open page from the settings
void preparePauseMenu(Game& g);                 // its page made ahead, so the first pause opens at once

// Every clip under `root` drawn per language shows the current one.
void showLanguage(Game& g, rt::DisplayObject& root);

// Developer tools
void updatedebug(Game& g);
void updatedebug2(Game& g);
void updatestage(Game& g);

}  // namespace qm::game
