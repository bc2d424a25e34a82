// The real save file under damage: the game starts on every record, keeps the last good one, and a save
// interrupted before its rename loses nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "shell/shell.h"
#include "support/drive_script.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// Starts the game through a driver on a folder holding a hand-written record, then reads back by
// script what it loaded. SaveDir owns the folder, open points a driver at it, and the scripts wait
// for mapx 3 before they print. A driver is declared after its SaveDir, so it is destroyed first
// and the folder outlives it.
struct SaveDir {
    // The process id keeps parallel runs apart. The test name exists only while a test runs, so a
    // SaveDir must be made inside one.
    fs::path path = fs::temp_directory_path() / ("qm-record-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    SaveDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~SaveDir() { fs::remove_all(path); }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a driver opens it.
    void write(const std::string& bytes) { std::ofstream(path / "quellmoor0", std::ios::binary) << bytes; }
};

std::unique_ptr<drive::Driver> open(const fs::path& dir) {
    drive::DriverOptions o;
    o.saveDir = dir.string();
    return openDriver(o);
}

// A record without firsttime=2 would not do here: the game restores its values only once stage
// zero is cleared.
std::string goodRecord(int unlock) {
    return "firsttime=2\nunlockstages=" + std::to_string(unlock) + "\nlang=2\n";
}

TEST(SaveFile, EveryDamagedRecordStillStartsTheGame) {
    std::string huge(200000, '9');
    struct Case {
        const char* what;
        std::string bytes;
        const char* unlock;
    } cases[] = {
        {"empty", "", "0"},
        {"cut off", "firsttime=2\nunlockstages=1", "1"},
        {"binary",
         std::string("\x00\xff\x13"
                     "firsttime\x00=2\n",
                     15),
         "0"},
        {"huge", "firsttime=2\nunlockstages=" + huge + "\n", "0"},
        {"negative", "firsttime=2\nunlockstages=-3\nlang=-1\n", "0"},
    };
    for (auto& c : cases) {
        SaveDir dir;
        dir.write(c.bytes);
        auto d = open(dir.path);
        ASSERT_TRUE(d) << c.what;
        EXPECT_EQ(runScript(*d, "until mapx 3 200\nprint unlockstages\n"),
                  std::string("unlockstages=") + c.unlock + "\n")
            << c.what;
    }
}

TEST(SaveFile, ASaveInterruptedBeforeItsRenameKeepsTheLastGoodRecord) {
    SaveDir dir;
    dir.write(goodRecord(4));
    // What a kill between writing the temporary file and renaming it leaves behind.
    std::ofstream(dir.path / "quellmoor0.tmp") << "firsttime=2\nunlockst";
    auto d = open(dir.path);
    ASSERT_TRUE(d);
    // The 4 can come only from the whole record, since the leftover temporary file breaks off
    // inside the key name.
    EXPECT_EQ(runScript(*d, "until mapx 3 200\nprint unlockstages lang\n"), "unlockstages=4\nlang=2\n");
    runScript(*d, "set unlockstages 6\n");
    game::savex(*d->session().game);
    // Ends the first game before the second opens the folder, so the 6 must have come through the
    // disk.
    d.reset();
    auto again = open(dir.path);
    EXPECT_EQ(runScript(*again, "until mapx 3 200\nprint unlockstages\n"), "unlockstages=6\n");
}

}  // namespace
}  // namespace qm::test
