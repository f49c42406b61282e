// The dialog manager: templates made into windows in dialog units, the dialog
// procedure's messages, the dialog keyboard (tab order, groups, Enter, Escape,
// mnemonics), the item helpers and the default push button.
#include "platform/gdi.h"
#include "platform/user/dialogs/dialog_window.h"
#include "tests/platform/user/dialogs/dialog_fixture.h"

using namespace dialog_test;

namespace {

// Expected sizes come from the font the dialog itself reports, so the test holds for whatever
// metrics that font has.
TEST_F(DialogTest, ControlsArePlacedInDialogUnitsOfTheTemplateFont) {
    HFONT font = static_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(font, 0);
    HDC hdc = GetDC(0);
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    RECT client;
    GetClientRect(dialog, &client);
    // A horizontal unit is a quarter of the average character width and a vertical one an eighth
    // of the height, rounded to nearest by adding half the divisor. With a width of 5, 170 units
    // are 850 / 4 = 212.5, and (850 + 2) / 4 gives 213.
    EXPECT_EQ(client.right, (170 * tm.tmAveCharWidth + 2) / 4);
    EXPECT_EQ(client.bottom, (96 * tm.tmHeight + 4) / 8);
    for (const DLGITEMTEMPLATE& t : kItems) {
        SCOPED_TRACE(t.id);
        RECT r;
        GetWindowRect(GetDlgItem(dialog, t.id), &r);
        // GetWindowRect answers in screen coordinates, so the client area's screen origin is
        // subtracted before comparing with template positions.
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        // MapDialogRect converts each field by itself: here position and size.
        RECT du{t.x, t.y, t.cx, t.cy};
        MapDialogRect(dialog, &du);
        EXPECT_EQ(du.left, (t.x * tm.tmAveCharWidth + 2) / 4);
        EXPECT_EQ(du.bottom, (t.cy * tm.tmHeight + 4) / 8);
        EXPECT_EQ(r.left - origin.x, du.left);
        EXPECT_EQ(r.top - origin.y, du.top);
        EXPECT_EQ(r.right - r.left, du.right);
        EXPECT_EQ(r.bottom - r.top, du.bottom);
        // A scroll bar has no text and keeps no font.
        EXPECT_EQ(SendMessage(GetDlgItem(dialog, t.id), WM_GETFONT, 0, 0), t.id == kBar ? 0 : font);
    }
    // If both widths were equal, a dialog wrongly measured with the system font would pass the
    // checks above too.
    EXPECT_NE(tm.tmAveCharWidth, LOWORD(GetDialogBaseUnits())) << "the template font differs from the system font";
}

TEST_F(DialogTest, InitDialogNamesTheFirstTabStopWhichGetsTheFocus) {
    EXPECT_EQ(Record::get().init_count, 1);
    EXPECT_EQ(Record::get().init_focus, item(kName));
    EXPECT_EQ(GetFocus(), item(kName));
    char cls[16];
    GetClassName(item(kName), cls, sizeof cls);
    EXPECT_STREQ(cls, "EDIT");
}

// The focus starts on kName. The radio buttons count as one stop, kRed, and after kLoud the walk
// wraps round to kName.
TEST_F(DialogTest, TabWalksTheTabStopsInTemplateOrderSkippingHiddenAndDisabled) {
    const std::vector<int> forward = {kOk, kCancel, kApply, kRed, kLoud, kName, kOk};
    for (int id : forward) {
        h.key(VK_TAB);
        EXPECT_EQ(focus_id(), id);
    }
    // Continues from kOk, where the forward walk ended, so the second step back already wraps from
    // kName to kLoud.
    const std::vector<int> backward = {kName, kLoud, kRed, kApply};
    for (int id : backward) {
        h.key(VK_TAB, platform::host::kModShift);
        EXPECT_EQ(focus_id(), id);
    }
    // With no starting control, the forward search gives the first tab stop and the backward
    // search the last.
    EXPECT_EQ(GetNextDlgTabItem(dialog, 0, FALSE), item(kName));
    EXPECT_EQ(GetNextDlgTabItem(dialog, 0, TRUE), item(kLoud));
}

TEST_F(DialogTest, TabIntoARadioGroupLandsOnTheCheckedButton) {
    // The checked button is the last of the group, so landing on it cannot be confused with
    // landing on the group's first button.
    CheckRadioButton(dialog, kRed, kBlue, kBlue);
    SetFocus(item(kApply));
    h.key(VK_TAB);
    EXPECT_EQ(focus_id(), kBlue);
}

TEST_F(DialogTest, ArrowsMoveWithinTheGroupAndCheckAutomaticRadioButtons) {
    CheckRadioButton(dialog, kRed, kBlue, kRed);
    SetFocus(item(kRed));
    struct Step {
        int key;
        int focus;
    };
    // Down from kBlue wraps to kRed and Up from kRed wraps to kBlue; Left goes backwards just as
    // Up does. Each step starts where the one before it ended.
    const Step steps[] = {{VK_DOWN, kGreen}, {VK_DOWN, kBlue}, {VK_DOWN, kRed}, {VK_UP, kBlue}, {VK_LEFT, kGreen}};
    for (const Step& s : steps) {
        h.key(s.key);
        EXPECT_EQ(focus_id(), s.focus);
        for (int id : {kRed, kGreen, kBlue}) EXPECT_EQ(IsDlgButtonChecked(dialog, id), id == s.focus ? 1u : 0u) << id;
    }
    // An arrow that checks a button also notifies the dialog, once per move: five steps, five
    // clicks.
    EXPECT_EQ(Record::get().clicks().size(), std::size(steps));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, item(kBlue), FALSE), item(kRed));
}

