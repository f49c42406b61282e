// The current drive and directory, which the browser works in, are the same
// after Open playlist, Save playlist as and Record as before them, whether the
// dialog moved elsewhere and was confirmed or cancelled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/dos.h"
#include "recorder/recorder_window.h"
#include "tests/support/sonatine_session.h"

namespace {

using platform::harness::Harness;
using sonatine_test::SonatineSession;
using Entries = std::vector<std::string>;

constexpr int kFileNameField = 1152;  // the file dialogs' File Name field

std::string Current() {
    char dir[80] = "";
    dos_getcwd(dir, sizeof dir);
    return std::to_string(dos_getdrive()) + " " + dir;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// What a person does in a file dialog: types over the File Name field and
// presses Enter.
void TypeName(Harness& h, const std::string& typed) {
    HWND dialog = h.top_window();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kFileNameField)) << h.describe(dialog);
    h.key(VK_HOME);
    h.key(VK_END, platform::host::kModShift);
    h.type(typed + "\r");
}

// Sonatine browsing c:\music, with a drive D: holding d:\lists\old.pla.
class Browsing {
public:
    Browsing() : s("D={tmp}:fixed:LISTS") {
        s.write_wave("music\\song.wav", 0.5);
        std::filesystem::create_directories(lists());
        std::ofstream(lists() / "old.pla", std::ios::binary) << std::string("c:\\music\\song.wav\0\r\n", 21);
        dos_chdir("c:\\music");
        s.start();
        before = Current();
    }
    std::filesystem::path lists() const { return s.drives.extra(0) / "lists"; }
    // The file dialog moves to d:\lists, then `finish` ends it.
    void in_dialog(std::function<void(Harness&)> finish) {
        s.h.respond([](Harness& h) { TypeName(h, "d:\\lists\\"); });
        s.h.respond(std::move(finish));
    }

    SonatineSession s;
    std::string before;
};

TEST(WorkingDirectory, ThePlaylistDialogsLeaveItAsItWas) {
    const auto cancel = [](Harness& h) {
        EXPECT_EQ(Current(), "4 D:\\LISTS") << "the dialog did move";
        h.press_button(h.top_window(), IDCANCEL);
    };
    struct Case {
        const char* what;
        int command;
        std::function<void(Harness&)> finish;
        Entries queue;        // the queue afterwards
        const char* written;  // a playlist file in d:\lists afterwards, or 0
    };
    const Case cases[] = {
        {"Open, cancelled", IDC_OPEN, cancel, {}, nullptr},
        {"Open, confirmed", IDM_OPEN, [](Harness& h) { TypeName(h, "old.pla"); }, {"c:\\music\\song.wav"}, nullptr},
        {"Save as, cancelled", IDM_SAVEAS, cancel, {"c:\\x.wav"}, nullptr},
        {"Save as, confirmed", IDM_SAVEAS, [](Harness& h) { TypeName(h, "new.pla"); }, {"c:\\x.wav"}, "new.pla"},
        {"Save of an untitled queue",
         IDC_SAVE,
         [](Harness& h) { TypeName(h, "first.pla"); },
         {"c:\\x.wav"},
         "first.pla"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Browsing b;
        if (c.command != IDC_OPEN && c.command != IDM_OPEN)
            SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("c:\\x.wav"));
        b.in_dialog(c.finish);
        if (c.command == IDC_OPEN || c.command == IDC_SAVE)
            b.s.press(c.command);
        else
            b.s.command(c.command);
        EXPECT_EQ(Current(), b.before);
        EXPECT_EQ(b.s.list_items(IDC_QUEUELIST), c.queue);
        EXPECT_EQ(b.s.list_items(IDC_FILES), Entries{"song.wav"}) << "the browser still shows c:\\music";
        if (c.written) {
            EXPECT_EQ(ReadBytes(b.lists() / c.written), std::string("c:\\x.wav\0\r\n", 11));
        } else {
            EXPECT_FALSE(std::filesystem::exists(b.lists() / "new.pla"));
        }
    }
}

// Save with a known name writes at once: no dialog opens (the harness would
// report a loop waiting with nothing to answer it) and nothing moves.
TEST(WorkingDirectory, SaveOfAKnownPlaylistWritesAtOnce) {
    Browsing b;
    SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("c:\\x.wav"));
    b.in_dialog([](Harness& h) { TypeName(h, "known.pla"); });
    b.s.press(IDC_SAVE);
    SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("c:\\y.wav"));
    b.s.press(IDC_SAVE);
    EXPECT_EQ(Current(), b.before);
    EXPECT_EQ(ReadBytes(b.lists() / "known.pla"), std::string("c:\\x.wav\0\r\nc:\\y.wav\0\r\n", 22));
}

TEST(WorkingDirectory, TheRecorderLeavesItAsItWasAndTheFilesAreListedAgain) {
    struct Case {
        const char* what;
        bool save;
    };
    for (const Case& c : {Case{"a recording saved in d:\\lists", true}, Case{"the save dialog cancelled", false}}) {
        SCOPED_TRACE(c.what);
        Browsing b;
        SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("c:\\music\\song.wav"));
        b.s.press(IDC_PLAY);
        b.s.h.advance(100);
        ASSERT_EQ(playing, 1);
        b.s.h.host().audio_in().supply(std::vector<float>(44100, 0.25f), {44100, 1});
        HWND recorder = 0;
        b.s.h.respond([&](Harness& h) {
            recorder = h.top_window();
            EXPECT_EQ(playing, 0) << "Record stopped the queue first";
            // Another program saves into the browsed directory meanwhile.
            b.s.write_wave("music\\while.wav", 0.1);
            h.press_button(recorder, IDC_RECSTART);
        });
        b.s.h.respond([](Harness& h) { h.pass_time(300); });
        b.s.h.respond([&](Harness& h) { h.press_button(recorder, IDC_RECSTOP); });
        b.s.h.respond([](Harness& h) {  // File, Save As...
            h.key('F', platform::host::kModAlt);
            h.key(VK_DOWN);
            h.key(VK_DOWN);
            h.key(VK_RETURN);
        });
        if (c.save) {
            b.in_dialog([](Harness& h) { TypeName(h, "take.wav"); });
        } else {
            b.in_dialog([](Harness& h) { h.press_button(h.top_window(), IDCANCEL); });
        }
        b.s.h.respond([&](Harness& h) {
            EXPECT_EQ(Current(), "4 D:\\LISTS") << "the Recorder's dialog did move";
            h.press_button(recorder, IDC_EXIT);
        });
        if (!c.save) b.s.h.respond([](Harness& h) { h.press_button(h.top_window(), IDNO); });  // keep it unsaved
        b.s.press(IDC_RECORD);
        EXPECT_FALSE(IsWindow(recorder));
        EXPECT_EQ(Current(), b.before);
        EXPECT_EQ(std::filesystem::exists(b.lists() / "take.wav"), c.save);
        EXPECT_EQ(b.s.list_items(IDC_FILES), (Entries{"song.wav", "while.wav"}));
    }
}

}  // namespace
