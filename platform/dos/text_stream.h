// A buffered file opened by DOS path, in text or binary mode. In text mode a
// line feed written goes to the file as CR LF, and a CR LF read comes back as
// one line feed (a lone CR stays). The end-of-file and error indicators behave
// as the C runtime's: end of file is set only once a read reached the end.
//
// It does not lock files or share them between streams.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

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
    bool eof() const { return std::feof(file_) != 0; }
    bool error() const { return std::ferror(file_) != 0; }
    bool close();

private:
    TextStream(std::FILE* file, bool text) : file_(file), text_(text) {}
    std::FILE* file_;
    bool text_;
};

}  // namespace platform::dos
