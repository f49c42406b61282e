// The Recorder as a person uses it: Sonatine started over temporary drives, the
// Recorder opened with the main window's Record button, and a script of steps
// taken inside it. The Recorder is modal, so every step is queued before the
// Record button is pressed and runs when the Recorder's loop (or the loop of a
// box it opened) waits: a step reads the screen and takes one action.
//
//     RecorderSession s;
//     s.supply(s.tone(44100));
//     s.then([&] { s.press(IDC_RECSTART); });
//     s.then([&] { s.wait(1000); });
//     s.then([&] { EXPECT_EQ(s.status(), "Recording"); s.press(IDC_EXIT); });
//     s.then([&] { s.answer(IDNO); });           // the save prompt
//     s.run();                                   // presses Record
#pragma once

#include <sndfile.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/media.h"
#include "recorder/recorder_window.h"
#include "tests/recorder/recorder_probe.h"
#include "tests/support/sonatine_session.h"
#include "tests/support/sound_file.h"

namespace recorder_test {

using platform::harness::Harness;
using platform::host::kModAlt;

constexpr int kRate = 44100;  // the recording's format: 16-bit mono at 44,100 Hz

// A tone at 16-bit levels, so that a 16-bit recording holds it exactly.
inline std::vector<float> tone(int frames, double hz = 330) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<size_t>(i)] = std::round(0.4f * std::sin(2 * M_PI * hz * i / kRate) * 32768.0f) / 32768.0f;
    return s;
}

using sonatine_test::read_sound;

class RecorderSession : public sonatine_test::SonatineSession {
public:
    explicit RecorderSession(const std::string& extraDrives = "") : SonatineSession(extraDrives) { start(); }

    // Frames the sound input will capture, from the start of the recording on.
    void supply(std::vector<float> frames) { h.host().audio_in().supply(std::move(frames), {kRate, 1}); }

    // Queues a step for the next time a loop waits.
    void then(std::function<void()> step) {
        h.respond([step = std::move(step)](Harness&) { step(); });
    }
    // Presses Record on the main window, which runs the queued steps.
    void run() { h.click_center(item(IDC_RECORD)); }

    // ---- Inside a step ----
    // The Recorder window: the top window or the owner of the box on top of it.
    HWND recorder() const {
        for (HWND w = h.top_window(); w; w = GetWindow(w, GW_OWNER)) {
            char name[32] = {};
            GetClassName(w, name, sizeof name);
            if (std::string(name) == "custdlgWaveRecorder") return w;
        }
        return 0;
    }
    HWND box() const { return h.top_window() != recorder() ? h.top_window() : 0; }
    std::string field(int id) const { return h.window_text(GetDlgItem(recorder(), id)); }
    std::string status() const { return field(IDC_RECSTATUS); }
    std::string caption() const { return h.window_text(recorder()); }
    void press(int id) { h.press_button(recorder(), id); }
    void answer(int id) { h.press_button(h.top_window(), id); }
    void wait(uint64_t ms) { h.pass_time(ms); }
    // Chooses a menu item from the keyboard: Alt and the popup's letter select the
    // popup's first item, Down moves to the item, Enter chooses it.
    void choose(int id) {
        const MenuPlace place = place_of(id);
        h.key(place.popup, kModAlt);
        for (int i = 0; i < place.position; ++i) h.key(VK_DOWN);
        h.key(VK_RETURN);
    }
    // A command whose menu item is grayed now, sent as the menu would send it,
    // so that the handler's own test is what is shown.
    void command(int id) { SendMessage(recorder(), WM_COMMAND, static_cast<WPARAM>(id), 0); }
    std::string item_text(int id) const {
        char text[40] = {};
        GetMenuString(GetMenu(recorder()), static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND);
        return text;
    }
    bool grayed(int id) const {
        return (GetMenuState(GetMenu(recorder()), static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED) != 0;
    }

    // Queues two steps: open a popup ('F' or 'R') as a person would, then read
    // which of `ids` it shows grayed and close it.
    void then_popup(char popup, const std::vector<int>& ids, std::function<void(const std::vector<bool>&)> check) {
        then([this, popup] { h.key(popup, kModAlt); });
        then([this, ids, check] {
            std::vector<bool> states;
            for (int id : ids) states.push_back(grayed(id));
            check(states);
            h.key(VK_ESCAPE);
            h.key(VK_ESCAPE);
        });
    }
    // Queues: Exit, and No in the save prompt.
    void then_exit_discarding() {
        then([this] { press(IDC_EXIT); });
        then([this] {
            EXPECT_EQ(h.window_text(h.top_window()), "Sonatine Recorder");
            answer(IDNO);
        });
    }

    // ---- Around the run ----
    // The host file of a path under C:.
    std::string host_file(const std::string& dosRelative) const { return drives.host(dosRelative).string(); }

private:
    struct MenuPlace {
        char popup;
        int position;  // Down presses from the popup's first item
    };
    static MenuPlace place_of(int id) {
        switch (id) {
            case IDM_RECNEW:
                return {'F', 0};
            case IDM_RECSAVE:
                return {'F', 1};
            case IDM_RECSAVEAS:
                return {'F', 2};
            case IDM_RECEXIT:
                return {'F', 3};  // Down passes the separator
            case IDM_RECSTART:
                return {'R', 0};
            case IDM_RECSTOP:
                return {'R', 1};
            case IDM_RECPAUSE:
                return {'R', 2};
            case IDM_RECCUE:
                return {'R', 3};
            default:
                return {'R', 4};  // IDM_RECTEST
        }
    }
};

}  // namespace recorder_test
