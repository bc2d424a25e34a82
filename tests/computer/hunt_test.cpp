// The code hunt played through the home computer's pages: the digits are read off what the recycle bin, the
// browser's three sites and the file explorer show, set on the lock's wheels, and each solve opens the admin
// files one level up.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>

#include "support/drive_script.h"

namespace qm::test {
namespace {

// Drives the home computer with script lines and reads its state back as text, so that a digit
// found on a page can be held against the game's own snum values. binDigit, fileDigits and
// browserDigits each open one application, walk its pages and close the window again, which leaves
// the desktop ready for the next open(). A reader that finds nothing gives -1 instead of stopping,
// and the first test compares every digit before it turns a wheel. The other tests go straight to
// the lock with a wrong code, and to a log whose memory is replayed.
class Desk {
  public:
    explicit Desk(std::uint64_t seed) {
        drive::DriverOptions o;
        o.seed = seed;
        d = openDriver(o);
        // The caution clip and the progress are set only once mapx reads 3, and the last wait
        // holds until the window rests on frame 1, so that closeWindow() has a window to close.
        run("until mapx 3 600\nset cautionx.frame 2\nset unlockstages 21\nuntil quellx.windowx.frame 1 120\n");
        closeWindow();
    }
    std::unique_ptr<drive::Driver> d;

    std::string run(const std::string& s) { return runScript(*d, s); }
    // A name the driver has no value for reads as empty text, so a comparison just fails; number()
    // would throw from std::stoi on it and suits only names sure to hold a number.
    std::string value(const std::string& name) { return d->value(name).value_or(""); }
    int number(const std::string& name) { return std::stoi(value(name)); }
    void press(const std::string& path) { run("press " + path + "\nframes 1\n"); }
    // Pressed by stage point and not by path, so the same call serves whichever application is
    // open.
    void closeWindow() { run("press 889 70\nframes 20\n"); }
    void open(int app) { run("press quellx.appbt" + std::to_string(app) + "\nframes 20\n"); }

    // The first digit: the cell with the division sign in one of the deleted pages.
    int binDigit() {
        open(3);
        int found = -1, marks = 0;
        for (int doc = 1; doc <= 9; ++doc) {
            std::string button = "quellx.windowx.xdoc" + std::to_string(doc);
            if (value(button + ".visible") != "1")
                continue;
            press(button + ".bt");
            std::string body = value("quellx.windowx.docx.wordx.text");
            EXPECT_NE(body.find("Quell Formula ="), std::string::npos);
            for (auto at = body.find("÷"); at != std::string::npos; at = body.find("÷", at + 1)) {
                ++marks;
                // The division sign takes two bytes in UTF-8, so the digit is looked for past the
                // sign's whole length: a sign at byte 40 has its digit at byte 42.
                found = body[at + std::string("÷").size()] - '0';
            }
        }
        // found keeps the last mark read, so it can be relied on only when the count over all the
        // pages is one.
        EXPECT_EQ(marks, 1) << "one clue cell over the level's pages";
        closeWindow();
        return found;
    }

