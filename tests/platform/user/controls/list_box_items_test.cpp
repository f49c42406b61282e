// Adding many items at once (a directory listing) leaves the list, and gives
// the indices, that adding them one by one does, up to a full list.
#include "platform/user/controls/list_box_items.h"

#include <gtest/gtest.h>

namespace {

using platform::user::ListBoxItem;
using platform::user::ListBoxItems;

// Fills two equal lists, adds the same items to one with add() and to the other with add_all(),
// and expects the same indices and contents. The cases vary what the lists hold beforehand:
// sorted, out of order, unsorted or nearly full. Each text is joined with its item's data, so that
// equal texts in the wrong order show up.
std::vector<std::string> texts(const ListBoxItems& items) {
    std::vector<std::string> out;
    for (int i = 0; i < items.count(); ++i) out.push_back(items.at(i).text + "#" + std::to_string(items.at(i).data));
    return out;
}

// The data counts up in the order given. Items there before start at 100 and added ones at 1, so
// the two never look alike.
std::vector<ListBoxItem> numbered(const std::vector<const char*>& texts, DWORD first) {
    std::vector<ListBoxItem> items;
    for (const char* text : texts) items.push_back({text, first++});
    return items;
}

TEST(ListBoxItemsTest, AddingAllAtOnceIsAddingOneByOne) {
    struct Case {
        const char* what;
        bool sorted;
        std::vector<const char*> there;
        bool there_out_of_order;  // put in with insert(), as LB_INSERTSTRING does
        std::vector<const char*> added;
        int filler = 0;      // items put in before `there`, to fill the list
        int insert_at = -1;  // where insert() puts each of `there`
    } cases[] = {
        {"into an empty list", true, {}, false, {"a.wav", "b.wav", "c.wav"}},
        {"between the items there", true, {"b.mid", "d.mid"}, false, {"a.wav", "c.wav", "e.wav"}},
        {"equal texts, case ignored, after those there", true, {"A.WAV", "b"}, false, {"a.wav", "a.wav", "B"}},
        {"after the directories and drives", true, {"[-c-]", "[..]", "[sub]"}, false, {"_x.wav", "zz.wav"}},
        {"out of order", true, {"b", "d"}, false, {"e", "a", "c"}},
        {"into a list filled out of order", true, {"d", "a"}, true, {"b", "c"}},
        {"into a list filled out of order from the top", true, {"a", "z"}, true, {"b", "c"}, 0, 0},
        {"into a list filled in order by insertion", true, {"d", "b"}, true, {"a", "c", "e"}, 0, 0},
        {"into an unsorted list", false, {"z", "a"}, false, {"m", "b"}},
        {"nothing", true, {"a"}, false, {}},
        {"into a list with room for two", true, {}, false, {"a", "b", "c", "z"}, ListBoxItems::kMaxItems - 2},
        {"into an unsorted list with room for two", false, {}, false, {"a", "b", "c"}, ListBoxItems::kMaxItems - 2},
    };
    for (const Case& c : cases) {
        ListBoxItems one_by_one(c.sorted, true), at_once(c.sorted, true);
        for (ListBoxItems* items : {&one_by_one, &at_once}) {
            // Six-digit numbers keep the filler in order as text too, so each one lands at the end
            // of a sorted list.
            for (int i = 0; i < c.filler; ++i) items->add({"m" + std::to_string(100000 + i)});
            for (auto& item : numbered(c.there, 100)) {
                if (c.there_out_of_order)
                    items->insert(c.insert_at, std::move(item));
                else
                    items->add(std::move(item));
            }
        }
        // Each index is the one valid at the moment of adding, not the final one: e, a, c into b,
        // d gives 2, 0, 2, though e ends at 4. Items refused with kFull leave no entry, so the
        // result can be shorter than the input.
        std::vector<int> expected;
        for (auto& item : numbered(c.added, 1)) {
            const int index = one_by_one.add(std::move(item));
            if (index != ListBoxItems::kFull) expected.push_back(index);
        }
        EXPECT_EQ(at_once.add_all(numbered(c.added, 1)), expected) << c.what;
        EXPECT_EQ(texts(at_once), texts(one_by_one)) << c.what;
    }
}

}  // namespace
