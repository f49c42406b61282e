// A buffered file opened by DOS path, in text or binary mode. In text mode a
// line feed written goes to the file as CR LF, and a CR LF read comes back as
// one line feed (a lone CR stays). The end-of-file and error indicators behave
// as the C runtime's: end of file is set only once a read reached the end.
//
// Only regular files are opened, and no open waits (a FIFO or a device at the
// name is refused at once). A file read ends where it ended when it was
// opened. A file opened with "w" is written whole or not at all: the new
// contents replace the old file when the stream closes, and only if every
// write succeeded (platform/host's FileReplacement), so a full disk leaves the
// old file as it was.
//
// It does not lock files or share them between streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/kernel/file_replacement.h"

namespace platform::dos {

class TextStream {
public:
    // nullptr when the path cannot be resolved or the host file cannot be opened.
    static std::unique_ptr<TextStream> open(std::string_view dos_path, std::string_view mode);
    ~TextStream();
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    int get();  // a character, or EOF
    bool put(unsigned char c);
    bool put(std::string_view text);
    // Reads like fgets: false when nothing could be read.
    bool get_line(char* buffer, int size);
    std::size_t read(void* buffer, std::size_t bytes);
    bool eof() const { return ended_ || std::feof(file_) != 0; }
    bool error() const { return std::ferror(file_) != 0; }
    // For a file opened with "w", also puts the new contents in place.
    bool close();

private:
    TextStream(std::FILE* file, bool text) : file_(file), text_(text) {}
    int get_byte();
    void unget_byte(int c);

    std::FILE* file_;
    bool text_;
    bool limited_ = false;    // a read-only stream: no further than the size at the open
    uint64_t remaining_ = 0;  // bytes it may still read
    bool ended_ = false;
    std::unique_ptr<kernel::FileReplacement> replacement_;  // "w": the new contents' place
};

}  // namespace platform::dos
