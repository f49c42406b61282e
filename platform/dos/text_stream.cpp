/*
 * Opens a regular file by one of three routes, chosen by the first mode letter, wraps the
 * descriptor in a stdio FILE and puts the CR LF translation on top of it. Reads go through
 * get_byte, which enforces the size limit, then get, which joins CR LF, while writes expand line
 * feeds in put. close() must run for a "w" stream to take effect, since commit is called only
 * there; afterwards file_ is null and the other calls may not be used.
 */
#include "platform/dos/text_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos/paths.h"
#include "platform/kernel/readable_file.h"

namespace platform::dos {

namespace {

// "a" and "r+": a regular file only, opened without waiting on anything.
int open_for_update(const std::string& host_path, int flags) {
    struct stat st {};
    // A missing file passes this test, so that O_CREAT can still make it.
    if (stat(host_path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return -1;
    const int fd = ::open(host_path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    // The name may have come to mean something else since the stat, so the opened descriptor
    // itself is checked again.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    // O_NONBLOCK was needed only for the open; later reads and writes use the ordinary blocking
    // mode.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

std::unique_ptr<TextStream> TextStream::open(std::string_view dos_path, std::string_view mode) {
    if (mode.empty() || std::string_view("rwa").find(mode[0]) == std::string_view::npos) return nullptr;
    bool update = false;
    bool text = true;
    for (char c : mode.substr(1)) {
        if (c == '+')
            update = true;
        else if (c == 'b')
            text = false;
        else if (c != 't')
            return nullptr;
    }
    std::string host_path;
    if (!to_host_path(dos_path, host_path)) return nullptr;

    int fd = -1;
    uint64_t size = 0;
    std::unique_ptr<kernel::FileReplacement> replacement;
    if (mode[0] == 'r' && !update) {
        kernel::ReadableFile file = kernel::ReadableFile::open(host_path);
        size = file.size();
        fd = file.release();
    } else if (mode[0] == 'w') {
        replacement = std::make_unique<kernel::FileReplacement>();
        // fclose will close the duplicate, leaving the replacement its own descriptor for commit
        // or abandon.
        if (replacement->begin(host_path, kernel::FileReplacement::Kind::kDocument) == 0) fd = dup(replacement->fd());
    } else {
        fd = open_for_update(host_path, mode[0] == 'r' ? O_RDWR : (update ? O_RDWR : O_WRONLY) | O_APPEND | O_CREAT);
    }
    if (fd < 0) return nullptr;
    const char* stdio_mode = mode[0] == 'r' ? (update ? "r+" : "r") : mode[0] == 'w' ? "w+" : (update ? "a+" : "a");
    std::FILE* file = fdopen(fd, stdio_mode);
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<TextStream> stream(new TextStream(file, text));
    stream->limited_ = mode[0] == 'r' && !update;
    stream->remaining_ = size;
    stream->replacement_ = std::move(replacement);
    return stream;
}

TextStream::~TextStream() {
    if (file_) std::fclose(file_);
}

bool TextStream::close() {
    bool ok = std::fflush(file_) == 0 && !error();
    // fclose stands before "&& ok" so that the file is closed even when the flush failed.
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!replacement_) return ok;
    // A stream whose writes did not all succeed leaves the old file as it was.
    if (!ok) {
        replacement_->abandon();
        return false;
    }
    return replacement_->commit() == 0;
}

int TextStream::get_byte() {
    if (limited_ && remaining_ == 0) {
        // At the limit getc is not called, so stdio's own end-of-file flag stays clear and eof()
        // needs this one.
        ended_ = true;
        return EOF;
    }
    const int c = std::getc(file_);
    if (c != EOF && limited_) --remaining_;
    return c;
}

void TextStream::unget_byte(int c) {
    // The returned byte counts again: with 3 left, reading CR and X leaves 1, and putting X back
    // makes it 2.
    if (std::ungetc(c, file_) != EOF && limited_) ++remaining_;
}

int TextStream::get() {
    const int c = get_byte();
    if (!text_ || c != '\r') return c;
    const int next = get_byte();
    if (next == '\n') return '\n';
    if (next != EOF) unget_byte(next);
    return c;
}

bool TextStream::put(unsigned char c) {
    // "a\n" is written as a, CR, LF; text that already holds CR LF comes out as CR CR LF.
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
    // One place is kept for the terminator, so a size of 1 stores an empty string and returns
    // false.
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
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t n = 0;
    // The room is tested before the read, so no character is taken from the stream that the buffer
    // cannot hold.
    for (int c; n < bytes && (c = text_ ? get() : get_byte()) != EOF;) out[n++] = static_cast<unsigned char>(c);
    return n;
}

}  // namespace platform::dos
