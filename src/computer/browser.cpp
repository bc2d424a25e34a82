// The browser of the home computer and its three in-world sites: Tquell (the social site, whose replies hide
// the lock code's second digit), the anonymous board (a hashtag count under bouncing spam popups, the third
// digit) and the Lemon Lamp's cafe (the one price in yen on its menu, the fourth digit).
//
// The browser page holds one site frame `framex`, a clip whose frames are the seven pages in order, so its
// frame is always the page number the game keeps in `framex`.
//
// The web is an English one: its sites keep their words whatever language the game is played in.

#include <array>
#include <map>

#include "computer/computer.h"
#include "home/home.h"
#include "shell/game_root.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

// siteClip compares the window page's symbol with kBrowser. The page scripts are bound to labelled
// frames of kSite, the clip inside that page.
constexpr const char* kBrowser = "browserhome_276";
constexpr const char* kSite = "browser_site";
constexpr const char* kMover = "spamevent";

// The saved websiteon has numbers of its own: 1 home, 2 feed, 6 board, 7 solved board, 8 cafe, 9
// menu. Don't compare it with these.
enum Page { kHome = 1, kFeed, kReplies, kBoard, kSolved, kCafe, kMenu };
enum Host { kNetHost = 1, kTquellHost, kBoardHost, kCafeHost };

// kSlots is also the stride of the reply tables, twelve entries to a post, and kItems that of the
// menu tables, twelve to a page.
constexpr int kPosts = 6, kSlots = 12, kTags = 40, kPopups = 5, kItems = 12;
// Popups are numbered from 1, so index 0 only fills the place. Speeds are pixels a frame along
// each axis.
constexpr std::array<int, kPopups + 1> kSpeed{0, 5, 7, 9, 11, 13};
constexpr std::array<int, kPopups + 1> kDirX{0, 1, 2, 1, 2, 2};  // 1 left, 2 right
constexpr std::array<int, kPopups + 1> kDirY{0, 1, 2, 2, 1, 1};  // 1 up, 2 down
constexpr double kParkX = 572, kParkY = 403;                     // where a closed popup waits, off the board

std::string numbered(const char* stem, int k) {
    std::string s = stem;
    s += std::to_string(k);
    return s;
}

// The site frame of the browser while the home window shows it, else null.
rt::Clip* siteClip(Game& g) {
    // Every link is checked, since the window may be closed or show another page while a frame
    // handler still asks for the site.
    rt::Clip* w = g.findClip("quellx");
    auto* page = w ? dynamic_cast<rt::Clip*>(w->find("windowx")) : nullptr;
    if (!page || !page->symbol() || page->symbol()->name != kBrowser)
        return nullptr;
    return dynamic_cast<rt::Clip*>(page->find("framex"));
}

std::string host(Game& g, int k) {
    std::vector<std::string> row = tableRow(g, "webhosts", k);
    return row.empty() ? std::string() : row[0];
}

// A puzzle table's entry at a position counted from 0; nothing past its end.
const std::string& entry(const std::vector<std::string>& table, int pos) {
    // Static, so the reference handed back for a position outside the table stays valid after the
    // return.
    static const std::string none;
    return pos >= 0 && pos < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(pos)] : none;
}

void address(Game& g, rt::Clip& site, int hostKey, const std::string& path) {
    std::string url = host(g, hostKey);
    url += path;
    site.clip("webbar").text("urlx").setText(url);
    site.clip("webbar").gotoAndStop(1);
}

void flash(rt::Clip& site) {
    site.clip("fadex").gotoAndPlay(3);
}

void onPress(Game& g, rt::DisplayObject& o, const std::string& name, std::function<void(rt::Event&)> fn) {
    (void)g;
    o.listen(rt::EventType::pointerDown, name, std::move(fn));
}

// An empty count is 0. Any other text must begin with a number, because stoi throws when it finds
// none.
int count(const std::string& shown) {
    return shown.empty() ? 0 : std::stoi(shown);
}

