/*
 * Keeps the items of a list box in one vector and finds places and matches in it. In a sorted list
 * with strings the order is that of the items' keys, not their texts, so an item gets its key
 * before it is compared. add() finds the place by binary search, add_all() merges a whole sorted
 * batch, and insert() obeys the caller's index but records in in_order_ whether the order
 * survived, which add_all() needs to know before it may merge.
 */
#include "platform/user/controls/list_box_items.h"

#include <algorithm>
#include <iterator>

#include "platform/dos/collation.h"
#include "platform/kernel/codepage.h"
#include "platform/user.h"

namespace platform::user {

namespace {

bool begins_with(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (kernel::ansi_lower(static_cast<unsigned char>(text[i])) !=
            kernel::ansi_lower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// Strict, so items with equal keys are not before each other; the searches below rely on this to
// put a new item after its equals.
bool text_before(const ListBoxItem& a, const ListBoxItem& b) { return a.key < b.key; }

}  // namespace

void ListBoxItems::key(ListBoxItem& item) const {
    if (sorted_ && has_strings_ && item.key.empty()) item.key = dos::collation_key(item.text);
}

int ListBoxItems::add(ListBoxItem item) {
    if (!sorted_ || !has_strings_) return insert(-1, std::move(item));
    if (count() >= kMaxItems) return kFull;
    key(item);
    // With keys a, b, b, c a new b goes in at index 3. The index is taken before the insertion,
    // which can invalidate the iterator.
    auto at = std::upper_bound(items_.begin(), items_.end(), item, text_before);
    auto index = at - items_.begin();
    items_.insert(at, std::move(item));
    return static_cast<int>(index);
}

std::vector<int> ListBoxItems::add_all(std::vector<ListBoxItem> items) {
    std::vector<int> indices;
    if (items.empty()) return indices;
    indices.reserve(items.size());
    for (auto& item : items) key(item);
    // A list filled out of order (LB_INSERTSTRING) gives add() no order to keep.
    if (!sorted_ || !has_strings_ || !in_order_ || !std::is_sorted(items.begin(), items.end(), text_before)) {
        for (auto& item : items) {
            const int index = add(std::move(item));
            // The result is then shorter than the batch: the items without an index were not
            // added.
            if (index == kFull) break;
            indices.push_back(index);
        }
        return indices;
    }
    // Keeps only what fits, as adding one by one would: with 32765 items held, a batch of 5 is cut
    // to its first 2. The subtraction cannot wrap, since add() and insert() refuse items beyond
    // the limit.
    items.resize(std::min<std::size_t>(items.size(), kMaxItems - items_.size()));
    if (items_.empty()) {
        // A list just emptied and filled again, as a directory change fills it.
        for (std::size_t i = 0; i < items.size(); ++i) indices.push_back(static_cast<int>(i));
        items_ = std::move(items);
        return indices;
    }
    std::vector<ListBoxItem> merged;
    merged.reserve(items_.size() + items.size());
    auto kept = items_.begin();
    for (auto& item : items) {
        // After every item that does not sort after it, as add() puts it.
        while (kept != items_.end() && !text_before(item, *kept)) merged.push_back(std::move(*kept++));
        // The index is final, because the later items of the batch sort no earlier and so land
        // behind it: merging b and d into a and c gives 1 and 3.
        indices.push_back(static_cast<int>(merged.size()));
        merged.push_back(std::move(item));
    }
    std::move(kept, items_.end(), std::back_inserter(merged));
    items_ = std::move(merged);
    return indices;
}

int ListBoxItems::insert(int index, ListBoxItem item) {
    if (index == -1) index = count();
    if (index < 0 || index > count()) return -1;
    if (count() >= kMaxItems) return kFull;
    key(item);
    // Comparing with the two neighbours is enough while the rest is in order. With keys a and c,
    // inserting b at 1 keeps the flag and at 0 clears it; after that only clear() sets it again.
    if (sorted_ && has_strings_ && in_order_) {
        const bool after_previous = index == 0 || !text_before(item, items_[static_cast<size_t>(index - 1)]);
        const bool before_next = index == count() || !text_before(items_[static_cast<size_t>(index)], item);
        in_order_ = after_previous && before_next;
    }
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
    // Starting from the last item makes the first step wrap to index 0. With 4 items and start 2
    // the order is 3, 0, 1, 2; an empty list skips the loop and gives -1.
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
