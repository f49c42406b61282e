// Menus from the keyboard in a dialog window with a menu bar, whose keys pass
// IsDialogMessage first: a control's own mnemonic wins over the bar's, every
// other key reaches the menu as in a plain window, the menu opened by the
// keyboard gets the same initialisation messages as one opened by the mouse,
// and the focus (the task's and the desktop's) comes back to where it was after
// a popup and after nested modal dialogs.
#include "platform/host/host.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/user/menus/menu_fixture.h"

namespace menu_test {

using platform::harness::Harness;
using platform::host::kModAlt;
using platform::user::native_window;

namespace {

enum Control : int { kHelpMe = 401, kPlain = 402, kDrives = 403, kAsk = 501 };

constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// "&Help me" claims the letter of the bar's Help.
const DLGITEMTEMPLATE kItems[] = {
    {4, 4, 50, 14, kHelpMe, kButton, "BUTTON", "&Help me"},
    {60, 4, 50, 14, kPlain, kButton, "BUTTON", "Plain"},
    {4, 24, 60, 50, kDrives, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, "COMBOBOX", ""},
};
const DLGTEMPLATE kTemplate = {"MenuDialog",
                               WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
                               20,
                               20,
                               160,
                               60,
                               "TestMenu",
                               nullptr,
                               "Menu dialog",
                               "MS Sans Serif",
                               8,
                               kItems,
                               static_cast<int>(std::size(kItems))};

// A modal dialog opened from the menu, which asks a question in a message box.
const DLGITEMTEMPLATE kInnerItems[] = {
    {4, 4, 40, 14, kAsk, kButton, "BUTTON", "&Ask"},
    {50, 4, 40, 14, IDCANCEL, kButton, "BUTTON", "Cancel"},
};
const DLGTEMPLATE kInner = {"Inner",
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME,
                            40,
                            40,
                            100,
                            30,
                            nullptr,
                            nullptr,
                            "Inner",
                            "MS Sans Serif",
                            8,
                            kInnerItems,
                            static_cast<int>(std::size(kInnerItems))};

BOOL inner_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    if (wParam == kAsk) MessageBox(dialog, "Sure?", "Ask", MB_OK);
    if (wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
    return TRUE;
}

// Records into the fixture's Recorder; File Open opens the inner dialog.
BOOL dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITMENU:
        case WM_INITMENUPOPUP:
        case WM_COMMAND:
        case WM_SYSCOMMAND:
            Recorder::get().log.push_back({message, wParam, lParam});
            break;
        default:
            break;
    }
    if (message == WM_COMMAND && wParam == kOpen) DialogBoxIndirect(kInstance, &kInner, dialog, inner_proc);
    return message == WM_INITDIALOG;
}

}  // namespace

class MenuDialogTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        dialog = CreateDialogIndirect(kInstance, &kTemplate, 0, dialog_proc);
        ASSERT_NE(dialog, 0);
        ShowWindow(dialog, SW_SHOWNORMAL);
        h.set_message_filter([this](MSG* m) { return IsDialogMessage(dialog, m) != FALSE; });
        SetFocus(GetDlgItem(dialog, kPlain));
        h.run_until_idle();
        Recorder::get() = Recorder{};
    }

    // The initialisation messages, as (message, wParam, lParam).
    static std::vector<std::tuple<UINT, WPARAM, LPARAM>> inits() {
        std::vector<std::tuple<UINT, WPARAM, LPARAM>> out;
        for (const Logged& l : Recorder::get().log)
            if (l.message == WM_INITMENU || l.message == WM_INITMENUPOPUP)
                out.emplace_back(l.message, l.wParam, l.lParam);
        return out;
    }

    // The focus is where it was, and the desktop's focus is on the dialog.
    void expect_focus_back() const {
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kPlain));
        EXPECT_EQ(GetActiveWindow(), dialog);
        EXPECT_EQ(h.host().display().focused(), native_window(dialog));
    }

    HWND dialog = 0;
};