// Four key presses give four commands, compared in order at the end. The first Enter comes while
// the edit control has the focus, so it goes to the default button kOk; with kApply focused, Enter
// presses that button instead.
TEST_F(DialogTest, EnterIsTheDefaultButtonOrTheFocusedPushButtonAndEscapeIsCancel) {
    h.key(VK_RETURN);
    SetFocus(item(kApply));
    h.key(VK_RETURN);
    h.key(VK_ESCAPE);
    // kLoud is a check box, not a push button, so Enter passes it by and reaches the default
    // button, which DM_SETDEFID has just changed to kApply.
    SetFocus(item(kLoud));
    SendMessage(dialog, DM_SETDEFID, kApply, 0);
    h.key(VK_RETURN);
    EXPECT_EQ(
        Record::get().clicks(),
        (std::vector<Command>{{kOk, BN_CLICKED}, {kApply, BN_CLICKED}, {kCancel, BN_CLICKED}, {kApply, BN_CLICKED}}));
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(kApply, DC_HASDEFID));
}

// A push button takes over the default state while it has the focus; once the focus is on a
// control that is no push button, the state returns to the dialog's own default, kOk.
TEST_F(DialogTest, TheDefaultPushButtonFollowsTheFocus) {
    auto is_default = [&](int id) { return (SendMessage(item(id), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0; };
    EXPECT_TRUE(is_default(kOk));
    h.click_center(item(kCancel));
    EXPECT_TRUE(is_default(kCancel));
    EXPECT_FALSE(is_default(kOk));
    // Two steps back, kCancel to kOk to kName, because the check has to be made with the focus off
    // the push buttons.
    h.key(VK_TAB, platform::host::kModShift);
    h.key(VK_TAB, platform::host::kModShift);
    EXPECT_EQ(focus_id(), kName);
    EXPECT_TRUE(is_default(kOk));
    EXPECT_FALSE(is_default(kCancel));
}

TEST_F(DialogTest, MnemonicsClickButtonsAndMoveFromALabelToItsControl) {
    // Starting away from kName makes the first move visible: the letter belongs to a label, which
    // takes no focus itself and hands it to the control after it.
    SetFocus(item(kApply));
    h.key('N', platform::host::kModAlt);
    EXPECT_EQ(focus_id(), kName);
    h.key('P', platform::host::kModAlt);
    EXPECT_EQ(focus_id(), kName) << "a push button is clicked where it stands";
    h.key('L', platform::host::kModAlt);
    EXPECT_EQ(focus_id(), kLoud);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kLoud), 1u);
    // Without Alt, a letter is a mnemonic only where the focus takes no characters.
    h.type("g");
    EXPECT_EQ(focus_id(), kGreen);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kGreen), 1u);
    EXPECT_EQ(Record::get().clicks(),
              (std::vector<Command>{{kApply, BN_CLICKED}, {kLoud, BN_CLICKED}, {kGreen, BN_CLICKED}}));
    // The edit control wants characters, so the same kind of key press now becomes text and no
    // button is clicked.
    SetFocus(item(kName));
    h.type("r");
    EXPECT_EQ(text(kName), "r");
}

