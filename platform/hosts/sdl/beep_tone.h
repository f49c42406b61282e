// The audible beep of the sdl host: a short sine tone that the sound output's
// callback mixes into its one device, over whatever plays, so that a beep never
// takes a device (or a sound server's stream) of its own and a play started
// during a beep finds the device free. The output opens its device for a beep
// when nothing plays and closes it once the tone has been played out.
//
// Without a sound device the beep is silent; it never reports an error, as a
// beep has nobody to tell.
#pragma once

#include <atomic>

namespace platform::host::sdl {

class BeepTone {
public:
    // Loop thread: asks for the tone. One asked for while a tone sounds is
    // dropped: the one sounding already tells the user.
    void request();
    // Any thread: whether a tone asked for has not yet been played out, with
    // the short silence after it that carries it through the device's buffer.
    bool pending() const {
        return finished_.load(std::memory_order_acquire) != requested_.load(std::memory_order_acquire);
    }
    // When no device could be had for it (no callback runs then): the tones
    // asked for are given up.
    void give_up();
    // Audio thread: adds the tone's next frames to `out`; true when a tone
    // has just been played out. Allocates nothing.
    bool mix(float* out, int frames, int channels, int rate);

private:
    std::atomic<unsigned> requested_{0};
    std::atomic<unsigned> started_{0};
    std::atomic<unsigned> finished_{0};
    std::atomic<bool> sounding_{false};
    long frame_ = -1;  // the audio thread's place in the tone and the silence after it; -1 when idle
};

}  // namespace platform::host::sdl
