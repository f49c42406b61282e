// The edit field in a dialog: typing, caret movement, selection with keys and
// mouse, deleting, the text limit, case styles and the clipboard.
#include "tests/platform/user/dialogs/dialog_fixture.h"

using namespace dialog_test;
using platform::host::kModCtrl;
using platform::host::kModShift;

namespace {

// Drives an edit field with keys, mouse and messages, and reads back its text, its selection and
// the notifications its dialog recorded. The tests type without setting the focus first, so they
// rely on the fixture opening the dialog with the focus in kName. Record gathers commands over the
// whole test; a test that compares the exact list clears it first. The style cases need other
// window styles and build their own window instead.
class EditTest : public DialogTest {
protected:
    HWND edit() const { return item(kName); }
    // EM_GETSEL packs the start into the low word and the end into the high word; equal values
    // mean a bare caret.
    std::pair<int, int> selection() const {
        LRESULT s = SendMessage(edit(), EM_GETSEL, 0, 0);
        return {LOWORD(s), HIWORD(s)};
    }
    int count(WORD code) const {
        int n = 0;
        for (const Command& c : Record::get().commands) n += c.id == kName && c.code == code;
        return n;
    }
};

TEST_F(EditTest, TypingInsertsAtTheCaretAndKeysMoveIt) {
    h.type("hello");
    h.key(VK_HOME);
    h.type(">");
    h.key(VK_END);
    h.type("!");
    h.key(VK_LEFT);
    h.key(VK_LEFT);
    h.key(VK_BACK);
    h.key(VK_DELETE);
    // The caret stands at 5 in ">hello!" after the two steps left. Backspace takes the second l
    // and leaves it at 4, then Delete takes the o. Seven typed letters and two deletions make at
    // least nine changes.
    EXPECT_EQ(text(kName), ">hel!");
    EXPECT_EQ(selection(), std::make_pair(4, 4));
    EXPECT_GE(count(EN_CHANGE), 9);
}

TEST_F(EditTest, ShiftSelectsAndTypingReplacesTheSelection) {
    h.type("one two three");
    h.key(VK_HOME);
    h.key(VK_RIGHT, kModCtrl);
    h.key(VK_END, kModShift);
    EXPECT_EQ(selection(), std::make_pair(4, 13));
    h.type("2");
    EXPECT_EQ(text(kName), "one 2");
    h.key(VK_LEFT, kModShift);
    h.key(VK_LEFT, kModShift);
    // The start is the lower end, though the caret moved left from 5 to 3.
    EXPECT_EQ(selection(), std::make_pair(3, 5));
    h.key(VK_DELETE);
    EXPECT_EQ(text(kName), "one");
}

TEST_F(EditTest, TabIntoTheFieldSelectsAllOfIt) {
    h.type("abc");
    h.key(VK_TAB);
    h.key(VK_TAB, kModShift);
    EXPECT_EQ(GetFocus(), edit());
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    h.type("x");
    EXPECT_EQ(text(kName), "x");
}

TEST_F(EditTest, TheLimitStopsTypingAndPastingWithMaxText) {
    SendMessage(edit(), EM_LIMITTEXT, 5, 0);
    h.type("abcdefg");
    EXPECT_EQ(text(kName), "abcde");
    // One notification for each refused letter, f and g.
    EXPECT_EQ(count(EN_MAXTEXT), 2);
    SetClipboardText("XYZ");
    SendMessage(edit(), EM_SETSEL, 0, MAKELPARAM(1, 2));
    h.key('V', kModCtrl);
    // Replacing the b frees one place of the five, so only the X goes in.
    EXPECT_EQ(text(kName), "aXcde");
    EXPECT_EQ(count(EN_MAXTEXT), 3) << "only part of the paste fitted";
}

TEST_F(EditTest, TheDefaultLimitIsThirtyThousand) {
    std::string big(30005, 'a');
    SendMessage(edit(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(big.c_str()));
    // The limit holds for text put in by message as well as for typing.
    EXPECT_EQ(GetWindowTextLength(edit()), 30000);
}

TEST_F(EditTest, ClipboardCopyCutAndPasteGoThroughTheHost) {
    h.type("copy me");
    SendMessage(edit(), EM_SETSEL, 0, MAKELPARAM(0, 4));
    h.key('C', kModCtrl);
    char buffer[32];
    GetClipboardText(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "copy");
    h.key(VK_DELETE, kModShift);  // cut
    EXPECT_EQ(text(kName), " me");
    h.key(VK_END);
    h.key(VK_INSERT, kModShift);  // paste
    EXPECT_EQ(text(kName), " mecopy");
    // An end past the text is cut to its length, so this selects everything.
    SendMessage(edit(), EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SendMessage(edit(), WM_CUT, 0, 0);
    EXPECT_EQ(text(kName), "");
    SendMessage(edit(), WM_PASTE, 0, 0);
    EXPECT_EQ(text(kName), " mecopy");
}

TEST_F(EditTest, TheMouseSetsTheCaretDragsASelectionAndDoubleClickTakesAWord) {
    SetDlgItemText(dialog, kName, "alpha beta");
    h.run_until_idle();
    RECT r;
    GetClientRect(edit(), &r);
    h.click(edit(), 1, r.bottom / 2);
    EXPECT_EQ(selection(), std::make_pair(0, 0));
    h.drag(edit(), 1, r.bottom / 2, r.right - 2, r.bottom / 2);
    EXPECT_EQ(selection(), std::make_pair(0, 10));
    h.click(edit(), r.right - 2, r.bottom / 2);
    EXPECT_EQ(selection(), std::make_pair(10, 10));
    // The point lies right of the last letter, and the double click still takes the last word, 6
    // to 10.
    h.double_click(edit(), r.right - 4, r.bottom / 2);
    EXPECT_EQ(selection(), std::make_pair(6, 10));
}

// A drag cut short by the focus going elsewhere lets go of the mouse: the next
// click reaches the control under it.
TEST_F(EditTest, LosingTheFocusMidDragLetsGoOfTheMouse) {
    SetDlgItemText(dialog, kName, "alpha beta");
    h.run_until_idle();
    RECT r;
    GetClientRect(edit(), &r);
    h.mouse_down(edit(), 1, r.bottom / 2);
    // The button is still down here, so the field has to give up the capture because the focus
    // leaves, not because a drag ended in the usual way.
    h.key(VK_TAB);
    EXPECT_EQ(focus_id(), kOk);
    h.mouse_up(edit(), 4, r.bottom / 2);
    EXPECT_EQ(GetCapture(), 0);
    Record::get().commands.clear();
    h.click_center(item(kApply));
    EXPECT_EQ(Record::get().clicks(), (std::vector<Command>{{kApply, BN_CLICKED}}));
}

TEST_F(EditTest, LongTextScrollsWithTheCaret) {
    std::string longer(60, 'w');
    h.type(longer);
    EXPECT_EQ(text(kName), longer) << "ES_AUTOHSCROLL lets the text run past the field";
    h.key(VK_HOME);
    h.key(VK_END, kModShift);
    EXPECT_EQ(selection(), std::make_pair(0, 60));
}

// A null kept stands for a text cut at the field's width, where the exact length depends on the
// font.
struct StyleCase {
    DWORD style;
    const char* typed;
    const char* kept;
};

TEST(EditStyles, CaseAndWidthStylesShapeWhatIsKept) {
    // The bytes \xe9 and \xc9 are the small and capital e acute in the ANSI character set, so case
    // has to change beyond ASCII. The OEM set has that letter too, so ES_OEMCONVERT leaves it as
    // it was.
    const StyleCase cases[] = {
        {ES_UPPERCASE | ES_AUTOHSCROLL, "MixEd \xe9", "MIXED \xc9"},
        {ES_LOWERCASE | ES_AUTOHSCROLL, "MixEd \xc9", "mixed \xe9"},
        {ES_OEMCONVERT | ES_AUTOHSCROLL, "Caf\xe9 1", "Caf\xe9 1"},
        {0, "a very long line that cannot fit in this narrow field", nullptr},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::harness::Harness h;
        HWND main = CreateWindow("BUTTON", "frame", WS_POPUP | WS_VISIBLE, 0, 0, 200, 60, 0, 0, 0, nullptr);
        HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | c.style, 4, 4, 60, 20, main,
                                 static_cast<HMENU>(1), 0, nullptr);
        SetFocus(edit);
        h.type(c.typed);
        char buffer[128];
        GetWindowText(edit, buffer, sizeof buffer);
        if (c.kept) {
            EXPECT_STREQ(buffer, c.kept);
        } else {
            std::string kept = buffer;
            EXPECT_FALSE(kept.empty());
            EXPECT_LT(kept.size(), std::string(c.typed).size()) << "text stops at the field's width";
            // What was kept must be the beginning of what was typed, with nothing dropped from the
            // middle.
            EXPECT_EQ(std::string(c.typed).rfind(kept, 0), 0u);
        }
    }
}

TEST_F(EditTest, FocusChangesAreNotified) {
    Record::get().commands.clear();
    h.key(VK_TAB);
    h.key(VK_TAB, kModShift);
    // The whole list is compared, so a stray EN_CHANGE or a second focus notification fails as
    // well.
    EXPECT_EQ(Record::get().commands, (std::vector<Command>{{kName, EN_KILLFOCUS}, {kName, EN_SETFOCUS}}));
}

}  // namespace
