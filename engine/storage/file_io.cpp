/*
 * Reads whole files and replaces them through a temporary sibling, with failures given as return
 * values. ReadFileBytes and ReadFileText wrap ReadFileChecked and drop its reason for failing.
 * TemporaryPathOf and TemporaryFileWriter build and parse the same name format, so they have to
 * change together.
 */
#include "engine/storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "engine/log.h"

namespace ws {

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// lstat doesn't follow links, so a dangling symlink counts as present here while FileExists says
// no.
bool PathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

FileRead ReadFileChecked(const std::string& path) {
    FileRead r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT means missing. A permission error, for instance, must stay distinct so that
        // existing data isn't taken for a first run.
        r.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Unreadable;
        r.error = std::strerror(errno);
        return r;
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so it is caught here. Checking the descriptor rather
    // than the path ties the answer to the very file being read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = FileRead::Status::Unreadable;
        r.error = "not a regular file";
        return r;
    }
    // The size is only a hint for the allocation; the loop reads to the real end even if the file
    // has grown or shrunk since.
    r.text.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.status = FileRead::Status::Unreadable;
            r.error = std::strerror(errno);
            r.text.clear();
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        r.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    r.status = FileRead::Status::Ok;
    return r;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) {
    FileRead r = ReadFileChecked(path);
    if (r.status != FileRead::Status::Ok) return std::nullopt;
    return std::vector<uint8_t>(r.text.begin(), r.text.end());
}

std::optional<std::string> ReadFileText(const std::string& path) {
    FileRead r = ReadFileChecked(path);
    if (r.status != FileRead::Status::Ok) return std::nullopt;
    // The explicit move is needed: a member of a local isn't moved from automatically on return.
    return std::move(r.text);
}

namespace {

// Call this before close or unlink, since either may overwrite the errno it reports.
bool Fail(const std::string& path, const char* stage) {
    Log::Error("Couldn't write '" + path + "' (" + stage + "): " + std::strerror(errno));
    return false;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
    // A name of this process's own, so two writers of one file never share a half-written temp.
    std::string tmp = TemporaryPathOf(path, ::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(path, "open");
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        // A write may take fewer bytes than asked: if 65536 of 100000 go through, the next pass
        // offers the remaining 34464. With size 0 the loop is skipped and an empty file results.
        if (n <= 0) {
            Fail(path, "write");
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // Must come before the rename; otherwise the new name could reach the disk ahead of its
    // contents and a crash would leave an empty or partial file.
    if (::fsync(fd) != 0) {
        Fail(path, "fsync");
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // Some file systems report a delayed write error only at close, while the old file can still
    // be kept.
    if (::close(fd) != 0) {
        Fail(path, "close");
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Fail(path, "rename");
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder's entry is on disk.
    std::string dir = std::filesystem::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

namespace {
constexpr std::string_view kTemporaryMark = ".tmp.";
}

std::string TemporaryPathOf(const std::string& path, long pid) {
    return path + std::string(kTemporaryMark) + std::to_string(pid);
}

// In "prefs.json.tmp.4242" the mark is at 10 and the digits start at 15, giving 4242. The last
// mark counts, so "a.tmp.1.tmp.7" gives 7. Trailing characters, overflow and values below 1 give
// nothing.
std::optional<long> TemporaryFileWriter(std::string_view fileName) {
    const size_t mark = fileName.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view digits = fileName.substr(mark + kTemporaryMark.size());
    long pid = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

// False also when there was nothing to remove.
bool RemoveFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Asks for the end state because create_directories returns false for a folder that already
    // exists.
    return std::filesystem::is_directory(path, ec);
}

}  // namespace ws
