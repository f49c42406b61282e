#include "platform/hosts/sdl/sdl_audio_output.h"

#include <algorithm>

namespace platform::host::sdl {

namespace {

// The format a beep opens the device at when nothing plays: the one most
// plays ask for, so that a play started during the beep shares it unchanged.
constexpr AudioFormat kBeepFormat{44100, 2};

}  // namespace

SdlAudioOutput::SdlAudioOutput(SdlAudioWorker& worker)
    : device_(worker, false, &SdlAudioOutput::callback, this,
              {[this] { return tone_.pending(); }, [this] { tone_.give_up(); }}) {}

SdlAudioOutput::SdlAudioOutput()
    : own_worker_(std::make_unique<SdlAudioWorker>()),
      device_(*own_worker_, false, &SdlAudioOutput::callback, this,
              {[this] { return tone_.pending(); }, [this] { tone_.give_up(); }}) {}

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(const AudioFormat& wanted, AudioFormat& obtained, AudioPull pull, std::string&) {
    close();
    paused_.store(true);
    obtained = device_.want_open(wanted);
    {
        std::lock_guard lock(pull_mutex_);
        pull_ = std::move(pull);
        pull_format_ = obtained;
    }
    open_ = true;
    return true;
}

void SdlAudioOutput::close() {
    if (!open_) return;
    {
        std::lock_guard lock(pull_mutex_);
        pull_ = nullptr;
    }
    open_ = false;
    device_.want_closed();
}

void SdlAudioOutput::beep() {
    tone_.request();
    device_.hold_open(kBeepFormat);
}

void SdlAudioOutput::callback(void* self, Uint8* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int channels = output->device_.channels();
    const int frames = bytes / static_cast<int>(sizeof(float) * channels);
    std::fill(out, out + bytes / static_cast<int>(sizeof(float)), 0.0f);
    if (!output->device_.alive()) return;
    {
        std::unique_lock lock(output->pull_mutex_, std::try_to_lock);
        // A device still open at another format (one closing to be opened at
        // the new one) is not the pull's yet.
        const AudioFormat& format = output->pull_format_;
        if (lock.owns_lock() && output->pull_ && !output->paused_.load(std::memory_order_relaxed) &&
            format.rate == output->device_.rate() && format.channels == channels)
            output->pull_(out, frames);
    }
    if (output->tone_.mix(out, frames, channels, output->device_.rate())) output->device_.reconsider();
}

}  // namespace platform::host::sdl
