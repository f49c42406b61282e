// The dialog templates against the layout tables they were made from: every
// control's identifier, class, text, place, size and style, in creation order.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/custom_controls.h"
#include "resources/resources.h"

namespace {

struct Control {
    int id;
    const char* className;
    const char* text;  // nullptr: wording free, only present
    int x, y, cx, cy;
    DWORD style;
};

constexpr DWORD VIS = WS_CHILD | WS_VISIBLE;
constexpr DWORD PANEL = VIS | 1;
constexpr DWORD BUTTON = VIS | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD LABEL = VIS | SS_LEFT | WS_GROUP;

const std::vector<Control> multiPlayerControls = {
    {-1, "BorShade", "", 13, 8, 156, 12, PANEL},
    {-1, "BorShade", "", 5, 4, 171, 37, PANEL},
    {-1, "BorShade", "", 13, 23, 76, 13, PANEL},
    {-1, "BorShade", "", 93, 23, 76, 13, PANEL},
    {-1, "BorShade", "", 5, 60, 171, 71, PANEL},
    {-1, "BorShade", "", 185, 4, 159, 29, PANEL},
    {-1, "BorShade", "", 260, 35, 84, 96, PANEL},
    {-1, "BorShade", "", 185, 35, 72, 96, PANEL},
    {-1, "BorShade", "", 5, 133, 171, 30, PANEL},
    {-1, "BorShade", "", 5, 165, 171, 28, PANEL},
    {-1, "BorShade", "", 185, 165, 159, 28, PANEL},
    {-1, "BorShade", "", 185, 133, 159, 14, PANEL},
    {115, "BorShade", "", 180, -1, 1, 199, VIS | 3},
    {-1, "BorShade", "", 185, 149, 159, 14, PANEL},
    {100, "BorBtn", "Play", 10, 166, 32, 20, BUTTON},
    {110, "BorBtn", "Pause", 51, 166, 36, 24, BUTTON},
    {101, "BorBtn", "Stop", 92, 166, 32, 20, BUTTON},
    {113, "BorBtn", "Skip", 133, 166, 36, 24, BUTTON},
    {184, "LISTBOX", "", 188, 46, 65, 84, VIS | LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {185, "LISTBOX", "", 264, 46, 76, 59,
     VIS | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {193, "BorRadio", "Wave", 251, 135, 33, 10, VIS | BS_AUTORADIOBUTTON | WS_TABSTOP},
    {194, "BorRadio", "Midi", 284, 135, 27, 10, VIS | BS_AUTORADIOBUTTON | WS_TABSTOP},
    {195, "BorRadio", "Both", 314, 135, 28, 10, VIS | BS_AUTORADIOBUTTON | WS_TABSTOP},
    {191, "BorCheck", "Continuous Play", 201, 151, 68, 10, VIS | BS_AUTOCHECKBOX | WS_TABSTOP},
    {192, "BorCheck", "Random Play", 277, 151, 58, 10, VIS | BS_AUTOCHECKBOX | WS_TABSTOP},
    {105, "BorBtn", "Queue", 188, 166, 36, 24, BUTTON},
    {106, "BorBtn", "Queue All", 227, 166, 36, 24, BUTTON},
    {107, "BorBtn", "Record", 266, 166, 32, 20, BUTTON},
    {104, "BorBtn", "Exit", 305, 166, 36, 24, BUTTON},
    {180, "SCROLLBAR", "", 5, 45, 171, 11, VIS | SBS_HORZ},
    {182, "EDIT", "", 225, 8, 114, 12, VIS | ES_AUTOHSCROLL | ES_OEMCONVERT | WS_BORDER},
    {190, "LISTBOX", "", 8, 72, 165, 59, VIS | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {111, "BorBtn", "Open", 10, 135, 36, 24, BUTTON},
    {112, "BorBtn", "Save", 51, 135, 36, 24, BUTTON},
    {108, "BorBtn", "Remove", 92, 135, 36, 24, BUTTON},
    {109, "BorBtn", "Clear", 133, 135, 36, 24, BUTTON},
    {198, "STATIC", "Playlist Queue - [untitled]", 8, 62, 157, 8, LABEL},
    {170, "STATIC", "Ready", 18, 10, 147, 8, VIS | SS_CENTER | WS_GROUP},
    {172, "STATIC", "Length:", 99, 25, 26, 8, LABEL},
    {173, "STATIC", "Position:", 15, 25, 29, 8, LABEL},
    {174, "STATIC", "0.00 sec.", 125, 25, 43, 8, VIS | SS_RIGHT | WS_GROUP},
    {175, "STATIC", "0.00 sec.", 44, 25, 44, 8, VIS | SS_RIGHT | WS_GROUP},
    {-1, "STATIC", "Filename:", 189, 10, 36, 10, LABEL},
    {-1, "STATIC", "Directory:", 189, 22, 32, 8, LABEL},
    {183, "STATIC", "", 225, 22, 114, 8, LABEL},
    {-1, "STATIC", "Audio Files:", 188, 36, 43, 7, LABEL},
    {-1, "STATIC", "Directories:", 264, 36, 39, 7, LABEL},
    {-1, "STATIC", "Show files of type:", 188, 136, 61, 8, LABEL},
    {186, "COMBOBOX", "", 264, 114, 76, 65,
     VIS | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {-1, "STATIC", "Drives:", 264, 106, 34, 7, LABEL},
    {99, "LISTBOX", "", 359, 7, 110, 100, VIS | LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL},
};

const std::vector<Control> recorderControls = {
    {-1, "BorShade", "", 6, 6, 199, 40, PANEL},
    {-1, "BorShade", "", 10, 10, 189, 13, PANEL},
    {-1, "BorShade", "", 114, 27, 85, 14, PANEL},
    {-1, "BorShade", "", 11, 27, 85, 14, PANEL},
    {-1, "BorShade", "", 6, 50, 199, 30, PANEL},
    {350, "STATIC", "Ready", 14, 12, 182, 8, VIS | SS_CENTER | WS_GROUP},
    {-1, "STATIC", "Length:", 120, 30, 25, 8, LABEL},
    {351, "STATIC", "0.00", 155, 30, 27, 8, VIS | SS_RIGHT | WS_GROUP},
    {-1, "STATIC", "Position:", 15, 30, 30, 8, LABEL},
    {-1, "STATIC", "sec.", 183, 30, 14, 8, LABEL},
    {352, "STATIC", "0.00", 51, 30, 28, 8, VIS | SS_RIGHT | WS_GROUP},
    {-1, "STATIC", "sec.", 80, 30, 13, 8, LABEL},
    {301, "BorBtn", "Start", 9, 52, 36, 24, BUTTON},
    {302, "BorBtn", "Stop", 48, 52, 36, 24, BUTTON},
    {110, "BorBtn", "Pause", 87, 52, 36, 24, BUTTON},
    {104, "BorBtn", "Exit", 165, 52, 36, 24, BUTTON},
    {303, "BorBtn", "Test", 126, 52, 36, 24, BUTTON},
};

const std::vector<Control> pauseDlgControls = {
    {101, "BorShade", "", 5, 6, 110, 56, PANEL},
    {-1, "STATIC", "Enter delay time in seconds:", 12, 20, 95, 8, LABEL},
    {380, "EDIT", "", 40, 34, 39, 12, VIS | ES_LEFT | WS_BORDER | WS_TABSTOP},
    {1, "BorBtn", "OK", 121, 35, 36, 24, VIS | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {2, "BorBtn", "Cancel", 121, 8, 36, 24, VIS | BS_PUSHBUTTON | WS_TABSTOP},
    {103, "BorShade", "", 119, 6, 42, 57, PANEL},
};

const std::vector<Control> aboutDlgControls = {
    {-1, "STATIC", "Version 1.0", 9, 79, 100, 8, VIS | SS_CENTER | WS_GROUP},
    {196, "STATIC", "", 14, 81, 18, 20, VIS | SS_CENTER | WS_GROUP},
    {1, "BorBtn", "OK", 41, 132, 36, 24, VIS | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {102, "BorShade", "", 9, 111, 100, 1, VIS | 4},
    {-1, "STATIC", nullptr, 8, 113, 103, 8, LABEL},
    {50, "BorBtn", "Button", 5, 4, 107, 69, VIS | 0x8000},
    {51, "BorShade", "", 5, 76, 109, 48, PANEL},
    {52, "BorShade", "", -2, 128, 123, 2, VIS | 2},
    {410, "STATIC", nullptr, 8, 87, 103, 8, VIS | SS_CENTER | WS_GROUP},
    {411, "STATIC", nullptr, 8, 94, 103, 8, VIS | SS_CENTER | WS_GROUP},
    {412, "STATIC", nullptr, 8, 101, 103, 8, VIS | SS_CENTER | WS_GROUP},
};

struct Header {
    const DLGTEMPLATE* tmpl;
    const char* name;
    DWORD style;
    int x, y, cx, cy;
    int menuNumber;        // 0: by name or none
    const char* menuName;  // nullptr: none or by number
    const char* className;
    const char* caption;
    const char* font;
    const std::vector<Control>* controls;
};

const Header headers[] = {
    {&multiPlayerTemplate, "MultiPlayer", 0x90CA0040, 10, 44, 348, 197, 0, "MultiPlayerMenu", "bordlgMultiPlayer",
     "Sonatine", "MS Sans Serif", &multiPlayerControls},
    {&recorderTemplate, "Recorder", 0x80C80040, 65, 105, 210, 85, 210, nullptr, "bordlgWaveRecorder",
     "Sonatine Recorder", "MS Sans Serif", &recorderControls},
    {&pauseDlgTemplate, "PauseDlg", 0x80C800C0, 18, 18, 167, 68, 0, nullptr, "BorDlg", "Pause Between Files",
     "MS Sans Serif", &pauseDlgControls},
    {&aboutDlgTemplate, "ABOUT_DLG", 0x80C800C0, 112, 12, 119, 160, 0, nullptr, "BorDlg", "About Sonatine", "Arial",
     &aboutDlgControls},
};

void PrintTo(const Header& h, std::ostream* os) { *os << h.name; }

std::string text(LPCSTR s) { return s ? s : ""; }

class TemplateTest : public ::testing::TestWithParam<Header> {};

TEST_P(TemplateTest, HeaderIsAsLaidOut) {
    const Header& h = GetParam();
    const DLGTEMPLATE& t = *h.tmpl;
    EXPECT_EQ(text(t.name), h.name);
    EXPECT_EQ(t.style, h.style);
    EXPECT_EQ(t.x, h.x);
    EXPECT_EQ(t.y, h.y);
    EXPECT_EQ(t.cx, h.cx);
    EXPECT_EQ(t.cy, h.cy);
    if (h.menuNumber) {
        ASSERT_TRUE(IS_INTRESOURCE(t.menuName));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(t.menuName), static_cast<uintptr_t>(h.menuNumber));
    } else {
        EXPECT_EQ(text(t.menuName), text(h.menuName));
    }
    EXPECT_EQ(text(t.className), h.className);
    EXPECT_EQ(text(t.caption), h.caption);
    EXPECT_EQ(text(t.fontFace), h.font);
    EXPECT_EQ(t.fontPointSize, 8);
}

TEST_P(TemplateTest, ControlsInCreationOrder) {
    const Header& h = GetParam();
    const std::vector<Control>& want = *h.controls;
    ASSERT_EQ(h.tmpl->itemCount, static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        const DLGITEMTEMPLATE& got = h.tmpl->items[i];
        const Control& c = want[i];
        SCOPED_TRACE("control #" + std::to_string(i + 1) + " id " + std::to_string(c.id));
        EXPECT_EQ(got.id, c.id);
        EXPECT_EQ(text(got.className), c.className);
        if (c.text) {
            EXPECT_EQ(text(got.text), c.text);
        } else {
            EXPECT_FALSE(text(got.text).empty());
        }
        EXPECT_EQ(got.x, c.x);
        EXPECT_EQ(got.y, c.y);
        EXPECT_EQ(got.cx, c.cx);
        EXPECT_EQ(got.cy, c.cy);
        EXPECT_EQ(got.style, c.style) << std::hex << "got 0x" << got.style << " want 0x" << c.style;
    }
}

// The code addresses controls by identifier, so no two may share one.
TEST_P(TemplateTest, IdentifiersAreUnique) {
    const DLGTEMPLATE& t = *GetParam().tmpl;
    std::set<int> seen;
    for (int i = 0; i < t.itemCount; ++i) {
        if (t.items[i].id == -1) continue;
        EXPECT_TRUE(seen.insert(t.items[i].id).second) << "duplicate id " << t.items[i].id;
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, TemplateTest, ::testing::ValuesIn(headers),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
