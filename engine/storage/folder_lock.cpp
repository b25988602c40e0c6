/*
 * Holds an exclusive flock on a file in the folder for as long as the object lives. Acquire is the
 * way to get one, so the cleanup runs only under the lock.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/log.h"
#include "engine/storage/file_io.h"

namespace ws {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, std::string* why) {
    const std::string path = folder + "/" + kFileName;
    // Close-on-exec matters: a launched program inheriting the descriptor would keep the lock held
    // after this process ends.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why) *why = "can't open '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for the other process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (why) *why = errno == EWOULDBLOCK ? "another game is using it" : std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd, folder));
}

int FolderLock::RemoveLeftoverTemporaries() const {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder_, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        // Kept apart from ec so that one troublesome entry doesn't end the whole scan.
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        const std::optional<long> writer = TemporaryFileWriter(it->path().filename().string());
        // This process's own temporaries may belong to a save in progress.
        if (!writer || *writer == ::getpid()) continue;
        if (fs::remove(it->path(), entryError)) ++removed;
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) +
                  " temporary file(s) that interrupted saves left in '" + folder_ + "'");
    return removed;
}

FolderLock::~FolderLock() {
    ::close(fd_);  // closing releases the lock
}

}  // namespace ws
