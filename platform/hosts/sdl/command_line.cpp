/*
 * Turns the argument words into either a list of files or a single action, then prints what that
 * action calls for. read_command_line sorts the words and leaves each option to option(), whose
 * result replaces everything read so far. answer_before_start then maps the action to an exit
 * status, or to no value when the program is to go on and start.
 */
#include "platform/hosts/sdl/command_line.h"

#include <string_view>

#ifndef SONATINE_VERSION
#error "the build names the program's version in SONATINE_VERSION"
#endif

namespace platform::host::sdl {

namespace {

constexpr const char* kHelp =
    "Usage: sonatine [OPTION]... [FILE]...\n"
    "Play wave and MIDI files one after another from a play queue, and record new\n"
    "wave files.\n"
    "\n"
    "Each FILE is put on the play queue, which starts playing if nothing plays.\n"
    "When Sonatine already runs, the files go to it and no second window opens.\n"
    "\n"
    "Options:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "  --         end the options: every word after it is a FILE\n"
    "\n"
    "Environment:\n"
    "  SONATINE_DRIVES        the DOS drives, as LETTER=HOSTDIR[:KIND[:LABEL[:NETNAME]]]\n"
    "                         entries separated by ';'\n"
    "  SONATINE_AUDIO_OUTPUT  the sound output device, by its name or a part of it\n"
    "  SONATINE_AUDIO_INPUT   the sound input device, by its name or a part of it\n"
    "  SONATINE_SOUNDFONT     the General MIDI soundfont that plays MIDI files\n"
    "  SONATINE_SCALE         the display scale, 1, 2 or 3 (else from the screen)\n"
    "  SONATINE_HIDE_MODULES  modules that are to fail to load, such as custctl.dll\n"
    "  XDG_STATE_HOME         where the drive letters and unsaved recordings are kept\n"
    "  HOME                   the home folder, under which they are kept otherwise\n"
    "  XDG_RUNTIME_DIR        where copies of Sonatine that run find one another\n"
    "  DISPLAY                the X11 display that the windows open on\n"
    "  WAYLAND_DISPLAY        the Wayland display that the windows open on\n"
    "  NO_AT_BRIDGE           1: stay off the accessibility bus, for screen readers\n"
    "  GNOME_ACCESSIBILITY    1: join the accessibility bus even when it is switched off\n"
    "  SDL_AUDIODRIVER        the sound system: pipewire, pulseaudio, alsa, dummy, disk\n"
    "  SDL_DISKAUDIOFILE      the file that the disk sound system writes to\n"
    "\n"
    "The manual page sonatine(1) says more.\n";

constexpr std::string_view kEndOfOptions = "--";

// The length test makes a lone "-" a file. An empty word is a file as well, and the test also
// keeps word[0] from being read there.
bool is_option(std::string_view word) { return word.size() > 1 && word[0] == '-'; }

// The action a word that looks like an option asks for, or the usage error.
CommandLine option(std::string_view word) {
    CommandLine line;
    // Without a "=", find gives npos and substr keeps the whole word.
    const std::string_view name = word.substr(0, word.find('='));
    if (name == "--help" || name == "--version") {
        // The sizes differ when a "=" followed the name: "--help=x" has a name of 6 characters in
        // a word of 8, and gets the "takes no value" error.
        if (name.size() == word.size()) {
            line.action = name == "--help" ? CommandLine::Action::help : CommandLine::Action::version;
            return line;
        }
        line.error = "option '" + std::string(name) + "' takes no value";
    } else {
        line.error = "unknown option '" + std::string(word) + "'";
    }
    line.action = CommandLine::Action::usage_error;
    return line;
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv) {
    CommandLine line;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // Only the first "--" is swallowed. After it the flag is set, so a second "--" goes into
        // the files like any other word.
        if (!options_ended && word == kEndOfOptions) {
            options_ended = true;
        } else if (!options_ended && is_option(word)) {
            // Leaves at once with a fresh CommandLine: in "a.wav --help --bad", the file is
            // dropped and the wrong option is never seen.
            return option(word);
        } else {
            line.files.emplace_back(word);
        }
    }
    return line;
}

const char* help_text() { return kHelp; }

// SONATINE_VERSION must expand to a string, as it is appended to one.
std::string version_text() { return std::string("sonatine ") + SONATINE_VERSION + "\n"; }

std::optional<int> answer_before_start(const CommandLine& line, std::FILE* out, std::FILE* err) {
    switch (line.action) {
        case CommandLine::Action::run:
            return std::nullopt;
        case CommandLine::Action::help:
            std::fputs(help_text(), out);
            break;
        case CommandLine::Action::version:
            std::fputs(version_text().c_str(), out);
            break;
        case CommandLine::Action::usage_error:
            std::fprintf(err, "sonatine: %s\nTry 'sonatine --help' for more information.\n", line.error.c_str());
            // Returns directly, since the flush check below is about `out` and a usage error
            // writes to `err`. Help and version break out of the switch to reach that check.
            return 2;
    }
    // Output that cannot be written (a closed or full stdout) is a failure, as
    // for any program whose output is its work.
    return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

}  // namespace platform::host::sdl
