// The library's message box and the platform's own: answers for each style
// through the keyboard and the mouse, the text's lines, the owner, and the box
// that runs before any window exists.
#include <algorithm>
#include <functional>
#include <string>

#include "tests/platform/custom_controls/controls_fixture.h"

using namespace controls_test;
using platform::harness::Harness;

namespace {

// EscapeThenNo is for boxes without a Cancel button: Escape must leave them open, so a second
// responder has to close them with No.
enum class Press { Enter, Escape, EscapeThenNo, Button };

// One row of the table: the style to show, how to answer it, the complete set of buttons it must
// have, and the value the call must return. A row answered by keyboard leaves button at 0, which
// is not read then.
struct Answer {
    const char* what;
    UINT style;
    Press press;
    int button;  // for Press::Button
    std::vector<int> buttons;
    int expected;
};

// Escape returns IDCANCEL where there is a Cancel button and IDOK where OK stands alone.
// MB_DEFBUTTON2 moves the default from Yes to No, so Enter gives IDNO in that row and IDYES in the
// same box without the flag.
const Answer kAnswers[] = {
    {"OK clicked", MB_OK | MB_ICONEXCLAMATION, Press::Button, IDOK, {IDOK}, IDOK},
    {"OK by Enter", MB_OK, Press::Enter, 0, {IDOK}, IDOK},
    {"OK by Escape", MB_OK | MB_ICONINFORMATION, Press::Escape, 0, {IDOK}, IDOK},
    {"OK/Cancel: Cancel clicked", MB_OKCANCEL, Press::Button, IDCANCEL, {IDOK, IDCANCEL}, IDCANCEL},
    {"OK/Cancel: Enter", MB_OKCANCEL, Press::Enter, 0, {IDOK, IDCANCEL}, IDOK},
    {"OK/Cancel: Escape", MB_OKCANCEL | MB_ICONQUESTION, Press::Escape, 0, {IDOK, IDCANCEL}, IDCANCEL},
    {"Yes/No/Cancel: Yes clicked",
     MB_YESNOCANCEL | MB_ICONQUESTION,
     Press::Button,
     IDYES,
     {IDYES, IDNO, IDCANCEL},
     IDYES},
    {"Yes/No/Cancel: No clicked", MB_YESNOCANCEL | MB_ICONQUESTION, Press::Button, IDNO, {IDYES, IDNO, IDCANCEL}, IDNO},
    {"Yes/No/Cancel: Escape", MB_YESNOCANCEL, Press::Escape, 0, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
    {"Yes/No/Cancel: Enter", MB_YESNOCANCEL, Press::Enter, 0, {IDYES, IDNO, IDCANCEL}, IDYES},
    {"second default: Enter", MB_YESNOCANCEL | MB_DEFBUTTON2, Press::Enter, 0, {IDYES, IDNO, IDCANCEL}, IDNO},
    {"Yes/No: Enter", MB_YESNO | MB_ICONHAND, Press::Enter, 0, {IDYES, IDNO}, IDYES},
    {"Yes/No: Escape does nothing", MB_YESNO, Press::EscapeThenNo, 0, {IDYES, IDNO}, IDNO},
};

// Each box is searched for all of these, so a button that does not belong to the style is caught
// as well as one that is missing.
const int kAllAnswers[] = {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO};

using Show = std::function<int(HWND, LPCSTR, LPCSTR, UINT)>;

// Runs each row of kAnswers through show, which may be the library's box or the platform's. The
// responders are queued before the call because show does not return until the box is answered.
// Pass 0 as owner to leave out the checks that the owner is disabled during the box and enabled
// after it.
void check_answers(Harness& h, HWND owner, const Show& show) {
    for (const Answer& a : kAnswers) {
        // Capturing by reference works because the responder runs inside the show call below,
        // while the row and the owner are still in scope.
        h.respond([&](Harness& h) {
            HWND box = h.top_window();
            EXPECT_EQ(h.window_text(box), "Caption") << a.what;
            EXPECT_NE(h.find_child_by_text(box, "The text"), 0) << a.what;
            for (int id : kAllAnswers) {
                // For MB_OKCANCEL this is true for IDOK and IDCANCEL and false for the other five,
                // so GetDlgItem must return 0 for those.
                bool wanted = std::find(a.buttons.begin(), a.buttons.end(), id) != a.buttons.end();
                EXPECT_EQ(GetDlgItem(box, id) != 0, wanted) << a.what << ": button " << id;
            }
            if (owner) {
                EXPECT_FALSE(IsWindowEnabled(owner)) << a.what;
            }
            switch (a.press) {
                case Press::Enter:
                    h.key(VK_RETURN);
                    break;
                case Press::Escape:
                    h.key(VK_ESCAPE);
                    break;
                case Press::EscapeThenNo:
                    h.key(VK_ESCAPE);
                    h.pass_time(10);
                    break;
                case Press::Button:
                    h.press_button(box, a.button);
                    break;
            }
        });
        // Queued for this one kind of row only: in any other row the first answer closes the box,
        // and this responder would be left over.
        if (a.press == Press::EscapeThenNo)
            h.respond([](Harness& h) {
                HWND box = h.top_window();
                EXPECT_NE(h.find_child_by_text(box, "The text"), 0) << "still open after Escape";
                h.press_button(box, IDNO);
            });
        EXPECT_EQ(show(owner, "The text", "Caption", a.style), a.expected) << a.what;
        // A responder left in the queue would answer the next row's box and make that row fail for
        // the wrong reason.
        EXPECT_EQ(h.responders_left(), 0u) << a.what;
        if (owner) {
            EXPECT_TRUE(IsWindowEnabled(owner)) << a.what;
        }
    }
    // Several rows carry icon styles, so this also covers a sound tied to an icon.
    EXPECT_TRUE(h.beeps().empty()) << "the box itself does not beep";
}

class LibraryBox : public LibraryTest {};

TEST_F(LibraryBox, AnswersEachStyle) {
    HWND owner =
        CreateWindow("CustDlg", "Owner", WS_OVERLAPPED | WS_VISIBLE, 40, 40, 300, 200, 0, 0, kInstance, nullptr);
    h.run_until_idle();
    check_answers(h, owner, CtlMessageBox);
}

TEST_F(LibraryBox, UsesTheLibrarysClassesAndIcons) {
    h.respond([](Harness& h) {
        HWND box = h.top_window();
        char name[32];
        GetClassName(box, name, sizeof name);
        EXPECT_STREQ(name, "CustDlg");
        GetClassName(GetDlgItem(box, IDOK), name, sizeof name);
        EXPECT_STREQ(name, "CustBtn");
        // GW_CHILD gives the first child in the window order, so this also expects the icon
        // control to come before the text and the buttons.
        HWND icon = GetWindow(box, GW_CHILD);
        // The low four bits of the control's style hold the icon's number, which is the message
        // box flag shifted down: MB_ICONEXCLAMATION is 0x30, and 0x30 >> 4 is 3.
        EXPECT_EQ(GetWindowLong(icon, GWL_STYLE) & 0x0F, MB_ICONEXCLAMATION >> 4);
        h.key(VK_RETURN);
    });
    EXPECT_EQ(CtlMessageBox(0, "Careful", "Caption", MB_ICONEXCLAMATION), IDOK);
}

// Heights of the text control: one line, two lines by '\n', and a long line
// wrapped into several, none wider than the box.
TEST_F(LibraryBox, TextKeepsItsLineBreaksAndWrapsLongLines) {
    struct Seen {
        int height = 0, width = 0, box_width = 0;
    };
    // Shows a box with the text and returns the sizes its responder stored in seen. They are taken
    // while the box is open, since its windows are gone once CtlMessageBox returns.
    auto measure = [&](const char* text) {
        Seen seen;
        h.respond([&](Harness& h) {
            HWND box = h.top_window();
            // The search uses the whole text, line break included, so the label must keep it
            // unchanged and in a single control.
            HWND label = h.find_child_by_text(box, text);
            ASSERT_NE(label, 0);
            RECT r, b;
            GetWindowRect(label, &r);
            GetWindowRect(box, &b);
            seen = {r.bottom - r.top, r.right - r.left, b.right - b.left};
            EXPECT_LE(r.right, b.right);
            RECT ok;
            GetWindowRect(GetDlgItem(box, IDOK), &ok);
            EXPECT_GE(ok.top, r.bottom) << "the buttons lie below the text";
            EXPECT_LE(ok.bottom, b.bottom);
            h.key(VK_RETURN);
        });
        CtlMessageBox(0, text, "Lines", MB_OK);
        return seen;
    };
    Seen one = measure("One line");
    Seen two = measure("One line\nand another");
    std::string long_text;
    // Forty times five characters make 200, with spaces at which the text can be broken.
    for (int i = 0; i < 40; ++i) long_text += "word ";
    Seen wrapped = measure(long_text.c_str());
    // A height of zero would pass the comparisons below, as 0 equals 2 * 0, so it is ruled out
    // first.
    ASSERT_GT(one.height, 0);
    EXPECT_EQ(two.height, 2 * one.height);
    EXPECT_GE(wrapped.height, 3 * one.height);
    EXPECT_LT(wrapped.box_width, 640);
}

TEST(PlatformBox, AnswersEachStyleWithNoWindowAtAll) {
    Harness h;
    // Makes sure the boxes really run with no window there before them, which is what this test is
    // about.
    ASSERT_EQ(h.top_window(), 0);
    check_answers(h, 0, MessageBox);
}

TEST(PlatformBox, SystemModalDisablesEveryOtherWindowWhileItRuns) {
    Harness h;
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "ctlTestPlain";
    RegisterClass(&wc);
    HWND a = CreateWindow("ctlTestPlain", "A", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 80, 0, 0, 0, nullptr);
    HWND b = CreateWindow("ctlTestPlain", "B", WS_OVERLAPPED | WS_VISIBLE, 120, 0, 100, 80, 0, 0, 0, nullptr);
    h.run_until_idle();
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_NE(box, a);
        EXPECT_NE(box, b);
        EXPECT_FALSE(IsWindowEnabled(a));
        EXPECT_FALSE(IsWindowEnabled(b));
        EXPECT_NE(h.find_child_by_text(box, "Unable to display dialog"), 0);
        h.press_button(box, IDOK);
    });
    // The owner is 0, so it is the system modal flag that disables both windows. They must be
    // enabled again by the time the call returns.
    EXPECT_EQ(MessageBox(0, "Unable to display dialog", "System Error", MB_SYSTEMMODAL | MB_ICONHAND), IDOK);
    EXPECT_TRUE(IsWindowEnabled(a));
    EXPECT_TRUE(IsWindowEnabled(b));
    // Without the flag and without an owner, the other windows stay usable.
    h.respond([&](Harness& h) {
        EXPECT_TRUE(IsWindowEnabled(a));
        h.key(VK_RETURN);
    });
    EXPECT_EQ(MessageBox(0, "Note", "Caption", MB_OK), IDOK);
}

}  // namespace
