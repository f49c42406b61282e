// Fuzz target for the readers of the drive table's sources: any text read as
// /proc/self/mountinfo, as the replacement drive list or as the file of drive
// letters kept between runs gives a table of at most 26 drives with distinct
// letters, or none. Nothing may throw or crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "platform/dos/drive_letters.h"
#include "platform/dos/drive_table.h"

namespace {

void check(const std::vector<platform::dos::Drive>& drives) {
    std::set<int> letters;
    for (const auto& drive : drives)
        if (drive.number < 0 || drive.number >= 26 || !letters.insert(drive.number).second || drive.label.size() > 11)
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::dos;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A machine on which every branch of the reader is open to the input:
    // removable devices, labels, UUIDs and shares all come from the text.
    const MountProbe probe{
        [](const std::string& number) { return !number.empty() && number.back() % 2 == 0; },
        [](const std::string& device) { return device.size() > 6 ? device.substr(5) : std::string(); },
        [](const std::string& device) { return device.size() % 2 ? device : std::string(); },
        [](const std::string& path) { return path.size() % 3 != 0; },
        [](const std::string& path) {
            return std::vector<std::string>{path.substr(path.size() / 2), "music"};
        },
    };
    parse_mount_table(text);
    DriveLetters letters = DriveLetters::parse(text).value_or(DriveLetters());
    check(drives_from_mounts(text, probe, letters).drives);
    // What the letters' file is written as reads back.
    if (!DriveLetters::parse(letters.text())) std::abort();
    check(drives_from_spec(text));
    dos_label(text);
    unc_name(text);
    return 0;
}
