#include "platform/hosts/sdl/sdl_audio_device.h"

#include "platform/hosts/sdl/audio_device_choice.h"

namespace platform::host::sdl {

namespace {

// Capture: about 23 ms at 44,100 Hz.
constexpr Uint16 kCapturePeriodFrames = 1024;
// How long a device nobody wants any more stays open in case it is wanted again.
constexpr auto kLinger = std::chrono::milliseconds(500);

bool same(const AudioFormat& a, const AudioFormat& b) { return a.rate == b.rate && a.channels == b.channels; }

// Playback: the largest power of two within a tenth of a second (4096 frames
// at 44,100 and 48,000 Hz, 2048 at 22,050). Each period wakes the audio thread
// and costs the sound server a request; at a tenth of a second that is about a
// quarter of what 1024 frames cost, and a pause is still heard at once.
Uint16 playback_period(int rate) {
    unsigned frames = 512;
    while (frames < 8192 && frames * 2 <= static_cast<unsigned>(rate) / 10) frames *= 2;
    return static_cast<Uint16>(frames);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(SdlAudioWorker& worker, bool capture, SDL_AudioCallback callback, void* userdata,
                               Hold hold)
    : worker_(worker), capture_(capture), callback_(callback), userdata_(userdata), hold_(std::move(hold)) {
    worker_.attach(*this);
}

SdlAudioDevice::~SdlAudioDevice() {
    {
        std::lock_guard lock(worker_.mutex());
        wanted_ = false;
        ending_ = true;
    }
    worker_.sync();
    worker_.detach(*this);
}

AudioFormat SdlAudioDevice::want_open(const AudioFormat& wanted) {
    std::lock_guard lock(worker_.mutex());
    const bool share = !wanted_ && open_now_.load() && held();
    if (!share) format_ = wanted;
    wanted_ = true;
    ++serial_;
    fault_ = AudioFault::None;
    linger_until_.reset();
    worker_.notify();
    return format_;
}

void SdlAudioDevice::want_closed() {
    std::lock_guard lock(worker_.mutex());
    if (!wanted_) return;
    wanted_ = false;
    linger_until_ = SdlAudioWorker::Clock::now() + kLinger;
    worker_.notify();
}

void SdlAudioDevice::hold_open(const AudioFormat& format) {
    std::lock_guard lock(worker_.mutex());
    if (!wanted_ && !open_now_.load()) format_ = format;
    worker_.notify();
}

AudioFault SdlAudioDevice::fault() const {
    std::lock_guard lock(worker_.mutex());
    return wanted_ ? fault_ : AudioFault::None;
}

bool SdlAudioDevice::alive() {
    if (gone_.load(std::memory_order_relaxed)) return false;
    const SDL_AudioDeviceID id = live_.load(std::memory_order_acquire);
    // SDL goes on calling a device that it stopped, at the device's pace, into nothing.
    if (id != 0 && SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED) {
        gone_.store(true);
        worker_.notify();
        return false;
    }
    return true;
}

void SdlAudioDevice::set_fault(AudioFault fault, uint64_t serial) {
    if (wanted_ && serial == serial_) fault_ = fault;
}

std::optional<SdlAudioWorker::Clock::time_point> SdlAudioDevice::settle() {
    const auto now = SdlAudioWorker::Clock::now();
    bool want, held;
    AudioFormat target;
    uint64_t serial;
    {
        std::lock_guard lock(worker_.mutex());
        if (linger_until_ && (*linger_until_ <= now || ending_)) linger_until_.reset();
        held = !ending_ && this->held();
        want = wanted_ || held || (device_ != 0 && linger_until_);
        // A device that failed opens again only when the owner asks anew.
        if (wanted_ && fault_ != AudioFault::None) want = false;
        target = format_;
        serial = serial_;
    }
    const bool gone = gone_.load();
    if (device_ != 0 && (gone || !want || !same(open_format_, target))) {
        close_sdl();
        if (gone) {
            give_up_hold();
            std::lock_guard lock(worker_.mutex());
            set_fault(AudioFault::Lost, serial);
        }
        worker_.changed();
    }
    if (device_ == 0 && want && !gone) {
        if (!open_sdl(target)) {
            give_up_hold();
            std::lock_guard lock(worker_.mutex());
            set_fault(AudioFault::Unavailable, serial);
        }
        worker_.changed();
    } else if (device_ == 0 && held) {
        give_up_hold();  // the owner's device failed: nothing to sound on
    }
    std::lock_guard lock(worker_.mutex());
    if (device_ != 0 && !wanted_ && !held && linger_until_) return linger_until_;
    return std::nullopt;
}

bool SdlAudioDevice::open_sdl(const AudioFormat& format) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const AudioDeviceChoice choice = choose_audio_device(capture_);
    if (!choice.error.empty()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = format.rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(format.channels);
    want.samples = capture_ ? kCapturePeriodFrames : playback_period(format.rate);
    want.callback = callback_;
    want.userdata = userdata_;
    // Set before the device exists: its callback may run before the open returns.
    channels_.store(format.channels);
    rate_.store(format.rate);
    const char* name = choice.use_default ? nullptr : choice.name.c_str();
    // No format changes allowed: SDL converts, so the format promised before
    // the open is the one the callback gets.
    device_ = SDL_OpenAudioDevice(name, capture_ ? 1 : 0, &want, &have, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_format_ = format;
    live_.store(device_, std::memory_order_release);
    open_now_.store(true);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::close_sdl() {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    live_.store(0);
    gone_.store(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_now_.store(false);
}

}  // namespace platform::host::sdl
