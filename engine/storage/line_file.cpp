#include "engine/storage/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace ws {
namespace {

// How much of the file's first `size` bytes are whole lines: up to and including its last '\n'.
// The whole size when that can't be read, so nothing is cut on a guess.
off_t WholeLinesLength(int fd, off_t size) {
    char buffer[4096];
    for (off_t end = size; end > 0;) {
        const off_t begin = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        const ssize_t n = ::pread(fd, buffer, static_cast<size_t>(end - begin), begin);
        if (n != end - begin) return size;
        for (ssize_t i = n; i-- > 0;)
            if (buffer[i] == '\n') return begin + i + 1;
        end = begin;
    }
    return 0;
}

off_t SizeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : 0;
}

}  // namespace

bool LineFile::Open(const std::string& path, Start start) {
    Close();
    const int truncate = start == Start::Afresh ? O_TRUNC : 0;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | truncate, 0644);
    if (fd_ < 0) return false;
    const off_t size = SizeOf(fd_);
    const off_t whole = size > 0 ? WholeLinesLength(fd_, size) : 0;
    if (whole < size && ::ftruncate(fd_, whole) != 0) {
        // Cutting failed; writing on would glue the next line to the torn one.
        const int error = errno;
        Close();
        errno = error;
        return false;
    }
    size_ = static_cast<uintmax_t>(whole);
    return true;
}

void LineFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

bool LineFile::Append(std::string_view lines) {
    if (fd_ < 0) return false;
    const off_t before = SizeOf(fd_);
    for (size_t done = 0; done < lines.size();) {
        const ssize_t n = ::write(fd_, lines.data() + done, lines.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            if (done > 0) (void)::ftruncate(fd_, before);
            errno = error;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    size_ = static_cast<uintmax_t>(before) + lines.size();
    return true;
}

}  // namespace ws
