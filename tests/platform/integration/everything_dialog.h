// A modal dialog from a template with every control class the program uses, the
// standard ones and the custom-control library's, and a menu; and a dialog
// procedure that behaves as the program's do: it fills its lists, keeps a timer,
// enables its menu in WM_INITMENUPOPUP, draws its owner-drawn items with the
// focus rectangle by inversion, opens a nested dialog and message boxes, and
// records what it is told.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/custom_controls.h"
#include "harness/harness.h"
#include "platform/user.h"

namespace integration_test {

constexpr HINSTANCE kInstance = 0x7A01;

enum Id {
    kTitle = 100,  // STATIC, no tab stop
    kName = 101,   // EDIT
    kApply = 102,  // push button: opens the nested dialog
    kLoud = 110,   // automatic check box
    kRed = 120,    // automatic radio buttons, one group
    kGreen = 121,
    kBlue = 122,
    kBar = 130,        // horizontal scroll bar, no tab stop
    kPlainList = 140,  // list box
    kOwnerList = 141,  // owner-drawn list box with strings
    kCombo = 150,      // owner-drawn drop-down list combo box
    kFrame = 160,      // CustShade group frame, no tab stop
    kLine = 161,       // CustShade dip, no tab stop
    kPlay = 170,       // CustBtn with faces
    kPicture = 171,    // CustBtn picture, no input
    kWave = 180,       // CustRadio group
    kMidi = 181,
    kLoop = 190,  // CustCheck
};

enum Command : UINT {
    kAsk = 301,     // "&Ask...": a library message box; enabled while Loud is checked
    kRename = 302,  // "&Rename": renames itself
    kPlain = 303,   // "&Plain box": the platform's own message box
};

constexpr int kItemHeight = 16;
constexpr int kInnerOk = 7;  // the nested dialog's results
constexpr int kInnerCancel = 8;

struct Draw {
    UINT type;
    UINT id;
    int item;
    UINT action;
    UINT state;
    RECT rect;
};

// What the dialog procedure saw, and where its inverted focus rectangles are.
struct Seen {
    HWND dialog = 0;
    bool initialised = false;
    std::vector<std::pair<int, WORD>> commands;                // identifier, notification
    std::vector<std::pair<MEASUREITEMSTRUCT, bool>> measures;  // the record, before WM_INITDIALOG
    std::vector<Draw> draws;
    std::vector<std::pair<HMENU, LPARAM>> init_popups;
    std::vector<int> answers;  // message box answers and nested dialog results
    int ticks = 0;
    // (control, item) -> whether its focus rectangle is on screen, and how often that changed.
    std::map<std::pair<UINT, int>, bool> focus_shown;
    std::map<std::pair<UINT, int>, int> focus_flips;

    static Seen& get();
    std::vector<std::pair<UINT, int>> focus_rectangles() const;
};

// The dialog's procedure and the "EverythingDialog" and "Inner" templates in
// kInstance's resources.
BOOL everything_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void add_test_resources();

// One step of a person using the modal dialog: input, then what must hold once
// the dialog's own loop has taken it.
struct Step {
    const char* what;
    std::function<void(platform::harness::Harness&)> act;
    std::function<void()> check;
};

// The dialog loaded from the library, modal over an owner window.
class EverythingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the dialog with CtlDialogBox; each step acts in one responder and is
    // checked in the next. The last step must end the dialog; its check runs
    // after CtlDialogBox has returned. Gives the dialog's result.
    int run(const std::vector<Step>& steps);

    static int focus_id() { return GetDlgCtrlID(GetFocus()); }
    static HWND item(int id) { return GetDlgItem(Seen::get().dialog, id); }
    static LRESULT send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessage(item(id), message, wParam, lParam);
    }

    platform::harness::Harness h;
    HINSTANCE library = 0;
    HWND owner = 0;
};

}  // namespace integration_test
