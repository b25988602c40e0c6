#include "engine/storage/folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

namespace fs = std::filesystem;

// Saves killed between writing their temporary file and renaming it leave "<file>.tmp.<pid>"
// behind; the lock's holder is the only game on the folder, so every other process's is stale.
TEST(FolderLockTest, HolderClearsTheTemporaryFilesOfOtherProcesses) {
    const std::string own = "prefs.json.tmp." + std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"prefs.json.tmp.1", true},
        {"woodturning_vase.png.tmp.4242", true},
        {own, false},  // a write of this process's own may be under way
        {"prefs.json", false},
        {"prefs.json.tmp.", false},
        {"prefs.json.tmp.12a", false},
        {"notes.tmp.txt", false},
    };
    TempFolder folder;
    for (const Case& c : cases) std::ofstream(folder / c.name) << "{";
    fs::create_directories(folder / "saves.tmp.7");  // not a file a write leaves

    std::unique_ptr<FolderLock> lock = FolderLock::Acquire(folder.path);
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->RemoveLeftoverTemporaries(), 2);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder / "saves.tmp.7"));
}

}  // namespace
}  // namespace ws
