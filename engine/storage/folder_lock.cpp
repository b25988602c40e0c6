/*
 * Opens or creates a file in the folder, takes an exclusive flock on it and keeps the descriptor
 * open for as long as the object lives, since that descriptor holds the lock.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ws {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, std::string* why) {
    const std::string path = folder + "/" + kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why) *why = "can't open '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (why) *why = errno == EWOULDBLOCK ? "another game is using it" : std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    ::close(fd_);  // closing releases the lock
}

}  // namespace ws
