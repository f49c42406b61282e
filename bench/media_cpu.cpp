// CPU time of the media services per second of sound, side by side in one run:
// - wave playback in real time through the sdl host's output (SDL's disk
//   driver writing to /dev/null at the pace of a sound card), against a plain
//   SDL player of the same file that decodes with libsndfile in its callback;
// - a paused play, against the same seconds with nothing open;
// - resampling: the playback stream mixing a file held in memory to another
//   rate, against SDL's own converter (SDL_AudioStream) doing the same;
// - the memory and open time of a 1-minute and a 10-minute CD-quality file;
// - MIDI through the engine (pulled as fast as the machine goes) against a
//   direct FluidSynth render.
// Run: build/bench/bench_media_cpu [file.mid]
#include <SDL.h>
#include <fluidsynth.h>
#include <omp.h>
#include <sndfile.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/hosts/headless/virtual_audio.h"
#include "platform/hosts/sdl/sdl_audio_output.h"
#include "platform/media/control/media_control.h"
#include "platform/media/engine/audio_engine.h"
#include "platform/media/files/memory_source.h"
#include "platform/media/files/wave_stream.h"
#include "platform/media/midi/soundfont.h"
#include "platform/platform.h"

namespace {

using platform::host::headless::VirtualAudioOutput;

constexpr int kSeconds = 60;
constexpr int kRealTimeSeconds = 8;

// Every thread of the process: the audio, reader and wake threads count too.
double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double measure(const std::function<void()>& work) {
    double start = cpu_seconds();
    work();
    return cpu_seconds() - start;
}

std::string write_wave(const std::string& path, int rate, int channels = 2, int subtype = SF_FORMAT_PCM_16,
                       int seconds = kSeconds) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | subtype;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<float> block(static_cast<size_t>(channels) * rate);
    for (int s = 0; s < seconds; ++s) {
        for (int i = 0; i < rate; ++i)
            for (int c = 0; c < channels; ++c)
                block[static_cast<size_t>(i) * channels + c] =
                    0.4f * static_cast<float>(std::sin(2 * M_PI * 440 * (s * rate + i) / rate));
        sf_writef_float(sf, block.data(), rate);
    }
    sf_close(sf);
    return path;
}

bool same_path(std::string_view path, std::string& host) {
    host = path;
    return true;
}

// The media services over the headless output, which is pulled as the bench says.
struct HeadlessMedia {
    VirtualAudioOutput out;
    platform::media::AudioEngine engine{&out, nullptr, [] {}};
    platform::media::MediaControl mci{engine, [](HWND, WPARAM, MCIDEVICEID) {}, same_path};
};

// Opens and plays `path` through the engine on the headless output for
// `seconds` of sound (again from the start whenever it ends); CPU seconds used,
// the open included.
double engine_playback(const std::string& path, int seconds) {
    HeadlessMedia media;
    auto& [out, engine, mci] = media;
    MCI_OPEN_PARMS open{};
    open.lpstrElementName = path.c_str();
    MCI_PLAY_PARMS play{0, 0, 0};
    return measure([&] {
        if (mci.send(0, MCI_OPEN, MCI_OPEN_ELEMENT, &open) != 0) return;
        mci.send(open.wDeviceID, MCI_PLAY, MCI_FROM, &play);
        for (uint64_t ms = 0; ms < static_cast<uint64_t>(seconds) * 1000; ms += 20) {
            out.advance(ms, ms + 20);
            out.clear_output();
            mci.poll();
            MCI_STATUS_PARMS status{0, 0, MCI_STATUS_MODE, 0};
            mci.send(open.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM, &status);
            if (status.dwReturn == MCI_MODE_STOP) mci.send(open.wDeviceID, MCI_PLAY, MCI_FROM, &play);
        }
    });
}

// The peak and the current resident size, in MB, from /proc.
double status_mb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

