/*
 * Loads and saves the book of drive letters as one small text file. The expected order is load(),
 * then changes to the book, then save(): load() remembers the text it accepted, and save()
 * compares against it to skip a needless write. That memory is mutable because both calls are
 * const. Failures in either call do not reach the caller, who gets an empty book or an unchanged
 * file.
 */
#include "platform/dos/drive_letter_file.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::dos {

namespace {

// A book of letters holds at most 26 lines of a path each.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

bool write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string DriveLetterFile::default_path() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // Only an absolute path counts, so an empty or relative value falls through to HOME.
    if (state && state[0] == '/') return std::string(state) + "/sonatine/drives";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/sonatine/drives";
    return std::string();
}

DriveLetters DriveLetterFile::load() const {
    loaded_text_.clear();
    std::error_code error;
    // No file yet is the normal first run and gives an empty book without a message.
    if (path_.empty() || !std::filesystem::exists(path_, error)) return DriveLetters{};
    const auto size = std::filesystem::file_size(path_, error);
    std::ifstream in(path_, std::ios::binary);
    // The size is checked before reading, so a huge file put here by mistake is not pulled into
    // memory.
    if (!error && size <= kLargestFile && in) {
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto letters = DriveLetters::parse(text)) {
            // Set only for text that parsed. After a damaged file it stays empty, so the next
            // save() writes.
            loaded_text_ = std::move(text);
            return std::move(*letters);
        }
    }
    const std::string aside = path_ + ".damaged";
    // The rename resets `error`, so the message below speaks of the rename and not of an earlier
    // failure.
    std::filesystem::rename(path_, aside, error);
    std::fprintf(stderr, "sonatine: %s could not be read as drive letters; %s, and the letters start again\n",
                 path_.c_str(), error ? "it is left as it is" : ("it is kept as " + aside).c_str());
    return DriveLetters{};
}

void DriveLetterFile::save(const DriveLetters& letters) const {
    const std::string text = letters.text();
    // The text includes the run number, so a single assign() is enough to make it differ.
    if (path_.empty() || text == loaded_text_) return;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    // A name of this process's own, so that two programs starting at once
    // never write into one file.
    const std::string temporary = path_ + ".new." + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // The data must be on disk before the rename gives it the real name; otherwise a crash could
    // leave that name on an incomplete file.
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (written && std::rename(temporary.c_str(), path_.c_str()) == 0) {
        loaded_text_ = text;
    } else {
        std::remove(temporary.c_str());
    }
}

}  // namespace platform::dos
