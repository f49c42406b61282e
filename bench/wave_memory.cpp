// Memory and open time of a long wave file: a 10-minute CD-quality file
// (about 106 MB) and a 1-minute one are opened and played to their end through
// the media services on the headless output, pulled as fast as the machine
// goes. Prints the resident memory before the open and its peak while the
// file plays (the file's pages in the disk cache are not the program's), and
// how long each open took, so that the two lengths can be compared.
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/headless/virtual_audio.h"
#include "platform/media/audio_engine.h"
#include "platform/media/media_control.h"

namespace {

using platform::host::headless::VirtualAudioOutput;

// The peak and the current resident size, in MB, from /proc.
double status_mb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

std::string write_wave(const std::string& path, int seconds)
{
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<float> block(2 * 44100);
    for (int s = 0; s < seconds; ++s) {
        for (int i = 0; i < 44100; ++i)
            block[2 * i] = block[2 * i + 1] = 0.4f * static_cast<float>(std::sin(2 * M_PI * 440 * (s * 44100 + i) / 44100));
        sf_writef_float(sf, block.data(), 44100);
    }
    sf_close(sf);
    return path;
}

bool same_path(std::string_view path, std::string& host)
{
    host = path;
    return true;
}

void play_through(const std::string& path, int seconds)
{
    VirtualAudioOutput out;
    platform::media::AudioEngine engine(&out, nullptr, [] {});
    platform::media::MediaControl mci(engine, [](HWND, WPARAM, MCIDEVICEID) {}, same_path);
    MCI_OPEN_PARMS open{};
    open.lpstrElementName = path.c_str();
    double before = status_mb("VmRSS:");
    auto started = std::chrono::steady_clock::now();
    if (mci.send(0, MCI_OPEN, MCI_OPEN_ELEMENT, &open) != 0) {
        std::printf("%s: does not open\n", path.c_str());
        return;
    }
    double open_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    MCI_PLAY_PARMS play{0, 0, 0};
    mci.send(open.wDeviceID, MCI_PLAY, 0, &play);
    for (uint64_t ms = 0; ms < static_cast<uint64_t>(seconds) * 1000 + 100; ms += 100) {
        out.advance(ms, ms + 100);
        out.clear_output();
        mci.poll();
    }
    std::printf("%4d s file (%.0f MB): open %.2f ms; resident %.1f MB before the open, peak %.1f MB while playing\n",
                seconds, std::filesystem::file_size(path) / 1e6, open_ms, before, status_mb("VmHWM:"));
    mci.send(open.wDeviceID, MCI_CLOSE, 0, nullptr);
}

}  // namespace

int main()
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sonatine-bench-memory-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string minute = write_wave((dir / "minute.wav").string(), 60);
    std::string ten = write_wave((dir / "ten.wav").string(), 600);
    std::printf("resident at start %.1f MB\n", status_mb("VmRSS:"));
    play_through(minute, 60);
    play_through(ten, 600);
    std::filesystem::remove_all(dir);
    return 0;
}
