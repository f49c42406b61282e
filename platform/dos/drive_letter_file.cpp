#include "platform/dos/drive_letter_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/kernel/file_replacement.h"
#include "platform/kernel/readable_file.h"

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
    if (path_.empty()) return DriveLetters{};
    // A FIFO or a device at the name is not waited for: it is no book of letters.
    const kernel::ReadableFile file = kernel::ReadableFile::open(path_);
    if (file.problem() == kernel::ReadableFile::Problem::kMissing) return DriveLetters{};
    std::string text;
    if (file.read_all(text, kLargestFile)) {
        if (auto letters = DriveLetters::parse(text)) {
            loaded_text_ = std::move(text);
            return std::move(*letters);
        }
    }
    std::error_code error;
    const std::string aside = path_ + ".damaged";
    std::filesystem::rename(path_, aside, error);
    std::fprintf(stderr, "sonatine: %s could not be read as drive letters; %s, and the letters start again\n",
                 path_.c_str(), error ? "it is left as it is" : ("it is kept as " + aside).c_str());
    return DriveLetters{};
}

void DriveLetterFile::save(const DriveLetters& letters) const {
    const std::string text = letters.text();
    if (path_.empty() || text == loaded_text_) return;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    // A temporary of its own, made exclusively under a random name, so that two
    // programs starting at once never write into one file and nothing planted
    // beside the book takes the write.
    kernel::FileReplacement replacement;
    if (replacement.begin(path_, kernel::FileReplacement::Kind::kState, 0600) != 0) return;
    if (write_all(replacement.fd(), text) && replacement.commit() == 0) loaded_text_ = text;
}

}  // namespace platform::dos
