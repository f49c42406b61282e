// How menus look: the bar, an open popup with a grayed, a checked, a tabbed and
// the selected item, and the system menu.
#include "platform/host/host.h"
#include "tests/platform/user/menus/menu_fixture.h"

namespace menu_test {

using platform::harness::Harness;

TEST_F(MenuTest, BarLooksPlain) {
    HWND w = make_window();
    h.expect_matches_golden(h.screenshot(w), "tests/platform/user/menus/golden/bar.png");
}

TEST_F(MenuTest, OpenPopupLooksPlain) {
    HWND w = make_window();
    h.respond([&](Harness& h) {
        h.key(VK_DOWN);
        h.key(VK_DOWN);
    });
    h.respond([&](Harness& h) {
        h.expect_matches_golden(screen_around(w, 60, 60), "tests/platform/user/menus/golden/popup_open.png");
        h.key(VK_ESCAPE);
        h.key(VK_ESCAPE);
    });
    h.key('C', platform::host::kModAlt);
}

TEST_F(MenuTest, SystemMenuLooksPlain) {
    HWND w = make_window();
    h.respond([&](Harness& h) {
        h.expect_matches_golden(screen_around(w, 60, 60), "tests/platform/user/menus/golden/system_menu.png");
        h.key(VK_ESCAPE);
    });
    h.key_down(VK_MENU);
    h.type(" ");
    h.key_up(VK_MENU);
}

}  // namespace menu_test