// Opens and plays a long file to its end on the headless output, pulled as
// fast as the machine goes: the open's time and the memory it takes (the
// file's pages in the disk cache are not the program's).
void memory_of_playback(const std::string& path, int seconds) {
    HeadlessMedia media;
    auto& [out, engine, mci] = media;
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

// Plays `path` through the media services on the sdl host's output for
// kRealTimeSeconds of wall time, optionally paused after the play starts.
double paced_engine(const std::string& path, bool paused) {
    platform::host::sdl::SdlAudioOutput out;
    platform::media::AudioEngine engine(&out, nullptr, [] {});
    platform::media::MediaControl mci(
        engine, [](HWND, WPARAM, MCIDEVICEID) {}, same_path);
    MCI_OPEN_PARMS open{};
    open.lpstrElementName = path.c_str();
    if (mci.send(0, MCI_OPEN, MCI_OPEN_ELEMENT, &open) != 0) return 0;
    MCI_PLAY_PARMS play{0, 0, 0};
    double used = measure([&] {
        if (MCIERROR error = mci.send(open.wDeviceID, MCI_PLAY, 0, &play))
            std::printf("%s does not play: error %u\n", path.c_str(), error);
        if (paused) mci.send(open.wDeviceID, MCI_PAUSE, 0, nullptr);
        std::this_thread::sleep_for(std::chrono::seconds(kRealTimeSeconds));
    });
    mci.send(open.wDeviceID, MCI_CLOSE, 0, nullptr);
    return used;
}

// A plain SDL player: the file's own format, decoded in the callback.
double plain_sdl_player(const std::string& path) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_AudioSpec want{}, have{};
    want.freq = info.samplerate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(info.channels);
    want.samples = 1024;
    want.userdata = sf;
    want.callback = [](void* file, Uint8* stream, int bytes) {
        auto* f = static_cast<SNDFILE*>(file);
        std::fill(stream, stream + bytes, 0);
        sf_read_float(f, reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
    };
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    double used = measure([&] {
        SDL_PauseAudioDevice(device, 0);
        std::this_thread::sleep_for(std::chrono::seconds(kRealTimeSeconds));
    });
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sf_close(sf);
    return used;
}

double nothing_open() {
    return measure([] { std::this_thread::sleep_for(std::chrono::seconds(kRealTimeSeconds)); });
}

// Resamples `seconds` of stereo from `in_rate` to `out_rate` through the
// playback stream, a file held in memory as its source.
double stream_resampling(int in_rate, int out_rate, int seconds) {
    platform::media::WaveData data{in_rate, 2, {}};
    data.samples.resize(static_cast<size_t>(in_rate) * 2 * seconds);
    for (size_t i = 0; i < data.samples.size(); ++i)
        data.samples[i] = 0.4f * static_cast<float>(std::sin(2 * M_PI * 440 * static_cast<double>(i / 2) / in_rate));
    platform::media::MemorySource source(data);
    platform::media::WaveStream stream(source);
    stream.set_paced(false);
    stream.prepare({out_rate, 2});
    stream.set_range(0, data.frames());
    std::vector<float> block(2 * 1024);
    return measure([&] {
        bool more = true;
        while (more) {
            std::fill(block.begin(), block.end(), 0.0f);
            more = stream.mix(block.data(), 1024);
        }
    });
}

double sdl_stream_resampling(int in_rate, int out_rate, int seconds) {
    std::vector<float> in(static_cast<size_t>(in_rate) * 2 * seconds);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = 0.4f * static_cast<float>(std::sin(2 * M_PI * 440 * static_cast<double>(i / 2) / in_rate));
    std::vector<float> block(2 * 1024);
    return measure([&] {
        SDL_AudioStream* converter = SDL_NewAudioStream(AUDIO_F32SYS, 2, in_rate, AUDIO_F32SYS, 2, out_rate);
        const int chunk = 2 * 1024;
        for (size_t at = 0; at < in.size(); at += chunk) {
            int n = static_cast<int>(std::min<size_t>(chunk, in.size() - at));
            SDL_AudioStreamPut(converter, in.data() + at, n * static_cast<int>(sizeof(float)));
            while (SDL_AudioStreamGet(converter, block.data(), static_cast<int>(block.size() * sizeof(float))) > 0) {}
        }
        SDL_AudioStreamFlush(converter);
        while (SDL_AudioStreamGet(converter, block.data(), static_cast<int>(block.size() * sizeof(float))) > 0) {}
        SDL_FreeAudioStream(converter);
    });
}

double direct_render(const std::string& path, const std::string& soundfont, int seconds) {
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
                if (player) delete_fluid_player(player);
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

void report(const char* what, double engine, double reference, int seconds, const char* against) {
    std::printf("%-46s %8.3f ms CPU per second of sound", what, 1000 * engine / seconds);
    if (reference > 0)
        std::printf("  (%s %.3f ms, ratio %.2f)", against, 1000 * reference / seconds, engine / reference);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    platform::Platform platform;
    std::string midi = argc > 1 ? argv[1]
                                : (std::filesystem::path(__FILE__).parent_path().parent_path() /
                                   "tests/platform/media/data/tempo_changes.mid")
                                      .string();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "sonatine-bench-media";
    std::filesystem::create_directories(dir);
    // First, so that the peak of resident memory is theirs.
    std::printf("resident at start %.1f MB\n", status_mb("VmRSS:"));
    for (int seconds : {60, 600}) {
        std::string path = write_wave((dir / "long.wav").string(), 44100, 2, SF_FORMAT_PCM_16, seconds);
        memory_of_playback(path, seconds);
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    const int t = kRealTimeSeconds;
    struct {
        const char* what;
        std::string path;
    } files[] = {
        {"wave 48 kHz mono 16-bit, real time", write_wave((dir / "48m.wav").string(), 48000, 1, SF_FORMAT_PCM_16, 30)},
        {"wave 44.1 kHz stereo 16-bit, real time",
         write_wave((dir / "44s.wav").string(), 44100, 2, SF_FORMAT_PCM_16, 30)},
        {"wave 22.05 kHz mono 8-bit, real time",
         write_wave((dir / "22m8.wav").string(), 22050, 1, SF_FORMAT_PCM_U8, 30)},
    };
    for (const auto& f : files)
        report(f.what, paced_engine(f.path, false), plain_sdl_player(f.path), t, "plain SDL player");
    report("paused wave play, real time", paced_engine(files[1].path, true), nothing_open(), t, "nothing open");
    for (auto [in, out] : {std::pair{22050, 44100}, std::pair{44100, 48000}, std::pair{48000, 44100}}) {
        char what[64];
        std::snprintf(what, sizeof what, "resampling %d to %d Hz stereo", in, out);
        report(what, stream_resampling(in, out, kSeconds), sdl_stream_resampling(in, out, kSeconds), kSeconds,
               "SDL_AudioStream");
    }
    if (auto soundfont = platform::media::find_soundfont()) {
        // The engine first: the reference's soundfont load must not fall in its window.
        const double engine = engine_playback(midi, kSeconds);
        report("MIDI through FluidSynth", engine, direct_render(midi, *soundfont, kSeconds), kSeconds, "direct");
    } else
        std::printf("MIDI: no soundfont installed\n");
    std::filesystem::remove_all(dir);
    return 0;
}
