// The main window's commands as a person gives them, through the real player:
// each command's guard holds it back when it must not act, identifiers outside the
// table do nothing, the Play menu item stops a playing queue, and the filter's
// radio buttons list the files again even when the filter does not change.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/custom_controls.h"
#include "player/device_control.h"
#include "tests/support/sonatine_session.h"

namespace {

using platform::harness::Harness;
using sonatine_test::SonatineSession;

enum class Playback { Idle, Playing, Paused };

// Everything a command could change that a person sees or that the player keeps.
std::string Seen(SonatineSession& s) {
    char playItem[32] = "";
    GetMenuString(GetMenu(hwndMain), IDM_PLAY, playItem, sizeof playItem, MF_BYCOMMAND);
    std::ostringstream o;
    o << "status=" << s.text(IDC_STATUS) << " caption=" << s.h.window_text(hwndMain) << " play item=" << playItem
      << " pause grayed=" << ((GetMenuState(GetMenu(hwndMain), IDM_PAUSE, MF_BYCOMMAND) & MF_GRAYED) != 0)
      << " position=" << s.text(IDC_POSITION) << " length=" << s.text(IDC_LENGTH) << " index=" << queueIndex
      << " device=" << deviceId << " playing=" << playing << " paused=" << paused
      << " selection=" << SendMessage(hwndQueue, LB_GETCURSEL, 0, 0)
      << " entries=" << s.list_items(IDC_QUEUELIST).size() << " files=" << s.list_items(IDC_FILES).size()
      << " beeps=" << s.h.beeps().size() << " window=" << IsWindow(hwndMain)
      << " top=" << (s.h.top_window() == hwndMain);
    return o.str();
}

// A started program with two one-second wave files queued and the second entry
// selected, brought into the wanted state with the buttons.
class Program {
public:
    explicit Program(Playback state) {
        s.write_wave("a.wav", 1.0);
        s.write_wave("b.wav", 1.0);
        s.start();
        for (const char* p : {"c:\\a.wav", "c:\\b.wav"})
            SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p));
        SendMessage(hwndQueue, LB_SETCURSEL, 1, 0);
        if (state == Playback::Idle) return;
        SendMessage(hwndQueue, LB_SETCURSEL, 0, 0);
        s.press(IDC_PLAY);
        s.h.advance(100);
        if (state == Playback::Paused) s.press(IDC_PAUSE);
    }

    // Chooses a Control menu item with the keyboard: Alt+C opens the menu on
    // "&Play", each Down moves one item on, Enter chooses.
    void choose_control_item(int downs) {
        s.h.respond([downs](Harness& h) {
            for (int i = 0; i < downs; ++i) h.key(VK_DOWN);
            h.key(VK_RETURN);
        });
        s.h.key('C', platform::host::kModAlt);
    }

    SonatineSession s;
};

