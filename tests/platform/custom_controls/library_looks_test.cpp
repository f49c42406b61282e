// What the library's controls and the message boxes look like.
#include <string>

#include "tests/platform/custom_controls/controls_fixture.h"

using namespace controls_test;
using platform::harness::Harness;

namespace {

class Looks : public LibraryTest {};

TEST_F(Looks, ControlsAtRest) {
    HWND d = open_controls();
    h.expect_matches_golden(h.screenshot(d), "tests/platform/custom_controls/golden/controls_rest.png");
}

// Midi and the check box checked, the check box focused; then OK held down.
TEST_F(Looks, ControlsInTheirStates) {
    HWND d = open_controls();
    // Choosing Midi also clears the other radio buttons from kWave to kBoth, so the picture shows
    // exactly one of them set.
    CheckRadioButton(d, kWave, kBoth, kMidi);
    CheckDlgButton(d, kLoop, BST_CHECKED);
    SetFocus(GetDlgItem(d, kLoop));
    h.run_until_idle();
    h.expect_matches_golden(h.screenshot(d), "tests/platform/custom_controls/golden/controls_checked_focused.png");
    h.mouse_down(GetDlgItem(d, IDOK), 4, 4);
    h.expect_matches_golden(h.screenshot(d), "tests/platform/custom_controls/golden/controls_ok_pressed.png");
    // The release comes after the picture, since the pressed face lasts only while the button is
    // held.
    h.mouse_up(GetDlgItem(d, IDOK), 4, 4);
}

struct Icon {
    UINT style;
    const char* name;
};
// The styles differ in their buttons as well as their icons, so the pictures cover boxes with one,
// two and three buttons.
const Icon kIcons[] = {{MB_ICONHAND, "stop"},
                       {MB_ICONQUESTION | MB_YESNOCANCEL, "question"},
                       {MB_ICONEXCLAMATION, "exclamation"},
                       {MB_ICONINFORMATION | MB_OKCANCEL, "information"}};

// show returns only once its box is answered, so the responder that takes the picture and closes
// the box is queued first. Look "plain_box" with the first icon gives plain_box_stop.png.
void shoot_boxes(Harness& h, const std::string& look, int (*show)(HWND, LPCSTR, LPCSTR, UINT)) {
    for (const Icon& icon : kIcons) {
        std::string golden = "tests/platform/custom_controls/golden/" + look + "_" + icon.name + ".png";
        h.respond([&](Harness& h) {
            h.expect_matches_golden(h.screenshot(h.top_window()), golden);
            h.key(VK_ESCAPE);
            h.pass_time(1);
            // Enter is sent only if a window is still on top after Escape, as a box left open
            // would keep show from returning.
            if (h.top_window()) h.key(VK_RETURN);
        });
        show(0, "No files have been queued.\nChoose a file from the list and press \"Queue\".", "Message", icon.style);
    }
}

TEST_F(Looks, LibraryMessageBoxes) { shoot_boxes(h, "library_box", CtlMessageBox); }

TEST(PlainLooks, PlatformMessageBoxes) {
    Harness h;
    shoot_boxes(h, "plain_box", MessageBox);
}

}  // namespace
