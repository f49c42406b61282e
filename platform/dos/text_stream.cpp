/*
 * Opens host files by DOS path and, in text mode, converts line ends itself: get turns CR LF into
 * LF and put turns LF into CR LF. The 'b' and 't' of a mode only set that switch and are not
 * passed to fopen. Line and block reads in text mode go through get, and string writes through the
 * single-byte put.
 */
#include "platform/dos/text_stream.h"

#include "platform/dos/paths.h"

#include <string>

namespace platform::dos {

std::unique_ptr<TextStream> TextStream::open(std::string_view dos_path, std::string_view mode) {
    if (mode.empty() || std::string_view("rwa").find(mode[0]) == std::string_view::npos) return nullptr;
    std::string host_mode(1, mode[0]);
    bool text = true;
    for (char c : mode.substr(1)) {
        if (c == '+')
            host_mode += '+';
        else if (c == 'b')
            text = false;
        else if (c != 't')
            return nullptr;
    }
    std::string host_path;
    if (!to_host_path(dos_path, host_path)) return nullptr;
    std::FILE* file = std::fopen(host_path.c_str(), host_mode.c_str());
    if (!file) return nullptr;
    return std::unique_ptr<TextStream>(new TextStream(file, text));
}

TextStream::~TextStream() {
    if (file_) std::fclose(file_);
}

bool TextStream::close() {
    const bool ok = std::fclose(file_) == 0;
    // Cleared even when fclose fails, since the FILE is gone either way and the destructor would
    // close it again.
    file_ = nullptr;
    return ok;
}

int TextStream::get() {
    const int c = std::getc(file_);
    if (!text_ || c != '\r') return c;
    const int next = std::getc(file_);
    if (next == '\n') return '\n';
    // A CR not followed by LF stays as it is, and the byte after it is read again next time: CR CR
    // LF gives CR, then LF.
    if (next != EOF) std::ungetc(next, file_);
    return c;
}

bool TextStream::put(unsigned char c) {
    if (text_ && c == '\n' && std::putc('\r', file_) == EOF) return false;
    return std::putc(c, file_) != EOF;
}

bool TextStream::put(std::string_view text) {
    for (char c : text) {
        if (!put(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool TextStream::get_line(char* buffer, int size) {
    if (size <= 0) return false;
    int n = 0;
    // One byte is kept for the terminating zero, so a size of 1 reads nothing and returns false.
    while (n < size - 1) {
        const int c = get();
        if (c == EOF) break;
        buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[n] = '\0';
    return n > 0;
}

std::size_t TextStream::read(void* buffer, std::size_t bytes) {
    if (!text_) return std::fread(buffer, 1, bytes, file_);
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t n = 0;
    // Counts bytes after conversion: "a", CR, LF fills two.
    for (int c; n < bytes && (c = get()) != EOF;) out[n++] = static_cast<unsigned char>(c);
    return n;
}

}  // namespace platform::dos
