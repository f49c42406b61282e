// What the controls look like: WM_CTLCOLOR's answer paints a control, and the
// standard controls in their states against golden screenshots.
#include "platform/gdi.h"
#include "tests/platform/user/dialogs/dialog_fixture.h"

using namespace dialog_test;
using platform::harness::Harness;

namespace {

// Checks painted controls in two ways: single pixels, for the colours a parent hands out through
// WM_CTLCOLOR, and whole screenshots, for the standard controls in their states. The colour test
// runs the same template under two dialog procedures, one that answers with a brush and one that
// leaves the defaults. The screenshot test builds a dialog from kLookItems, sets the states by
// message and compares with golden files. Painting happens in run_until_idle(), so it has to come
// between a change and the screenshot. This helper turns a COLORREF, red in the low byte, into the
// screenshot's 0xRRGGBB.
uint32_t rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// The pixel at a control's client point, as the screen shows it.
uint32_t pixel_of(const Harness& h, HWND dialog, HWND control, int x, int y) {
    // Control and dialog each count from their own client corner, so the point goes through screen
    // coordinates. The mask drops the top byte, which rgb() leaves at zero.
    platform::host::Image shot = h.screenshot(dialog);
    POINT p{x, y};
    ClientToScreen(control, &p);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    return shot.at(p.x - origin.x, p.y - origin.y) & 0xFFFFFF;
}

// One brush serves every call: the control paints with it after the dialog procedure has returned,
// so it must outlive the message.
HBRUSH red_brush() {
    static HBRUSH b = CreateSolidBrush(RGB(255, 0, 0));
    return b;
}

// The high word of lParam tells the kind of control that asks. A dialog procedure returns the
// brush itself as its answer to WM_CTLCOLOR; FALSE means no brush, and the control keeps its own
// colours.
BOOL colouring_proc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CTLCOLOR || HIWORD(lParam) != CTLCOLOR_STATIC) return FALSE;
    SetTextColor(static_cast<HDC>(wParam), RGB(255, 255, 255));
    return static_cast<BOOL>(red_brush());
}

TEST(ControlColours, ABrushFromTheParentPaintsTheControlAndZeroKeepsItsOwn) {
    Harness h;
    DLGTEMPLATE t = kTemplate;
    t.style |= WS_VISIBLE;
    HWND plain = CreateDialogIndirect(0, &t, 0, recording_proc);
    HWND coloured = CreateDialogIndirect(0, &t, 0, colouring_proc);
    h.run_until_idle();
    struct Case {
        HWND dialog;
        int id;
        COLORREF expected;
    };
    const Case cases[] = {
        {plain, kNote, GetSysColor(COLOR_BTNFACE)},
        {coloured, kNote, RGB(255, 0, 0)},
        {coloured, kLabel, RGB(255, 0, 0)},
        {coloured, kName, GetSysColor(COLOR_WINDOW)},  // an edit asks with CTLCOLOR_EDIT: declined
        {plain, kName, GetSysColor(COLOR_WINDOW)},
    };
    // Both dialogs come from one template and so share a place on the screen; the one to be read
    // is brought to the front first. The point 1,1 lies in the corner of the control, on its
    // background.
    for (const Case& c : cases) {
        ShowWindow(c.dialog, SW_SHOWNORMAL);
        SetActiveWindow(c.dialog);
        h.run_until_idle();
        EXPECT_EQ(pixel_of(h, c.dialog, GetDlgItem(c.dialog, c.id), 1, 1), rgb(c.expected)) << c.id;
    }
    // The text takes the colour the parent set: white letters on the red.
    platform::host::Image shot = h.screenshot(GetDlgItem(coloured, kNote));
    size_t white = std::count(shot.pixels.begin(), shot.pixels.end(), 0xFFFFFFu);
    size_t black = std::count(shot.pixels.begin(), shot.pixels.end(), 0x000000u);
    // No black pixel at all shows that no letter was drawn in the default text colour.
    EXPECT_GT(white, 10u);
    EXPECT_EQ(black, 0u);
}

// Every standard control in its states, in one dialog.
enum LookId {
    kPush = 200,
    kDefault,
    kPressed,
    kDisabledPush,
    kCheckOff,
    kCheckOn,
    kCheckGrey,
    kRadioOff,
    kRadioOn,
    kFrame,
    kLeft,
    kCentre,
    kRight,
    kGreyText,
    kField,
    kDisabledField,
    kHBar,
    kVBar,
    kBlack,
    kGrey,
    kWhite,
    kLeftText,
};