TEST(CommandRouting, AGuardedCommandDoesNothingWhenItsGuardDoesNotHold) {
    struct Case {
        const char* what;
        Playback state;
        int id;
    };
    const Case cases[] = {
        {"Play while playing", Playback::Playing, IDC_PLAY},
        {"Play while paused", Playback::Paused, IDC_PLAY},
        {"Stop with nothing playing", Playback::Idle, IDC_STOP},
        {"Pause with nothing playing", Playback::Idle, IDC_PAUSE},
        {"Skip with nothing playing", Playback::Idle, IDC_SKIP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p(c.state);
        const std::string before = Seen(p.s);
        p.s.press(c.id);
        EXPECT_EQ(Seen(p.s), before);
    }
}

TEST(CommandRouting, ThePauseMenuItemWithNothingPlayingDoesNothing) {
    Program p(Playback::Idle);
    const std::string before = Seen(p.s);
    p.s.command(IDM_PAUSE);
    EXPECT_EQ(Seen(p.s), before);
}

// The same commands with their guards holding do act, so that the cases above
// show the guards and not commands that never work.
TEST(CommandRouting, TheSameCommandsActWhenTheirGuardsHold) {
    {
        Program p(Playback::Idle);
        p.s.press(IDC_PLAY);
        EXPECT_EQ(p.s.text(IDC_STATUS), "Playing");
        EXPECT_NE(deviceId, 0u);
        p.s.press(IDC_SKIP);
        EXPECT_EQ(queueIndex, 1) << "the first entry of a play from the selected second is the second";
    }
    {
        Program p(Playback::Playing);
        p.s.press(IDC_PAUSE);
        EXPECT_EQ(p.s.text(IDC_STATUS), "Paused");
        p.s.press(IDC_PAUSE);
        EXPECT_EQ(p.s.text(IDC_STATUS), "Playing");
        p.s.press(IDC_SKIP);
        EXPECT_EQ(queueIndex, 1);
        p.s.press(IDC_STOP);
        EXPECT_EQ(playing, 0);
        EXPECT_EQ(deviceId, 0u);
        EXPECT_EQ(SendMessage(hwndQueue, LB_GETCURSEL, 0, 0), LB_ERR);
    }
    {
        Program p(Playback::Paused);
        p.s.press(IDC_STOP);
        EXPECT_EQ(playing, 0) << "a paused queue is still playing, so Stop acts";
        EXPECT_EQ(deviceId, 0u);
    }
}

TEST(CommandRouting, IdentifiersOutsideTheTableDoNothing) {
    const int ids[] = {0,   IDOK, IDCANCEL, 50,  99,  102, 103, 114, 140, 144,
                       150, 162,  164,      171, 181, 187, 196, 199, 300, 0xFFFF};
    for (Playback state : {Playback::Idle, Playback::Playing}) {
        Program p(state);
        for (int id : ids) {
            SCOPED_TRACE(id);
            const std::string before = Seen(p.s);
            SendMessage(hwndMain, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(0, BN_CLICKED));
            p.s.h.run_until_idle();
            EXPECT_EQ(Seen(p.s), before);
        }
    }
}

TEST(CommandRouting, ThePlayMenuItemStopsAPlayingOrPausedQueueAndOtherwisePlays) {
    for (Playback state : {Playback::Playing, Playback::Paused}) {
        Program p(state);
        char text[32] = "";
        GetMenuString(GetMenu(hwndMain), IDM_PLAY, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "&Stop");
        p.choose_control_item(0);
        EXPECT_EQ(playing, 0);
        EXPECT_EQ(paused, 0);
        EXPECT_EQ(deviceId, 0u);
        EXPECT_EQ(p.s.h.window_text(hwndMain), "Sonatine");
        GetMenuString(GetMenu(hwndMain), IDM_PLAY, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "&Play");
    }
    Program p(Playback::Idle);
    p.choose_control_item(0);
    EXPECT_EQ(p.s.text(IDC_STATUS), "Playing");
    EXPECT_EQ(queueIndex, 1);
    EXPECT_EQ(p.s.h.window_text(hwndMain), "Sonatine - B.WAV");
}

TEST(CommandRouting, EachFilterButtonListsTheFilesAgainEvenWhenItsFilterIsInForce) {
    SonatineSession s;
    s.write_file("tune.mid", "");
    s.write_wave("a.wav", 0.1);
    s.start();
    using Files = std::vector<std::string>;
    struct Case {
        int button;
        const char* appears;  // a file made after the list was last filled
        const char* spec;
        Files files;
    };
    const Case cases[] = {
        {IDC_BOTH, "b.wav", "*.wav, *.mid, *.rmi", {"a.wav", "b.wav", "tune.mid"}},
        {IDC_WAVE, "c.rmi", "*.wav", {"a.wav", "b.wav"}},
        {IDC_WAVE, "d.wav", "*.wav", {"a.wav", "b.wav", "d.wav"}},
        {IDC_MIDI, "e.mid", "*.mid, *.rmi", {"c.rmi", "e.mid", "tune.mid"}},
        {IDC_MIDI, "f.rmi", "*.mid, *.rmi", {"c.rmi", "e.mid", "f.rmi", "tune.mid"}},
    };
    EXPECT_EQ(s.list_items(IDC_FILES), (Files{"a.wav", "tune.mid"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + " " + c.appears);
        s.write_file(c.appears, "");
        SetDlgItemText(hwndMain, IDC_FILENAME, "typed over");
        s.press(c.button);
        EXPECT_EQ(IsDlgButtonChecked(hwndMain, c.button), 1u);
        EXPECT_EQ(s.text(IDC_FILENAME), c.spec);
        EXPECT_EQ(s.list_items(IDC_FILES), c.files);
    }
}

}  // namespace
