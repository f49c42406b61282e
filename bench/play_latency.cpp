// Latency a person notices: from the Play click to the first sample at the
// default sink's monitor, with nothing open before (as at the first Play), on
// the sound server the environment gives (run it through bench/sound_servers.sh,
// which starts PulseAudio and PipeWire with null sinks kept rendering in 10 ms
// blocks). Side by side, alternating: paplay of the same file through the same
// server, timed from its start. The monitor is read with parec at 10 ms
// latency; that delay is in both figures alike.
//
// The click's work is the program's: opening the file on the media services
// and playing it, on this thread, over the sdl host's output.
//
// Run: build/bench/bench_play_latency [TRIALS [MONITOR]] (default 10 trials, the
// monitor of the default sink)
#include <fcntl.h>
#include <signal.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_media.h"
#include "platform/hosts/sdl/sdl_audio_output.h"
#include "platform/hosts/sdl/sdl_audio_worker.h"
#include "platform/platform.h"
#include "platform/media/control/media_control.h"
#include "platform/media/engine/audio_engine.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(const std::vector<std::string>& args, int out_fd = -1) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out_fd >= 0) posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Reads the monitor and tells when sound first arrives after arm().
class Monitor {
public:
    explicit Monitor(const std::string& source) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ =
            spawn({"parec", "-d", source, "--format=float32le", "--channels=2", "--raw", "--latency-msec=10"}, fds[1]);
        close(fds[1]);
        fd_ = fds[0];
        if (pid_ > 0) reader_ = std::thread([this] { read_loop(); });
    }
    ~Monitor() {
        if (pid_ > 0) kill(pid_, SIGINT), waitpid(pid_, nullptr, 0);
        if (reader_.joinable()) reader_.join();
        if (fd_ >= 0) close(fd_);
    }
    bool running() const { return pid_ > 0; }
    // Waits until data flows, then until it is silent.
    bool wait_quiet() {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, std::chrono::seconds(10), [this] { return blocks_ > 0 && quiet_blocks_ >= 10; });
    }
    void arm() {
        std::lock_guard lock(mutex_);
        heard_.reset();
        armed_ = true;
    }
    std::optional<Clock::time_point> heard(std::chrono::seconds within) {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, within, [this] { return heard_.has_value(); });
        return heard_;
    }

private:
    void read_loop() {
        std::vector<float> block(2 * 64);
        for (;;) {
            ssize_t n = read(fd_, block.data(), block.size() * sizeof(float));
            if (n <= 0) return;
            const auto now = Clock::now();
            const bool loud = std::any_of(block.begin(), block.begin() + n / static_cast<ssize_t>(sizeof(float)),
                                          [](float x) { return std::fabs(x) > 0.05f; });
            std::lock_guard lock(mutex_);
            ++blocks_;
            quiet_blocks_ = loud ? 0 : quiet_blocks_ + 1;
            if (loud && armed_) {
                heard_ = now;
                armed_ = false;
            }
            cv_.notify_all();
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool armed_ = false;
    std::optional<Clock::time_point> heard_;
    long blocks_ = 0, quiet_blocks_ = 0;
};

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The Play click's work on the media services, from nothing open.
std::optional<double> media_services_trial(const std::string& path, Monitor& monitor) {
    platform::host::sdl::SdlAudioWorker worker;
    platform::host::sdl::SdlAudioOutput output(worker);
    platform::media::AudioEngine engine(&output, nullptr, [] {});
    platform::media::MediaControl mci(
        engine, [](HWND, WPARAM, MCIDEVICEID) {}, bench::same_path);
    monitor.arm();
    const auto start = Clock::now();
    MCI_OPEN_PARMS open{};
    open.lpstrElementName = path.c_str();
    if (mci.send(0, MCI_OPEN, MCI_OPEN_ELEMENT, &open) != 0) return std::nullopt;
    MCI_PLAY_PARMS play{0, 0, 0};
    mci.send(open.wDeviceID, MCI_PLAY, 0, &play);
    std::optional<Clock::time_point> heard = monitor.heard(std::chrono::seconds(5));
    mci.send(open.wDeviceID, MCI_CLOSE, MCI_WAIT, nullptr);
    if (!heard) return std::nullopt;
    return ms_between(start, *heard);
}

std::optional<double> paplay_trial(const std::string& path, Monitor& monitor) {
    monitor.arm();
    const auto start = Clock::now();
    pid_t pid = spawn({"paplay", path});
    if (pid <= 0) return std::nullopt;
    std::optional<Clock::time_point> heard = monitor.heard(std::chrono::seconds(5));
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!heard) return std::nullopt;
    return ms_between(start, *heard);
}

void report(const char* who, std::vector<double> ms, int trials) {
    if (ms.empty()) {
        std::printf("%-34s no sound heard\n", who);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %6.1f ms, best %6.1f, worst %6.1f (%zu of %d trials heard)\n", who, ms[ms.size() / 2],
                ms.front(), ms.back(), ms.size(), trials);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 10;
    platform::Platform platform;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "sonatine-bench-latency";
    std::filesystem::create_directories(dir);
    const std::string path = bench::write_tone(dir / "click.wav", 0.5, 1000, 0.5f);
    Monitor monitor(argc > 2 ? argv[2] : "@DEFAULT_MONITOR@");
    if (!monitor.running()) {
        std::printf("parec does not run: install pulseaudio-utils\n");
        return 1;
    }
    std::vector<double> ours, theirs;
    for (int i = 0; i < trials; ++i) {
        monitor.wait_quiet();
        if (auto ms = media_services_trial(path, monitor)) ours.push_back(*ms);
        monitor.wait_quiet();
        if (auto ms = paplay_trial(path, monitor)) theirs.push_back(*ms);
    }
    std::printf("from the Play click to the first sample at the default sink's monitor:\n");
    report("media services on the sdl host", ours, trials);
    report("paplay of the same file", theirs, trials);
    if (!ours.empty() && !theirs.empty())
        std::printf("difference of the medians: %+.1f ms\n", median(ours) - median(theirs));
    std::filesystem::remove_all(dir);
}