TEST_F(DialogTest, CloseIsTheCancelCommand) {
    // Closing only sends the cancel command. The dialog stays until its procedure ends it, which
    // is why the window must still exist afterwards.
    h.close_window(dialog);
    EXPECT_EQ(Record::get().clicks(), (std::vector<Command>{{kCancel, BN_CLICKED}}));
    EXPECT_TRUE(IsWindow(dialog));
}

TEST_F(DialogTest, CheckBoxesToggleOncePerClickAndRadioButtonsUncheckTheirGroup) {
    // A second toggle in one click would leave the box unchanged. Three clicks end on checked,
    // which the last check of this test depends on.
    for (UINT expected : {1u, 0u, 1u}) {
        h.click_center(item(kLoud));
        EXPECT_EQ(IsDlgButtonChecked(dialog, kLoud), expected);
    }
    h.click_center(item(kGreen));
    h.click_center(item(kBlue));
    EXPECT_EQ(IsDlgButtonChecked(dialog, kGreen), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kBlue), 1u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kLoud), 1u) << "another group is untouched";
}

TEST_F(DialogTest, AClickCountsOnlyWhenReleasedInside) {
    RECT r;
    GetClientRect(item(kApply), &r);
    // The button is highlighted only while the held pointer is over it: the tested bit is set on
    // the press and cleared once the pointer is 20 pixels past the right edge. Releasing there
    // sends no command.
    h.mouse_down(item(kApply), 5, 5);
    EXPECT_TRUE(SendMessage(item(kApply), BM_GETSTATE, 0, 0) & 0x0004);
    h.mouse_move(item(kApply), r.right + 20, 5);
    EXPECT_FALSE(SendMessage(item(kApply), BM_GETSTATE, 0, 0) & 0x0004);
    h.mouse_up(item(kApply), r.right + 20, 5);
    EXPECT_TRUE(Record::get().clicks().empty());
    // A small movement between press and release still counts as a click, and Space clicks the
    // button a second time through the keyboard.
    h.drag(item(kApply), 5, 5, 6, 6);
    h.key(VK_SPACE);
    EXPECT_EQ(Record::get().clicks(), (std::vector<Command>{{kApply, BN_CLICKED}, {kApply, BN_CLICKED}}));
}

TEST_F(DialogTest, CheckDlgButtonAndCheckRadioButtonSetStates) {
    CheckDlgButton(dialog, kLoud, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kLoud), 1u);
    CheckRadioButton(dialog, kRed, kBlue, kGreen);
    // The weights 1, 2 and 4 pack three states into one number. Only kGreen checked gives 2; kRed
    // left checked as well would give 3.
    EXPECT_EQ(IsDlgButtonChecked(dialog, kRed) + 2 * IsDlgButtonChecked(dialog, kGreen) +
                  4 * IsDlgButtonChecked(dialog, kBlue),
              2u);
    EXPECT_TRUE(Record::get().clicks().empty()) << "setting a state is not a click";
}

// One text in the edit control, with the value GetDlgItemInt must return and the success flag it
// must store. A failed reading has the value 0, so only the flag tells it from a real zero.
struct IntCase {
    const char* text;
    BOOL is_signed;
    UINT value;
    BOOL translated;
};

