// Menus as data: loading a resource, reading items, and changing them by
// position and by command across popups.
#include <cstring>
#include <string>

#include "tests/platform/user/menus/menu_fixture.h"

namespace menu_test {

namespace {

// The flags decide whether item is a position or a command identifier. The text is copied into the
// result, so the local buffer may go.
std::string text_of(HMENU menu, UINT item, UINT flags) {
    char buffer[64];
    GetMenuString(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

}  // namespace

TEST_F(MenuTest, ResourceBecomesBarWithPopupsInOrder) {
    HMENU bar = LoadMenu(kInstance, "testmenu");  // names ignore case
    ASSERT_NE(bar, 0);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFF);  // a popup has no command
    EXPECT_EQ(text_of(bar, 1, MF_BYPOSITION), "&Control");

    // Each case names a popup by its position in the bar and an item by its position in that
    // popup. Separators count as positions too, which is why kExit is at 3, and they answer with
    // identifier 0 and an empty text.
    struct Case {
        int popup, position;
        UINT id;
        const char* text;
        UINT state;
    };
    const Case cases[] = {
        {0, 0, kOpen, "&Open...", MF_ENABLED},
        {0, 1, kSave, "&Save", MF_GRAYED},
        {0, 2, 0, "", MF_SEPARATOR},
        {0, 3, kExit, "E&xit\tAlt-F4", MF_ENABLED},
        {1, 1, kPause, "P&ause", MF_GRAYED},
        {1, 4, kLoop, "&Loop\tCtrl+L", MF_CHECKED},
        {2, 0, kAbout, "&About...", MF_ENABLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HMENU popup = GetSubMenu(bar, c.popup);
        ASSERT_NE(popup, 0);
        EXPECT_EQ(GetMenuItemID(popup, c.position), c.id);
        EXPECT_EQ(text_of(popup, c.position, MF_BYPOSITION), c.text);
        EXPECT_EQ(GetMenuState(popup, c.position, MF_BYPOSITION), c.state);
    }
    // A popup's state counts its items in the high byte.
    EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION), (5u << 8) | MF_POPUP);
    // A menu can also be loaded by number, passed in place of the name.
    EXPECT_EQ(GetMenuItemCount(LoadMenu(kInstance, MAKEINTRESOURCE(210))), 3);
    EXPECT_EQ(LoadMenu(kInstance, "NoSuchMenu"), 0);
}

// The error value depends on the call: 0xFFFF for a state or an identifier, -1 for a count or a
// change of state, 0 for a popup and FALSE for an edit.
TEST_F(MenuTest, MissingItemsAndHandlesAnswerAsErrors) {
    HMENU bar = LoadMenu(kInstance, "TestMenu");
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), 0xFFFF);
    // The bar has three items at positions 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(GetMenuState(bar, 3, MF_BYPOSITION), 0xFFFF);
    EXPECT_EQ(EnableMenuItem(bar, 999, MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(bar, 999, MF_CHECKED), -1);
    EXPECT_FALSE(ModifyMenu(bar, 999, MF_BYCOMMAND, 999, "x"));
    EXPECT_EQ(GetSubMenu(bar, 7), 0);
    EXPECT_EQ(GetSubMenu(GetSubMenu(bar, 0), 0), 0);  // a command, not a popup
    EXPECT_EQ(GetMenuItemID(bar, 9), 0xFFFF);
    EXPECT_EQ(GetMenuItemCount(0x7777), -1);
    // A popup item needs a real menu behind it, so a handle that names none is refused.
    EXPECT_FALSE(AppendMenu(bar, MF_POPUP, 0x7777, "&Gone"));
}

