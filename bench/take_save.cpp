// An hour's recording, captured in virtual time (the writer catching up after
// each second): the time Save takes to write it out against a plain copy of
// the same bytes (read, write, fsync) on the same disk, run side by side. The
// memory it takes is the long-recording test's to check.
#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_media.h"
#include "platform/hosts/headless/virtual_audio.h"
#include "platform/media/engine/audio_engine.h"
#include "platform/media/control/media_control.h"

namespace {

// Drives an in-process recording from a synthetic input, then times saves of it. Main points the
// state directory into a temporary folder, opens a new wave device and records second by second,
// printing how long capture took. It then finds the take's scratch file on disk and, while the
// device is still open, alternates a save with a raw copy of that file for three rounds. Closing
// the device and deleting the folder come last.
constexpr int kRate = 44100;
constexpr int kSeconds = 3600;

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Copies the first `bytes` of `from` to `to` and flushes it to the disk.
void copy_bytes(const std::string& from, const std::string& to, size_t bytes) {
    int in = open(from.c_str(), O_RDONLY);
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> block(1 << 20);
    while (bytes > 0) {
        // The cap keeps the last read from passing the requested length: 317,520,000 bytes are 302
        // full blocks of 1,048,576 and a rest of 850,048.
        ssize_t n = read(in, block.data(), std::min(block.size(), bytes));
        if (n <= 0 || write(out, block.data(), static_cast<size_t>(n)) != n) break;
        bytes -= static_cast<size_t>(n);
    }
    fsync(out);
    close(out);
    close(in);
}

}  // namespace

int main() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "sonatine-bench-take";
    // A leftover take from an interrupted run could otherwise be picked up by the search for the
    // scratch file below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);

    platform::host::headless::VirtualAudioOutput out;
    platform::host::headless::VirtualAudioInput in;
    in.supply(
        [](int64_t first, float* samples, int frames) {
            // Each sample depends only on its position, and values stay from -1 to just under 1:
            // position 0 gives -1.0, position 1 gives (7919 - 32768) / 32768, about -0.758.
            for (int i = 0; i < frames; ++i)
                samples[i] = static_cast<float>(((first + i) * 7919) % 65536 - 32768) / 32768.0f;
        },
        {kRate, 1});
    // The engine holds pointers to both devices, so they are declared first and destroyed after
    // it.
    platform::media::AudioEngine engine(&out, &in, [] {});
    platform::media::MediaControl mci(
        engine, [](HWND, WPARAM, MCIDEVICEID) {}, bench::same_path);

    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = "waveaudio";
    open.lpstrElementName = "";
    mci.send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, &open);
    MCI_GENERIC_PARMS generic{};
    mci.send(open.wDeviceID, MCI_RECORD, 0, &generic);
    auto capture_start = std::chrono::steady_clock::now();
    for (uint64_t s = 0; s < kSeconds; ++s) {
        in.advance(s * 1000, (s + 1) * 1000);
        mci.catch_up();
    }
    mci.send(open.wDeviceID, MCI_STOP, MCI_WAIT, &generic);
    double capture = seconds_since(capture_start);
    std::printf("capture of %d s: %.2f s\n", kSeconds, capture);

    std::string scratch;
    // If several takes are there, the last one listed is used.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "state" / "sonatine" / "takes"))
        if (entry.path().extension() == ".take") scratch = entry.path().string();
    const size_t bytes = static_cast<size_t>(kSeconds) * kRate * 2;
    for (int round = 0; round < 3; ++round) {
        auto start = std::chrono::steady_clock::now();
        std::string target = (dir / "hour.wav").string();
        MCI_SAVE_PARMS save{0, target.c_str()};
        MCIERROR error = mci.send(open.wDeviceID, MCI_SAVE, MCI_SAVE_FILE | MCI_WAIT, &save);
        double saving = seconds_since(start);
        // Restarted so that the copy's time leaves out the save.
        start = std::chrono::steady_clock::now();
        copy_bytes(scratch, (dir / "copy.raw").string(), bytes);
        double copying = seconds_since(start);
        // A ratio above 1 means the save was slower: 3 s against 2 s prints 1.50.
        std::printf("save of an hour: %.2f s (error %u); copy of its %zu bytes: %.2f s; ratio %.2f\n", saving, error,
                    bytes, copying, saving / copying);
    }
    mci.send(open.wDeviceID, MCI_CLOSE, MCI_WAIT, &generic);
    std::filesystem::remove_all(dir);
    return 0;
}
