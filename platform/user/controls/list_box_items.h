// The items of a list box: texts and 32-bit item data in list order, with the
// sorted insertion and the searches of the list-box messages. A sorted list
// holds its items in the order of their keys (platform/dos/collation.h): a
// file that a listing added sorts by its long name, any other text by itself. A list that keeps no
// strings (owner-drawn without LBS_HASSTRINGS) keeps only the item data, and its
// searches compare that data. It does not draw and knows no windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform::user {

struct ListBoxItem {
    std::string text;
    DWORD data = 0;
    // What a sorted list orders the item by; made from the text when empty.
    std::string key;
};

class ListBoxItems {
public:
    ListBoxItems(bool sorted, bool has_strings) : sorted_(sorted), has_strings_(has_strings) {}

    // An index travels in a 16-bit message parameter: an item past the largest
    // one could not be named, and a message would reach another item instead.
    static constexpr int kMaxItems = 32767;
    // What add() and insert() return when the list holds kMaxItems already.
    static constexpr int kFull = -2;

    int count() const { return static_cast<int>(items_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    bool has_strings() const { return has_strings_; }
    const ListBoxItem& at(int index) const { return items_[static_cast<size_t>(index)]; }
    ListBoxItem& at(int index) { return items_[static_cast<size_t>(index)]; }

    // Adds where the list's order puts it (after equal texts in a sorted list, at
    // the end otherwise); returns the index, or kFull.
    int add(ListBoxItem item);
    // Adds each item as add() would, one after another until the list is full,
    // and returns the index each of those added was added at. Items already in the list's order are merged in at
    // once: a directory listing of many thousand files is not as many moves of
    // the whole list.
    std::vector<int> add_all(std::vector<ListBoxItem> items);
    // At `index`, or at the end for -1, whatever the order; -1 when index is past
    // the end, kFull when the list is full.
    int insert(int index, ListBoxItem item);
    bool remove(int index);
    void clear() {
        items_.clear();
        in_order_ = true;
    }

    // The first item after `start` (from the top for -1 or an index past the
    // end), wrapping round to `start` itself, whose text begins with `prefix`,
    // case ignored; -1 when none.
    int find_prefix(int start, std::string_view prefix) const;
    // The same search by item data, for a list without strings.
    int find_data(int start, DWORD data) const;

private:
    template <typename Match>
    int find_from(int start, Match match) const;
    // Gives an item of a sorted list its key, when it has none yet.
    void key(ListBoxItem& item) const;

    bool sorted_;
    bool has_strings_;
    std::vector<ListBoxItem> items_;
    // Whether a sorted list holds its items in the order of their keys, kept as
    // they come rather than checked at every listing: only an item inserted at
    // an index of the caller's choosing (LB_INSERTSTRING) can put it out of order.
    bool in_order_ = true;
};

}  // namespace platform::user
