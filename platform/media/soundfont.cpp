#include "platform/media/soundfont.h"

#include <cstdlib>
#include <filesystem>

namespace platform::media {

namespace {

constexpr const char* kDefaults[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

bool exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::optional<std::string> find_soundfont()
{
    // A soundfont the user named is the one to use; when it is missing, saying
    // so beats playing with another.
    if (const char* named = std::getenv("SONATINE_SOUNDFONT"); named && *named)
        return exists(named) ? std::optional<std::string>(named) : std::nullopt;
    for (const char* path : kDefaults)
        if (exists(path))
            return std::string(path);
    return std::nullopt;
}

}  // namespace platform::media
