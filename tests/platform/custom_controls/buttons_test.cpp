// The library's push buttons: faces by identifier and state, size from the
// face, clicks from the mouse, Space and Enter, and the picture style.
#include <functional>

#include "tests/platform/custom_controls/controls_fixture.h"

using namespace controls_test;

namespace {

// Drives the library's push buttons with simulated mouse and keyboard input and judges them by
// pixels, recorded commands and dialog codes. Most tests open the shared controls dialog, act
// through the harness, then compare centre_colour with a known face colour or clicks() with the
// expected commands. The modal test instead queues its response before the call that blocks.
class Buttons : public LibraryTest {};

TEST_F(Buttons, AButtonWithFacesTakesTheFaceSizeAtItsCorner) {
    HWND d = open_controls();
    // This is the position of kFaced in the template, in dialog units. MapDialogRect turns it into
    // pixels, so the test holds for whatever font size is in use.
    RECT units{84, 8, 0, 0};
    MapDialogRect(d, &units);
    RECT r;
    GetWindowRect(GetDlgItem(d, kFaced), &r);
    POINT corner{r.left, r.top};
    ScreenToClient(d, &corner);
    EXPECT_EQ(corner.x, units.left);
    EXPECT_EQ(corner.y, units.top);
    // The template asks for 32 by 20 dialog units; the face's 24 by 14 pixels must win.
    EXPECT_EQ(r.right - r.left, kFaceWidth);
    EXPECT_EQ(r.bottom - r.top, kFaceHeight);
    // Without faces, the template's size stays.
    RECT plain{0, 0, 40, 14};
    MapDialogRect(d, &plain);
    GetClientRect(GetDlgItem(d, kPlain), &r);
    EXPECT_EQ(r.right, plain.right);
    EXPECT_EQ(r.bottom, plain.bottom);
}

TEST_F(Buttons, TheFaceFollowsPressAndFocus) {
    HWND d = open_controls();
    HWND b = GetDlgItem(d, kFaced);
    // With the focus already here, the first step would see the focused face instead of the normal
    // one.
    ASSERT_NE(GetFocus(), b);
    // The steps share one button and each starts from the state the previous one left, so their
    // order matters.
    struct Step {
        const char* what;
        std::function<void()> act;
        COLORREF face;
    } steps[] = {
        {"at rest", [] {}, kNormal},
        {"held down", [&] { h.mouse_down(b, 4, 4); }, kPressed},
        {"held, pointer outside", [&] { h.mouse_move(b, kFaceWidth + 20, 4); }, kFocused},
        {"held, pointer back", [&] { h.mouse_move(b, 5, 5); }, kPressed},
        {"released", [&] { h.mouse_up(b, 5, 5); }, kFocused},
        {"focus elsewhere",
         [&] {
             SetFocus(GetDlgItem(d, IDOK));
             h.run_until_idle();
         },
         kNormal},
        {"Space held",
         [&] {
             SetFocus(b);
             h.key_down(VK_SPACE);
         },
         kPressed},
        {"Space released", [&] { h.key_up(VK_SPACE); }, kFocused},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(centre_colour(b), s.face) << s.what;
    }
    // One click comes from the mouse release inside the button and one from the release of Space.
    // Leaving and re-entering while held adds none.
    EXPECT_EQ(clicks(), (std::vector<Command>{{kFaced, BN_CLICKED}, {kFaced, BN_CLICKED}}));
}

TEST_F(Buttons, AMissingStateFaceShowsTheNormalOne) {
    HWND d = open_controls();
    HWND b = GetDlgItem(d, kHalfFaced);
    h.mouse_down(b, 3, 3);
    EXPECT_EQ(centre_colour(b), kNormal) << "pressed";
    h.mouse_up(b, 3, 3);
    // Confirms that the button really has the focus, so the next colour check does test the
    // fallback for the focused face.
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(centre_colour(b), kNormal) << "focused";
}

TEST_F(Buttons, ClicksFromMouseSpaceAndEnter) {
    struct Case {
        const char* what;
        int id;
        std::function<void(platform::harness::Harness&, HWND)> act;
        bool clicked;
    } cases[] = {
        {"click", kFaced, [](platform::harness::Harness& h, HWND b) { h.click(b, 3, 3); }, true},
        {"released outside", kFaced, [](platform::harness::Harness& h, HWND b) { h.drag(b, 3, 3, 200, 3); }, false},
        {"Space", kPlain,
         [](platform::harness::Harness& h, HWND b) {
             SetFocus(b);
             h.key(VK_SPACE);
         },
         true},
        {"Enter on the focused button", kPlain,
         [](platform::harness::Harness& h, HWND b) {
             SetFocus(b);
             h.key(VK_RETURN);
         },
         true},
        {"Enter elsewhere: the default button", IDOK,
         [](platform::harness::Harness& h, HWND b) {
             // A radio button takes the focus, so Enter has no push button of its own to press and
             // goes to the default one.
             SetFocus(GetDlgItem(GetParent(b), kWave));
             h.key(VK_RETURN);
         },
         true},
        {"mnemonic", kPlain, [](platform::harness::Harness& h, HWND) { h.key('P', platform::host::kModAlt); }, true},
    };
    for (const Case& c : cases) {
        HWND d = open_controls();
        // Cleared after the dialog is open, so that commands sent during its creation do not
        // count.
        commands().clear();
        c.act(h, GetDlgItem(d, c.id));
        std::vector<Command> expected;
        if (c.clicked) expected.push_back({c.id, BN_CLICKED});
        EXPECT_EQ(clicks(), expected) << c.what;
        // A case that clicks OK makes recording_proc call EndDialog, so the window may already be
        // gone.
        if (IsWindow(d)) DestroyWindow(d);
    }
}

TEST_F(Buttons, PushButtonsAnswerTheDialogCodes) {
    HWND d = open_controls();
    EXPECT_EQ(SendDlgItemMessage(d, IDOK, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendDlgItemMessage(d, kFaced, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    // The focus on another push button makes it the default one.
    SetFocus(GetDlgItem(d, kPlain));
    h.run_until_idle();
    EXPECT_EQ(SendDlgItemMessage(d, kPlain, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendDlgItemMessage(d, IDOK, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST_F(Buttons, ThePictureShowsItsBitmapAndTakesNoInput) {
    HWND d = open_controls();
    HWND picture = GetDlgItem(d, kPicture);
    RECT r;
    GetClientRect(picture, &r);
    // The template gives 30 by 20 dialog units, but the picture takes its bitmap's 20 by 10
    // pixels.
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 10);
    EXPECT_EQ(centre_colour(picture), kPictureColour);
    EXPECT_EQ(SendMessage(picture, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    HWND before = GetFocus();
    h.click(picture, 5, 5);
    SetFocus(picture);
    h.key(VK_SPACE);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(centre_colour(picture), kPictureColour);
    EXPECT_NE(before, 0);
    // Seven items of the template have WS_TABSTOP, so twelve Tabs go round the whole dialog at
    // least once.
    for (int i = 0; i < 12; ++i) {
        h.key(VK_TAB);
        EXPECT_NE(GetFocus(), picture);
    }
}

TEST_F(Buttons, ModalDialogEndsWithTheCommandOfItsButton) {
    HWND owner = CreateWindow("CustDlg", "Owner", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, 0, 0, kInstance, nullptr);
    h.run_until_idle();
    // Queued beforehand because CtlDialogBox does not return until the dialog ends.
    h.respond([owner](platform::harness::Harness& h) {
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_EQ(h.window_text(h.top_window()), "Controls");
        h.press_button(h.top_window(), IDCANCEL);
    });
    // The Cancel command reaches recording_proc, which passes its identifier to EndDialog, and
    // that becomes the result.
    EXPECT_EQ(CtlDialogBox(kInstance, "Controls", owner, recording_proc), IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // A missing template gives -1 from the modal call but a null window from the modeless one.
    EXPECT_EQ(CtlDialogBoxParam(kInstance, "NoSuchTemplate", owner, recording_proc, 0), -1);
    EXPECT_EQ(CtlCreateDialogParam(kInstance, "NoSuchTemplate", owner, recording_proc, 0), 0);
}

}  // namespace
