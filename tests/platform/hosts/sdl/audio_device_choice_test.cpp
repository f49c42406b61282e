/*
 * Checks how a wanted audio device name is matched against the names of the devices present.
 */
#include "platform/hosts/sdl/audio_device_choice.h"

#include <gtest/gtest.h>

namespace platform::host::sdl {
namespace {

struct ChoiceCase {
    const char* wanted;
    const char* expected;  // nullptr: no device matches
};

TEST(AudioDeviceChoice, NamesMatchWholeFirstThenByPartIgnoringCase) {
    // The order matters: "USB Audio" stands last, so that a search stopping at the first partial
    // match would wrongly return the device before it.
    const std::vector<std::string> devices = {"Built-in Audio Analog Stereo", "USB Audio Device Analog Stereo",
                                              "USB Audio"};
    const ChoiceCase cases[] = {
        {"usb audio", "USB Audio"},  // a whole name beats an earlier partial one
        {"device", "USB Audio Device Analog Stereo"},
        {"BUILT-IN", "Built-in Audio Analog Stereo"},
        {"Analog", "Built-in Audio Analog Stereo"},  // the first partial match
        {"HDMI", nullptr},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.wanted);
        const auto found = match_audio_device(c.wanted, devices);
        // A null expectation is handled apart, as there is no name to compare when nothing
        // matches.
        if (c.expected) {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, c.expected);
        } else {
            EXPECT_FALSE(found.has_value());
        }
    }
}

}  // namespace
}  // namespace platform::host::sdl
