// A test dialog with one of each standard control, and a dialog procedure that
// records the commands it gets.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "harness/harness.h"
#include "platform/user.h"

namespace dialog_test {

enum Id {
    kLabel = 100,  // "&Name:" static, no tab stop
    kName = 101,   // edit, tab stop
    kOk = IDOK,    // default push button
    kCancel = IDCANCEL,
    kApply = 102,   // push button "A&pply"
    kHidden = 103,  // push button, tab stop, hidden
    kOff = 104,     // push button, tab stop, disabled
    kRed = 110,     // radio group: red, green, blue
    kGreen = 111,
    kBlue = 112,
    kLoud = 120,   // auto check box "&Loud"
    kGroup = 121,  // group box
    kBar = 130,    // horizontal scroll bar, no tab stop
    kNote = 131,   // static, right-aligned
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

inline const DLGITEMTEMPLATE kItems[] = {
    {4, 6, 30, 8, kLabel, kChild | SS_LEFT | WS_GROUP, "STATIC", "&Name:"},
    {36, 4, 80, 12, kName, kChild | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, "EDIT", ""},
    {124, 4, 40, 14, kOk, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, "BUTTON", "OK"},
    {124, 22, 40, 14, kCancel, kChild | BS_PUSHBUTTON | WS_TABSTOP, "BUTTON", "Cancel"},
    {124, 40, 40, 14, kApply, kChild | BS_PUSHBUTTON | WS_TABSTOP, "BUTTON", "A&pply"},
    {124, 58, 40, 14, kHidden, WS_CHILD | BS_PUSHBUTTON | WS_TABSTOP, "BUTTON", "Hidden"},
    {124, 76, 40, 14, kOff, kChild | WS_DISABLED | BS_PUSHBUTTON | WS_TABSTOP, "BUTTON", "Off"},
    {4, 22, 60, 50, kGroup, kChild | BS_GROUPBOX | WS_GROUP, "BUTTON", "Colour"},
    {10, 32, 50, 10, kRed, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, "BUTTON", "&Red"},
    {10, 44, 50, 10, kGreen, kChild | BS_AUTORADIOBUTTON, "BUTTON", "&Green"},
    {10, 56, 50, 10, kBlue, kChild | BS_AUTORADIOBUTTON, "BUTTON", "&Blue"},
    {70, 24, 50, 10, kLoud, kChild | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, "BUTTON", "&Loud"},
    {70, 40, 50, 10, kBar, kChild | SBS_HORZ | WS_GROUP, "SCROLLBAR", ""},
    {70, 56, 50, 8, kNote, kChild | SS_RIGHT | WS_GROUP, "STATIC", "Right"},
};

inline const DLGTEMPLATE kTemplate = {"TestDialog",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME,
                                      10,
                                      10,
                                      170,
                                      96,
                                      nullptr,
                                      nullptr,
                                      "Test",
                                      "MS Sans Serif",
                                      8,
                                      kItems,
                                      static_cast<int>(std::size(kItems))};

struct Command {
    int id;
    WORD code;
    bool operator==(const Command&) const = default;
};

// What the recording dialog procedure saw.
struct Record {
    std::vector<Command> commands;
    int init_count = 0;
    HWND init_focus = 0;
    LPARAM init_param = 0;
    int end_on = 0;  // EndDialog with this command's identifier as the result
    static Record& get() {
        static Record r;
        return r;
    }
    std::vector<Command> clicks() const {
        std::vector<Command> out;
        for (const Command& c : commands)
            if (c.code == BN_CLICKED) out.push_back(c);
        return out;
    }
};

inline BOOL recording_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Record& r = Record::get();
    switch (message) {
        case WM_INITDIALOG:
            ++r.init_count;
            r.init_focus = static_cast<HWND>(wParam);
            r.init_param = lParam;
            return TRUE;
        case WM_COMMAND:
            r.commands.push_back({wParam, HIWORD(lParam)});
            if (r.end_on && static_cast<int>(wParam) == r.end_on) EndDialog(dialog, static_cast<int>(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

// A modeless test dialog on screen, its keys passing IsDialogMessage.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Record::get() = Record{};
        dialog = CreateDialogIndirect(0, &kTemplate, 0, recording_proc);
        ASSERT_NE(dialog, 0);
        ShowWindow(dialog, SW_SHOWNORMAL);
        h.set_message_filter([this](MSG* m) { return IsDialogMessage(dialog, m) != FALSE; });
        h.run_until_idle();
    }
    HWND item(int id) const { return GetDlgItem(dialog, id); }
    int focus_id() const { return GetDlgCtrlID(GetFocus()); }
    std::string text(int id) const {
        char buffer[256];
        GetDlgItemText(dialog, id, buffer, sizeof buffer);
        return buffer;
    }

    platform::harness::Harness h;
    HWND dialog = 0;
};

}  // namespace dialog_test
