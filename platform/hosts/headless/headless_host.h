// The headless host: the host interface of platform/host/host.h in memory, for
// tests. It owns a display, an event queue, a virtual clock, virtual sound
// devices and an accessibility service, which whoever installs them in the task
// (the test harness, harness/) uninstalls before they go. It shows nothing on
// the machine and never reads the wall clock.
#pragma once

#include "platform/host/host.h"
#include "platform/hosts/headless/headless_accessibility.h"
#include "platform/hosts/headless/headless_display.h"
#include "platform/hosts/headless/headless_events.h"
#include "platform/hosts/headless/virtual_audio.h"
#include "platform/hosts/headless/virtual_clock.h"

namespace platform::host::headless {

class HeadlessHost {
public:
    HeadlessHost() = default;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Host interfaces();

    HeadlessDisplay& display() { return display_; }
    HeadlessEvents& events() { return events_; }
    VirtualClock& clock() { return clock_; }
    VirtualAudioOutput& audio_out() { return audio_out_; }
    VirtualAudioInput& audio_in() { return audio_in_; }
    HeadlessAccessibility& accessibility() { return accessibility_; }
    const HeadlessDisplay& display() const { return display_; }
    const HeadlessEvents& events() const { return events_; }
    const VirtualClock& clock() const { return clock_; }
    const VirtualAudioOutput& audio_out() const { return audio_out_; }
    const VirtualAudioInput& audio_in() const { return audio_in_; }

private:
    VirtualAudioOutput audio_out_;
    VirtualAudioInput audio_in_;
    VirtualClock clock_{audio_out_, audio_in_};
    HeadlessDisplay display_{clock_};
    HeadlessEvents events_{clock_};
    HeadlessAccessibility accessibility_{[this] { events_.wake(); }};
};

}  // namespace platform::host::headless
