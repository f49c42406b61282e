// The order in which a listing gives its entries: by their collation keys
// (platform/dos/collation.h), and by their texts where the keys are equal.
//
// The keys of a directory's files often share long beginnings (an album's
// artist and title, a recorder's "Evening concert recording "), so that a sort
// comparing whole keys reads those beginnings again at every comparison. This
// one sorts by eight bytes of the keys at a time, as integers, and goes on to
// the next eight only among keys that are equal so far.
//
// It does not make the keys and removes no entries.
#pragma once

#include "platform/dos/listing.h"

#include <cstdint>
#include <vector>

namespace platform::dos {

// The indices of `entries` in the order of their keys, ties in the order of
// their texts: the order of std::sort with that comparison.
std::vector<uint32_t> listing_order(const std::vector<ListedEntry>& entries);

}  // namespace platform::dos