// ---- Social site -------------------------------------------------------------------------------------------

void showPost(Game& g, rt::Clip& post, int k) {
    auto& b = g.browser;
    post.text("namex").setText(b.tname[k]);
    post.text("msgx").setText(b.tmsg[k]);
    rt::Clip& info = post.clip("infox");
    info.text("commentsx").setText(b.comments[k]);
    info.text("retweetsx").setText(b.rt[k]);
    info.text("likesx").setText(b.likes[k]);
    post.clip("picx").gotoAndStop(b.tpic[k]);
}

// Rows are keyed by level and post: post 2 at level 3 is row 32. A level outside 1 to 5, or a row
// with fewer than six cells, leaves the blanks that feedShown has just put in.
void settquellmain(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    int level = g.computer.secretx;
    if (level >= 1 && level <= 5) {
        for (int k = 1; k <= kPosts; ++k) {
            // handle, likes, reposts, replies, picture, message
            std::vector<std::string> row = tableRow(g, "tquellposts", 10 * level + k);
            if (row.size() < 6)
                continue;
            b.tname[k] = row[0];
            b.likes[k] = row[1];
            b.rt[k] = row[2];
            b.comments[k] = row[3];
            b.tpic[k] = std::stoi(row[4]);
            b.tmsg[k] = row[5];
        }
    }
    for (int k = 1; k <= kPosts; ++k)
        showPost(g, site.clip(numbered("tquell", k)), k);
}

void settquellreplies(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    int p = b.tquellpick;
    showPost(g, site.clip("maintquell"), p);
    // The slots still hold the last post's replies, so all are hidden before the needed ones are
    // filled.
    for (int i = 1; i <= kSlots; ++i)
        site.child(numbered("tquel", i)).setVisible(false);
    int shown = std::min(count(b.comments[p]), kSlots);
    for (int i = 1; i <= shown; ++i) {
        rt::Clip& slot = site.clip(numbered("tquel", i));
        // Positions start at 1: post 1 owns 1 to 12, and the first reply of post 2 is 13.
        int pos = i + kSlots * (p - 1);
        slot.setVisible(true);
        std::string name = "@";
        name += entry(g.tables.tquellarray, pos);
        slot.text("namex").setText(name);
        slot.text("msgx").setText(entry(g.tables.commentarray, pos));
    }
    // The replies are numbered through the whole feed; the one at the clue position wears the digit.
    int before = 0;
    for (int q = 1; q < p; ++q)
        before += count(b.comments[q]);
    // Unlike pos, the clue position counts only replies that exist. If posts 1 and 2 have 4 and 7
    // replies, before is 11 for post 3, and a clue at 13 lands in its second slot. This comes
    // after the slots are filled, so the digit replaces the plain name.
    int clue = g.computer.numplace[2];
    if (clue > before && clue <= before + count(b.comments[p])) {
        std::string name = "@";
        name += std::to_string(g.computer.snum[2]);
        name += entry(g.tables.tquellarray, clue);
        site.clip(numbered("tquel", clue - before)).text("namex").setText(name);
    }
}

// Runs on entering the site and again on coming back from the replies. The posts are blanked
// before settquellmain loads them, so that nothing of another level stays behind.
void feedShown(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    address(g, site, kTquellHost, "/");
    b.tquellpick = 0;
    for (int k = 1; k <= kPosts; ++k) {
        b.tpic[k] = 1;
        b.tname[k].clear(), b.tmsg[k].clear(), b.likes[k].clear(), b.rt[k].clear(), b.comments[k].clear();
    }
    b.framex = kFeed;
    Game* gp = &g;
    rt::Clip* sp = &site;
    for (int k = 1; k <= kPosts; ++k) {
        onPress(g, site.child(numbered("tquellbt", k)), numbered("tquellbt", k) + "x", [gp, sp, k](rt::Event&) {
            gp->browser.tquellpick = k;
            flash(*sp);
            playsfx(*gp, state::Sfx::ui_02);
            sp->gotoAndStop("ww1");
        });
    }
    settquellmain(g, site);
}

