// What the accessibility tests share: a dialog with one of each control kind,
// the standard ones and the custom-control library's, whose labels stand
// before, after and beside what they name; a window with a menu bar; a
// record of the commands and scroll messages they get; and a fixture that
// reads the tree through the headless host's accessibility service, as a
// screen reader reads it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/custom_controls.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "platform/user/core/accessible_tree.h"
#include "platform/user/core/window_manager.h"

namespace access_test {

using platform::host::AccessibleEvent;
using platform::host::AccessibleEventType;
using platform::host::AccessibleId;
using platform::host::AccessibleNode;
using platform::host::AccessibleRole;
using platform::user::AccessibleTree;

enum Id {
    kFiles = 100,  // list, its label before it
    kQueue,        // list, its label after it
    kName,         // edit, its label to its left
    kDrive,        // combo box, a static before it that is not its label, its own after it
    kBar,          // scroll bar, its label after it, a little above
    kPlay,         // push button
    kLoud,         // auto check box
    kRed,          // auto radio buttons
    kBlue,
    kGroup,   // group box
    kSkip,    // the library's push button
    kRandom,  // the library's check box
    kWave,    // the library's radio button
    kPanel,   // the library's shaded panel
    kRect,    // a black rectangle
    kFilesLabel,
    kQueueLabel,
    kNameLabel,
    kFarLabel,
    kDriveLabel,
    kBarLabel,
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kList = kChild | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;

inline const DLGITEMTEMPLATE kItems[] = {
    {2, 2, 134, 130, kPanel, kChild | BSS_GROUP, "CustShade", ""},
    {4, 4, 40, 8, kFilesLabel, kChild | SS_LEFT, "STATIC", "&Files:"},
    {4, 14, 60, 40, kFiles, kList, "LISTBOX", ""},
    {70, 14, 60, 40, kQueue, kList, "LISTBOX", ""},
    {70, 4, 40, 8, kQueueLabel, kChild | SS_LEFT, "STATIC", "Queue:"},
    {4, 60, 30, 8, kNameLabel, kChild | SS_LEFT, "STATIC", "Name:"},
    {36, 58, 60, 12, kName, kChild | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, "EDIT", ""},
    {4, 118, 40, 8, kFarLabel, kChild | SS_LEFT, "STATIC", "Far below:"},
    {70, 80, 60, 50, kDrive, kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, "COMBOBOX", ""},
    {70, 72, 40, 8, kDriveLabel, kChild | SS_LEFT, "STATIC", "Drive:"},
    {4, 102, 126, 8, kBar, kChild | SBS_HORZ, "SCROLLBAR", ""},
    {4, 90, 30, 8, kBarLabel, kChild | SS_LEFT, "STATIC", "Position:"},
    {140, 4, 40, 14, kPlay, kChild | BS_PUSHBUTTON | WS_TABSTOP, "BUTTON", "&Play"},
    {140, 22, 40, 14, IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, "BUTTON", "OK"},
    {140, 40, 40, 10, kLoud, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, "BUTTON", "&Loud"},
    {136, 52, 48, 30, kGroup, kChild | BS_GROUPBOX, "BUTTON", "Colour"},
    {140, 60, 40, 10, kRed, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, "BUTTON", "Red"},
    {140, 70, 40, 10, kBlue, kChild | BS_AUTORADIOBUTTON, "BUTTON", "Blue"},
    {140, 86, 32, 20, kSkip, kChild | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, "CustBtn", "Skip"},
    {140, 108, 50, 10, kRandom, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, "CustCheck", "Random Play"},
    {140, 120, 40, 10, kWave, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, "CustRadio", "Wave"},
    {190, 4, 2, 2, kRect, kChild | SS_BLACKRECT, "STATIC", ""},
};

inline const DLGTEMPLATE kTemplate = {"AccessDialog",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
                                      10,
                                      10,
                                      196,
                                      136,
                                      nullptr,
                                      nullptr,
                                      "Access",
                                      "MS Sans Serif",
                                      8,
                                      kItems,
                                      static_cast<int>(std::size(kItems))};

// What the dialog's controls told their parent.
struct Told {
    UINT message;
    WPARAM wParam;
    WORD code;  // the notification, or the scroll code's position
    bool operator==(const Told&) const = default;
};

inline std::vector<Told>& told() {
    static std::vector<Told> t;
    return t;
}

// Records every command and scroll message; a press of kPlay opens a message
// box, as the program's Play does when it cannot play.
inline BOOL recording_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            told().push_back({message, wParam, HIWORD(lParam)});
            if (wParam == kPlay)
                MessageBox(dialog, "The device is not ready.", "Play Error!", MB_OK | MB_ICONEXCLAMATION);
            return TRUE;
        case WM_HSCROLL:
            told().push_back({message, wParam, LOWORD(lParam)});
            return TRUE;
        default:
            return FALSE;
    }
}

class AccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        told().clear();
        library = LoadLibrary("custctl.dll");
        ASSERT_GT(library, 32);
    }
    void TearDown() override {
        h.run_until_idle();
        FreeLibrary(library);
    }

    platform::host::headless::HeadlessAccessibility& access() { return h.host().accessibility(); }

    // The dialog, modeless and shown, its keys passing IsDialogMessage.
    HWND open_dialog() {
        HWND d = CreateDialogIndirect(0, &kTemplate, 0, recording_proc);
        EXPECT_NE(d, 0);
        ShowWindow(d, SW_SHOWNORMAL);
        h.set_message_filter([d](MSG* m) { return IsDialogMessage(d, m) != FALSE; });
        h.run_until_idle();
        told().clear();
        return d;
    }
    static AccessibleId id_of(HWND hwnd) { return AccessibleTree::window_id(hwnd); }
    AccessibleId control(HWND dialog, int id) { return id_of(GetDlgItem(dialog, id)); }
    AccessibleNode node(HWND dialog, int id) { return access().node(control(dialog, id)); }

    // The events of one type since the last clear, in order.
    std::vector<AccessibleEvent> events(AccessibleEventType type) {
        std::vector<AccessibleEvent> out;
        for (const AccessibleEvent& e : access().events())
            if (e.type == type) out.push_back(e);
        return out;
    }

    platform::harness::Harness h;
    HINSTANCE library = 0;
};

}  // namespace access_test
