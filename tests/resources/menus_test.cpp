// The menus item by item, with the states they have before any popup opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

struct Item {
    int popup;          // position of the popup in the menu bar
    const char* title;  // the popup's text
    UINT id;            // 0: a separator
    const char* text;
    bool grayed;
};

const std::vector<Item> playerItems = {
    {0, "&File", 141, "&Open playlist file...", false},
    {0, "&File", 142, "&Save playlist", false},
    {0, "&File", 143, "Save playlist &as...", false},
    {0, "&File", 0, nullptr, false},
    {0, "&File", 155, "E&xit\tAlt-F4", false},
    {1, "&Control", 156, "&Play", false},
    {1, "&Control", 157, "P&ause", true},
    {1, "&Control", 158, "&Record...", false},
    {1, "&Control", 0, nullptr, false},
    {1, "&Control", 151, "&Queue", false},
    {1, "&Control", 152, "Queue &all", false},
    {1, "&Control", 153, "Rem&ove", false},
    {1, "&Control", 154, "Remo&ve all", false},
    {1, "&Control", 0, nullptr, false},
    {1, "&Control", 159, "Set &delay between files...", false},
    {2, "&Help", 160, "&Index", false},
    {2, "&Help", 161, "&Using help", false},
    {2, "&Help", 0, nullptr, false},
    {2, "&Help", 163, "&About...", false},
};

const std::vector<Item> recorderItems = {
    {0, "&File", 211, "&New", false},
    {0, "&File", 212, "&Save", false},
    {0, "&File", 213, "Save &As...", false},
    {0, "&File", 0, nullptr, false},
    {0, "&File", 214, "E&xit\tAlt-F4", false},
    {1, "&Recording", 220, "&Start", false},
    {1, "&Recording", 221, "Sto&p", true},
    {1, "&Recording", 222, "&Pause", true},
    {1, "&Recording", 223, "&Cue", false},
    {1, "&Recording", 224, "&Test", false},
};

// Flattens a menu bar of popups into the table's rows, checking that the bar
// holds popups only.
std::vector<Item> flatten(const MENUTEMPLATE& menu) {
    std::vector<Item> rows;
    for (int p = 0; p < menu.itemCount; ++p) {
        const MENUITEMTEMPLATE& bar = menu.items[p];
        EXPECT_TRUE(bar.flags & MF_POPUP) << bar.text;
        for (int i = 0; i < bar.itemCount; ++i) {
            const MENUITEMTEMPLATE& it = bar.items[i];
            bool separator = it.flags & MF_SEPARATOR;
            EXPECT_FALSE(it.flags & MF_POPUP) << "nested popup in " << bar.text;
            EXPECT_FALSE(it.flags & MF_CHECKED) << it.text;
            rows.push_back({p, bar.text, separator ? UINT{0} : it.id, separator ? nullptr : it.text,
                            (it.flags & MF_GRAYED) != 0});
        }
    }
    return rows;
}

void expectMenu(const MENUTEMPLATE& menu, const std::vector<Item>& want) {
    std::vector<Item> got = flatten(menu);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ(got[i].popup, want[i].popup);
        EXPECT_STREQ(got[i].title, want[i].title);
        EXPECT_EQ(got[i].id, want[i].id);
        EXPECT_EQ(std::string(got[i].text ? got[i].text : "-"), std::string(want[i].text ? want[i].text : "-"));
        EXPECT_EQ(got[i].grayed, want[i].grayed);
    }
}

TEST(Menus, MainWindowMenu) {
    EXPECT_STREQ(multiPlayerMenu.name, "MultiPlayerMenu");
    expectMenu(multiPlayerMenu, playerItems);
}

TEST(Menus, RecorderMenuIsNumbered210) {
    ASSERT_TRUE(IS_INTRESOURCE(recorderMenu.name));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(recorderMenu.name), 210u);
    expectMenu(recorderMenu, recorderItems);
}

}  // namespace
