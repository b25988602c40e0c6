#pragma once
// A file of whole lines that only grows at its end: the log and the analytics events. A disk that
// fills up mid-line takes part of a write; that part is cut off again at once, and a file that a
// crash left ending mid-line is cut back to its last whole line when it is opened, so a line is
// either there whole or not at all and the next start never writes onto half of one. Never logs
// (the log itself writes through it) and never throws.
#include <cstdint>
#include <string>
#include <string_view>

namespace ws {

class LineFile {
public:
    enum class Start { Append, Afresh };

    LineFile() = default;
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;
    ~LineFile() { Close(); }

    // Opens `path` (made if missing) to append to, or emptied first; false (errno set) when it can't.
    bool Open(const std::string& path, Start start = Start::Append);
    void Close();
    bool isOpen() const { return fd_ >= 0; }

    // Appends `lines`, each ending in '\n'. False (errno set) when the disk took none or only part of
    // them; the file then ends where it did before.
    bool Append(std::string_view lines);
    // The file's size in bytes as last opened or appended to.
    uintmax_t size() const { return size_; }

private:
    int fd_ = -1;
    uintmax_t size_ = 0;
};

}  // namespace ws
