// How list and combo boxes look in their states, against golden screenshots.
#include "lists_fixture.h"

namespace lists_test {
namespace {

constexpr int kButton = 5;
constexpr int kList = 10;
constexpr int kOwner = 11;
constexpr int kCombo = 20;
constexpr int kOwnerCombo = 21;
constexpr DWORD kListStyle = kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
constexpr DWORD kComboStyle = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;

// Both tests start from the same filled dialog, so the golden images depend on the texts, their
// order, the item height and the control sizes set here.
class ListsLook : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        // The base SetUp replaces the whole recorder, so it has to run before this. The height has
        // to be in place before make_dialog, since owner-drawn controls ask for it while they are
        // created.
        recorder().measure_height = 16;
        // The base TearDown deletes this brush, after the dialog that paints with it is destroyed.
        recorder().ctl_brush = CreateSolidBrush(RGB(255, 255, 255));
        make_dialog({{5, 5, 40, 14, kButton, kChild | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "Go"},
                     {5, 25, 70, 50, kList, kListStyle | LBS_SORT, "LISTBOX", ""},
                     {85, 25, 70, 50, kOwner, kListStyle | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, "LISTBOX", ""},
                     {5, 85, 70, 60, kCombo, kComboStyle, "COMBOBOX", ""},
                     {85, 85, 70, 60, kOwnerCombo, kComboStyle | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, "COMBOBOX", ""}},
                    165, 160);
        // LBS_SORT reorders these, so index 2 is "flute.mid", after "Bells.mid" and "drums.wav".
        add_all(
            kList, LB_ADDSTRING,
            {"trumpet.wav", "Bells.mid", "organ.rmi", "drums.wav", "flute.mid", "harp.wav", "piano.mid", "viola.wav"});
        // This list is unsorted and keeps the order given, so index 3 is "old".
        add_all(kOwner, LB_ADDSTRING, {"c:\\", "music", "midi", "old", "new"});
        for (int id : {kCombo, kOwnerCombo}) {
            add_all(id, CB_ADDSTRING, {"[-a-]", "[-c-] system", "[-d-] data", "[-e-]"});
            send(id, CB_SETCURSEL, 1);
        }
        h.run_until_idle();
    }
    void expect_look(int id, const char* name) {
        h.expect_matches_golden(h.screenshot(item(id)),
                                std::string("tests/platform/user/controls/golden/") + name + ".png");
    }
};

TEST_F(ListsLook, ListsUnfocusedAndFocusedWithASelection) {
    expect_look(kList, "list_normal");
    POINT p = item_point(kList, 2);
    // A click both focuses the list and selects the item, and the point is in the list's own
    // client coordinates.
    h.click(item(kList), p.x, p.y);
    expect_look(kList, "list_focused_selected");
    send(kOwner, LB_SETCURSEL, 3);
    // LB_SETCURSEL leaves the focus where it was, so the focused look needs this call too.
    SetFocus(item(kOwner));
    h.run_until_idle();
    expect_look(kOwner, "list_owner_drawn_focused");
}

TEST_F(ListsLook, CombosClosedFocusedAndDropped) {
    expect_look(kCombo, "combo_normal");
    SetFocus(item(kCombo));
    h.run_until_idle();
    expect_look(kCombo, "combo_focused");
    SetFocus(item(kOwnerCombo));
    h.run_until_idle();
    expect_look(kOwnerCombo, "combo_owner_drawn_focused");
    h.key(VK_F4);
    // F4 drops the list, then Down moves the selection from item 1 to item 2, "[-d-] data".
    h.key(VK_DOWN);
    // The dropped list is a window of its own above the dialog: put the two
    // together as the screen shows them.
    RECT dropped{}, frame;
    send(kOwnerCombo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    // The dropped rectangle is in screen coordinates, so a point two pixels inside its corner
    // finds the popup's handle.
    HWND list = WindowFromPoint({dropped.left + 2, dropped.top + 2});
    GetWindowRect(list, &frame);
    platform::host::Image screen = h.screenshot(dialog_);
    platform::host::Image popup = h.screenshot(list);
    RECT dialog_rect;
    GetWindowRect(dialog_, &dialog_rect);
    POINT content{0, 0};
    ClientToScreen(dialog_, &content);
    ASSERT_FALSE(popup.pixels.empty());
    for (int y = 0; y < popup.height; ++y)
        for (int x = 0; x < popup.width; ++x) {
            // Takes a popup pixel through screen coordinates into the dialog image: with
            // frame.left 120 and content.x 20, column 3 lands at 103.
            int sx = frame.left - content.x + x, sy = frame.top - content.y + y;
            if (sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height)
                screen.pixels[static_cast<size_t>(sy) * screen.width + sx] = popup.at(x, y);
        }
    h.expect_matches_golden(screen, "tests/platform/user/controls/golden/combo_owner_drawn_dropped.png");
}

}  // namespace
}  // namespace lists_test
