// What the Recorder leaves on disk: a standard PCM wave file holding what came
// in, under the name chosen in the Save As dialog, which the main window then
// lists; and the dialog's type filter remembered from one Recorder to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/dos.h"
#include "tests/recorder/recorder_session.h"

namespace recorder_test {
namespace {

constexpr int kTypeCombo = 1136;  // the file dialog's "List Files of Type"

std::string current_directory() {
    char dir[80] = {};
    dos_getcwd(dir, sizeof dir);
    return dir;
}

TEST(RecorderFile, SavedRecordingHoldsTheInput) {
    RecorderSession s("D={tmp}");
    const std::filesystem::path d = s.drives.c().parent_path() / "d0";
    std::filesystem::create_directories(s.host_file("music"));
    std::filesystem::create_directories(d / "takes");
    ASSERT_EQ(dos_chdir("C:\\MUSIC"), 0);

    const std::vector<float> input = tone(3 * kRate / 2);
    s.supply(input);
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(1500); });
    s.then([&] { s.press(IDC_RECSTOP); });
    s.then([&] { s.choose(IDM_RECSAVEAS); });
    s.then([&] { s.h.type("d:\\takes\\first.wav\r"); });
    s.then([&] {
        EXPECT_EQ(s.status(), "Ready");
        EXPECT_STRCASEEQ(recorder_save_path().c_str(), "d:\\takes\\first.wav");
        s.press(IDC_EXIT);
    });
    s.run();

    SF_INFO info;
    const std::vector<float> saved = read_sound((d / "takes" / "first.wav").string(), info);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, kRate);
    EXPECT_EQ(saved, input);
    EXPECT_EQ(dos_getdrive(), 3u) << "the drive restored";
    EXPECT_EQ(current_directory(), "C:\\MUSIC") << "the directory restored";
}

// A recording saved into the browsed directory shows in the Audio Files list as
// soon as the Recorder closes.
TEST(RecorderFile, MainWindowListsTheNewFile) {
    RecorderSession s;
    s.supply(tone(kRate));
    const auto files_before = s.list_items(IDC_FILES);
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(1000); });
    s.then([&] { s.press(IDC_RECSTOP); });
    s.then([&] { s.choose(IDM_RECSAVE); });
    s.then([&] { s.h.type("new.wav\r"); });
    s.then([&] { s.press(IDC_EXIT); });
    s.run();
    EXPECT_TRUE(std::filesystem::exists(s.host_file("new.wav")));
    const auto files = s.list_items(IDC_FILES);
    EXPECT_EQ(files.size(), files_before.size() + 1);
    EXPECT_NE(
        std::find_if(files.begin(), files.end(), [](const std::string& f) { return f == "new.wav" || f == "NEW.WAV"; }),
        files.end());
}

// The type filter chosen in one Save As dialog is the one the next shows, in the
// same Recorder and in a later one.
TEST(RecorderFile, SaveAsRemembersTheTypeFilter) {
    RecorderSession s;
    s.supply(tone(2 * kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(500); });
    s.then([&] { s.press(IDC_RECSTOP); });
    s.then([&] { s.choose(IDM_RECSAVEAS); });
    s.then([&] {
        // List Files of Type, then its next filter, then back to the name.
        s.h.key('T', kModAlt);
    });
    s.then([&] { s.h.key(VK_DOWN); });
    s.then([&] { s.h.key('N', kModAlt); });
    s.then([&] { s.h.type("one.wav\r"); });
    s.then([&] {
        EXPECT_EQ(recorder_filter_index(), 2u);
        s.press(IDC_EXIT);
    });
    s.run();

    s.then([&] { s.choose(IDM_RECSAVEAS); });
    s.then([&] {
        HWND type = GetDlgItem(s.h.top_window(), kTypeCombo);
        char text[40] = {};
        SendMessage(type, CB_GETLBTEXT, static_cast<WPARAM>(SendMessage(type, CB_GETCURSEL, 0, 0)),
                    reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, "All Files (*.*)");
        s.h.key(VK_ESCAPE);
    });
    s.then([&] { s.press(IDC_EXIT); });
    s.run();
}

}  // namespace
}  // namespace recorder_test
