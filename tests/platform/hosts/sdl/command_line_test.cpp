/*
 * Checks the command line in two stages: read_command_line() turns the words into an action with
 * files or an error, and answer_before_start() prints what that action calls for and gives the
 * exit status. The second stage writes to streams passed in, so the tests hand it temporary files
 * and read them back.
 */
#include "platform/hosts/sdl/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace platform::host::sdl {
namespace {

using Action = CommandLine::Action;

// Puts the program name in front, where argv[0] belongs. The array has no null pointer at its end,
// so the count alone marks where it stops.
CommandLine read(std::vector<const char*> words) {
    words.insert(words.begin(), "sonatine");
    return read_command_line(static_cast<int>(words.size()), words.data());
}

// The files are compared only for Action::run and the error only for Action::usage_error;
// elsewhere they are left empty.
struct LineCase {
    std::vector<const char*> words;
    Action action;
    std::vector<std::string> files;
    const char* error;  // for usage_error
};

TEST(CommandLine, ReadsOptionsAndFilesAsProgramsHereDo) {
    const LineCase cases[] = {
        {{}, Action::run, {}, ""},
        {{"a.wav", "b.mid"}, Action::run, {"a.wav", "b.mid"}, ""},
        {{"--help"}, Action::help, {}, ""},
        {{"a.wav", "--version"}, Action::version, {}, ""},  // an option after a file still counts
        {{"--help", "--bogus"}, Action::help, {}, ""},      // the first option decides
        // A file whose name looks like an option.
        {{"./--help"}, Action::run, {"./--help"}, ""},
        {{"--", "--help"}, Action::run, {"--help"}, ""},
        {{"a.wav", "--", "--", "-x"}, Action::run, {"a.wav", "--", "-x"}, ""},
        {{"-"}, Action::run, {"-"}, ""},
        {{"--bogus", "--help"}, Action::usage_error, {}, "unknown option '--bogus'"},
        {{"-h"}, Action::usage_error, {}, "unknown option '-h'"},
        {{"a.wav", "-x"}, Action::usage_error, {}, "unknown option '-x'"},
        {{"--help=yes"}, Action::usage_error, {}, "option '--help' takes no value"},
        {{"--version="}, Action::usage_error, {}, "option '--version' takes no value"},
    };
    for (const LineCase& c : cases) {
        std::string words;
        for (const char* w : c.words) words += std::string(w) + ' ';
        SCOPED_TRACE(words);
        const CommandLine line = read(c.words);
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::run) {
            EXPECT_EQ(line.files, c.files);
        } else if (c.action == Action::usage_error) {
            EXPECT_EQ(line.error, c.error);
        }
    }
}

// What the executable prints and the status it ends with, before any window.
struct Answer {
    // Empty when the program should go on and start; otherwise the exit status.
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Rewinds first, since writing left the position at the end. Takes over the file and closes it,
// which also deletes a temporary one. The int keeps a 0xFF byte apart from EOF.
std::string contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

Answer answer(std::vector<const char*> words) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Answer a;
    a.status = answer_before_start(read(std::move(words)), out, err);
    a.out = contents(out);
    a.err = contents(err);
    return a;
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithZeroAndAWrongOptionWithTwo) {
    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, help_text());
    EXPECT_EQ(help.err, "");

    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, version_text());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(version.out.rfind("sonatine ", 0), 0u) << version.out;
    EXPECT_EQ(version.err, "");

    const Answer wrong = answer({"--bogus"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, "sonatine: unknown option '--bogus'\nTry 'sonatine --help' for more information.\n");

    const Answer run = answer({"song.wav"});
    EXPECT_FALSE(run.status.has_value());
    EXPECT_EQ(run.out + run.err, "");
}

TEST(CommandLine, HelpThatCannotBeWrittenIsAFailure) {
    // Writes to this Linux device fail as if the disk were full. Short output waits in the
    // stream's buffer, so the failure must be noticed by flushing before the status is returned,
    // not at the fclose below.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(answer_before_start(read({"--help"}), full, err), 1);
    std::fclose(full);
    std::fclose(err);
}

}  // namespace
}  // namespace platform::host::sdl
