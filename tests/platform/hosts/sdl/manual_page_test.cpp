// The manual page sonatine(1) against what the program does: every environment
// variable that the program's source reads is named in the page, --help names
// the page's options and variables, and the page and --version tell one version,
// the project's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hosts/sdl/command_line.h"
#include "tests/support/text_file.h"

namespace platform::host::sdl {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = SONATINE_SOURCE_DIR;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The names that a section of the page lists: the bold word of each tagged
// paragraph (".TP" or ".TQ", then ".B NAME"), with troff's escaped hyphens read.
std::set<std::string> page_entries(const std::string& section) {
    const std::vector<std::string> lines = lines_of(sonatine_test::read_text_file(kSource / "doc/sonatine.1"));
    std::set<std::string> names;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(".SH", 0) == 0) inside = lines[i] == ".SH " + section;
        if (!inside || (lines[i] != ".TP" && lines[i] != ".TQ") || i + 1 == lines.size()) continue;
        const std::string& tag = lines[i + 1];
        if (tag.rfind(".B ", 0) != 0) continue;
        names.insert(std::regex_replace(tag.substr(3), std::regex(R"(\\-)"), "-"));
    }
    return names;
}

// The names that a block of --help lists: the first word of each line indented
// by two spaces after the block's heading, up to the next empty line.
std::set<std::string> help_entries(const std::string& heading) {
    std::set<std::string> names;
    bool inside = false;
    for (const std::string& line : lines_of(help_text())) {
        if (line == heading) {
            inside = true;
        } else if (line.empty()) {
            inside = false;
        } else if (inside && line.rfind("  ", 0) == 0 && line[2] != ' ') {
            names.insert(line.substr(2, line.find(' ', 2) - 2));
        }
    }
    return names;
}

struct GetenvNames {
    std::set<std::string> names;
    std::vector<std::string> unreadable;  // calls whose argument holds no name
};

// Every string literal in the parentheses of each getenv call (std::getenv,
// secure_getenv, SDL_getenv), so that getenv(capture ? "A" : "B") gives both.
GetenvNames getenv_names(const std::string& code) {
    GetenvNames found;
    const std::regex call(R"(getenv\s*\()");
    const std::regex literal(R"re("([^"\\]*)")re");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
        std::size_t end = static_cast<std::size_t>(it->position() + it->length());
        for (int depth = 1; end < code.size() && depth > 0; ++end) {
            if (code[end] == '(') ++depth;
            if (code[end] == ')') --depth;
        }
        const std::string argument = code.substr(it->position(), end - it->position());
        bool named = false;
        for (auto l = std::sregex_iterator(argument.begin(), argument.end(), literal); l != std::sregex_iterator();
             ++l) {
            found.names.insert((*l)[1]);
            named = true;
        }
        if (!named) found.unreadable.push_back(argument);
    }
    return found;
}

TEST(ManualPage, GetenvCallsGiveTheNamesTheyRead) {
    struct Case {
        const char* code;
        std::set<std::string> names;
        std::size_t unreadable;
    };
    const Case cases[] = {
        {R"(const char* d = std::getenv("SONATINE_DRIVES");)", {"SONATINE_DRIVES"}, 0},
        {R"(getenv(capture ? "SONATINE_AUDIO_INPUT" : "SONATINE_AUDIO_OUTPUT"))",
         {"SONATINE_AUDIO_INPUT", "SONATINE_AUDIO_OUTPUT"},
         0},
        {R"(if (secure_getenv( "HOME" )) f(SDL_getenv("A"));)", {"HOME", "A"}, 0},
        {R"(std::getenv(name.c_str()))", {}, 1},  // a name the page cannot be checked against
        {R"(setenv("X", "1", 1); unsetenv("Y");)", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const GetenvNames found = getenv_names(c.code);
        EXPECT_EQ(found.names, c.names);
        EXPECT_EQ(found.unreadable.size(), c.unreadable);
    }
}

TEST(ManualPage, NamesEveryVariableTheProgramReads) {
    const std::set<std::string> documented = page_entries("ENVIRONMENT");
    // The program and the platform under it; the harness, the tests, the fuzz
    // targets and the benchmarks are not installed.
    const char* folders[] = {"platform", "shell",   "player", "browser",  "playlist",
                             "recorder", "dialogs", "mci",    "resources"};
    bool any = false;
    for (const char* folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            const GetenvNames found = getenv_names(sonatine_test::read_text_file(entry.path()));
            for (const std::string& name : found.names) {
                any = true;
                EXPECT_TRUE(documented.count(name))
                    << entry.path() << " reads " << name
                    << ", which the ENVIRONMENT section of doc/sonatine.1 does not name";
            }
            for (const std::string& call : found.unreadable)
                ADD_FAILURE() << entry.path() << ": " << call
                              << " reads a variable that cannot be told from the source; name it with a literal";
        }
    }
    EXPECT_TRUE(any) << "no getenv call found under " << kSource;
}

TEST(ManualPage, HelpListsTheSameOptionsAndVariables) {
    const std::set<std::string> options = page_entries("OPTIONS");
    EXPECT_EQ(options, (std::set<std::string>{"--help", "--version", "--"}));
    EXPECT_EQ(help_entries("Options:"), options);
    const std::set<std::string> variables = page_entries("ENVIRONMENT");
    EXPECT_FALSE(variables.empty());
    EXPECT_EQ(help_entries("Environment:"), variables);
}

TEST(ManualPage, TellsTheVersionThatTheProgramPrints) {
    const std::string page = sonatine_test::read_text_file(kSource / "doc/sonatine.1");
    std::smatch header;
    ASSERT_TRUE(std::regex_search(page, header, std::regex(R"re(^\.TH SONATINE 1 \S+ "Sonatine ([^"]+)")re")));
    EXPECT_EQ(version_text(), "sonatine " + header[1].str() + "\n");
}

}  // namespace
}  // namespace platform::host::sdl