TEST_F(MenuDialogTest, KeyboardOpensWalksAndChooses) {
    struct Case {
        const char* what;
        Key first;
        std::vector<Key> then;  // pressed while the menu is open
        std::vector<UINT> commands;
        std::vector<WORD> popups;  // bar positions of the popups opened, in order
        size_t beeps = 0;
    };
    const Case cases[] = {
        {"Alt+C opens Control, Escape steps back, then leaves", {'C', kModAlt}, {{VK_ESCAPE}, {VK_ESCAPE}}, {}, {1}},
        {"Alt+F, a letter chooses", {'F', kModAlt}, {{0, 0, "x"}}, {kExit}, {0}},
        {"Alt+H: the button's own letter wins", {'H', kModAlt}, {}, {kHelpMe}, {}},
        {"a letter that names nothing beeps", {'Z', kModAlt}, {}, {}, {}, 1},
        {"F10 selects the bar, Down opens, Up wraps", {VK_F10}, {{VK_DOWN}, {VK_UP}, {VK_RETURN}}, {kExit}, {0}},
        {"Alt alone selects the bar, Right moves, Down opens",
         {VK_MENU},
         {{VK_RIGHT}, {VK_DOWN}, {VK_RETURN}},
         {kPlay},
         {1}},
        {"Alt alone, then the bar's letter", {VK_MENU}, {{0, 0, "h"}, {VK_RETURN}}, {kAbout}, {2}},
        {"Left and Right move between open popups",
         {'C', kModAlt},
         {{VK_LEFT}, {VK_RIGHT}, {VK_RIGHT}, {VK_RETURN}},
         {kAbout},
         {1, 0, 1, 2}},
        {"Escape on the bar leaves, and cancels no dialog", {VK_F10}, {{VK_ESCAPE}}, {}, {}},
        {"Enter on a grayed item chooses nothing",
         {'C', kModAlt},
         {{VK_DOWN}, {VK_RETURN}, {VK_ESCAPE}, {VK_ESCAPE}},
         {},
         {1}},
        {"nor does its letter", {'F', kModAlt}, {{0, 0, "s"}, {VK_ESCAPE}, {VK_ESCAPE}}, {}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder::get() = Recorder{};
        h.host().display().clear_beeps();
        if (!c.then.empty())
            h.respond([&](Harness& h) {
                for (const Key& k : c.then) press(h, k);
            });
        press(h, c.first);
        EXPECT_EQ(h.responders_left(), 0u);
        h.host().events().clear_responders();
        EXPECT_EQ(open_popup(), 0);
        EXPECT_EQ(Recorder::get().commands(), c.commands);
        std::vector<WORD> popups;
        for (const Logged& l : Recorder::get().of(WM_INITMENUPOPUP)) {
            EXPECT_EQ(l.wParam, GetSubMenu(GetMenu(dialog), LOWORD(l.lParam)));
            popups.push_back(LOWORD(l.lParam));
        }
        EXPECT_EQ(popups, c.popups);
        EXPECT_EQ(Recorder::get().of(WM_INITMENU).size(), c.popups.empty() && c.then.empty() ? 0u : 1u);
        EXPECT_EQ(h.beeps().size(), c.beeps);
        expect_focus_back();
    }
}

TEST_F(MenuDialogTest, KeyboardAndMouseInitialiseTheMenuAlike) {
    h.respond([](Harness& h) {
        h.key(VK_ESCAPE);
        h.key(VK_ESCAPE);
    });
    h.key('C', kModAlt);
    auto by_keyboard = inits();
    Recorder::get() = Recorder{};
    h.respond([](Harness& h) {
        h.key(VK_ESCAPE);
        h.key(VK_ESCAPE);
    });
    POINT p = bar_point(dialog, 1);
    h.click(dialog, p.x, p.y);
    EXPECT_EQ(h.responders_left(), 0u);
    HMENU bar = GetMenu(dialog);
    const std::vector<std::tuple<UINT, WPARAM, LPARAM>> expected = {
        {WM_INITMENU, bar, 0},
        {WM_INITMENUPOPUP, GetSubMenu(bar, 1), MAKELONG(1, 0)},
    };
    EXPECT_EQ(by_keyboard, expected);
    EXPECT_EQ(inits(), expected);
}

// Alt+Down drops a combo box's list: Alt's release then is not Alt alone, and
// the keys that follow are the list's, not the menu bar's.
TEST_F(MenuDialogTest, AltDownOnAComboBoxLeavesTheMenuBarAlone) {
    HWND drives = GetDlgItem(dialog, kDrives);
    for (const char* drive : {"a:", "c:", "d:"}) SendMessage(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(drive));
    SendMessage(drives, CB_SETCURSEL, 1, 0);
    SetFocus(drives);
    // Alt let go first, as fingers (and xdotool) may.
    h.key_down(VK_MENU);
    h.key_down(VK_DOWN);
    h.key_up(VK_MENU);
    h.key_up(VK_DOWN);
    EXPECT_TRUE(SendMessage(drives, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(h.host().display().focused(), native_window(dialog));
    h.key(VK_ESCAPE);
    EXPECT_FALSE(SendMessage(drives, CB_GETDROPPEDSTATE, 0, 0));
    h.key(VK_DOWN);
    EXPECT_EQ(SendMessage(drives, CB_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(inits().empty());
    EXPECT_EQ(GetFocus(), drives);
    EXPECT_EQ(h.host().display().focused(), native_window(dialog));
}

TEST_F(MenuDialogTest, AltSpaceOpensTheSystemMenu) {
    HMENU sys = GetSystemMenu(dialog, FALSE);
    h.respond([&](Harness& h) {
        EXPECT_NE(open_popup(), 0);
        h.type("c");
    });
    h.key(VK_SPACE, kModAlt);
    EXPECT_EQ(h.responders_left(), 0u);
    const std::vector<std::tuple<UINT, WPARAM, LPARAM>> expected = {
        {WM_INITMENU, sys, 0},
        {WM_INITMENUPOPUP, sys, MAKELONG(0, 1)},
    };
    EXPECT_EQ(inits(), expected);
    EXPECT_EQ(Recorder::get().commands(WM_SYSCOMMAND), (std::vector<UINT>{SC_KEYMENU, SC_CLOSE}));
}

// The focus inside each window, and the desktop's focus on each window, at every
// step of: the menu, a modal dialog chosen from it, a message box over that, and
// back again.
TEST_F(MenuDialogTest, TheFocusComesBackAfterAPopupAndNestedModalDialogs) {
    HWND inner = 0;
    h.respond([](Harness& h) { h.type("f"); });
    h.respond([&](Harness& h) {
        EXPECT_NE(open_popup(), 0);
        EXPECT_EQ(h.host().display().focused(), native_window(dialog));
        h.type("o");
    });
    h.respond([&](Harness& h) {
        inner = h.top_window();
        EXPECT_EQ(GetActiveWindow(), inner);
        EXPECT_EQ(h.host().display().focused(), native_window(inner));
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kAsk);
        h.key(VK_SPACE);
    });
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(h.window_text(box), "Ask");
        EXPECT_EQ(h.host().display().focused(), native_window(box));
        h.key(VK_RETURN);
    });
    h.respond([&](Harness& h) {
        EXPECT_EQ(GetActiveWindow(), inner);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kAsk);
        EXPECT_EQ(h.host().display().focused(), native_window(inner));
        h.key(VK_ESCAPE);
    });
    // F10 rather than Alt+F: the harness would hold Alt down until every
    // responder has run.
    h.key(VK_F10);
    EXPECT_EQ(h.responders_left(), 0u);
    EXPECT_FALSE(IsWindow(inner));
    expect_focus_back();
}

}  // namespace menu_test
