/*
 * Exercises a folder-bound file store on real temporary directories: relative names either resolve
 * inside the folder or are refused, and the folder's own path comes from a flag or from the user's
 * data directory. PathOf is the gate, and writing, reading and existence checks must agree with it
 * on each refused name.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

TEST(DataFolderTest, RefusesNamesThatLeaveTheFolder) {
    TempFolder tmp;
    DataFolder data(tmp / "data");
    for (const char* bad :
         {"../x", "..", "a/../../x", "saves/..", "/etc/passwd", "", "a//b", "..\\x", "a/"}) {
        // Counted afresh for each name and compared straight after PathOf, before the three calls
        // below can log anything of their own.
        int errors = Log::Count(LogLevel::Error);
        EXPECT_FALSE(data.PathOf(bad)) << bad;
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1) << bad;
        EXPECT_FALSE(data.WriteAtomic(bad, "x")) << bad;
        EXPECT_FALSE(data.ReadText(bad)) << bad;
        EXPECT_FALSE(data.Exists(bad)) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(tmp / "x")) << "nothing was written beside the folder";
    for (const char* good : {"prefs.json", "saves/slot1.json", "./log.txt", "..hidden", "a..b"})
        EXPECT_TRUE(data.PathOf(good)) << good;
}

TEST(DataFolderTest, CreatesItselfAndReadsAndWritesInside) {
    TempFolder tmp;
    // The trailing slash must be gone from path(), and the missing parents deep and er are created
    // along with the last folder.
    DataFolder data(tmp / "deep/er/data/");
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(data.path(), tmp / "deep/er/data");
    EXPECT_TRUE(std::filesystem::is_directory(data.path()));
    EXPECT_FALSE(data.Exists("saves/slot1.json"));
    EXPECT_FALSE(data.ReadText("saves/slot1.json"));
    ASSERT_TRUE(data.WriteAtomic("saves/slot1.json", "{\"coins\": 3}"));
    EXPECT_TRUE(data.Exists("saves/slot1.json"));
    EXPECT_EQ(data.ReadText("saves/slot1.json"), "{\"coins\": 3}");
    EXPECT_EQ(data.ReadBytes("saves/slot1.json")->size(), 12u);
    for (const auto& e : std::filesystem::directory_iterator(data.path() + "/saves"))
        EXPECT_EQ(e.path().filename(), "slot1.json") << "the atomic write leaves nothing behind";
    EXPECT_TRUE(data.Remove("saves/slot1.json"));
    EXPECT_FALSE(data.Exists("saves/slot1.json"));
}

TEST(DataFolderTest, FlagWinsOverTheUserFolder) {
    EXPECT_EQ(DataFolder::ResolvePath("/tmp/elsewhere"), "/tmp/elsewhere");
    TempFolder tmp;
    ::setenv("XDG_DATA_HOME", tmp.path.c_str(), 1);  // keep SDL's folder inside the test's
    std::string user = DataFolder::ResolvePath("");
    ::unsetenv("XDG_DATA_HOME");
    // Searching from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(user.rfind(tmp.path, 0), 0u) << user;
    EXPECT_NE(user.find("Woodshop"), std::string::npos) << user;
}

}  // namespace
}  // namespace ws