    // The fifth and sixth digits: every file of every folder is tried; wrong ones break and heat the machine.
    std::pair<int, int> fileDigits() {
        open(5);
        int fifth = -1, sixth = -1, goodSeen = 0;
        for (int f = 1; f <= 7; ++f) {
            std::string folder = "quellx.windowx.folder" + std::to_string(f);
            if (value(folder + ".visible") != "1")
                continue;
            press(folder + ".bt");
            const std::string folderName = value(folder + ".namex.text");
            // The meter is read again before each file, because the wrong files pressed so far
            // have heated it; ten frames pass at a time until it reads 89 or less.
            for (int p = 1; p <= 21; ++p) {
                // A frozen explorer takes no file: wait for the meter to cool below half.
                while (std::stoi(value("quellx.windowx.cpux.text")) >= 90)
                    run("frames 10\n");
                press("quellx.windowx.file" + std::to_string(p) + ".bt");
                // Frame 6 is an opened file. After a wrong one the window shows another frame and
                // there is nothing to read or close.
                if (value("quellx.windowx.frame") != "6")
                    continue;
                ++goodSeen;
                // The folder's own name, and a digit in front of it on the second good file.
                std::string where = value("quellx.windowx.locx.text");
                // The folder's text loses its first character before the lengths are compared. If
                // it has 5 characters, 4 remain, and a location of 5 has one in front of the name:
                // that one is the fifth digit. A location of another length leaves fifth as it
                // was.
                std::string name = folderName.substr(1);
                if (where.size() == name.size() + 1)
                    fifth = where[0] - '0';
                std::string text = value("quellx.windowx.encryptcode.text");
                // Each star is looked at, since only one with a digit right behind it counts, and
                // the bounds test covers a star that ends the text. std::isdigit needs the cast,
                // because a byte of non-ASCII text may be negative as a plain char.
                for (std::size_t at = text.find('*'); at != std::string::npos; at = text.find('*', at + 1)) {
                    if (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])))
                        sixth = text[at + 1] - '0';
                }
                // Closed before the next file is pressed: a window still on frame 6 could make a
                // wrong file count as a good one.
                press("quellx.windowx.fileclosebt");
                run("frames 2\n");
            }
        }
        EXPECT_EQ(goodSeen, 4) << "four good files a level";
        closeWindow();
        return {fifth, sixth};
    }

    // The browser's three digits: the one reply name with a digit right behind its "@", the code the board shows
    // once every tag has been pressed (closing each popup first), and the one price in yen on the cafe's menu.
    std::string site(const std::string& child) { return "quellx.windowx.framex." + child; }
    // Starts from the browser's front page and ends there: the back press inside the loop leaves a
    // post's replies for the feed, the one after it leaves the feed.
    int replyDigit() {
        int found = -1, names = 0;
        press(site("webbt1"));
        for (int post = 1; post <= 6; ++post) {
            press(site("tquellbt" + std::to_string(post)));
            for (int i = 1; i <= 12; ++i) {
                const std::string slot = site("tquel" + std::to_string(i));
                const std::string name = value(slot + ".namex.text");
                // The length is tested before name[1] is read, and a hidden slot does not count
                // whatever text it holds.
                if (value(slot + ".visible") == "1" && name.size() > 1 &&
                    std::isdigit(static_cast<unsigned char>(name[1]))) {
                    ++names;
                    found = name[1] - '0';
                }
            }
            press(site("backbt"));
        }
        press(site("backbt"));
        EXPECT_EQ(names, 1) << "one name with a digit over the feed's replies";
        return found;
    }
    // Makes one press a round. An open popup is closed first and the round starts over, so the
    // popups are looked at afresh after every press; a tag is pressed only when none shows. The
    // loop ends when the site leaves frame 4, when no tag is left on frame 1, or after 400 rounds.
    int boardDigit() {
        press(site("webbt2"));
        for (int round = 0; round < 400 && value(site("frame")) == "4"; ++round) {
            bool closed = false;
            for (int k = 1; k <= 5 && !closed; ++k) {
                const std::string popup = site("spam" + std::to_string(k));
                if (value(popup + ".visible") == "1") {
                    press(popup + ".bt");
                    closed = true;
                }
            }
            if (closed)
                continue;
            int next = 0;
            // Finds the lowest tag still on frame 1: with tags 1 and 2 pressed, next becomes 3.
            // Tags count from 1, so 0 can mean that none is left.
            for (int t = 1; t <= 40 && !next; ++t)
                next = value(site("ht" + std::to_string(t)) + ".frame") == "1" ? t : 0;
            if (!next)
                break;
            press(site("ht" + std::to_string(next)) + ".bt");
        }
        // If the board has not reached frame 5 the code stays empty, which fails the length check
        // below and gives -1 instead of reading past the text.
        const std::string code = value(site("frame")) == "5" ? value(site("chshow.text")) : "";
        press(site("backbt"));
        EXPECT_EQ(code.size(), 2u) << "the board opens on its code";
        return code.size() == 2 ? code[1] - '0' : -1;
    }
    int cafeDigit() {
        int found = -1, prices = 0;
        press(site("webbt3"));
        press(site("menubt"));
        for (int page = 1; page <= 7; ++page) {
            const std::string bt = site("menushowpage.bt" + std::to_string(page));
            // A page button may be put away by being hidden or by being scaled to nothing, so both
            // are checked.
            if (value(bt + ".visible") != "1" || value(bt + ".scaleX") == "0")
                continue;
            press(bt);
            for (int i = 1; i <= 12; ++i) {
                const std::string price = value(site("item" + std::to_string(i)) + ".pricex.text");
                // rfind from position 0 asks whether the price starts with the yen sign. The sign
                // is two bytes long in UTF-8, so "¥480" gives the character at byte 2, the 4.
                if (price.rfind("¥", 0) == 0) {
                    ++prices;
                    found = price[std::string("¥").size()] - '0';
                }
            }
        }
        press(site("backbt"));
        press(site("backbt"));
        EXPECT_EQ(prices, 1) << "one price in yen over the menu's pages";
        return found;
    }
    std::array<int, 3> browserDigits() {
        open(4);
        // A braced list is evaluated from left to right, so the sites are visited in this order,
        // each from the front page the one before went back to.
        std::array<int, 3> digits{replyDigit(), boardDigit(), cafeDigit()};
        closeWindow();
        return digits;
    }

    // The code must hold digits a wheel can show: the loop has no limit, and a -1 left by a reader
    // would never match.
    void setWheels(const int code[6]) {
        for (int k = 1; k <= 6; ++k) {
            std::string wheel = "quellx.windowx.numberx" + std::to_string(k);
            while (value(wheel + ".numx.text") != std::to_string(code[k - 1]))
                press(wheel + ".bt");
        }
    }
};