void repliesShown(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    address(g, site, kTquellHost, "/replies/" + std::to_string(b.tquellpick));
    // Tells backbtx to go back to the feed and not to the browser's home.
    b.ontquell = 2;
    b.framex = kReplies;
    settquellreplies(g, site);
}

// ---- Board -------------------------------------------------------------------------------------------------

void placeAtRandom(Game& g, rt::DisplayObject& popup) {
    popup.setX(g.rt.randomInt(-190, 209));
    popup.setY(g.rt.randomInt(-18, 91));
    popup.setVisible(true);
}

// Moves the popups that are on the board. A wall sets the direction instead of flipping it, so a
// popup that overlaps a wall for several frames keeps heading away and does not jitter.
void spamevent(Game& g) {
    rt::Clip* site = siteClip(g);
    // The handler is by name and may outlast the page, so it checks that the board is what the
    // site shows.
    if (!site || g.browser.framex != kBoard)
        return;
    auto& b = g.browser;
    rt::DisplayObject &left = site->child("leftwall"), &right = site->child("rightwall");
    rt::DisplayObject &up = site->child("upwall"), &down = site->child("downwall");
    for (int k = 1; k <= kPopups; ++k) {
        if (b.spam[k] != 3)
            continue;
        rt::Clip& popup = site->clip(numbered("spam", k));
        rt::DisplayObject& box = popup.child("hitbox");
        if (box.hitTestObject(right))
            b.spamdirx[k] = 1;
        else if (box.hitTestObject(left))
            b.spamdirx[k] = 2;
        if (box.hitTestObject(up))
            b.spamdiry[k] = 2;
        else if (box.hitTestObject(down))
            b.spamdiry[k] = 1;
        int v = b.spamspeed[k];
        popup.setX(popup.x() + (b.spamdirx[k] == 2 ? v : -v));
        popup.setY(popup.y() + (b.spamdiry[k] == 2 ? v : -v));
    }
}

void startMover(Game& g) {
    Game* gp = &g;
    g.rt.addFrameHandler(kMover, [gp] { spamevent(*gp); });
}

// A popup's state is 1 when closed, 2 when due and 3 when on the board. Due ones are placed here,
// and the mover starts if any is up. With all five up, disablex goes to frame 3 and blockerx takes
// no tags.
void addspam(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    int shown = 0;
    for (int k = 1; k <= kPopups; ++k) {
        if (b.spam[k] == 2) {
            b.spam[k] = 3;
            placeAtRandom(g, site.child(numbered("spam", k)));
        }
        shown += b.spam[k] == 3 ? 1 : 0;
    }
    if (shown > 0)
        startMover(g);
    if (shown == kPopups)
        site.clip("disablex").gotoAndStop(3);
}

// boardShown has hidden every popup, and addspam places only those in state 2, so the ones already
// in state 3 get a new place here first.
void addspamfirst(Game& g, rt::Clip& site) {
    for (int k = 1; k <= kPopups; ++k)
        if (g.browser.spam[k] == 3)
            placeAtRandom(g, site.child(numbered("spam", k)));
    addspam(g, site);
}

// Recounts popups due or up. Four or fewer lift the block on the tags, and none at all stops the
// mover.
void checkon(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    b.totalon = 0;
    for (int k = 1; k <= kPopups; ++k)
        b.totalon += b.spam[k] == 2 || b.spam[k] == 3 ? 1 : 0;
    if (b.totalon <= 4)
        site.clip("disablex").gotoAndStop(2);
    if (b.totalon == 0)
        removespam(g);
}

