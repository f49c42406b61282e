// Fuzz target for the short names of a directory: any set of host names (the
// input split at '/', which no host name holds) gets 8.3 names that are valid,
// upper case and unique, that find their own entry, that a valid name keeps
// unless a case twin earlier in byte order holds it, and that do not depend on
// the order the host lists the names in; so do the two-letter names of earlier
// versions, which lookups still accept. The names' sort keys are unique.
#include "platform/dos/collation.h"
#include "platform/dos/short_names.h"
#include "platform/kernel/codepage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace platform::dos;
using platform::kernel::utf8_to_ansi;

// The properties every scheme keeps; `hosts` is in byte order.
void check(const std::vector<std::string_view>& hosts, NameScheme scheme) {
    const ShortNames names(hosts, scheme);
    const ShortNames reversed({hosts.rbegin(), hosts.rend()}, scheme);
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        const std::string_view name = names.short_name(i);
        if (!is_valid_short_name(name) || dos_upper(name) != name || !seen.insert(name).second) std::abort();
        if (names.find(name) != i || names.find_short(name) != i) std::abort();
        if (reversed.short_name(hosts.size() - 1 - i) != name) std::abort();
        // A case twin that comes first holds the name.
        bool lossless = true;
        const std::string ansi = utf8_to_ansi(hosts[i], '_', &lossless);
        if (!lossless || !is_valid_short_name(ansi)) continue;
        bool earlier_twin = false;
        for (std::size_t j = 0; j < i && !earlier_twin; ++j) {
            earlier_twin = dos_upper(utf8_to_ansi(hosts[j], '_', &lossless)) == dos_upper(ansi) && lossless;
        }
        if (!earlier_twin && name != dos_upper(ansi)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::set<std::string_view> unique;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view name = text.substr(start, end - start);
        if (!name.empty() && name != "." && name != ".." && name.find('\0') == std::string_view::npos)
            unique.insert(name);
        start = end + 1;
    }
    const std::vector<std::string_view> hosts(unique.begin(), unique.end());
    check(hosts, NameScheme::readable);
    check(hosts, NameScheme::two_letter);
    // The sort keys of different names differ, so that a sorted list holds
    // them in one order whatever order they came in.
    std::set<std::string> keys;
    for (const std::string_view host : hosts)
        if (!keys.insert(collation_key(host)).second) std::abort();
    return 0;
}
