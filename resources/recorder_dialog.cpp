// The Recorder's template: the display frames and fields, then the five buttons.
// Exit precedes Test in the tab order although Test stands left of it.
#include <iterator>

#include "platform/custom_controls.h"
#include "resources/program_resources.h"

namespace {

constexpr DWORD shown = WS_CHILD | WS_VISIBLE;
constexpr DWORD groupPanel = shown | BSS_GROUP;
constexpr DWORD pushButton = shown | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD leftText = shown | WS_GROUP | SS_LEFT;
constexpr DWORD centredText = shown | WS_GROUP | SS_CENTER;
constexpr DWORD rightText = shown | WS_GROUP | SS_RIGHT;

const DLGITEMTEMPLATE recorderItems[] = {
    {6, 6, 199, 40, -1, groupPanel, "CustShade", ""},      {10, 10, 189, 13, -1, groupPanel, "CustShade", ""},
    {114, 27, 85, 14, -1, groupPanel, "CustShade", ""},    {11, 27, 85, 14, -1, groupPanel, "CustShade", ""},
    {6, 50, 199, 30, -1, groupPanel, "CustShade", ""},     {14, 12, 182, 8, 350, centredText, "STATIC", "Ready"},
    {120, 30, 25, 8, -1, leftText, "STATIC", "Length:"},   {155, 30, 27, 8, 351, rightText, "STATIC", "0.00"},
    {15, 30, 30, 8, -1, leftText, "STATIC", "Position:"},  {183, 30, 14, 8, -1, leftText, "STATIC", "sec."},
    {51, 30, 28, 8, 352, rightText, "STATIC", "0.00"},     {80, 30, 13, 8, -1, leftText, "STATIC", "sec."},
    {9, 52, 36, 24, 301, pushButton, "CustBtn", "Start"},  {48, 52, 36, 24, 302, pushButton, "CustBtn", "Stop"},
    {87, 52, 36, 24, 110, pushButton, "CustBtn", "Pause"}, {165, 52, 36, 24, 104, pushButton, "CustBtn", "Exit"},
    {126, 52, 36, 24, 303, pushButton, "CustBtn", "Test"},
};

}  // namespace

// Hidden until the modal dialog shows it; no modal frame, unlike the small dialogs.
const DLGTEMPLATE recorderTemplate = {
    "Recorder",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
    65,
    105,
    210,
    85,
    MAKEINTRESOURCE(210),
    "custdlgWaveRecorder",
    "Sonatine Recorder",
    "MS Sans Serif",
    8,
    recorderItems,
    static_cast<int>(std::size(recorderItems)),
};
