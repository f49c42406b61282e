#include "platform/hosts/sdl/sdl_audio_output.h"

namespace platform::host::sdl {

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(const AudioFormat& wanted, AudioFormat& obtained, AudioPull pull, std::string& error) {
    close();
    // Set before the device starts: the pull may come before open returns.
    pull_ = std::move(pull);
    if (device_.open(false, wanted, &SdlAudioOutput::callback, this, obtained, error)) return true;
    pull_ = nullptr;
    return false;
}

void SdlAudioOutput::close() {
    device_.close();
    pull_ = nullptr;
}

void SdlAudioOutput::callback(void* self, Uint8* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    int frames = bytes / static_cast<int>(sizeof(float) * output->device_.channels());
    output->pull_(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform::host::sdl
