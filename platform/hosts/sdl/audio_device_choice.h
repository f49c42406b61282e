// Which sound device the sdl host opens: the system's default, or the one that
// SONATINE_AUDIO_OUTPUT (playback) or SONATINE_AUDIO_INPUT (recording) names. A
// name matches a device whose name equals it or contains it, case ignored, so
// "USB" picks "USB Audio Device Analog Stereo".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::host::sdl {

struct AudioDeviceChoice {
    bool use_default = true;  // no setting: the system's default device
    std::string name;         // the device to open, when not the default
    std::string error;        // set when the setting names no device
};

// Needs SDL's audio subsystem initialised.
AudioDeviceChoice choose_audio_device(bool capture);

// The rule itself, for a list of device names.
std::optional<std::string> match_audio_device(const std::string& wanted, const std::vector<std::string>& devices);

}  // namespace platform::host::sdl