TEST_F(DialogTest, GetDlgItemIntReadsNumbersInRangeAndNothingElse) {
    // The limits are those of 16 bits: up to 65535 unsigned, and -32768 to 32767 signed, where
    // -32768 comes back as the bit pattern 0x8000. Surrounding spaces and leading zeros are
    // accepted, trailing letters are not.
    const IntCase cases[] = {
        {"5", FALSE, 5, TRUE},          {"", FALSE, 0, FALSE},         {"abc", FALSE, 0, FALSE},
        {"-1", FALSE, 0, FALSE},        {"65535", FALSE, 65535, TRUE}, {"65536", FALSE, 0, FALSE},
        {"  42  ", FALSE, 42, TRUE},    {"12abc", FALSE, 0, FALSE},    {"-1", TRUE, static_cast<UINT>(-1), TRUE},
        {"-32768", TRUE, 0x8000, TRUE}, {"32768", TRUE, 0, FALSE},     {"007", FALSE, 7, TRUE},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        SetDlgItemText(dialog, kName, c.text);
        // Starts as neither TRUE nor FALSE, so a call that leaves the flag unwritten fails in
        // every case.
        BOOL translated = 2;
        EXPECT_EQ(GetDlgItemInt(dialog, kName, &translated, c.is_signed), c.value);
        EXPECT_EQ(translated, c.translated);
    }
    // The signed flag decides how the same 16 bits are printed: -7 needs TRUE, while 65000 is
    // beyond the signed range and needs FALSE.
    SetDlgItemInt(dialog, kName, static_cast<UINT>(-7), TRUE);
    EXPECT_EQ(text(kName), "-7");
    SetDlgItemInt(dialog, kName, 65000, FALSE);
    EXPECT_EQ(text(kName), "65000");
}

TEST_F(DialogTest, GetDlgItemTextIsBounded) {
    SetDlgItemText(dialog, kName, "abcdef");
    // Filled without a terminator, so the string comparison also proves that one was written. Four
    // bytes hold three characters and the null, and the result counts only the characters.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetDlgItemText(dialog, kName, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(SendDlgItemMessage(dialog, kName, WM_GETTEXTLENGTH, 0, 0), 6);
}

// A dialog whose template names a class: the class's procedure sees every
// message, WM_INITDIALOG included, and passes the rest to DefDlgProc.
std::vector<UINT>& class_messages() {
    // A window procedure is a plain function with no test object to write to, so the log is static
    // and has to be cleared before use.
    static std::vector<UINT> m;
    return m;
}

LRESULT class_dialog_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    class_messages().push_back(message);
    return DefDlgProc(hwnd, message, wParam, lParam);
}

TEST(DialogClass, ATemplateClassGetsEveryMessageAndTheDefaultsStillWork) {
    platform::harness::Harness h;
    class_messages().clear();
    // DLGWINDOWEXTRA reserves the window bytes in which DefDlgProc keeps the dialog's state; a
    // class for dialogs has to ask for them itself.
    WNDCLASS wc{CS_HREDRAW | CS_VREDRAW, class_dialog_proc, 0, DLGWINDOWEXTRA, 0, 0, 0, COLOR_WINDOW + 1, nullptr,
                "TestDlgClass"};
    ASSERT_TRUE(RegisterClass(&wc));
    // A copy, because the other tests build their dialogs from the shared template.
    DLGTEMPLATE t = kTemplate;
    t.className = "TestDlgClass";
    t.style |= WS_VISIBLE;
    // No dialog procedure is passed, so the focus set below can come only from the default
    // handling behind the class procedure.
    HWND dialog = CreateDialogIndirect(0, &t, 0, nullptr);
    ASSERT_NE(dialog, 0);
    h.run_until_idle();
    auto seen = [&](UINT m) { return std::count(class_messages().begin(), class_messages().end(), m); };
    EXPECT_EQ(seen(WM_CREATE), 1);
    EXPECT_EQ(seen(WM_INITDIALOG), 1);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kName));
    EXPECT_TRUE(IsWindowVisible(dialog));
    char cls[32];
    GetClassName(dialog, cls, sizeof cls);
    EXPECT_STREQ(cls, "TestDlgClass");
}

TEST(DialogCreation, AMissingClassOrTemplateMakesNoDialog) {
    platform::harness::Harness h;
    // A single control of an unregistered class is enough to make the whole creation fail.
    DLGITEMTEMPLATE bad[] = {{0, 0, 10, 10, 1, kChild, "NoSuchClass", ""}};
    DLGTEMPLATE t = kTemplate;
    t.items = bad;
    t.itemCount = 1;
    EXPECT_EQ(CreateDialogIndirect(0, &t, 0, recording_proc), 0);
    EXPECT_EQ(CreateDialog(0, "NoSuchTemplate", 0, recording_proc), 0);
    // The dialog window begun before its control failed must not be left behind.
    EXPECT_EQ(h.top_window(), 0);
}

}  // namespace
