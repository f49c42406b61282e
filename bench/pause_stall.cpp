// How long the message loop waits on the sound device while a play is paused
// and resumed, on whatever sound server or SDL driver the environment gives
// (run it through bench/sound_servers.sh for PulseAudio, PipeWire and the disk
// driver). The loop here is the program's: this thread sends MCI_PAUSE and
// MCI_RESUME to a wave file playing through the sdl host's output, and runs the
// media services' poll on every wake, and each of those calls is timed.
//
// Side by side, with the same pairs: a plain SDL player that closes its device
// to pause and opens it again to resume (what the engine did before its device
// work moved off the loop), and one that pauses with SDL_PauseAudioDevice.
//
// Run: build/bench/bench_pause_stall [PAIRS [MS_BETWEEN]] (default 100 pairs, 50 ms)
#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "bench/bench_media.h"
#include "platform/hosts/sdl/sdl_audio_output.h"
#include "platform/hosts/sdl/sdl_audio_worker.h"
#include "platform/platform.h"
#include "platform/media/control/media_control.h"
#include "platform/media/engine/audio_engine.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Stalls {
    std::vector<double> pause, resume, poll;

    static double median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    static double worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
    void print(const char* who) const {
        std::vector<double> all = pause;
        all.insert(all.end(), resume.begin(), resume.end());
        all.insert(all.end(), poll.begin(), poll.end());
        std::printf("%-40s pause median %7.3f worst %8.3f ms | resume median %7.3f worst %8.3f ms", who, median(pause),
                    worst(pause), median(resume), worst(resume));
        if (!poll.empty()) std::printf(" | %zu polls worst %7.3f ms", poll.size(), worst(poll));
        std::printf(" | worst of all %8.3f ms\n", worst(all));
    }
};

// The program's loop: waits for a wake or the next step, runs the poll on a wake.
class Loop {
public:
    void wake() {
        std::lock_guard lock(mutex_);
        woken_ = true;
        cv_.notify_all();
    }
    // Lets `ms` pass, running `poll` (timed into `polls`) on every wake meanwhile.
    void pass(double ms, const std::function<void()>& poll, std::vector<double>& polls) {
        const auto until = Clock::now() + std::chrono::microseconds(static_cast<int64_t>(ms * 1000));
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!cv_.wait_until(lock, until, [this] { return woken_; })) return;
            woken_ = false;
            lock.unlock();
            const auto start = Clock::now();
            poll();
            polls.push_back(ms_since(start));
            lock.lock();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool woken_ = false;
};

Stalls media_services(const std::string& path, int pairs, double between) {
    Loop loop;
    Stalls stalls;
    platform::host::sdl::SdlAudioWorker worker([&] { loop.wake(); });
    platform::host::sdl::SdlAudioOutput output(worker);
    platform::media::AudioEngine engine(&output, nullptr, [&] { loop.wake(); });
    platform::media::MediaControl mci(
        engine, [](HWND, WPARAM, MCIDEVICEID) {}, bench::same_path);
    MCI_OPEN_PARMS open{};
    open.lpstrElementName = path.c_str();
    if (mci.send(0, MCI_OPEN, MCI_OPEN_ELEMENT, &open) != 0) return stalls;
    MCI_PLAY_PARMS play{0x10, 0, 0};
    mci.send(open.wDeviceID, MCI_PLAY, MCI_NOTIFY, &play);
    auto poll = [&] { mci.poll(); };
    loop.pass(500, poll, stalls.poll);
    for (int i = 0; i < pairs; ++i) {
        auto start = Clock::now();
        mci.send(open.wDeviceID, MCI_PAUSE, MCI_WAIT, nullptr);
        stalls.pause.push_back(ms_since(start));
        loop.pass(between, poll, stalls.poll);
        start = Clock::now();
        mci.send(open.wDeviceID, MCI_RESUME, MCI_WAIT, nullptr);
        stalls.resume.push_back(ms_since(start));
        loop.pass(between, poll, stalls.poll);
    }
    auto start = Clock::now();
    mci.send(open.wDeviceID, MCI_CLOSE, MCI_WAIT, nullptr);
    stalls.poll.push_back(ms_since(start));
    return stalls;
}

void silence(void*, Uint8* stream, int bytes) { std::fill(stream, stream + bytes, 0); }

// A plain SDL player of the same format: `reopen` closes the device to pause
// and opens it to resume; otherwise it pauses the device.
Stalls plain_sdl(bool reopen, int pairs, double between) {
    Stalls stalls;
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = silence;
    auto open = [&] {
        SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        SDL_PauseAudioDevice(device, 0);
        return device;
    };
    auto wait = [&] { SDL_Delay(static_cast<Uint32>(between)); };
    SDL_AudioDeviceID device = open();
    SDL_Delay(500);
    for (int i = 0; i < pairs; ++i) {
        auto start = Clock::now();
        if (reopen)
            SDL_CloseAudioDevice(device);
        else
            SDL_PauseAudioDevice(device, 1);
        stalls.pause.push_back(ms_since(start));
        wait();
        start = Clock::now();
        if (reopen)
            device = open();
        else
            SDL_PauseAudioDevice(device, 0);
        stalls.resume.push_back(ms_since(start));
        wait();
    }
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return stalls;
}

}  // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 100;
    const double between = argc > 2 ? std::atof(argv[2]) : 50;
    platform::Platform platform;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "sonatine-bench-pause";
    std::filesystem::create_directories(dir);
    const std::string path =
        bench::write_tone(dir / "tone.wav", static_cast<int>(pairs * 2 * between / 1000) + 10, 440, 0.2f);
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    std::printf("%d Pause/Resume pairs, %.0f ms apart, SDL audio driver %s\n", pairs, between,
                driver ? driver : "(SDL's choice)");
    media_services(path, pairs, between).print("media services on the sdl host");
    plain_sdl(true, pairs, between).print("plain SDL, close to pause, open to resume");
    plain_sdl(false, pairs, between).print("plain SDL, SDL_PauseAudioDevice");
    std::filesystem::remove_all(dir);
}
