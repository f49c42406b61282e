/*
 * Takes go under XDG_STATE_HOME if that is an absolute path, else under HOME, or /tmp when HOME is
 * empty.
 */
#include "platform/media/take_folder.h"

#include <cstdlib>

namespace platform::media {

std::string take_folder()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return std::string(state) + "/sonatine/takes";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/state/sonatine/takes";
}

}  // namespace platform::media
