// The shell's drop: which window a drop reaches, and what DragQueryFile reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/dos/drives.h"
#include "platform/shellapi.h"
#include "platform/shellapi/drop_table.h"
#include "platform/user.h"

namespace {

// Sends drops through the harness and checks which window gets WM_DROPFILES and how the drop's
// handle reads back. DropProc keeps the latest delivery in the global received and does not free
// the drop, so a test that gets a handle holds it until its own DragFinish. As received keeps its
// value between drops, it must be cleared before a drop that should reach nobody. The fixture maps
// drive C to a temporary directory, which gives the dropped host paths their DOS names.
struct Received {
    HWND hwnd = 0;
    HDROP drop = 0;
};
Received received;

LRESULT DropProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DROPFILES) received = {hwnd, static_cast<HDROP>(wParam)};
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The process id in root_ keeps test processes that run at the same time apart. reload_drives()
// follows each change of SONATINE_DRIVES so that the drives match it again.
class DropTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("sonatine-drop-" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "music");
        setenv("SONATINE_DRIVES", ("C=" + root_.string()).c_str(), 1);
        platform::dos::reload_drives();
        WNDCLASS wc{};
        wc.lpfnWndProc = DropProc;
        wc.lpszClassName = "DropTest";
        RegisterClass(&wc);
        top_ = CreateWindow("DropTest", "top", WS_OVERLAPPED | WS_VISIBLE, 10, 10, 200, 100, 0, 0, 0, nullptr);
        child_ = CreateWindow("DropTest", "", WS_CHILD | WS_VISIBLE, 50, 20, 40, 30, top_, 0, 0, nullptr);
        h.run_until_idle();
        received = {};
    }
    void TearDown() override {
        unsetenv("SONATINE_DRIVES");
        platform::dos::reload_drives();
        std::filesystem::remove_all(root_);
    }
    std::string host(const std::string& name) const { return (root_ / name).string(); }

    platform::harness::Harness h;
    std::filesystem::path root_;
    HWND top_ = 0, child_ = 0;
};

TEST_F(DropTableTest, OnlyAnEnabledWindowThatAcceptsGetsTheDropAndAChildPassesItUp) {
    h.drop_files(child_, 5, 5, {host("music")});
    EXPECT_EQ(received.hwnd, 0);
    // A drop that nobody took must not stay in the table: no window has a handle to finish it
    // with.
    EXPECT_EQ(platform::shellapi::drops().in_flight(), 0u);

    DragAcceptFiles(top_, TRUE);
    h.drop_files(child_, 5, 6, {host("music")});
    ASSERT_EQ(received.hwnd, top_);
    POINT at{};
    EXPECT_TRUE(DragQueryPoint(received.drop, &at));
    // The point comes in the receiver's client coordinates: with the child at 50,20, a drop at its
    // 5,6 reads as 55,26 in the top window.
    POINT expected{5, 6};
    ClientToScreen(child_, &expected);
    ScreenToClient(top_, &expected);
    EXPECT_EQ(at.x, expected.x);
    EXPECT_EQ(at.y, expected.y);
    DragFinish(received.drop);
    EXPECT_EQ(platform::shellapi::drops().in_flight(), 0u);

    // Held by a modal dialog: a beep, as for a click.
    received = {};
    EnableWindow(top_, FALSE);
    h.drop_files(top_, 5, 5, {host("music")});
    EXPECT_EQ(received.hwnd, 0);
    EXPECT_EQ(h.beeps().size(), 1u);
    EnableWindow(top_, TRUE);

    DragAcceptFiles(top_, FALSE);
    received = {};
    h.drop_files(top_, 5, 5, {host("music")});
    EXPECT_EQ(received.hwnd, 0);
    // Still the one beep from before: a window that does not accept is passed over in silence,
    // unlike a disabled one.
    EXPECT_EQ(h.beeps().size(), 1u);
}

TEST_F(DropTableTest, FilesReadAsDosPathsAndAnUnnamableOneAsEmpty) {
    DragAcceptFiles(top_, TRUE);
    h.drop_files(top_, 5, 5, {host("music"), "/nowhere-a-drive-holds/x.wav", host("song.wav")});
    ASSERT_EQ(received.hwnd, top_);
    const HDROP drop = received.drop;
    // Index 0xFFFF asks for the count, which includes the file without a DOS name.
    EXPECT_EQ(DragQueryFile(drop, 0xFFFF, nullptr, 0), 3u);

    struct Case {
        UINT index;
        UINT size;
        UINT length;
        std::string text;
    };
    const Case cases[] = {
        {0, 80, 8, "c:\\music"}, {0, 5, 4, "c:\\m"},           // cut to the buffer, with its zero byte
        {1, 80, 0, ""},          {2, 80, 11, "c:\\song.wav"},  // need not exist yet
        {3, 80, 0, ""},                                        // past the last
    };
    for (const Case& c : cases) {
        char buffer[80] = "unchanged";
        EXPECT_EQ(DragQueryFile(drop, c.index, buffer, c.size), c.length) << c.index << "/" << c.size;
        if (c.index < 3) {
            EXPECT_EQ(std::string(buffer), c.text) << c.index << "/" << c.size;
        }
    }
    // Without a buffer the call gives the full length, less the zero byte.
    EXPECT_EQ(DragQueryFile(drop, 2, nullptr, 0), 11u);
    DragFinish(drop);
    EXPECT_EQ(DragQueryFile(drop, 0xFFFF, nullptr, 0), 0u);
}

}  // namespace
