/*
 * Tests FileStore against real files in a temporary folder. Most tests write a record through one
 * store or directly with spill, then open a new store on the same folder, so that what is checked
 * comes from disk and not from memory. Between them they cover exact numbers, refused names and
 * keys, damaged lines, a failed flush and a leftover temporary file. A store must be opened under
 * a plain name before its flush can succeed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/store.h"
#include "platform/temp_folder.h"

namespace qm::platform {
namespace {

namespace fs = std::filesystem;

// Reads in binary, so line endings compare byte for byte. A file that cannot be opened gives an
// empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
// are written before a store opens the file.
void spill(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST(Store, NumbersReadBackExactlyAndUnwritableOnesAreRefused) {
    test::TempFolder dir;
    // These stress the text form: 1.0 / 3 needs 17 significant digits to read back exactly, and
    // 5e-324 is the smallest positive double.
    const std::vector<std::pair<std::string, double>> values = {
        {"hp", 3},        {"tenth", 0.1},     {"huge", 1e300},     {"negative", -2.5}, {"big", 9007199254740993.0},
        {"tiny", 5e-324}, {"third", 1.0 / 3}, {"unlockstages", 0},
    };
    {
        FileStore s(dir.path());
        ASSERT_TRUE(s.open("quellmoor0"));
        for (auto& [k, v] : values)
            s.set(k, v);
        s.set("nan", std::nan(""));
        s.set("inf", std::numeric_limits<double>::infinity());
        s.set("bad=key", 1);
        s.set("with space", 1);
        s.set("gone", 7);
        s.erase("gone");
        // The refused values and keys set above must not make the flush fail; they are simply
        // absent when read back.
        ASSERT_TRUE(s.flush()) << s.lastError();
    }
    FileStore again(dir.path());
    ASSERT_TRUE(again.open("quellmoor0"));
    EXPECT_FALSE(again.damaged());
    for (auto& [k, v] : values) {
        ASSERT_TRUE(again.get(k).has_value()) << k;
        EXPECT_EQ(*again.get(k), v) << k;
    }
    for (const char* k : {"nan", "inf", "bad=key", "with space", "gone"})
        EXPECT_FALSE(again.get(k)) << k;
}

TEST(Store, RefusesNamesThatAreNotPlainFileNames) {
    test::TempFolder dir;
    FileStore s(dir.path());
    for (const char* name : {"", ".quellmoor0", "..", "a/b", "../quellmoor0", "a\\b"}) {
        EXPECT_FALSE(s.open(name)) << name;
        // A refused open leaves no record to write, so flush must fail too.
        EXPECT_FALSE(s.flush()) << name;
    }
    EXPECT_TRUE(s.open("quellmoor0"));
}

TEST(Store, ALineThatDoesNotParseIsAMissingKeyAndTheDamagedFileIsKeptAside) {
    test::TempFolder dir;
    // Three lines survive: hp, musicvolume, and lag despite its spaces and carriage return. The
    // others lack an equals sign, a number or a usable key, or overflow a double, as 1e400 does.
    const std::string damaged = "hp=3\ngarbage\nlang=x\nlag = 2\r\n\xff\xfe=1\nsn7=1e400\n=4\nmusicvolume=4\n";
    spill(dir / "quellmoor0", damaged);
    FileStore s(dir.path());
    ASSERT_TRUE(s.open("quellmoor0"));
    EXPECT_TRUE(s.damaged());
    EXPECT_EQ(s.get("hp"), 3);
    EXPECT_EQ(s.get("lag"), 2);
    EXPECT_EQ(s.get("musicvolume"), 4);
    EXPECT_FALSE(s.get("lang"));
    EXPECT_FALSE(s.get("sn7"));
    EXPECT_FALSE(s.get("garbage"));
    EXPECT_EQ(slurp(dir / "quellmoor0"), damaged) << "reading never rewrites";

    s.set("hp", 2);
    ASSERT_TRUE(s.flush()) << s.lastError();
    EXPECT_EQ(slurp(dir / "quellmoor0.damaged"), damaged);
    EXPECT_EQ(slurp(dir / "quellmoor0"), "hp=2\nlag=2\nmusicvolume=4\n");

    // A second damage later does not overwrite the first copy.
    spill(dir / "quellmoor0", "broken\n");
    FileStore later(dir.path());
    ASSERT_TRUE(later.open("quellmoor0"));
    // Nothing was set, yet this flush must still move the damaged file aside and leave a record
    // that reads as undamaged.
    ASSERT_TRUE(later.flush());
    EXPECT_EQ(slurp(dir / "quellmoor0.damaged"), damaged);
    EXPECT_EQ(slurp(dir / "quellmoor0.damaged2"), "broken\n");
    FileStore clean(dir.path());
    ASSERT_TRUE(clean.open("quellmoor0"));
    EXPECT_FALSE(clean.damaged());
}

TEST(Store, AFailedFlushSaysSoAndLeavesTheOldRecordWhole) {
    test::TempFolder dir;
    FileStore s(dir.path());
    ASSERT_TRUE(s.open("quellmoor0"));
    s.set("hp", 3);
    ASSERT_TRUE(s.flush());
    const std::string before = slurp(dir / "quellmoor0");

    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not stop root, so also put a folder where the temporary file would go.
    if (geteuid() == 0)
        fs::create_directory(dir / "quellmoor0.tmp");
    s.set("hp", 1);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.lastError().empty());
    // Write permission has to come back before the blocking folder can be removed; remove does
    // nothing if it was never made.
    fs::permissions(dir.path(), fs::perms::owner_all);
    fs::remove(dir / "quellmoor0.tmp");

    EXPECT_EQ(slurp(dir / "quellmoor0"), before);
    FileStore again(dir.path());
    ASSERT_TRUE(again.open("quellmoor0"));
    EXPECT_EQ(again.get("hp"), 3);
}

TEST(Store, AKillBetweenWriteAndRenameLeavesTheOldRecord) {
    test::TempFolder dir;
    {
        FileStore s(dir.path());
        ASSERT_TRUE(s.open("quellmoor0"));
        s.set("hp", 3);
        ASSERT_TRUE(s.flush());
    }
    // What a kill after the write leaves: a half-written temporary file beside the record.
    spill(dir / "quellmoor0.tmp", "hp=1\nsn");
    // Had the leftover been read, hp would be 1 and its cut-off last line would count as damage.
    FileStore s(dir.path());
    ASSERT_TRUE(s.open("quellmoor0"));
    EXPECT_FALSE(s.damaged());
    EXPECT_EQ(s.get("hp"), 3);
    s.set("hp", 2);
    ASSERT_TRUE(s.flush());
    EXPECT_FALSE(fs::exists(dir / "quellmoor0.tmp"));
    FileStore again(dir.path());
    ASSERT_TRUE(again.open("quellmoor0"));
    EXPECT_EQ(again.get("hp"), 2);
}

}  // namespace
}  // namespace qm::platform
