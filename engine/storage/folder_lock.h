#pragma once
// One game per data folder: two processes saving the same prefs.json would each replace the
// other's progress. The lock is the OS's advisory lock on a file in the folder, so it goes with the
// process however it ends.
#include <memory>
#include <string>

namespace ws {

class FolderLock {
public:
    // The lock on `folder`, or null when another process holds it (or the folder can't be locked:
    // the reason is in `why`).
    static std::unique_ptr<FolderLock> Acquire(const std::string& folder, std::string* why = nullptr);
    ~FolderLock();

    // Removes the temporary files that saves killed before their rename left in the folder (the
    // "<file>.tmp.<pid>" of other processes: with the lock held, none of them is writing). Gives
    // how many it removed.
    int RemoveLeftoverTemporaries() const;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = ".lock";

private:
    FolderLock(int fd, std::string folder) : fd_(fd), folder_(std::move(folder)) {}
    int fd_;
    std::string folder_;
};

}  // namespace ws
