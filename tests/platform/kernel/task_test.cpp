// The task: each one starts from nothing and hides the one before it until it
// ends; what it opened on a host's sound devices closes on that host, when the
// task ends or another host is installed.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/dos/drives.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/kernel.h"
#include "platform/kernel/host_in_use.h"
#include "platform/kernel/libraries.h"
#include "platform/media.h"
#include "platform/platform.h"
#include "platform/user.h"

namespace {

using platform::Platform;
using platform::host::headless::HeadlessHost;
using platform::kernel::install_host;

// The record is only a place for GetClassInfo to write to; the answer is its return value, which
// holds for the task current at the call.
bool has_class(LPCSTR name) {
    WNDCLASS wc;
    return GetClassInfo(0, name, &wc);
}

TEST(Task, StartsFromNothingAndGivesThePreviousOneBack) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "OuterClass";
    ASSERT_TRUE(RegisterClass(&wc));
    const HINSTANCE library = LoadLibrary("custctl.dll");
    // LoadLibrary on 16-bit Windows reports failure as a small number, not as null, so a real
    // handle lies above 32.
    ASSERT_GT(library, 32);
    {
        // Constructing the object makes it the current task, and the closing brace ends it. The
        // checks in between see its tables, those after the brace the outer ones again.
        Platform inner;
        EXPECT_FALSE(has_class("OuterClass"));
        EXPECT_FALSE(platform::kernel::is_library_loaded("custctl.dll"));
        EXPECT_FALSE(has_class("CustBtn"));
        EXPECT_TRUE(has_class("BUTTON")) << "a task starts with the standard classes";
        EXPECT_GT(LoadLibrary("custctl.dll"), 32) << "and knows the control library";
    }
    EXPECT_TRUE(has_class("OuterClass"));
    EXPECT_TRUE(has_class("CustBtn"));
    // One load outside and one inside would add up to 2 if both tasks counted in one table; 1
    // shows that the inner load stayed with the inner task.
    EXPECT_EQ(platform::kernel::library_references(library), 1);
    FreeLibrary(library);
}

// A one-second silent wave file as C:\TONE.WAV of a drive table of its own.
class SoundFile {
public:
    // The process id in the folder's name keeps test runs side by side apart. The file is closed,
    // and so complete, before the variable points drive C at its folder.
    SoundFile() {
        dir_ = std::filesystem::temp_directory_path() / ("sonatine-task-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open((dir_ / "tone.wav").c_str(), SFM_WRITE, &info);
        const std::vector<short> silence(8000);
        sf_write_short(f, silence.data(), static_cast<sf_count_t>(silence.size()));
        sf_close(f);
        setenv("SONATINE_DRIVES", ("C=" + dir_.string()).c_str(), 1);
    }
    ~SoundFile() {
        unsetenv("SONATINE_DRIVES");
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

// Opens and plays the file in the current task; the device's identifier.
MCIDEVICEID play_tone() {
    // The drive table is read again here, so a SoundFile must already have set SONATINE_DRIVES.
    platform::dos::reload_drives();
    MCI_OPEN_PARMS open{};
    open.lpstrElementName = "C:\\TONE.WAV";
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), 0u);
    MCI_PLAY_PARMS play{};
    // Without MCI_WAIT the command returns while the tone still sounds, which leaves the output
    // open for the caller to look at.
    EXPECT_EQ(mciSendCommand(open.wDeviceID, MCI_PLAY, 0, &play), 0u);
    return open.wDeviceID;
}

TEST(Task, SoundClosesOnTheHostThatPlaysIt) {
    SoundFile file;
    struct Case {
        const char* what;
        bool task_ends;  // else another host is installed
    };
    for (const Case& c : {Case{"the task ends", true}, Case{"another host is installed", false}}) {
        SCOPED_TRACE(c.what);
        // Both hosts are declared before the task and so destroyed after it, even when an
        // assertion leaves the loop early.
        HeadlessHost first;
        HeadlessHost second;
        auto task = std::make_unique<Platform>();
        install_host(first.interfaces());
        const MCIDEVICEID device = play_tone();
        // Without this check, the closed output expected below would prove nothing.
        ASSERT_TRUE(first.audio_out().is_open());
        if (c.task_ends) {
            task.reset();
        } else {
            install_host(second.interfaces());
            MCI_STATUS_PARMS status{};
            status.dwItem = MCI_STATUS_MODE;
            EXPECT_NE(mciSendCommand(device, MCI_STATUS, MCI_STATUS_ITEM, &status), 0u)
                << "the device went with its host";
        }
        EXPECT_FALSE(first.audio_out().is_open());
        EXPECT_FALSE(second.audio_out().is_open());
        if (task) install_host({});
    }
}

}  // namespace
