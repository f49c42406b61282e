#include "platform/media/midi/soundfont.h"

#include <fluidsynth.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform::media {

namespace {

constexpr const char* kDefaults[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

const char* named_soundfont() {
    const char* named = std::getenv("SONATINE_SOUNDFONT");
    return named && *named ? named : nullptr;
}

std::optional<std::string> installed_soundfont() {
    for (const char* path : kDefaults)
        if (exists(path)) return std::string(path);
    return std::nullopt;
}

}  // namespace

MCIERROR named_soundfont_problem() {
    const char* named = named_soundfont();
    if (!named) return 0;
    if (!exists(named)) return MCIERR_SEQ_SOUNDFONT_MISSING;
    return fluid_is_soundfont(named) ? 0 : MCIERR_SEQ_SOUNDFONT_DAMAGED;
}

std::optional<std::string> find_soundfont() {
    const char* named = named_soundfont();
    if (!named) return installed_soundfont();
    const MCIERROR problem = named_soundfont_problem();
    if (!problem) return std::string(named);
    std::optional<std::string> installed = installed_soundfont();
    if (installed)
        std::fprintf(stderr, "sonatine: the soundfont %s that SONATINE_SOUNDFONT names %s; playing with %s\n", named,
                     problem == MCIERR_SEQ_SOUNDFONT_MISSING ? "does not exist" : "is not a soundfont",
                     installed->c_str());
    return installed;
}

MCIERROR soundfont_load_error(const std::string& path) {
    const char* named = named_soundfont();
    return named && path == named ? MCIERR_SEQ_SOUNDFONT_DAMAGED : MCIERR_SEQ_NOSOUNDFONT;
}

}  // namespace platform::media
