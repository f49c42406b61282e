/*
 * Reads the environment variable for the wanted direction, lists SDL's device names and looks for
 * the one it means. A setting that matches nothing comes back as an error text, not as the default
 * device.
 */
#include "platform/hosts/sdl/audio_device_choice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform::host::sdl {

namespace {

// The lambda takes an unsigned char because tolower is undefined for negative values, which bytes
// above 127 would be as plain char.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

std::optional<std::string> match_audio_device(const std::string& wanted, const std::vector<std::string>& devices) {
    const std::string key = lower(wanted);
    // Equal names are tried over the whole list first, so "USB" picks a device named "usb" even
    // when "USB Audio" is listed before it.
    for (const std::string& d : devices)
        if (lower(d) == key) return d;
    for (const std::string& d : devices)
        if (lower(d).find(key) != std::string::npos) return d;
    return std::nullopt;
}

AudioDeviceChoice choose_audio_device(bool capture) {
    const char* setting = std::getenv(capture ? "SONATINE_AUDIO_INPUT" : "SONATINE_AUDIO_OUTPUT");
    // An empty variable counts as unset.
    if (!setting || !*setting) return {};
    std::vector<std::string> devices;
    const int count = SDL_GetNumAudioDevices(capture ? 1 : 0);
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, capture ? 1 : 0)) devices.emplace_back(name);
    AudioDeviceChoice choice;
    choice.use_default = false;
    if (auto found = match_audio_device(setting, devices)) {
        choice.name = *found;
    } else {
        choice.error =
            std::string("No sound ") + (capture ? "input" : "output") + " device is named \"" + setting + "\".";
    }
    return choice;
}

}  // namespace platform::host::sdl
