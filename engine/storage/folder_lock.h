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
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = ".lock";

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace ws
