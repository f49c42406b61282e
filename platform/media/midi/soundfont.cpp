/*
 * Decides which soundfont file the synthesizer loads. A candidate goes through check(), which
 * opens it first and asks FluidSynth about it only when it opened as a plain file.
 * find_soundfont() tries the named file and then the installed ones, while
 * named_soundfont_problem() and soundfont_load_error() turn a failure into an error code. Nothing
 * is cached: the environment and the files are looked at afresh on each call.
 */
#include "platform/media/midi/soundfont.h"

#include <fluidsynth.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform::media {

namespace {

constexpr const char* kDefaults[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

enum class Check { kSound, kMissing, kNotAFile, kUnreadable, kNotASoundfont };

// The name under /proc of an open file, by which a library that opens files by
// name reads that very file; the path itself where there is no /proc.
std::string own_name(const kernel::ReadableFile& file, const std::string& path) {
    const std::string own = "/proc/self/fd/" + std::to_string(file.fd());
    // The /proc name stands for this file only while the descriptor is open, so `file` has to
    // outlive every use of the name.
    return access(own.c_str(), R_OK) == 0 ? own : path;
}

// FluidSynth judges whether the checked file is a soundfont it can load.
Check check(const std::string& path) {
    using Problem = kernel::ReadableFile::Problem;
    const kernel::ReadableFile file = kernel::ReadableFile::open(path);
    switch (file.problem()) {
        case Problem::kNone:
            break;
        case Problem::kMissing:
            return Check::kMissing;
        case Problem::kFolder:
        case Problem::kNotAFile:
            return Check::kNotAFile;
        default:
            return Check::kUnreadable;
    }
    return fluid_is_soundfont(own_name(file, path).c_str()) ? Check::kSound : Check::kNotASoundfont;
}

const char* why(Check problem) {
    switch (problem) {
        case Check::kMissing:
            return "does not exist";
        case Check::kNotAFile:
            return "is a folder, a pipe or a device, not a file";
        case Check::kUnreadable:
            return "cannot be read";
        default:
            return "is not a soundfont";
    }
}

const char* named_soundfont() {
    const char* named = std::getenv("SONATINE_SOUNDFONT");
    // A variable set to nothing counts as not set, so the installed soundfonts are tried without a
    // message.
    return named && *named ? named : nullptr;
}

std::optional<std::string> installed_soundfont() {
    for (const char* path : kDefaults)
        if (check(path) == Check::kSound) return std::string(path);
    return std::nullopt;
}

}  // namespace

MCIERROR named_soundfont_problem() {
    const char* named = named_soundfont();
    if (!named) return 0;
    const Check problem = check(named);
    if (problem == Check::kSound) return 0;
    return problem == Check::kMissing ? MCIERR_SEQ_SOUNDFONT_MISSING : MCIERR_SEQ_SOUNDFONT_DAMAGED;
}

std::optional<std::string> find_soundfont() {
    const char* named = named_soundfont();
    if (!named) return installed_soundfont();
    const Check problem = check(named);
    if (problem == Check::kSound) return std::string(named);
    std::optional<std::string> installed = installed_soundfont();
    // With no installed soundfont either, nothing is printed and the caller gets an empty
    // optional.
    if (installed)
        std::fprintf(stderr, "sonatine: the soundfont %s that SONATINE_SOUNDFONT names %s; playing with %s\n", named,
                     why(problem), installed->c_str());
    return installed;
}

MCIERROR soundfont_load_error(const std::string& path) {
    const char* named = named_soundfont();
    // The two paths are compared as text, so a failed installed soundfont gives
    // MCIERR_SEQ_NOSOUNDFONT unless the variable spells that same path.
    return named && path == named ? MCIERR_SEQ_SOUNDFONT_DAMAGED : MCIERR_SEQ_NOSOUNDFONT;
}

std::string open_soundfont(const std::string& path, kernel::ReadableFile& file) {
    // A file that is already open is used as it is and not opened again. The caller keeps it open
    // for as long as the returned name is in use.
    if (!file.ok()) file = kernel::ReadableFile::open(path);
    return file.ok() ? own_name(file, path) : std::string();
}

}  // namespace platform::media