TEST_F(MenuTest, ChangesByCommandReachIntoPopups) {
    HMENU bar = LoadMenu(kInstance, "TestMenu");
    HMENU control = GetSubMenu(bar, 1);

    // Enabling returns the previous state; the bar finds the item in its popup.
    EXPECT_EQ(EnableMenuItem(bar, kPause, MF_BYCOMMAND | MF_ENABLED), static_cast<int>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(control, 1, MF_BYPOSITION), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(bar, kPlay, MF_BYCOMMAND | MF_GRAYED), static_cast<int>(MF_ENABLED));
    EXPECT_EQ(GetMenuState(bar, kPlay, MF_BYCOMMAND), MF_GRAYED);
    // The change is made by position in the popup and read back by command from the bar, so both
    // ways must reach the same item.
    EXPECT_EQ(EnableMenuItem(control, 3, MF_BYPOSITION | MF_DISABLED), static_cast<int>(MF_ENABLED));
    EXPECT_EQ(GetMenuState(bar, kQueue, MF_BYCOMMAND), MF_DISABLED);
    // Checking leaves the enabled state alone.
    EXPECT_EQ(CheckMenuItem(bar, kLoop, MF_BYCOMMAND | MF_UNCHECKED), static_cast<int>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(bar, kPlay, MF_BYCOMMAND | MF_CHECKED), static_cast<int>(MF_UNCHECKED));
    // Graying and checking are separate bits, so the item keeps the gray it was given earlier.
    EXPECT_EQ(GetMenuState(bar, kPlay, MF_BYCOMMAND), MF_GRAYED | MF_CHECKED);

    // A new text with the state given; the identifier stays what it is told.
    EXPECT_TRUE(ModifyMenu(bar, kPause, MF_BYCOMMAND | MF_STRING | MF_GRAYED, kPause, "&Resume"));
    EXPECT_EQ(text_of(control, 1, MF_BYPOSITION), "&Resume");
    EXPECT_EQ(GetMenuItemID(control, 1), kPause);
    EXPECT_EQ(GetMenuState(bar, kPause, MF_BYCOMMAND), MF_GRAYED);
    // ModifyMenu replaces the state as well as the text: without MF_GRAYED in the flags, the item
    // is enabled again.
    EXPECT_TRUE(ModifyMenu(bar, kPause, MF_BYCOMMAND | MF_STRING, kPause, "P&ause"));
    EXPECT_EQ(GetMenuState(bar, kPause, MF_BYCOMMAND), MF_ENABLED);
}

TEST_F(MenuTest, StringsAreBoundedAndMeasured) {
    HMENU bar = LoadMenu(kInstance, "TestMenu");
    char small[5];
    // Filling the buffer first shows that the call writes the terminator itself. Five bytes hold
    // four characters and the zero.
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(GetMenuString(bar, kExit, small, sizeof small, MF_BYCOMMAND), 4);
    EXPECT_STREQ(small, "E&xi");
    // Without a buffer the call gives the full length, 12 here with the tab counted as one
    // character, so a caller can find the size to reserve.
    EXPECT_EQ(GetMenuString(bar, kExit, nullptr, 0, MF_BYCOMMAND), static_cast<int>(std::strlen("E&xit\tAlt-F4")));
    EXPECT_EQ(GetMenuString(bar, 999, small, sizeof small, MF_BYCOMMAND), 0);
}

TEST_F(MenuTest, BuiltMenusAndTheirDestruction) {
    HMENU bar = CreateMenu();
    HMENU popup = CreatePopupMenu();
    EXPECT_TRUE(AppendMenu(popup, MF_STRING, 11, "&One"));
    EXPECT_TRUE(AppendMenu(popup, MF_SEPARATOR, 0, nullptr));
    EXPECT_TRUE(AppendMenu(popup, MF_STRING | MF_GRAYED, 12, "&Two"));
    // With MF_POPUP the identifier argument carries the popup's handle, and the bar owns that
    // popup from then on.
    EXPECT_TRUE(AppendMenu(bar, MF_POPUP, popup, "&Menu"));
    EXPECT_EQ(GetSubMenu(bar, 0), popup);
    // Command 12 was added to the popup, yet the bar finds it, as it does in a loaded menu.
    EXPECT_EQ(GetMenuState(bar, 12, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(popup, 1, MF_BYPOSITION), MF_SEPARATOR);

    // Destroying a menu destroys the popups it holds.
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(GetMenuItemCount(bar), -1);
    EXPECT_EQ(GetMenuItemCount(popup), -1);
    // The handle is no longer valid, so destroying it a second time reports failure.
    EXPECT_FALSE(DestroyMenu(bar));
}

}  // namespace menu_test
