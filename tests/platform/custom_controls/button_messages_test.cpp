// The BM_ messages as every kind of button answers them, the standard BUTTON
// class and the library's buttons alike: which marks BM_SETCHECK may set,
// BM_GETSTATE's check, pressed and focus bits, and whether BM_SETSTYLE changes
// the button's type.
#include "tests/platform/custom_controls/controls_fixture.h"

using namespace controls_test;

namespace {

class ButtonMessages : public LibraryTest {};

struct ButtonCase {
    const char* class_name;
    DWORD type;
    UINT kept;  // the mark that BM_SETCHECK with 2 leaves
    bool restyles;
};

TEST_F(ButtonMessages, EveryKindAnswersForItsMarksStateAndStyle) {
    const ButtonCase cases[] = {
        {"BUTTON", BS_PUSHBUTTON, 0, true},     {"BUTTON", BS_AUTOCHECKBOX, 1, true},
        {"BUTTON", BS_3STATE, 2, true},         {"BUTTON", BS_AUTORADIOBUTTON, 1, true},
        {"CustBtn", BS_PUSHBUTTON, 0, true},    {"CustCheck", BS_AUTOCHECKBOX, 1, false},
        {"CustCheck", BS_AUTO3STATE, 1, false}, {"CustRadio", BS_AUTORADIOBUTTON, 1, false},
    };
    HWND frame = CreateWindow("STATIC", "frame", WS_POPUP | WS_VISIBLE, 0, 0, 200, 60, 0, 0, 0, nullptr);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(std::string(c.class_name) + " " + std::to_string(c.type));
        HWND b =
            CreateWindow(c.class_name, "b", kChild | c.type, 4, 4, 80, 20, frame, static_cast<HMENU>(1), 0, nullptr);
        ASSERT_NE(b, 0);
        SendMessage(b, BM_SETCHECK, 2, 0);
        EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), c.kept);
        SendMessage(b, BM_SETSTATE, TRUE, 0);
        EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), c.kept | 0x0004);
        SendMessage(b, BM_SETSTATE, FALSE, 0);
        SetFocus(b);
        EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), c.kept | 0x0008);
        SendMessage(b, BM_SETCHECK, 0, 0);
        EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), 0);
        SendMessage(b, BM_SETSTYLE, BS_OWNERDRAW, TRUE);
        EXPECT_EQ(static_cast<DWORD>(GetWindowLong(b, GWL_STYLE)) & 0x0F, c.restyles ? BS_OWNERDRAW : c.type);
        DestroyWindow(b);
    }
    DestroyWindow(frame);
}

}  // namespace
