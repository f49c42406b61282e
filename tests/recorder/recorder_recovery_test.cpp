// A recording that outlives the process that made it. A child process (this
// test program run again) records through the Recorder and is killed with
// SIGKILL at a random moment; the next start's Recorder brings the take back
// as a changed, unsaved recording, says so once, and holds what was captured
// up to the last second. Declining it removes it, and a take that a running
// copy still records is left to that copy.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/media/control/media_service.h"
#include "recorder/record_timer.h"
#include "tests/recorder/recorder_session.h"

extern char** environ;

namespace recorder_test {
namespace {

constexpr int kReportFd = 3;  // the child's line to the test
constexpr const char* kNotice =
    "A recording that was not saved when Sonatine last ended has been recovered.\n"
    "Save it to keep it, or choose New to discard it.";

// Input frame i, a 16-bit level unlike its neighbours.
int16_t level(int64_t i) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    h ^= h >> 15;
    return static_cast<int16_t>(h >> 16);
}

// The child: records until it is killed, reporting after each quarter second
// how many frames it captured, all of them handed to the take's writer.
TEST(RecorderRecoveryChild, DISABLED_RecordsUntilKilled) {
    RecorderSession s;
    setenv("XDG_STATE_HOME", std::getenv("SONATINE_TEST_STATE"), 1);
    int64_t captured = 0;
    s.h.host().audio_in().supply(
        [&captured](int64_t first, float* out, int frames) {
            for (int i = 0; i < frames; ++i) out[i] = level(first + i) / 32768.0f;
            captured = first + frames;
        },
        {kRate, 1});
    // Each step reports, lets a quarter second pass and queues the next.
    std::function<void()> step = [&] {
        platform::media::control().catch_up();
        const std::string line = std::to_string(captured) + "\n";
        ASSERT_EQ(write(kReportFd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        s.then(step);
        s.wait(250);
    };
    s.then([&] { s.press(IDC_RECSTART); });
    s.then(step);
    s.run();
}

// A recording child process over the takes folder under `state`.
class RecordingChild {
public:
    explicit RecordingChild(const std::string& state) {
        int lines[2];
        EXPECT_EQ(pipe(lines), 0);
        // Everything the child needs is made before fork.
        std::vector<std::string> env = {"SONATINE_TEST_STATE=" + state};
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = "/proc/self/exe", a1 = "--gtest_also_run_disabled_tests",
                    a2 = "--gtest_filter=RecorderRecoveryChild.DISABLED_RecordsUntilKilled";
        char* argv[] = {exe.data(), a1.data(), a2.data(), nullptr};
        pid_ = fork();
        if (pid_ == 0) {
            dup2(lines[1], kReportFd);
            execve(argv[0], argv, envp.data());
            _exit(127);
        }
        close(lines[1]);
        from_ = fdopen(lines[0], "r");
    }
    ~RecordingChild() {
        kill();
        std::fclose(from_);
    }
    // Reads reports until the child has captured `frames`; the last report, or
    // -1 when the child ended first.
    int64_t wait_for(int64_t frames) {
        char line[32];
        while (std::fgets(line, sizeof line, from_)) {
            const int64_t reported = std::atoll(line);
            if (reported >= frames) return reported;
        }
        return -1;
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    FILE* from_ = nullptr;
};

class RecorderRecovery : public ::testing::Test {
protected:
    RecorderRecovery() {
        state_ = std::filesystem::temp_directory_path() / ("sonatine-recovery-" + std::to_string(::getpid()));
        std::filesystem::remove_all(state_);
    }
    ~RecorderRecovery() override { std::filesystem::remove_all(state_); }

    // Records in a child until it captured at least `frames`, then kills it;
    // returns the frames it had reported captured.
    int64_t record_and_kill(int64_t frames) {
        RecordingChild child(state_.string());
        const int64_t reported = child.wait_for(frames);
        child.kill();
        EXPECT_GE(reported, frames) << "the child ended by itself";
        return reported;
    }
    // A Recorder session over the same takes folder.
    void use_state() { setenv("XDG_STATE_HOME", state_.c_str(), 1); }
    bool no_takes() const {
        const auto takes = state_ / "sonatine" / "takes";
        return !std::filesystem::exists(takes) || std::filesystem::is_empty(takes);
    }

    std::filesystem::path state_;
};

TEST_F(RecorderRecovery, ATakeKilledAtARandomMomentComesBackUpToItsLastSecond) {
    std::random_device device;
    const unsigned seed = device();
    std::mt19937 random(seed);
    const int64_t moment = std::uniform_int_distribution<int64_t>(kRate, 6 * kRate)(random);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", killed after " + std::to_string(moment) + " frames");
    const int64_t captured = record_and_kill(moment);
    ASSERT_FALSE(no_takes()) << "the killed take left nothing";

    RecorderSession s;
    use_state();
    std::string lengthShown, positionShown;
    s.then([&] {
        ASSERT_NE(s.box(), 0) << "no notice";
        EXPECT_EQ(s.h.window_text(s.box()), "Sonatine Recorder");
        EXPECT_NE(s.h.find_child_by_text(s.box(), kNotice), 0);
        EXPECT_EQ(s.caption(), "Sonatine Recorder - (untitled)");
        lengthShown = s.field(IDC_RECLENGTH);
        positionShown = s.field(IDC_RECPOSITION);
        s.answer(IDOK);
    });
    // Changed and unsaved: Exit asks; Yes saves through the Save As dialog.
    s.then([&] {
        EXPECT_EQ(s.box(), 0) << "the notice shows once";
        s.press(IDC_EXIT);
    });
    s.then([&] { s.answer(IDYES); });
    s.then([&] { s.h.type("back.wav\r"); });
    s.run();
    ASSERT_EQ(s.h.responders_left(), 0u);
    EXPECT_TRUE(no_takes()) << "the saved take left files behind";

    SF_INFO info{};
    SNDFILE* sf = sf_open(s.host_file("back.wav").c_str(), SFM_READ, &info);
    ASSERT_NE(sf, nullptr);
    std::vector<int16_t> saved(static_cast<size_t>(info.frames));
    sf_readf_short(sf, saved.data(), info.frames);
    sf_close(sf);
    // The child may have gone on a little past its last report before the
    // kill landed; what it had reported must be there but for a second.
    EXPECT_GE(info.frames, captured - kRate) << "more than the last second is missing";
    for (int64_t i = 0; i < info.frames; ++i) ASSERT_EQ(saved[i], level(i)) << "frame " << i;
    char seconds[32];
    FormatSeconds(seconds, static_cast<float>(info.frames * 1000 / kRate / 1000.0));
    EXPECT_EQ(lengthShown, seconds);
    EXPECT_EQ(positionShown, seconds);
}

struct Declining {
    const char* name;
    int command;
};

class DecliningRecovery : public RecorderRecovery, public ::testing::WithParamInterface<Declining> {};

TEST_P(DecliningRecovery, RemovesTheTake) {
    record_and_kill(kRate);
    RecorderSession s;
    use_state();
    s.then([&] { s.answer(IDOK); });
    s.then([&] {
        if (GetParam().command == IDM_RECNEW)
            s.choose(IDM_RECNEW);
        else
            s.press(IDC_EXIT);
    });
    s.then([&] {
        EXPECT_NE(s.h.find_child_by_text(s.box(), "The file (untitled) has changed.\nDo you want to save it?"), 0);
        s.answer(IDNO);
    });
    if (GetParam().command == IDM_RECNEW) {
        s.then([&] {
            EXPECT_TRUE(no_takes());
            EXPECT_EQ(s.field(IDC_RECLENGTH), "0.00");
            EXPECT_EQ(s.status(), "Ready");
            s.press(IDC_EXIT);
        });
    }
    s.run();
    ASSERT_EQ(s.h.responders_left(), 0u);
    EXPECT_TRUE(no_takes());
}

INSTANTIATE_TEST_SUITE_P(By, DecliningRecovery,
                         ::testing::Values(Declining{"exit_and_no", IDC_EXIT}, Declining{"new_and_no", IDM_RECNEW}),
                         [](const auto& info) { return std::string(info.param.name); });

// A take that a running copy records is that copy's: the Recorder opened
// meanwhile starts empty and says nothing.
TEST_F(RecorderRecovery, ATakeInUseIsLeftToTheCopyRecordingIt) {
    RecordingChild child(state_.string());
    ASSERT_GE(child.wait_for(kRate / 2), kRate / 2);
    RecorderSession s;
    use_state();
    s.then([&] {
        EXPECT_EQ(s.box(), 0) << "a notice for another copy's take";
        EXPECT_EQ(s.field(IDC_RECLENGTH), "0.00");
        s.press(IDC_EXIT);
    });
    s.run();
    ASSERT_EQ(s.h.responders_left(), 0u);
    EXPECT_FALSE(no_takes()) << "the other copy's take was removed";
}

}  // namespace
}  // namespace recorder_test
