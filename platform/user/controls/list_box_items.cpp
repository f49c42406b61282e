#include "platform/user/controls/list_box_items.h"

#include <algorithm>

#include "platform/dos/codepage.h"
#include "platform/user.h"

namespace platform::user {

namespace {

bool begins_with(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (dos::ansi_lower(static_cast<unsigned char>(text[i])) !=
            dos::ansi_lower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

}  // namespace

int ListBoxItems::add(ListBoxItem item) {
    if (!sorted_ || !has_strings_) return insert(-1, std::move(item));
    auto at = std::upper_bound(items_.begin(), items_.end(), item, [](const ListBoxItem& a, const ListBoxItem& b) {
        return lstrcmpi(a.text.c_str(), b.text.c_str()) < 0;
    });
    auto index = at - items_.begin();
    items_.insert(at, std::move(item));
    return static_cast<int>(index);
}

int ListBoxItems::insert(int index, ListBoxItem item) {
    if (index == -1) index = count();
    if (index < 0 || index > count()) return -1;
    items_.insert(items_.begin() + index, std::move(item));
    return index;
}

bool ListBoxItems::remove(int index) {
    if (!valid(index)) return false;
    items_.erase(items_.begin() + index);
    return true;
}

template <typename Match>
int ListBoxItems::find_from(int start, Match match) const {
    int n = count();
    if (!valid(start)) start = n - 1;
    for (int step = 1; step <= n; ++step) {
        int i = (start + step) % n;
        if (match(items_[static_cast<size_t>(i)])) return i;
    }
    return -1;
}

int ListBoxItems::find_prefix(int start, std::string_view prefix) const {
    return find_from(start, [&](const ListBoxItem& item) { return begins_with(item.text, prefix); });
}

int ListBoxItems::find_data(int start, DWORD data) const {
    return find_from(start, [&](const ListBoxItem& item) { return item.data == data; });
}

}  // namespace platform::user
