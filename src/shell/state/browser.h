#pragma once
// The home computer's browser: the site it reopens on, the cafe's menu page, the board's progress in the code
// hunt (kept between visits until the puzzle is drawn again), and the working fields of the browser window,
// which every opening sets again.

#include <string>

#include "shell/state/family.h"

namespace qm::state {

struct BrowserState {
    // Kept for the run
    int websiteon = 1;  // 1 home, 2 social site, 6 board, 7 board solved, 8 cafe home, 9 cafe menu
    int menupage = 1;   // the cafe menu page last shown, 1..7

    // The board's share of the code hunt; the puzzle's redraw sets them back
    int totalhash = 34;           // picks that solve the board
    int hashpicked = 0;           // different hashtags picked so far
    int hashpick = 0;             // the hashtag just pressed, 1..40
    Family<int, 40> hashtagx{1};  // 1 not picked, 2 picked
    Family<int, 5> spam{1};       // popups: 1 closed, 2 queued, 3 shown

    // The browser window's own fields
    int framex = 1;      // page showing: 1 home, 2 feed, 3 replies, 4 board, 5 board solved, 6 cafe, 7 menu
    int webpick = 0;     // the site last entered, 0 on the home page
    int ontquell = 1;    // 2 while a post's replies show
    int onmenu = 1;      // 2 while the cafe menu shows
    int tquellpick = 0;  // the post whose replies show, 0 on the feed
    // The feed's six posts as shown: handle, message, the three counts (empty while no set is loaded), avatar
    Family<std::string, 6> tname;
    Family<std::string, 6> tmsg;
    Family<std::string, 6> likes;
    Family<std::string, 6> rt;
    Family<std::string, 6> comments;
    Family<int, 6> tpic{1};
    // The board's popups: speed in pixels a frame; direction x 1 left 2 right, y 1 up 2 down
    Family<int, 5> spamspeed;
    Family<int, 5> spamdirx;
    Family<int, 5> spamdiry;
    int totalon = 0;    // popups queued or shown at the last count
    int stopclick = 1;  // 2 while the press being handled hit a popup
};

}  // namespace qm::state