// WS_GROUP on Radio opens the radio buttons' group and on &Left closes it. The golden screenshots
// hold these places, texts and styles, so a change here needs new ones.
const DLGITEMTEMPLATE kLookItems[] = {
    {4, 4, 40, 14, kPush, kChild | BS_PUSHBUTTON | WS_TABSTOP, "BUTTON", "&Push"},
    {48, 4, 40, 14, kDefault, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, "BUTTON", "Default"},
    {92, 4, 40, 14, kPressed, kChild | BS_PUSHBUTTON | WS_TABSTOP, "BUTTON", "Pressed"},
    {136, 4, 40, 14, kDisabledPush, kChild | WS_DISABLED | BS_PUSHBUTTON, "BUTTON", "Grey"},
    {4, 22, 60, 10, kCheckOff, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, "BUTTON", "Check"},
    {4, 34, 60, 10, kCheckOn, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, "BUTTON", "Checked"},
    {4, 46, 60, 10, kCheckGrey, kChild | WS_DISABLED | BS_AUTOCHECKBOX, "BUTTON", "Disabled"},
    {4, 58, 60, 10, kLeftText, kChild | BS_AUTOCHECKBOX | BS_LEFTTEXT, "BUTTON", "Left text"},
    {70, 18, 60, 40, kFrame, kChild | BS_GROUPBOX, "BUTTON", "Group"},
    {76, 28, 50, 10, kRadioOff, kChild | BS_AUTORADIOBUTTON | WS_GROUP, "BUTTON", "Radio"},
    {76, 42, 50, 10, kRadioOn, kChild | BS_AUTORADIOBUTTON, "BUTTON", "Chosen"},
    {136, 22, 40, 8, kLeft, kChild | SS_LEFT | WS_GROUP, "STATIC", "&Left"},
    {136, 32, 40, 8, kCentre, kChild | SS_CENTER, "STATIC", "Centre"},
    {136, 42, 40, 8, kRight, kChild | SS_RIGHT, "STATIC", "Right"},
    {136, 52, 40, 16, kGreyText, kChild | WS_DISABLED | SS_LEFT, "STATIC", "Grey words wrap here"},
    {4, 72, 80, 12, kField, kChild | WS_BORDER | ES_AUTOHSCROLL | ES_NOHIDESEL | WS_TABSTOP, "EDIT", "Selected text"},
    {90, 72, 60, 12, kDisabledField, kChild | WS_DISABLED | WS_BORDER, "EDIT", "Disabled"},
    {4, 88, 120, 10, kHBar, kChild | SBS_HORZ, "SCROLLBAR", ""},
    {160, 72, 10, 40, kVBar, kChild | SBS_VERT, "SCROLLBAR", ""},
    {130, 100, 8, 8, kBlack, kChild | SS_BLACKRECT, "STATIC", ""},
    {140, 100, 8, 8, kGrey, kChild | SS_GRAYRECT, "STATIC", ""},
    {150, 100, 8, 8, kWhite, kChild | SS_WHITERECT, "STATIC", ""},
};

// Places and sizes are in dialog units, which scale with the font: another face or point size
// moves every item.
const DLGTEMPLATE kLooks = {nullptr,
                            WS_POPUP | WS_CAPTION | DS_SETFONT | WS_VISIBLE,
                            0,
                            0,
                            180,
                            114,
                            nullptr,
                            nullptr,
                            "Looks",
                            "MS Sans Serif",
                            8,
                            kLookItems,
                            static_cast<int>(std::size(kLookItems))};

TEST(ControlLooks, StandardControlsInTheirStates) {
    Harness h;
    HWND dialog = CreateDialogIndirect(0, &kLooks, 0, nullptr);
    ASSERT_NE(dialog, 0);
    CheckDlgButton(dialog, kCheckOn, BST_CHECKED);
    CheckDlgButton(dialog, kCheckGrey, BST_CHECKED);
    CheckDlgButton(dialog, kRadioOn, BST_CHECKED);
    SendDlgItemMessage(dialog, kPressed, BM_SETSTATE, TRUE, 0);
    // The start is in the low word and the end in the high word: 0 to 8 selects "Selected".
    // ES_NOHIDESEL keeps it visible though the focus is on the check box.
    SendDlgItemMessage(dialog, kField, EM_SETSEL, 0, MAKELPARAM(0, 8));
    SetScrollRange(GetDlgItem(dialog, kHBar), SB_CTL, 0, 100, FALSE);
    SetScrollPos(GetDlgItem(dialog, kHBar), SB_CTL, 30, TRUE);
    // This bar is given no range, so the thumb's place also depends on the range a scroll bar
    // control starts with.
    SetScrollPos(GetDlgItem(dialog, kVBar), SB_CTL, 100, TRUE);
    SetFocus(GetDlgItem(dialog, kCheckOff));  // the focus rectangle on a check box
    h.run_until_idle();
    h.expect_matches_golden(h.screenshot(dialog), "tests/platform/user/controls/golden/controls.png");
    // The focus on a push button: its dotted rectangle, and it becomes the default.
    SetFocus(GetDlgItem(dialog, kPush));
    h.run_until_idle();
    h.expect_matches_golden(h.screenshot(GetDlgItem(dialog, kPush)),
                            "tests/platform/user/controls/golden/push_focused.png");
    // Default has lost its heavy border to the focused Push, so both buttons are compared.
    h.expect_matches_golden(h.screenshot(GetDlgItem(dialog, kDefault)),
                            "tests/platform/user/controls/golden/push_default_lost.png");
}

}  // namespace
