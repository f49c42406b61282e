// A second Sonatine started while one runs: it registers no class, takes the
// first one's, and works on its own; one that cannot trust what the first one
// published starts as a first instance. Each instance is this test program run
// again as a child process, with its own drive C: and the runtime directory of
// the test.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/kernel/instance.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"
#include "recorder/recorder_window.h"
#include "tests/support/sonatine_session.h"

extern char** environ;

namespace {

using sonatine_test::SonatineSession;

constexpr int kReportFd = 3;  // the child's line to the test
constexpr int kGoFd = 4;      // the test's line to the child

void report(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(kReportFd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

std::string read_line(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// The instance's own use of its window, as a person would try it.
void UseTheWindow(SonatineSession& s) {
    EXPECT_EQ(s.h.window_text(hwndMain), "Sonatine");
    EXPECT_EQ(s.list_items(IDC_FILES), std::vector<std::string>{"mine.wav"});
    s.press(IDC_CONTINUOUS);
    EXPECT_EQ(continuousPlay, 1);
    s.press(IDC_EXIT);
    EXPECT_TRUE(s.h.quit_seen());
    EXPECT_EQ(s.h.quit_code(), 0);
}

// One instance of the program, run by the test below as a child process.
TEST(SecondInstanceChild, DISABLED_RunsOneInstance) {
    const char* role = std::getenv("SONATINE_TEST_ROLE");
    ASSERT_NE(role, nullptr);
    SonatineSession s;
    s.write_wave("mine.wav", 0.1);
    if (std::string(role) == "second") {
        // Before WinMain runs, the classes are there with this build's procedures.
        const HINSTANCE previous = platform::kernel::previous_instance();
        WNDCLASS main{}, recorder{};
        const bool shared = GetClassInfo(0, "custdlgMultiPlayer", &main) && main.lpfnWndProc == &WNDPROC &&
                            GetClassInfo(0, "custdlgWaveRecorder", &recorder) &&
                            recorder.lpfnWndProc == &RECORDERWNDPROC;
        report(std::string("previous ") + (previous ? "other" : "none") + " shared " + std::to_string(shared));
        if (shared) {
            EXPECT_EQ(main.cbWndExtra, DLGWINDOWEXTRA);
            EXPECT_EQ(main.style, CS_HREDRAW | CS_VREDRAW);
            ASSERT_NE(main.hIcon, 0);
            EXPECT_EQ(platform::user::window_manager().cursors().icon_resource(main.hIcon), "Sonatine");
            EXPECT_EQ(recorder.hIcon, 0);
        }
    }
    report(std::string("started ") + (s.start_as_task() ? "other" : "none"));
    if (std::string(role) == "first") {
        EXPECT_EQ(read_line(kGoFd), "go");
    }
    UseTheWindow(s);
    report("done");
}

class Instance {
public:
    Instance(const std::string& role, const std::string& runtimeDir) {
        int toTest[2], toChild[2];
        EXPECT_EQ(pipe(toTest), 0);
        EXPECT_EQ(pipe(toChild), 0);
        // Everything the child needs is made before fork: after it, only calls
        // that are safe there.
        std::vector<std::string> env = {"SONATINE_TEST_ROLE=" + role, "XDG_RUNTIME_DIR=" + runtimeDir};
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).substr(0, 16) != "XDG_RUNTIME_DIR=") env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = "/proc/self/exe", a1 = "--gtest_also_run_disabled_tests",
                    a2 = "--gtest_filter=SecondInstanceChild.DISABLED_RunsOneInstance";
        char* argv[] = {exe.data(), a1.data(), a2.data(), nullptr};
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toTest[1], kReportFd);
            dup2(toChild[0], kGoFd);
            execve(argv[0], argv, envp.data());
            _exit(127);
        }
        close(toTest[1]);
        close(toChild[0]);
        from_ = toTest[0];
        to_ = toChild[1];
    }
    ~Instance() {
        close(from_);
        close(to_);
    }
    std::string line() { return read_line(from_); }
    void go() { EXPECT_EQ(write(to_, "go\n", 3), 3); }
    // The child's exit status; 0 when its own checks all passed.
    int exit_status() {
        int status = 0;
        EXPECT_EQ(waitpid(pid_, &status, 0), pid_);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int from_ = -1;
    int to_ = -1;
};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(SecondInstance, TakesTheFirstOnesClassesOrStartsAsAFirstWhenItCannotTrustThem) {
    struct Case {
        const char* what;
        bool damage;
        std::string previous;  // as the second instance reports it
    };
    const Case cases[] = {
        {"the first one's publication", false, "other"},
        {"a damaged publication", true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto runtime =
            std::filesystem::temp_directory_path() / ("sonatine-instances-" + std::to_string(getpid()));
        std::filesystem::remove_all(runtime);
        std::filesystem::create_directories(runtime);
        // As a runtime folder is: this user's alone.
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        const auto published =
            runtime /
            (std::filesystem::path(platform::kernel::module_host_path()).filename().string() + ".instance.classes");

        Instance first("first", runtime.string());
        EXPECT_EQ(first.line(), "started none");
        const std::string text = ReadAll(published);
        ASSERT_NE(text.find("class "), std::string::npos) << "the first instance published its classes";
        if (c.damage) std::ofstream(published, std::ios::binary) << text.substr(0, text.size() - 9);

        Instance second("second", runtime.string());
        EXPECT_EQ(second.line(), "previous " + c.previous + " shared " + (c.damage ? "0" : "1"));
        EXPECT_EQ(second.line(), "started " + c.previous);
        EXPECT_EQ(second.line(), "done");
        EXPECT_EQ(second.exit_status(), 0);
        if (!c.damage) {
            EXPECT_EQ(ReadAll(published), text) << "a later instance publishes nothing";
        }

        // The first one goes on working after the second has ended.
        first.go();
        EXPECT_EQ(first.line(), "done");
        EXPECT_EQ(first.exit_status(), 0);
        std::filesystem::remove_all(runtime);
    }
}

// With a previous instance, WinMain registers nothing: with no class taken from
// that instance, the window cannot be made.
TEST(SecondInstance, WinMainWithAPreviousInstanceRegistersNoClass) {
    SonatineSession s;
    std::string box;
    s.h.respond([&](platform::harness::Harness& h) {
        box = h.describe(h.top_window());
        h.key(VK_RETURN);
    });
    const HINSTANCE library = StartSonatine(platform::kernel::task_instance(), 0x0102);
    EXPECT_EQ(hwndMain, 0);
    WNDCLASS wc;
    EXPECT_FALSE(GetClassInfo(0, "custdlgMultiPlayer", &wc));
    EXPECT_FALSE(GetClassInfo(0, "custdlgWaveRecorder", &wc));
    EXPECT_NE(box.find("Unable to create the main window"), std::string::npos) << box;
    EndSonatine(library);
}

}  // namespace
