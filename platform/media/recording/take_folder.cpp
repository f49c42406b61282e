#include "platform/media/recording/take_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::media {

namespace {

std::string home_folder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

}  // namespace

std::string take_folder() {
    // A relative XDG_STATE_HOME is to be ignored, as the base-directory rules say.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return std::string(state) + "/sonatine/takes";
    return home_folder() + "/.local/state/sonatine/takes";
}

}  // namespace platform::media
