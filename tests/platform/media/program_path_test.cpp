// The media services as the program reaches them: mciSendCommand with DOS paths,
// and the notice as a posted MM_MCINOTIFY that the real loop delivers.
#include <cstdlib>

#include "media_fixture.h"
#include "platform/dos/short_names.h"
#include "platform/dos/drives.h"
#include "harness/harness.h"

namespace media_test {
namespace {

// One MM_MCINOTIFY as the window got it: code is the wParam, the result of the play, and lparam
// carries the device id in its low word.
struct Delivered {
    WPARAM code;
    LPARAM lparam;
};
// A window procedure is a plain function with no way to reach the fixture, so what it receives is
// kept in a global. SetUp empties it, so that no test counts the notices of the one before.
std::vector<Delivered> g_delivered;

LRESULT notice_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == MM_MCINOTIFY) {
        g_delivered.push_back({wParam, lParam});
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ProgramPath : public MediaTest {
protected:
    // The order matters: SONATINE_DRIVES is set before reload_drives, so that M: is the test's
    // temporary directory by the time a DOS path is opened, and the harness exists before the
    // window is made. The idle run at the end lets the loop finish with the window's creation
    // before a test starts counting.
    void SetUp() override {
        std::string root = std::filesystem::path(temp("tune.wav")).parent_path().string();
        setenv("SONATINE_DRIVES", ("M=" + root).c_str(), 1);
        platform::dos::reload_drives();
        harness_ = std::make_unique<platform::harness::Harness>();
        g_delivered.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = notice_proc;
        wc.lpszClassName = "MediaNoticeProbe";
        RegisterClass(&wc);
        window_ = CreateWindow("MediaNoticeProbe", "Player", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 0, nullptr);
        harness_->run_until_idle();
    }
    // The window and its class go while the harness still lives. The variable is unset before the
    // last reload, or M: would still name this test's directory in the next test.
    void TearDown() override {
        DestroyWindow(window_);
        UnregisterClass("MediaNoticeProbe", 0);
        harness_.reset();
        unsetenv("SONATINE_DRIVES");
        platform::dos::reload_drives();
    }

    std::unique_ptr<platform::harness::Harness> harness_;
    HWND window_ = 0;
};

TEST_F(ProgramPath, PlaysADosPathAndPostsTheNoticeThroughTheLoop) {
    write_sound(temp("tune.wav"), sine(22050, 44100, 2), 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    MCI_OPEN_PARMS open{};
    open.lpstrElementName = "M:\\TUNE.WAV";
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), 0u);
    MCIDEVICEID id = open.wDeviceID;
    MCI_SET_PARMS set{0, MCI_FORMAT_MILLISECONDS, 0};
    ASSERT_EQ(mciSendCommand(id, MCI_SET, MCI_SET_TIME_FORMAT, &set), 0u);
    MCI_PLAY_PARMS play{window_, 0, 0};
    ASSERT_EQ(mciSendCommand(id, MCI_PLAY, MCI_NOTIFY, &play), 0u);
    // The sound is 22050 frames at 44100 Hz, 500 ms, and its notice may come up to early_notice_ms
    // before that. So time stops at the earliest allowed moment, where nothing may have arrived
    // yet, and then moves on to the full 500 ms, where exactly one notice must have.
    harness_->advance(500 - early_notice_ms(44100));
    EXPECT_TRUE(g_delivered.empty());
    harness_->advance(early_notice_ms(44100));
    ASSERT_EQ(g_delivered.size(), 1u);
    EXPECT_EQ(g_delivered[0].code, MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(g_delivered[0].lparam, MAKELONG(id, 0));
    // Two samples for each of the 22050 frames: the output holds the whole sound and nothing after
    // it.
    EXPECT_EQ(harness_->audio_output().size(), 2u * 22050);
    // The sound device is kept for a next file, and given back a second later.
    EXPECT_TRUE(harness_->host().audio_out().is_open());
    harness_->advance(1000);
    EXPECT_FALSE(harness_->host().audio_out().is_open());
    MCI_GENERIC_PARMS generic{0};
    EXPECT_EQ(mciSendCommand(id, MCI_CLOSE, MCI_WAIT, &generic), 0u);
    EXPECT_EQ(mciSendCommand(id, MCI_CLOSE, MCI_WAIT, &generic), MCIERR_INVALID_DEVICE_ID);
    open.lpstrElementName = "M:\\MISSING.WAV";
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), MCIERR_FILE_NOT_FOUND);
}

// A device left open goes with its host: the next host, even one made at the
// same address as the last, starts with no device.
TEST_F(ProgramPath, ANewHostStartsWithNoDeviceOpen) {
    write_sound(temp("tune.wav"), sine(22050, 44100, 2), 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    MCI_OPEN_PARMS open{};
    open.lpstrElementName = "M:\\TUNE.WAV";
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), 0u);
    const MCIDEVICEID id = open.wDeviceID;
    DestroyWindow(window_);
    // TearDown destroys window_ again, so the handle of the window that is already gone must not
    // stay in it.
    window_ = 0;
    // The old harness goes before the new one is made. Assigning make_unique directly would
    // construct the second while the first still lived, and the device would not yet have gone
    // with its host.
    harness_.reset();
    harness_ = std::make_unique<platform::harness::Harness>();
    MCI_STATUS_PARMS status{0, 0, MCI_STATUS_LENGTH, 0};
    EXPECT_EQ(mciSendCommand(id, MCI_STATUS, MCI_STATUS_ITEM, &status), MCIERR_INVALID_DEVICE_ID);
}

// Host files with the long extensions of the compressed formats reach the
// wave device under their DOS names, whose extensions are cut to three letters.
TEST_F(ProgramPath, CompressedFilesOpenByTheirShortNames) {
    const struct {
        const char* host;
        const char* extension;
        int format;
    } cases[] = {{"tune.flac", ".FLA", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                 {"tune.opus", ".OPU", SF_FORMAT_OGG | SF_FORMAT_OPUS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        write_sound(temp(c.host), sine(24000, 48000, 1), 48000, 1, c.format);
        platform::dos::reload_drives();
        const std::string dos = "M:\\" + platform::dos::mangled_name(c.host);
        // The last four characters are the dot and the three letters left of the long extension,
        // as in .FLA for tune.flac.
        ASSERT_EQ(dos.substr(dos.size() - 4), c.extension);
        MCI_OPEN_PARMS open{};
        open.lpstrElementName = dos.c_str();
        ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), 0u);
        MCI_STATUS_PARMS length{};
        length.dwItem = MCI_STATUS_LENGTH;
        ASSERT_EQ(mciSendCommand(open.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM, &length), 0u);
        // 24000 frames at 48000 Hz are 500 ms, whichever codec holds them.
        EXPECT_EQ(length.dwReturn, 500u);
        MCI_GENERIC_PARMS generic{0};
        EXPECT_EQ(mciSendCommand(open.wDeviceID, MCI_CLOSE, MCI_WAIT, &generic), 0u);
    }
}

}  // namespace
}  // namespace media_test
