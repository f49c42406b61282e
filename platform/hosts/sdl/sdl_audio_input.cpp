#include "platform/hosts/sdl/sdl_audio_input.h"

namespace platform::host::sdl {

SdlAudioInput::~SdlAudioInput() { close(); }

bool SdlAudioInput::open(const AudioFormat& wanted, AudioFormat& obtained, AudioPush push, std::string& error) {
    close();
    // Set before the device starts: the push may come before open returns.
    push_ = std::move(push);
    if (device_.open(true, wanted, &SdlAudioInput::callback, this, obtained, error)) return true;
    push_ = nullptr;
    return false;
}

void SdlAudioInput::close() {
    device_.close();
    push_ = nullptr;
}

void SdlAudioInput::callback(void* self, Uint8* stream, int bytes) {
    auto* input = static_cast<SdlAudioInput*>(self);
    int frames = bytes / static_cast<int>(sizeof(float) * input->device_.channels());
    input->push_(reinterpret_cast<const float*>(stream), frames);
}

}  // namespace platform::host::sdl