// Draws the board; true when it has moved on to the solved page.
bool sethashtags(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    for (int k = 1; k <= kTags; ++k) {
        rt::Clip& tag = site.clip(numbered("ht", k));
        tag.gotoAndStop(b.hashtagx[k]);
        tag.text("namex").setText(entry(g.tables.hashtagarray, k));
    }
    // Also true on a later visit to a board already solved, which is how websiteon 7, reopened
    // through the board's frame, ends on the solved page. A total of 0 counts as solved at once.
    if (b.hashpicked < b.totalhash)
        return false;
    removespam(g);
    b.framex = kSolved;
    b.websiteon = 7;
    flash(site);
    playsfx(g, state::Sfx::sadui);
    site.gotoAndStop("ww2");
    return true;
}

// A tag in state 1 counts once and turns to 2, so picking it again adds nothing. Each count may
// bring a popup back.
void pickhashtag(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    if (b.totalon > 4)
        return;
    int k = b.hashpick;
    if (b.hashtagx[k] == 1) {
        ++b.hashpicked;
        // The last tag brings no popup: the mover stops, and sethashtags below moves on to the
        // solved page.
        if (b.hashpicked >= b.totalhash) {
            removespam(g);
        } else {
            b.hashtagx[k] = 2;
            int level = g.computer.secretx;
            // The higher the level, the likelier a popup: one chance in five at level 1, one in
            // two at level 4, certain at level 5. A level outside that range also gives 1.
            int roll = level >= 1 && level <= 5 ? g.rt.randomInt(1, 6 - level) : 1;
            checkon(g, site);
            if (roll == 1 && b.totalon <= 4) {
                // Only the lowest-numbered closed popup returns, so one pick adds one at most.
                for (int n = 1; n <= kPopups; ++n) {
                    if (b.spam[n] == 1) {
                        b.spam[n] = 2;
                        break;
                    }
                }
                addspam(g, site);
            }
        }
    }
    sethashtags(g, site);
}

// The blocker takes the board's presses and sorts them out here. Popups are tested before tags, so
// a popup shields the tags beneath it, and one press does one thing only.
void blockerx(Game& g, rt::Clip& site, rt::Point at) {
    auto& b = g.browser;
    if (b.framex != kBoard)
        return;
    bool used = false;
    for (int k = 1; k <= kPopups && !used; ++k) {
        // A closed popup is out of play wherever it stands.
        if (b.spam[k] == 1)
            continue;
        rt::Clip& popup = site.clip(numbered("spam", k));
        if (popup.child("bt").hitTestPoint(at.x, at.y, true)) {
            b.stopclick = 2;
            b.spam[k] = 1;
            popup.setVisible(false);
            popup.setX(kParkX);
            popup.setY(kParkY);
            playsfx(g, state::Sfx::ui_06);
            checkon(g, site);
            used = true;
        } else if (popup.child("bt2").hitTestPoint(at.x, at.y, true)) {
            // This part of a popup only uses up the press: the popup stays, and no tag under it is
            // picked.
            b.stopclick = 2;
            used = true;
        }
    }
    // With all five popups up none is in state 1, so tags are out of reach until one is closed.
    bool anyClosed = false;
    for (int k = 1; k <= kPopups; ++k)
        anyClosed = anyClosed || b.spam[k] == 1;
    if (!used && anyClosed) {
        for (int k = 1; k <= kTags; ++k) {
            if (site.clip(numbered("ht", k)).child("bt").hitTestPoint(at.x, at.y, true)) {
                b.hashpick = k;
                pickhashtag(g, site);
                // Stops at the first tag hit. The pick may also have moved the site to the solved
                // page, where the search must not go on.
                break;
            }
        }
    }
    b.stopclick = 1;
}

