// Fuzz target for the mount table and drive list readers: any text read as
// /proc/self/mountinfo, or as the replacement drive list, gives a table of at
// most 26 drives with distinct letters, or none. Nothing may throw or crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "platform/dos/drive_table.h"

namespace {

void check(const std::vector<platform::dos::Drive>& drives)
{
    std::set<int> letters;
    for (const auto& drive : drives)
        if (drive.number < 0 || drive.number >= 26 || !letters.insert(drive.number).second || drive.label.size() > 11)
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A machine whose every device is removable with a label, so that every
    // branch of the reader is open to the input.
    const platform::dos::MountProbe probe{
        [](const std::string& number) { return !number.empty() && number.back() % 2 == 0; },
        [](const std::string& device) { return device.size() > 6 ? device.substr(5) : std::string(); },
        [](const std::string& path) { return path.size() % 3 != 0; },
    };
    check(platform::dos::drives_from_mounts(text, probe));
    check(platform::dos::drives_from_spec(text));
    platform::dos::dos_label(text);
    platform::dos::unc_name(text);
    return 0;
}
