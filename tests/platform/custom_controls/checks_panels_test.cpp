// Radio buttons, check boxes and shaded panels of the library, and its default
// dialog procedure under a class with a window procedure of its own.
#include <functional>

#include "platform/custom_controls/chisel.h"
#include "platform/gdi.h"
#include "tests/platform/custom_controls/controls_fixture.h"

using namespace controls_test;
using platform::controls::Shade;

namespace {

// Tests the marks of radio buttons and check boxes, the stacking and edges of shaded panels, and
// the library's default dialog procedure. The Checks tests mostly use the shared controls dialog
// and compare states(), recorded clicks or single pixels. OwnClass registers a window class whose
// procedure logs messages in a static record and then forwards them to CtlDefDlgProc. The nested
// frame test adds its own template under a separate instance.
class Checks : public LibraryTest {
protected:
    // The marks come in the order Wave, Midi, Both, Loop: {0, 1, 0, 1} means Midi is chosen and
    // the check box is on.
    std::vector<UINT> states(HWND d) const {
        std::vector<UINT> s;
        for (int id : {kWave, kMidi, kBoth, kLoop}) s.push_back(IsDlgButtonChecked(d, id));
        return s;
    }
};

TEST_F(Checks, RadioGroupAndCheckBoxMarkThemselves) {
    HWND d = open_controls();
    // The steps run in order on one dialog, and the keys go wherever the previous step left the
    // focus. The right arrow, for example, moves from Wave to Midi because Wave was just clicked.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<UINT> after;
        int clicked;  // 0: no click
    } steps[] = {
        {"set by the program", [&] { CheckRadioButton(d, kWave, kBoth, kBoth); }, {0, 0, 1, 0}, 0},
        {"click Wave", [&] { h.click(GetDlgItem(d, kWave), 3, 3); }, {1, 0, 0, 0}, kWave},
        {"arrow to Midi", [&] { h.key(VK_RIGHT); }, {0, 1, 0, 0}, kMidi},
        {"Space on Midi again", [&] { h.key(VK_SPACE); }, {0, 1, 0, 0}, kMidi},
        {"click the check box", [&] { h.click(GetDlgItem(d, kLoop), 3, 3); }, {0, 1, 0, 1}, kLoop},
        {"Space on it", [&] { h.key(VK_SPACE); }, {0, 1, 0, 0}, kLoop},
        {"released outside", [&] { h.drag(GetDlgItem(d, kLoop), 3, 3, 3, 200); }, {0, 1, 0, 0}, 0},
    };
    for (const Step& s : steps) {
        // Each step is compared with its own clicks alone, so the log starts empty every time.
        commands().clear();
        s.act();
        EXPECT_EQ(states(d), s.after) << s.what;
        std::vector<Command> expected;
        if (s.clicked) expected.push_back({s.clicked, BN_CLICKED});
        EXPECT_EQ(clicks(), expected) << s.what;
    }
    EXPECT_EQ(SendDlgItemMessage(d, kWave, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
    EXPECT_EQ(SendDlgItemMessage(d, kLoop, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
}

TEST_F(Checks, PanelsLieBehindTheControlsAndTakeNoInput) {
    HWND d = open_controls();
    HWND frame = GetDlgItem(d, kFrame);
    // The frame holds the OK button: the button is drawn and clicked through it.
    EXPECT_EQ(centre_colour(GetDlgItem(d, kFaced)), kNormal);
    h.click(GetDlgItem(d, kFaced), 2, 2);
    EXPECT_EQ(clicks(), (std::vector<Command>{{kFaced, BN_CLICKED}}));
    EXPECT_EQ(SendMessage(frame, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    EXPECT_FALSE(IsWindowEnabled(frame));
    // A request to enable the panel must have no effect.
    EnableWindow(frame, TRUE);
    EXPECT_FALSE(IsWindowEnabled(frame));
    // Every panel is below every other control.
    bool panel_seen = false;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT walks downwards, so after the first panel
    // nothing but panels may follow.
    for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char name[32];
        GetClassName(c, name, sizeof name);
        bool panel = std::string(name) == "CustShade";
        EXPECT_FALSE(panel_seen && !panel) << GetDlgCtrlID(c) << " lies below a panel";
        panel_seen = panel_seen || panel;
    }
}

TEST_F(Checks, PanelStylesDrawTheirChiselledEdges) {
    HWND d = open_controls();
    struct Case {
        int id;
        POINT first, second;  // the two pixels of the edge, in the panel's client area
        COLORREF first_colour, second_colour;
    } cases[] = {
        {kFrame, {0, 10}, {149, 10}, Shade::kShadow, Shade::kHighlight},
        {kDip, {10, 0}, {10, 1}, Shade::kShadow, Shade::kHighlight},
        {kDivider, {0, 20}, {1, 20}, Shade::kShadow, Shade::kHighlight},
        {kBump, {10, 0}, {10, 1}, Shade::kHighlight, Shade::kShadow},
    };
    for (const Case& c : cases) {
        HWND panel = GetDlgItem(d, c.id);
        platform::host::Image shot = h.screenshot(panel);
        RECT r;
        GetClientRect(panel, &r);
        POINT second = c.second;
        // The table's 149 comes from the template's width of 150 dialog units. The width in pixels
        // depends on the font, so the right column is taken from the client area.
        if (c.id == kFrame) second.x = r.right - 1;
        // The divider is 1 dialog unit wide and the bump 1 unit high, yet an edge needs two
        // pixels. Asserting here also stops the test before it reads a pixel outside the image.
        ASSERT_GE(shot.width, 2) << c.id;
        ASSERT_GE(shot.height, 2) << c.id << " keeps both lines of its edge";
        auto colour = [&](POINT p) {
            // The image holds red in the high byte and COLORREF holds it in the low one, so the
            // parts are taken out and put together again: 0x010203 becomes RGB(1, 2, 3).
            uint32_t v = shot.at(p.x, p.y) & 0xFFFFFF;
            return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        };
        EXPECT_EQ(colour(c.first), c.first_colour) << c.id;
        EXPECT_EQ(colour(second), c.second_colour) << c.id;
    }
}

// The program's windows: a class with its own procedure that passes on what it
// does not handle to the library's default dialog procedure.
struct OwnClassLog {
    int init_dialogs = 0;
    std::vector<int> commands;
    // A window procedure is a plain function with no fixture to reach, so the log is a single
    // static object. It outlives a test, which is why SetUp resets it.
    static OwnClassLog& get() {
        static OwnClassLog log;
        return log;
    }
};

// Messages are noted and still passed on, so the library's procedure sees the complete stream.
LRESULT own_class_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) ++OwnClassLog::get().init_dialogs;
    if (message == WM_COMMAND) OwnClassLog::get().commands.push_back(wParam);
    return CtlDefDlgProc(hwnd, message, wParam, lParam);
}

class OwnClass : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        OwnClassLog::get() = {};
        WNDCLASS wc{};
        wc.lpfnWndProc = own_class_proc;
        // The dialog manager keeps its own data in these extra window bytes; a class used for
        // dialogs has to reserve them.
        wc.cbWndExtra = DLGWINDOWEXTRA;
        wc.hInstance = kInstance;
        // Must equal the class name in kOwnClassTemplate, and the class must be registered before
        // that dialog is created.
        wc.lpszClassName = "ctlTestOwnClass";
        ASSERT_TRUE(RegisterClass(&wc));
    }
};

TEST_F(OwnClass, GetsDialogBehaviourAndTheGreyFace) {
    // No dialog procedure is given, so all behaviour comes from own_class_proc and the default
    // procedure behind it.
    HWND d = CtlCreateDialog(kInstance, "OwnClass", 0, nullptr);
    ASSERT_NE(d, 0);
    h.set_message_filter([d](MSG* m) { return IsDialogMessage(d, m) != FALSE; });
    h.run_until_idle();
    EXPECT_EQ(OwnClassLog::get().init_dialogs, 1);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, IDOK));
    h.key(VK_RETURN);
    // Escape yields IDCANCEL although this template has no Cancel button.
    h.key(VK_ESCAPE);
    EXPECT_EQ(OwnClassLog::get().commands, (std::vector<int>{IDOK, IDCANCEL}));

    HDC hdc = CreateCompatibleDC(0);
    struct Case {
        WORD kind;
        bool grey;
    } cases[] = {{CTLCOLOR_STATIC, true},
                 {CTLCOLOR_BTN, true},
                 {CTLCOLOR_DLG, true},
                 {CTLCOLOR_EDIT, false},
                 {CTLCOLOR_LISTBOX, false}};
    for (const Case& c : cases) {
        // An unlikely colour is set before each case, so a background the procedure leaves alone
        // can be told from one it changes.
        SetBkColor(hdc, RGB(1, 2, 3));
        // The low word carries the control and the high word the kind. The same label stands in
        // for every kind, since the kind alone is under test.
        LRESULT brush = SendMessage(d, WM_CTLCOLOR, hdc, MAKELPARAM(GetDlgItem(d, 10), c.kind));
        EXPECT_EQ(brush != 0, c.grey) << c.kind;
        EXPECT_EQ(GetBkColor(hdc), c.grey ? Shade::kFace : RGB(1, 2, 3)) << c.kind;
    }
    DeleteDC(hdc);
    // The pixel near the bottom right corner is one that neither the label nor the button covers.
    platform::host::Image shot = h.screenshot(d);
    EXPECT_EQ(shot.at(shot.width - 3, shot.height - 3) & 0xFFFFFF, 0xC0C0C0u) << "the face";
}

}  // namespace

