/*
 * Hands captured sound to a push function: open() asks the device for a format and stores the push
 * with the format it got, and SDL's audio thread then feeds it blocks. The push and its format
 * change only under push_mutex_, which the callback merely tries to take. So close() waits out a
 * running push, while the callback drops a block rather than wait.
 */
#include "platform/hosts/sdl/sdl_audio_input.h"

namespace platform::host::sdl {

SdlAudioInput::SdlAudioInput(SdlAudioWorker& worker) : device_(worker, true, &SdlAudioInput::callback, this) {}

SdlAudioInput::SdlAudioInput()
    : own_worker_(std::make_unique<SdlAudioWorker>()), device_(*own_worker_, true, &SdlAudioInput::callback, this) {}

SdlAudioInput::~SdlAudioInput() { close(); }

bool SdlAudioInput::open(const AudioFormat& wanted, AudioFormat& obtained, AudioPush push, std::string&) {
    close();
    obtained = device_.want_open(wanted);
    {
        std::lock_guard lock(push_mutex_);
        push_ = std::move(push);
        push_format_ = obtained;
    }
    open_ = true;
    return true;
}

void SdlAudioInput::close() {
    if (!open_) return;
    {
        std::lock_guard lock(push_mutex_);
        push_ = nullptr;
    }
    open_ = false;
    device_.want_closed();
}

void SdlAudioInput::callback(void* self, Uint8* stream, int bytes) {
    auto* input = static_cast<SdlAudioInput*>(self);
    // The block in which the device stopped is SDL's silence past the loss.
    if (!input->device_.alive()) return;
    std::unique_lock lock(input->push_mutex_, std::try_to_lock);
    // A device still open at another format is not the push's yet.
    const int channels = input->device_.channels();
    if (!lock.owns_lock() || !input->push_ || input->push_format_.rate != input->device_.rate() ||
        input->push_format_.channels != channels)
        return;
    // A frame is one float per channel: 4096 bytes of stereo make 4096 / (4 * 2) = 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * channels);
    input->push_(reinterpret_cast<const float*>(stream), frames);
}

}  // namespace platform::host::sdl
