// Fuzz target for the readers of typed names and DOS paths: any text typed into
// a Filename field or handed to the DOS services either resolves, on a small
// drive made for the run (or the program's own), to names that are valid and of
// one length, or is refused. Nothing may crash or leave the drive's directory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/commdlg/typed_name.h"
#include "platform/dos/drives.h"
#include "platform/dos/path_resolver.h"
#include "platform/dos/short_names.h"
#include "platform/platform.h"

namespace {

// C: holds long and short names, a subdirectory and files of the same first
// letters, so that lookups by short and by long name both have something to find.
void make_drive() {
    const auto root = std::filesystem::temp_directory_path() / ("sonatine-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Music Library" / "sub");
    for (const char* name : {"SONG.WAV", "Concerto Allegro.wav", "Concerto Adagio.wav", "a.b.c.mid", ".hidden"})
        std::ofstream(root / "Music Library" / name) << "x";
    std::ofstream(root / "README") << "x";
    setenv("SONATINE_DRIVES", ("C=" + root.string() + ":fixed:FUZZ").c_str(), 1);
    platform::dos::reload_drives();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One task for the run: the platform's tables live in it.
    static platform::Platform platform;
    make_drive();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto last : {dos::LastName::must_exist, dos::LastName::may_be_new}) {
        dos::ResolvedPath out;
        if (!dos::resolve_dos_path(text, last, out)) continue;
        if (!dos::find_drive(out.drive) || out.host_names.size() != out.dos_names.size()) std::abort();
        for (const auto& name : out.host_names)
            if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) std::abort();
        for (const auto& name : out.dos_names)
            if (!dos::is_valid_short_name(name)) std::abort();
        if (dos::dos_text_of(out.drive, out.dos_names).size() > 79 + 3) std::abort();
    }
    const auto typed = commdlg::split_typed(text);
    commdlg::has_dos_path_chars(typed);
    const std::string full = commdlg::with_default_extension(typed.text, "wav");
    const auto offsets = commdlg::offsets_of(full);
    if (offsets.name > full.size() || offsets.extension > full.size()) std::abort();
    return 0;
}