// Popup states and found tags carry over from the last visit, while speeds, directions and places
// are set afresh.
void boardShown(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    address(g, site, kBoardHost, "/");
    b.framex = kBoard;
    for (int k = 1; k <= kPopups; ++k) {
        b.spamspeed[k] = kSpeed[static_cast<std::size_t>(k)];
        b.spamdirx[k] = kDirX[static_cast<std::size_t>(k)];
        b.spamdiry[k] = kDirY[static_cast<std::size_t>(k)];
    }
    b.totalon = 0;
    for (int k = 1; k <= kPopups; ++k)
        site.child(numbered("spam", k)).setVisible(false);
    for (const char* wall : {"leftwall", "rightwall", "upwall", "downwall"})
        site.child(wall).setVisible(false);
    // Popups still due count as up from here, so addspamfirst places them together with the rest.
    for (int k = 1; k <= kPopups; ++k)
        if (b.spam[k] == 2)
            b.spam[k] = 3;
    addspamfirst(g, site);
    // The site has already left for the solved page, so the board's press listener is not
    // attached.
    if (sethashtags(g, site))
        return;
    b.stopclick = 1;
    Game* gp = &g;
    rt::Clip* sp = &site;
    onPress(g, site.child("blocker"), "blockerx", [gp, sp](rt::Event& e) { blockerx(*gp, *sp, e.stage); });
}

void solvedShown(Game& g, rt::Clip& site) {
    address(g, site, kBoardHost, "/congratulations/");
    std::string code = "#";
    code += std::to_string(g.computer.snum[3]);
    site.text("chshow").setText(code);
    g.browser.framex = kSolved;
}

// ---- Cafe --------------------------------------------------------------------------------------------------

void setmenu(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    flash(site);
    rt::Clip& pages = site.clip("menushowpage");
    int level = g.computer.secretx;
    if (level >= 1 && level <= 5)
        pages.gotoAndStop(level);
    pages.clip("selx").gotoAndStop(b.menupage);
    // Page 3 starts after 24 and shows entries 25 to 36.
    int first = kItems * (b.menupage - 1);
    for (int i = 1; i <= kItems; ++i) {
        rt::Clip& item = site.clip(numbered("item", i));
        std::string name = entry(g.tables.menuarray, first + i);
        name += " Nachos";
        item.text("namex").setText(name);
        item.text("pricex").setText(entry(g.tables.pricearray, first + i));
    }
    // The place comes from numplace[3] but the digit from snum[4], because the third digit is
    // shown on the solved board and looks up no place. A clue at 30 is item 6 of page 3, and a
    // digit 7 makes its price ¥7.99.
    int clue = g.computer.numplace[3];
    if (clue > first && clue <= first + kItems) {
        std::string price = "¥";
        price += std::to_string(g.computer.snum[4]);
        price += ".99";
        site.clip(numbered("item", clue - first)).text("pricex").setText(price);
    }
}

void cafeShown(Game& g, rt::Clip& site) {
    address(g, site, kCafeHost, "");
    g.browser.framex = kCafe;
    Game* gp = &g;
    rt::Clip* sp = &site;
    onPress(g, site.child("menubt"), "menubtx", [gp, sp](rt::Event&) {
        flash(*sp);
        // Both are set before the move, since menuShown draws the page that menupage names.
        gp->browser.websiteon = 9;
        gp->browser.menupage = 1;
        sp->gotoAndStop("ww3");
        playsfx(*gp, state::Sfx::ui_02);
    });
    // checkweb sends 8 and 9 alike to this frame, and 9 goes on to the menu at the page last open.
    if (g.browser.websiteon == 9)
        site.gotoAndStop("ww3");
}

void menuShown(Game& g, rt::Clip& site) {
    address(g, site, kCafeHost, "/menu/");
    // Tells backbtx that one step back is the cafe's front page.
    g.browser.onmenu = 2;
    g.browser.framex = kMenu;
    Game* gp = &g;
    rt::Clip* sp = &site;
    rt::Clip& pages = site.clip("menushowpage");
    for (int k = 1; k <= 7; ++k) {
        onPress(g, pages.child(numbered("bt", k)), numbered("menubt", k) + "x", [gp, sp, k](rt::Event&) {
            gp->browser.menupage = k;
            playsfx(*gp, state::Sfx::ui_02);
            setmenu(*gp, *sp);
        });
    }
    setmenu(g, site);
}

// ---- Browser home and navigation ---------------------------------------------------------------------------

