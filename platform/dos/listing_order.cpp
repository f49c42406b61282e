#include "platform/dos/listing_order.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace platform::dos {

namespace {

// Eight bytes of one key from some depth on, as a big-endian integer (so
// that integer order is byte order) with zeros past the key's end, and how
// many of the eight the key has: nine when it goes on beyond them.
struct Slot {
    uint64_t word = 0;
    uint32_t held = 0;
    uint32_t index = 0;
};

constexpr std::size_t kWordBytes = sizeof(uint64_t);
constexpr uint32_t kGoesOn = kWordBytes + 1;

Slot slot_of(std::string_view key, std::size_t depth, uint32_t index) {
    Slot slot;
    slot.index = index;
    const std::size_t left = key.size() > depth ? key.size() - depth : 0;
    if (left >= kWordBytes) {
        std::memcpy(&slot.word, key.data() + depth, kWordBytes);
        if constexpr (std::endian::native == std::endian::little) slot.word = __builtin_bswap64(slot.word);
    } else {
        for (std::size_t i = 0; i < left; ++i)
            slot.word |= uint64_t{static_cast<unsigned char>(key[depth + i])} << (8 * (kWordBytes - 1 - i));
    }
    slot.held = left > kWordBytes ? kGoesOn : static_cast<uint32_t>(left);
    return slot;
}

// A key that ends within the eight bytes comes before one that has a byte
// more there: it is the shorter of two keys equal so far.
bool same_bytes(const Slot& a, const Slot& b) { return a.word == b.word && a.held == b.held; }
bool bytes_before(const Slot& a, const Slot& b) { return a.word != b.word ? a.word < b.word : a.held < b.held; }

// Sorts the slots of keys that are equal in their first `depth` bytes.
void sort_from(const std::vector<ListedEntry>& entries, Slot* first, Slot* last, std::size_t depth) {
    for (Slot* s = first; s != last; ++s) *s = slot_of(entries[s->index].key, depth, s->index);
    // The shared beginning of a folder's names costs one pass, not a sort.
    if (!std::all_of(first, last, [first](const Slot& s) { return same_bytes(s, *first); }))
        std::sort(first, last, [](const Slot& a, const Slot& b) { return bytes_before(a, b); });
    for (Slot* run = first; run != last;) {
        Slot* const end = std::find_if_not(run, last, [run](const Slot& s) { return same_bytes(s, *run); });
        if (end - run > 1) {
            if (run->held == kGoesOn) {
                sort_from(entries, run, end, depth + kWordBytes);
            } else {
                // The keys are equal.
                std::sort(run, end, [&entries](const Slot& a, const Slot& b) {
                    return entries[a.index].text < entries[b.index].text;
                });
            }
        }
        run = end;
    }
}

}  // namespace

std::vector<uint32_t> listing_order(const std::vector<ListedEntry>& entries) {
    std::vector<Slot> slots(entries.size());
    for (uint32_t i = 0; i < slots.size(); ++i) slots[i].index = i;
    sort_from(entries, slots.data(), slots.data() + slots.size(), 0);
    std::vector<uint32_t> order;
    order.reserve(slots.size());
    for (const Slot& slot : slots) order.push_back(slot.index);
    return order;
}

}  // namespace platform::dos
