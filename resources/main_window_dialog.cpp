// The main window's template "MultiPlayer": the fourteen shaded panels first, then
// every control in creation order, which is also the tab order.
#include <iterator>

#include "platform/custom_controls.h"
#include "resources/program_resources.h"

namespace {

// Shared by the controls below: a child window is drawn only if it is visible itself, and none of
// them is shown later by code here.
constexpr DWORD shown = WS_CHILD | WS_VISIBLE;
// Panels are decoration: without WS_TABSTOP the Tab key passes over them.
constexpr DWORD groupPanel = shown | BSS_GROUP;
// The id of a CustBtn button also selects its faces: the bitmap numbers are the id plus 1000, 3000
// and 5000. Play, id 100, uses 1100, 3100 and 5100, so a button that gets a new id needs bitmaps
// under the matching numbers.
constexpr DWORD pushButton = shown | WS_TABSTOP | BS_PUSHBUTTON;
// Automatic radio buttons clear the others of their group. A group runs up to the next control
// with WS_GROUP, and the first such control in the table is the text 198, so 193 to 195 share one
// group. A text with WS_GROUP placed between them would split it.
constexpr DWORD radioButton = shown | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD checkBox = shown | WS_TABSTOP | BS_AUTOCHECKBOX;
// The text styles start a new group at each label, which also ends the group of the controls
// before it.
constexpr DWORD leftText = shown | WS_GROUP | SS_LEFT;
constexpr DWORD centredText = shown | WS_GROUP | SS_CENTER;
// Used for the two times, so that the unit keeps its place at the right edge while the number
// grows to the left.
constexpr DWORD rightText = shown | WS_GROUP | SS_RIGHT;

// Each row gives x, y, width, height, id, style, class and text, in dialog units. Panels and their
// contents are tied only by these numbers: the queue panel spans y 60 to 131, and list 190 inside
// it starts at 72 and is 59 high, so it ends at 131 too. Moving a panel means moving its controls
// as well. Controls with id -1 cannot be told apart by id, so one that code has to reach needs its
// own number.
const DLGITEMTEMPLATE multiPlayerItems[] = {
    // Panels: status and time area, queue, browser, button rows.
    {13, 8, 156, 12, -1, groupPanel, "CustShade", ""},
    {5, 4, 171, 37, -1, groupPanel, "CustShade", ""},
    {13, 23, 76, 13, -1, groupPanel, "CustShade", ""},
    {93, 23, 76, 13, -1, groupPanel, "CustShade", ""},
    {5, 60, 171, 71, -1, groupPanel, "CustShade", ""},
    {185, 4, 159, 29, -1, groupPanel, "CustShade", ""},
    {260, 35, 84, 96, -1, groupPanel, "CustShade", ""},
    {185, 35, 72, 96, -1, groupPanel, "CustShade", ""},
    {5, 133, 171, 30, -1, groupPanel, "CustShade", ""},
    {5, 165, 171, 28, -1, groupPanel, "CustShade", ""},
    {185, 165, 159, 28, -1, groupPanel, "CustShade", ""},
    {185, 133, 159, 14, -1, groupPanel, "CustShade", ""},
    {180, -1, 1, 199, 115, shown | BSS_VDIP, "CustShade", ""},
    {185, 149, 159, 14, -1, groupPanel, "CustShade", ""},

    {10, 166, 32, 20, 100, pushButton, "CustBtn", "Play"},
    {51, 166, 36, 24, 110, pushButton, "CustBtn", "Pause"},
    {92, 166, 32, 20, 101, pushButton, "CustBtn", "Stop"},
    {133, 166, 36, 24, 113, pushButton, "CustBtn", "Skip"},
    {188, 46, 65, 84, 184, shown | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, "LISTBOX", ""},
    {264, 46, 76, 59, 185,
     shown | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, "LISTBOX", ""},
    {251, 135, 33, 10, 193, radioButton, "CustRadio", "Wave"},
    {284, 135, 27, 10, 194, radioButton, "CustRadio", "Midi"},
    {314, 135, 28, 10, 195, radioButton, "CustRadio", "Both"},
    {201, 151, 68, 10, 191, checkBox, "CustCheck", "Continuous Play"},
    {277, 151, 58, 10, 192, checkBox, "CustCheck", "Random Play"},
    {188, 166, 36, 24, 105, pushButton, "CustBtn", "Queue"},
    {227, 166, 36, 24, 106, pushButton, "CustBtn", "Queue All"},
    {266, 166, 32, 20, 107, pushButton, "CustBtn", "Record"},
    {305, 166, 36, 24, 104, pushButton, "CustBtn", "Exit"},
    // The position bar and the Filename field are left out of the tab order.
    {5, 45, 171, 11, 180, shown | SBS_HORZ, "SCROLLBAR", ""},
    {225, 8, 114, 12, 182, shown | WS_BORDER | ES_AUTOHSCROLL | ES_OEMCONVERT, "EDIT", ""},
    {8, 72, 165, 59, 190, shown | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, "LISTBOX", ""},
    {10, 135, 36, 24, 111, pushButton, "CustBtn", "Open"},
    {51, 135, 36, 24, 112, pushButton, "CustBtn", "Save"},
    {92, 135, 36, 24, 108, pushButton, "CustBtn", "Remove"},
    {133, 135, 36, 24, 109, pushButton, "CustBtn", "Clear"},
    {8, 62, 157, 8, 198, leftText, "STATIC", "Playlist Queue - [untitled]"},
    {18, 10, 147, 8, 170, centredText, "STATIC", "Ready"},
    {99, 25, 26, 8, 172, leftText, "STATIC", "Length:"},
    {15, 25, 29, 8, 173, leftText, "STATIC", "Position:"},
    {125, 25, 43, 8, 174, rightText, "STATIC", "0.00 sec."},
    {44, 25, 44, 8, 175, rightText, "STATIC", "0.00 sec."},
    {189, 10, 36, 10, -1, leftText, "STATIC", "Filename:"},
    {189, 22, 32, 8, -1, leftText, "STATIC", "Directory:"},
    {225, 22, 114, 8, 183, leftText, "STATIC", ""},
    {188, 36, 43, 7, -1, leftText, "STATIC", "Audio Files:"},
    {264, 36, 39, 7, -1, leftText, "STATIC", "Directories:"},
    {188, 136, 61, 8, -1, leftText, "STATIC", "Show files of type:"},
    // The height includes the dropped-down list.
    {264, 114, 76, 65, 186, shown | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
     "COMBOBOX", ""},
    {264, 106, 34, 7, -1, leftText, "STATIC", "Drives:"},
    // A sorting scratch list for the drive and directory fillers, placed beyond the
    // window's right edge so that it is never seen; it takes no focus by Tab.
    {359, 7, 110, 100, 99, shown | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT, "LISTBOX", ""},
};

}  // namespace

// Position, then size: the panels reach x 344 and y 193, which leaves a margin of 4 units within
// 348 by 197. DS_SETFONT makes the font name and size count, and dialog units scale with that
// font, so another font resizes the whole window. The window class has to be registered before the
// dialog is created.
const DLGTEMPLATE multiPlayerTemplate = {
    "MultiPlayer",
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT,
    10,
    44,
    348,
    197,
    "MultiPlayerMenu",
    "custdlgMultiPlayer",
    "Sonatine",
    "MS Sans Serif",
    8,
    multiPlayerItems,
    static_cast<int>(std::size(multiPlayerItems)),
};
