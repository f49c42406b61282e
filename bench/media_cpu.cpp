// CPU time of the media services per second of sound: wave playback and MIDI
// playback through the audio engine (the virtual output pulled as fast as the
// machine goes), each against a direct decode of the same file with libsndfile
// and a direct FluidSynth render, and the engine with a paused device.
#include <fluidsynth.h>
#include <omp.h>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/headless/virtual_audio.h"
#include "platform/kernel/task.h"
#include "platform/media/audio_engine.h"
#include "platform/media/media_control.h"
#include "platform/media/soundfont.h"

namespace {

using platform::host::headless::VirtualAudioOutput;

constexpr int kSeconds = 60;

double cpu_seconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double measure(const std::function<void()>& work)
{
    double start = cpu_seconds();
    work();
    return cpu_seconds() - start;
}

std::string write_wave(const std::string& path, int rate)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<float> block(2 * rate);
    for (int s = 0; s < kSeconds; ++s) {
        for (int i = 0; i < rate; ++i)
            block[2 * i] = block[2 * i + 1] = 0.4f * static_cast<float>(std::sin(2 * M_PI * 440 * (s * rate + i) / rate));
        sf_writef_float(sf, block.data(), rate);
    }
    sf_close(sf);
    return path;
}

bool same_path(std::string_view path, std::string& host)
{
    host = path;
    return true;
}

// Opens and plays `path` through the engine for `seconds` of sound (again from
// the start whenever it ends), optionally paused; CPU seconds used, the decode
// at the open included.
double engine_playback(const std::string& path, int seconds, bool paused)
{
    VirtualAudioOutput out;
    platform::media::AudioEngine engine(&out, nullptr, [] {});
    platform::media::MediaControl mci(engine, [](HWND, WPARAM, MCIDEVICEID) {}, same_path);
    MCI_OPEN_PARMS open{};
    open.lpstrElementName = path.c_str();
    MCI_PLAY_PARMS play{0, 0, 0};
    return measure([&] {
        if (mci.send(0, MCI_OPEN, MCI_OPEN_ELEMENT, &open) != 0)
            return;
        mci.send(open.wDeviceID, MCI_PLAY, MCI_FROM, &play);
        if (paused)
            mci.send(open.wDeviceID, MCI_PAUSE, 0, nullptr);
        for (uint64_t ms = 0; ms < static_cast<uint64_t>(seconds) * 1000; ms += 20) {
            out.advance(ms, ms + 20);
            out.clear_output();
            mci.poll();
            MCI_STATUS_PARMS status{0, 0, MCI_STATUS_MODE, 0};
            mci.send(open.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM, &status);
            if (status.dwReturn == MCI_MODE_STOP)
                mci.send(open.wDeviceID, MCI_PLAY, MCI_FROM, &play);
        }
    });
}

double direct_decode(const std::string& path)
{
    return measure([&] {
        SF_INFO info{};
        SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
        std::vector<float> block(2 * 1024);
        while (sf_readf_float(sf, block.data(), 1024) > 0) {
        }
        sf_close(sf);
    });
}

double direct_render(const std::string& path, const std::string& soundfont, int seconds)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", 44100);
    fluid_synth_t* synth = new_fluid_synth(settings);
    // Loaded on one thread, as the sequencer loads it: the default OpenMP team
    // of the loader spins on every core for a while after the load, into the
    // measured render.
    omp_set_num_threads(1);
    fluid_synth_sfload(synth, soundfont.c_str(), 1);
    std::vector<float> block(128);
    double used = measure([&] {
        fluid_player_t* player = nullptr;
        for (int64_t frame = 0; frame < static_cast<int64_t>(seconds) * 44100; frame += 64) {
            if (!player || fluid_player_get_status(player) == FLUID_PLAYER_DONE) {
                if (player)
                    delete_fluid_player(player);
                player = new_fluid_player(synth);
                fluid_player_add(player, path.c_str());
                fluid_player_play(player);
            }
            fluid_synth_write_float(synth, 64, block.data(), 0, 2, block.data(), 1, 2);
        }
        delete_fluid_player(player);
    });
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return used;
}

void report(const char* what, double engine, double direct, int seconds)
{
    std::printf("%-44s %8.3f ms CPU per second of sound", what, 1000 * engine / seconds);
    if (direct > 0)
        std::printf("  (direct %.3f ms, ratio %.2f)", 1000 * direct / seconds, engine / direct);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    platform::kernel::Task task;
    std::string midi = argc > 1 ? argv[1]
                                : (std::filesystem::path(__FILE__).parent_path().parent_path() /
                                   "tests/platform/media/data/tempo_changes.mid")
                                      .string();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "sonatine-bench-media";
    std::filesystem::create_directories(dir);
    std::string same = write_wave((dir / "44k.wav").string(), 44100);
    std::string half = write_wave((dir / "22k.wav").string(), 22050);
    report("wave 44.1 kHz stereo 16-bit (no conversion)", engine_playback(same, kSeconds, false), direct_decode(same), kSeconds);
    report("wave 22.05 kHz stereo 16-bit (resampled)", engine_playback(half, kSeconds, false), direct_decode(half), kSeconds);
    if (auto soundfont = platform::media::find_soundfont()) {
        double engine = engine_playback(midi, kSeconds, false);
        report("MIDI through FluidSynth", engine, direct_render(midi, *soundfont, kSeconds), kSeconds);
    }
    else
        std::printf("MIDI: no soundfont installed\n");
    report("paused wave device (output still open)", engine_playback(same, kSeconds, true), 0, kSeconds);
    std::filesystem::remove_all(dir);
    return 0;
}