namespace {

// A frame listed before the larger frame around it, as the program's main
// window has its status frame inside the status area.
const DLGITEMTEMPLATE kNestedItems[] = {
    {10, 10, 60, 12, 201, kChild | 1, "CustShade", ""},
    {4, 4, 90, 40, 202, kChild | 1, "CustShade", ""},
};
const DLGTEMPLATE kNestedTemplate = {"Nested",
                                     WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT,
                                     20,
                                     20,
                                     100,
                                     50,
                                     nullptr,
                                     nullptr,
                                     "Nested",
                                     "MS Sans Serif",
                                     8,
                                     kNestedItems,
                                     static_cast<int>(std::size(kNestedItems))};

// Frame 201 spans 10 to 70 across and 10 to 22 down, within 202's 4 to 94 and 4 to 44. It is
// listed first, yet it must end up above the larger one to be seen.
TEST_F(Checks, AFrameInsideALargerFrameShowsWhateverTheirOrder) {
    static const platform::kernel::Resource table[] = {
        {platform::kernel::ResourceType::Dialog, "Nested", 0, &kNestedTemplate, 0}};
    // The separate instance number keeps this table apart from the one the fixture registers under
    // kInstance.
    platform::kernel::add_resources(kInstance + 1, table, 1);
    HWND d = CtlCreateDialog(kInstance + 1, "Nested", 0, recording_proc);
    ASSERT_NE(d, 0);
    h.run_until_idle();
    // The inner frame's sunken edge: shadow down its left column.
    platform::host::Image inner = h.screenshot(GetDlgItem(d, 201));
    // With at least three rows, the middle one is neither the top nor the bottom row, so the pixel
    // belongs to the left edge alone.
    ASSERT_GT(inner.height, 2);
    const uint32_t edge = inner.at(0, inner.height / 2) & 0xFFFFFF;
    EXPECT_EQ(RGB((edge >> 16) & 0xFF, (edge >> 8) & 0xFF, edge & 0xFF), Shade::kShadow);
}

}  // namespace
