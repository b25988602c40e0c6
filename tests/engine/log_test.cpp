// The log file: bounded on disk, quiet about per-frame detail, and harmless when the disk is full.
#include "engine/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/storage/file_size_limit.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

// Returns the lines without their newlines. A file that can't be opened gives an empty list, so an
// empty result doesn't prove that the file exists.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The log's settings are shared by the whole process, so the destructor puts them back; otherwise
// one test's file and levels would carry over into the next.
struct LogFileTest : ::testing::Test {
    TempFolder folder;
    std::string path = folder / "woodshop.log";
    ~LogFileTest() override {
        // The destructor's body runs before the members are destroyed, so the log lets go of its
        // file while the folder still exists.
        Log::SetFile("");
        Log::SetFileLevel(LogLevel::Info);
        Log::SetConsoleLevel(LogLevel::Info);
    }
};

TEST_F(LogFileTest, RotatesAtTheBoundKeepingTheLastLinesAndOneOldFile) {
    constexpr uintmax_t kBound = 200;
    Log::SetConsoleLevel(LogLevel::Error);  // 60 lines of nothing on stderr
    Log::SetFile(path, kBound);
    // Counting from 100 keeps the lines equally long: 16 bytes with the newline, so at most 12 fit
    // in 200.
    for (int i = 0; i < 60; ++i) Log::Info("line " + std::to_string(100 + i));

    std::vector<std::string> now = ReadLines(path), old = ReadLines(path + ".1");
    ASSERT_FALSE(now.empty());
    ASSERT_FALSE(old.empty());
    EXPECT_EQ(now.back(), "[info] line 159") << "the line being said is never lost";
    // The old file must end just before the current one begins. With 12 lines in the current file,
    // 148 to 159, the old one ends at 159 - 12 = 147.
    EXPECT_EQ(old.back(), "[info] line " + std::to_string(159 - now.size())) << "no gap between the files";
    EXPECT_LE(std::filesystem::file_size(path), kBound);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), kBound);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2) << "two files, no more";

    // A line longer than the bound still gets written, in a file of its own.
    std::string longLine(300, 'x');
    Log::Warning(longLine);
    EXPECT_EQ(ReadLines(path), std::vector<std::string>{"[warning] " + longLine});
    // The long line moved the current file to .1 whole, in place of the older one there.
    EXPECT_EQ(ReadLines(path + ".1"), now);
}

TEST_F(LogFileTest, AFileAlreadyPastTheBoundRotatesOnTheFirstLine) {
    // The temporary stream closes at the end of this statement, so the 501 bytes are written
    // before the log opens the file.
    std::ofstream(path) << std::string(500, 'o') << '\n';
    Log::SetFile(path, 200);
    Log::Info("fresh start");
    EXPECT_EQ(ReadLines(path), std::vector<std::string>{"[info] fresh start"});
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), 501u);
}

TEST_F(LogFileTest, DebugLinesAreCountedButWrittenOnlyWhenAskedFor) {
    Log::SetFile(path);
    // Counters run on from earlier tests, so the check is on the difference.
    int before = Log::Count(LogLevel::Debug);
    Log::Debug("Haptics: vibrate 15 ms");
    Log::Info("kept");
    EXPECT_EQ(Log::Count(LogLevel::Debug), before + 1);
    // The debug line was counted although the file's level kept it out.
    EXPECT_EQ(ReadLines(path), std::vector<std::string>{"[info] kept"});
    Log::SetFileLevel(LogLevel::Debug);
    Log::Debug("Haptics: cancel");
    EXPECT_EQ(ReadLines(path).back(), "[debug] Haptics: cancel");
    // Last gives the message without its level tag.
    EXPECT_EQ(Log::Last(), "Haptics: cancel");
}

TEST_F(LogFileTest, AFullDiskStopsTheFileQuietlyAndNothingElse) {
    // On Linux, writes to this device fail as if the disk had no space left.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
    Log::SetConsoleLevel(LogLevel::Error);
    Log::SetFile("/dev/full");
    int infos = Log::Count(LogLevel::Info);
    // With the console at Error the two info lines don't show, so what is captured is the log's
    // own complaint about the file.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(Log::Info("level 7 cleared"));
    EXPECT_NO_THROW(Log::Info("level 8 started"));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Log::Count(LogLevel::Info), infos + 2) << "the lines still count";
    // Two failed lines but one newline: the failure is reported once, not per line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("/dev/full"), std::string::npos) << said;

    Log::SetFile(path);  // a later file works again
    Log::Info("back");
    EXPECT_EQ(ReadLines(path), std::vector<std::string>{"[info] back"});
}

// A full disk takes only the start of a line: that start is taken back, so the file ends on the
// last whole line and the next start's first line stands on its own.
TEST_F(LogFileTest, AShortWriteIsTakenBackToTheLastWholeLine) {
    Log::SetConsoleLevel(LogLevel::Error);
    Log::SetFile(path);
    Log::Info("level 7 cleared");
    const uintmax_t whole = std::filesystem::file_size(path);
    {
        FileSizeLimit full(whole + 10);
        Log::Info("level 8 started");
    }
    EXPECT_EQ(std::filesystem::file_size(path), whole);
    Log::SetFile(path);
    Log::Info("Woodshop starting");
    EXPECT_EQ(ReadLines(path),
              (std::vector<std::string>{"[info] level 7 cleared", "[info] Woodshop starting"}));
}

// What a crash mid-line (or an older build on a full disk) left behind is cut off when the file
// is opened, before anything is written after it.
TEST_F(LogFileTest, ALineLeftTornIsCutOffWhenTheFileIsOpened) {
    struct Case {
        const char* what;
        const char* before;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"whole lines", "[info] a\n", {"[info] a", "[info] next"}},
        {"a torn last line", "[info] a\n[info] level 8 sta", {"[info] a", "[info] next"}},
        {"no whole line at all", "[info] lev", {"[info] next"}},
        {"empty", "", {"[info] next"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path) << c.before;
        Log::SetFile(path);
        Log::Info("next");
        Log::SetFile("");
        EXPECT_EQ(ReadLines(path), c.after);
    }
}

}  // namespace
}  // namespace ws
