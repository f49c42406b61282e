// The two small modal dialogs of the main window: the delay between files
// ("PauseDlg") and the About box ("ABOUT_DLG"). Both use the control library's
// dialog class and their own procedures.
#include <iterator>

#include "platform/custom_controls.h"
#include "resources/program_resources.h"

namespace {

constexpr DWORD shown = WS_CHILD | WS_VISIBLE;
constexpr DWORD modalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

const DLGITEMTEMPLATE pauseDlgItems[] = {
    {5, 6, 110, 56, 101, shown | BSS_GROUP, "CustShade", ""},
    {12, 20, 95, 8, -1, shown | WS_GROUP | SS_LEFT, "STATIC", "Enter delay time in seconds:"},
    {40, 34, 39, 12, 380, shown | WS_BORDER | WS_TABSTOP | ES_LEFT, "EDIT", ""},
    {121, 35, 36, 24, IDOK, shown | WS_TABSTOP | BS_DEFPUSHBUTTON, "CustBtn", "OK"},
    {121, 8, 36, 24, IDCANCEL, shown | WS_TABSTOP | BS_PUSHBUTTON, "CustBtn", "Cancel"},
    {119, 6, 42, 57, 103, shown | BSS_GROUP, "CustShade", ""},
};

// The picture button 50 shows bitmap 1050; the notice lines 410 to 412 get the
// stock variable-pitch font from the About box's procedure.
const DLGITEMTEMPLATE aboutDlgItems[] = {
    {9, 79, 100, 8, -1, shown | WS_GROUP | SS_CENTER, "STATIC", "Version 1.0"},
    {14, 81, 18, 20, 196, shown | WS_GROUP | SS_CENTER, "STATIC", ""},
    {41, 132, 36, 24, IDOK, shown | WS_TABSTOP | BS_DEFPUSHBUTTON, "CustBtn", "OK"},
    {9, 111, 100, 1, 102, shown | BSS_HBUMP, "CustShade", ""},
    {8, 113, 103, 8, -1, shown | WS_GROUP | SS_LEFT, "STATIC", "Free to use, copy and share."},
    {5, 4, 107, 69, 50, shown | BBS_BITMAP, "CustBtn", "Button"},
    {5, 76, 109, 48, 51, shown | BSS_GROUP, "CustShade", ""},
    {-2, 128, 123, 2, 52, shown | BSS_HDIP, "CustShade", ""},
    {8, 87, 103, 8, 410, shown | WS_GROUP | SS_CENTER, "STATIC", "Plays wave and MIDI files"},
    {8, 94, 103, 8, 411, shown | WS_GROUP | SS_CENTER, "STATIC", "from a play queue and"},
    {8, 101, 103, 8, 412, shown | WS_GROUP | SS_CENTER, "STATIC", "records new wave files."},
};

}  // namespace

const DLGTEMPLATE pauseDlgTemplate = {
    "PauseDlg",
    modalStyle,
    18,
    18,
    167,
    68,
    nullptr,
    "CustDlg",
    "Pause Between Files",
    "MS Sans Serif",
    8,
    pauseDlgItems,
    static_cast<int>(std::size(pauseDlgItems)),
};

const DLGTEMPLATE aboutDlgTemplate = {
    "ABOUT_DLG",
    modalStyle,
    112,
    12,
    119,
    160,
    nullptr,
    "CustDlg",
    "About Sonatine",
    "Arial",
    8,
    aboutDlgItems,
    static_cast<int>(std::size(aboutDlgItems)),
};