void goweb(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    flash(site);
    // From the button pressed to the websiteon value and the frame label. An unknown pick leaves
    // the site where it is.
    static const std::map<int, std::pair<int, const char*>> sites{{1, {2, "w1"}}, {2, {6, "w2"}}, {3, {8, "w3"}}};
    auto it = sites.find(b.webpick);
    if (it != sites.end()) {
        // Set before the move because cafeShown reads it: a 9 left there would carry the player
        // straight on to the menu.
        b.websiteon = it->second.first;
        site.gotoAndStop(it->second.second);
    }
    site.clip("webbar").gotoAndStop(1);
    playsfx(g, state::Sfx::ui_02);
}

// Goes back one step: replies to feed, menu to cafe, anything else to the browser's home. At home
// webpick is 0 and the press does nothing.
void backbtx(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    if (b.webpick < 1)
        return;
    if (b.framex == kBoard)
        removespam(g);
    if (b.ontquell == 2) {
        b.websiteon = 2;
        site.gotoAndStop("w1");
        b.ontquell = 1;
    } else if (b.onmenu == 2) {
        // Must come before the move, or cafeShown would find 9 and reopen the menu.
        b.websiteon = 8;
        site.gotoAndStop("w3");
        b.onmenu = 1;
    } else {
        // Reaching the home frame runs checkweb, which would reopen the site just left if this
        // were not 1 by then.
        b.websiteon = 1;
        site.gotoAndStop("browser");
    }
    flash(site);
    playsfx(g, state::Sfx::ui_06);
}

// Brings back the site that was open when the browser was last left. The replies have no number of
// their own, so a player who left from them returns to the feed.
void checkweb(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    switch (b.websiteon) {
        case 2:
            b.ontquell = 1;
            b.webpick = 1;
            site.gotoAndStop("w1");
            break;
        case 6:
        case 7:
            b.webpick = 2;
            site.gotoAndStop("w2");
            break;
        case 8:
        case 9:
            b.webpick = 3;
            site.gotoAndStop("w3");
            break;
        default:
            b.websiteon = 1;
    }
}

void homeShown(Game& g, rt::Clip& site) {
    auto& b = g.browser;
    site.stop();
    site.clip("webbar").text("urlx").setText(host(g, kNetHost));
    for (int k = 1; k <= 3; ++k)
        site.clip(numbered("net", k)).gotoAndStop(k);
    // Cleared before checkweb, which sets webpick again for a site it reopens.
    b.ontquell = 1, b.onmenu = 1, b.webpick = 0, b.framex = kHome;
    site.clip("webbar").gotoAndStop(2);
    Game* gp = &g;
    rt::Clip* sp = &site;
    onPress(g, site.child("backbt"), "backbtx", [gp, sp](rt::Event&) { backbtx(*gp, *sp); });
    for (int k = 1; k <= 3; ++k) {
        onPress(g, site.child(numbered("webbt", k)), numbered("webbt", k) + "x", [gp, sp, k](rt::Event&) {
            gp->browser.webpick = k;
            goweb(*gp, *sp);
        });
    }
    // Last, because it may leave this frame at once. The back and site buttons have their
    // listeners by then.
    checkweb(g, site);
}

}  // namespace

// Stops the movement only. The popups keep their states, so the board can take them up again on
// the next visit.
void removespam(Game& g) {
    g.rt.removeFrameHandler(kMover);
}

void registerBrowser(Game& g) {
    Game* gp = &g;
    // Each page does its own set-up first, and showLanguage follows on the same clip.
    auto page = [gp](const char* label, void (*shown)(Game&, rt::Clip&)) {
        gp->rt.bindScript(kSite, label, [gp, shown](rt::Clip& site) {
            shown(*gp, site);
            showLanguage(*gp, site);
        });
    };
    page("browser", homeShown);
    page("w1", feedShown);
    page("ww1", repliesShown);
    page("w2", boardShown);
    page("ww2", solvedShown);
    page("w3", cafeShown);
    page("ww3", menuShown);
}

}  // namespace qm::game