TEST(CodeHunt, FiveLevelsAreSolvedFromWhatTheApplicationsShow) {
    for (std::uint64_t seed : {3u, 11u, 42u}) {
        SCOPED_TRACE(seed);
        Desk desk(seed);
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(level);
            ASSERT_EQ(desk.number("secretx"), level);
            int code[6];
            code[0] = desk.binDigit();
            auto [fifth, sixth] = desk.fileDigits();
            code[4] = fifth, code[5] = sixth;
            auto web = desk.browserDigits();
            // The readers fill the code out of order: the bin gives place 0, the sites 1 to 3, the
            // files 4 and 5.
            code[1] = web[0], code[2] = web[1], code[3] = web[2];
            for (int k = 1; k <= 6; ++k)
                ASSERT_EQ(code[k - 1], desk.number("snum" + std::to_string(k))) << "digit " << k;
            desk.open(6);
            desk.setWheels(code);
            desk.press("quellx.windowx.unlockx.bt");
            EXPECT_EQ(desk.value("quellx.windowx.lokx.frame"), "2");
            desk.run("frames 55\n");
            EXPECT_EQ(desk.number("secretx"), level + 1);
            EXPECT_EQ(desk.value("quellx.frame"), "7") << "the admin files open after the hold";
            EXPECT_EQ(desk.value("unlocks"), "3");
            // Back to the desktop, where the next level's binDigit() opens its application.
            desk.closeWindow();
        }
    }
}

TEST(CodeHunt, ThreeMissesLockTheScreenAndDrawANewCode) {
    Desk desk(5);
    desk.open(6);
    std::string before;
    for (int k = 1; k <= 6; ++k)
        before += desk.value("snum" + std::to_string(k));
    // A wrong code: wheel 1 one past its digit.
    int wrong[6] = {(before[0] - '0' + 1) % 10, 0, 0, 0, 0, 0};
    // One wrong wheel is enough, so the other five may stay at 0 whatever their digits are. The
    // first digit plus one wraps at ten: a 9 is set as 0.
    desk.setWheels(wrong);
    desk.press("quellx.windowx.unlockx.bt");
    desk.press("quellx.windowx.unlockx.bt");
    // The counter shows the tries left: two misses bring 3/3 down to 1/3, and the next one locks
    // the screen.
    EXPECT_EQ(desk.value("quellx.windowx.unlockx.numx.text"), "1/3");
    // Closing and reopening keeps the tries and the wheels.
    desk.closeWindow();
    desk.open(6);
    EXPECT_EQ(desk.value("quellx.windowx.unlockx.numx.text"), "1/3");
    EXPECT_EQ(desk.value("quellx.windowx.numberx1.numx.text"), std::to_string(wrong[0]));
    desk.press("quellx.windowx.unlockx.bt");
    EXPECT_EQ(desk.value("quellx.windowx.lokx.frame"), "3");
    EXPECT_EQ(desk.value("quellx.windowx.numberx1.visible"), "0");
    desk.press("quellx.windowx.unlockx.bt");  // a hold takes no press
    desk.run("frames 40\n");
    EXPECT_EQ(desk.value("quellx.frame"), "1") << "back on the desktop";
    EXPECT_EQ(desk.value("secretx"), "1");
    // After the lock the tries are full again and the wheel is back at 0, unlike the plain closing
    // and reopening above, which kept both.
    desk.open(6);
    EXPECT_EQ(desk.value("quellx.windowx.unlockx.numx.text"), "3/3");
    EXPECT_EQ(desk.value("quellx.windowx.numberx1.numx.text"), "0");
}

TEST(CodeHunt, ALogsReplayReturnsToItsLog) {
    Desk desk(7);
    // Level 4 is the edge the list is checked at: log 4 shows and log 5 does not.
    desk.run("set secretx 4\n");
    desk.open(7);
    EXPECT_EQ(desk.value("quellx.windowx.logx4.visible"), "1");
    EXPECT_EQ(desk.value("quellx.windowx.logx5.visible"), "0");
    EXPECT_EQ(desk.value("quellx.windowx.logleft.frame"), "4");
    EXPECT_EQ(desk.value("quellx.windowx.logright.frame"), "4");
    desk.press("quellx.windowx.logx4");
    EXPECT_EQ(desk.value("quellx.windowx.titlexx.text"), "://QUELL_LOG_04");
    EXPECT_EQ(desk.value("quellx.windowx.scode.codex.text"), "VIZO") << "wallpaper word 24 on its scrap";
    desk.press("quellx.windowx.loadmemorybt");
    desk.run("until mapx 6 300\n");
    // The memory plays through, a tap a line.
    for (int i = 0; i < 400 && desk.value("mapx") != "3"; ++i)
        desk.run("press 480 300\nframes 15\n");
    desk.run("frames 30\n");
    EXPECT_EQ(desk.value("quellx.frame"), "7");
    EXPECT_EQ(desk.value("quellx.windowx.frame"), "9");
    EXPECT_EQ(desk.value("quellx.windowx.titlexx.text"), "://QUELL_LOG_04");
    // The caution clip is set to frame 2 again, as the constructor does when the title first comes
    // up, before the window is pressed.
    desk.run("set cautionx.frame 2\nframes 60\n");
    desk.press("quellx.windowx.logbackbt2");
    EXPECT_EQ(desk.value("quellx.windowx.frame"), "1");
    EXPECT_EQ(desk.value("quellx.windowx.logx4.visible"), "1") << "the back button brings the same list";
}

}  // namespace
}  // namespace qm::test
