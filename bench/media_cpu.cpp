// CPU time of the media services per second of sound, side by side in one run:
// - wave playback of the real program, the whole process in real time with its
//   window open and its position ticks running (SDL's disk driver writing to
//   /dev/null at the pace of a sound card), against a plain SDL player of the
//   same file in a process of its own: the device at the file's rate and in
//   stereo as ours, libsndfile read in the callback;
// - MIDI playback of the real program the same way, against a bare render of
//   the same song with the same soundfont (FluidSynth's file renderer in 64-frame
//   blocks, which `fluidsynth -F` runs), per second of the song, and against a
//   plain real-time player (FluidSynth's player rendered in an SDL callback):
//   a real song (OpenTTD's OpenMSX set, Debian package openttd-openmsx) and a
//   generated one of eight tracks;
// - a paused play, against the same seconds with nothing open;
// - resampling: the playback stream mixing a file held in memory to another
//   rate, against SDL's own converter (SDL_AudioStream) doing the same;
// - the memory and open time of a 1-minute and a 10-minute CD-quality file;
// - MIDI through the engine (pulled as fast as the machine goes) against a
//   direct FluidSynth render.
// The real program's figures need a display: run it under Xvfb, e.g.
// `xvfb-run -a build/bench/bench_media_cpu [--seconds 20] [--rounds 2] [--midi FILE.mid]
// [--only wave|midi|other]`.
// Each figure is the median of the rounds; a process's CPU is that of all its
// threads over the seconds measured, from the second second of its sound on.
#include <SDL.h>
#include <fluidsynth.h>
#include <omp.h>
#include <sndfile.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench_media.h"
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
// A real song: OpenTTD's theme of the OpenMSX music set.
constexpr const char* kRealSong = "/usr/share/games/openttd/baseset/openmsx/keep_on_rolling.mid";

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

// The media services over the headless output, which is pulled as the bench says.
struct HeadlessMedia {
    VirtualAudioOutput out;
    platform::media::AudioEngine engine{&out, nullptr, [] {}};
    platform::media::MediaControl mci{engine, [](HWND, WPARAM, MCIDEVICEID) {}, bench::same_path};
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
        engine, [](HWND, WPARAM, MCIDEVICEID) {}, bench::same_path);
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

// ---- Whole processes in real time ----------------------------------------------

// A plain SDL player, run as `bench_media_cpu --plain-player FILE` in a process
// of its own until it is killed: the device at the file's rate in stereo, as
// ours opens it, the file decoded with libsndfile in the callback (mono sent to
// both sides), from its start again at its end.
struct PlainPlayer {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    std::vector<float> block;
};

int run_plain_player(const char* path) {
    static PlainPlayer player;
    player.file = sf_open(path, SFM_READ, &player.info);
    if (!player.file || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 1;
    player.block.resize(static_cast<size_t>(8192) * player.info.channels);
    SDL_AudioSpec want{}, have{};
    want.freq = player.info.samplerate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void*, Uint8* stream, int bytes) {
        auto* out = reinterpret_cast<float*>(stream);
        const int frames = std::min(bytes / static_cast<int>(2 * sizeof(float)), 8192);
        sf_count_t got = sf_readf_float(player.file, player.block.data(), frames);
        if (got < frames) sf_seek(player.file, 0, SEEK_SET);
        const int channels = player.info.channels;
        for (sf_count_t i = 0; i < got; ++i) {
            out[2 * i] = player.block[static_cast<size_t>(i * channels)];
            out[2 * i + 1] = player.block[static_cast<size_t>(i * channels + (channels > 1))];
        }
        std::fill(out + 2 * got, out + 2 * frames, 0.0f);
    };
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) return 1;
    SDL_PauseAudioDevice(device, 0);
    for (;;) pause();
}

// The bare render of `fluidsynth -F`, run as `bench_media_cpu --render SOUNDFONT
// FILE` in a process of its own: FluidSynth's file renderer writing raw frames
// to /dev/null in its 64-frame blocks until the player is done. Prints the CPU
// seconds of the render and the seconds of sound it made.
int run_render(const char* soundfont, const char* path) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", 44100);
    fluid_settings_setstr(settings, "audio.file.name", "/dev/null");
    fluid_settings_setstr(settings, "audio.file.type", "raw");
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    // One thread, as the sequencer loads it (see sequencer_stream.cpp).
    omp_set_num_threads(1);
    if (fluid_synth_sfload(synth, soundfont, 1) == FLUID_FAILED) return 1;
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, path);
    fluid_file_renderer_t* renderer = new_fluid_file_renderer(synth);
    if (!renderer) return 1;
    fluid_player_play(player);
    int64_t blocks = 0;
    const double cpu = measure([&] {
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
            if (fluid_file_renderer_process_block(renderer) != FLUID_OK) break;
            ++blocks;
        }
    });
    std::printf("%.6f %.6f\n", cpu, blocks * 64 / 44100.0);
    delete_fluid_file_renderer(renderer);
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return 0;
}

// A plain real-time MIDI player, run as `bench_media_cpu --plain-midi SOUNDFONT
// FILE` until it is killed: FluidSynth's own player on a synthesizer that the
// SDL callback renders in 64-frame blocks, the device at 44,100 Hz in stereo
// with 1024-frame periods as the plain wave player's.
int run_plain_midi(const char* soundfont, const char* path) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", 44100);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    static fluid_synth_t* synth = new_fluid_synth(settings);
    omp_set_num_threads(1);
    if (fluid_synth_sfload(synth, soundfont, 1) == FLUID_FAILED || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 1;
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, path);
    fluid_player_play(player);
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void*, Uint8* stream, int bytes) {
        auto* out = reinterpret_cast<float*>(stream);
        for (int i = 0; i < bytes / static_cast<int>(2 * sizeof(float)); i += 64)
            fluid_synth_write_float(synth, 64, out + 2 * i, 0, 2, out + 2 * i, 1, 2);
    };
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) return 1;
    SDL_PauseAudioDevice(device, 0);
    for (;;) pause();
}

// CPU nanoseconds that the threads of `pid` alive now have used.
int64_t process_cpu_ns(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    int64_t total = 0;
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return 0;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        int64_t ns = 0;
        if (stat >> ns) total += ns;
    }
    closedir(dir);
    return total;
}

// Runs `args` with `env` added, and gives its CPU milliseconds per second over
// `seconds` seconds from its second second on; then ends it.
double process_ms_per_second(const std::vector<std::string>& args, const std::vector<std::string>& env, int seconds) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("DBUS_SESSION_BUS_ADDRESS=", 0) != 0) environment.emplace_back(*e);
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return 0;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const int64_t start = process_cpu_ns(pid);
    const auto wall_start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const int64_t used = process_cpu_ns(pid) - start;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    int status = 0;
    const bool ended_early = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended_early) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    return ended_early ? 0 : used / 1e6 / wall;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Rounds {
    int seconds = 10;
    int count = 2;
};

// The real program playing `path` from its command line, with its window, and
// `reference` in a process of its own, round after round; the medians.
std::pair<double, double> side_by_side(const std::string& path, const std::vector<std::string>& reference,
                                       const Rounds& rounds) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::vector<std::string> env = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null", "SONATINE_SCALE=1",
                                          "SONATINE_DRIVES=C=" + folder};
    std::vector<double> ours, theirs;
    for (int r = 0; r < rounds.count; ++r) {
        ours.push_back(process_ms_per_second({SONATINE_PROGRAM, path}, env, rounds.seconds));
        if (!reference.empty()) theirs.push_back(process_ms_per_second(reference, env, rounds.seconds));
    }
    return {median(ours), median(theirs)};
}

void report_ratio(const char* what, double ours, double reference, const char* against) {
    std::printf("%-46s %8.3f ms CPU per second of sound  (%s %.3f ms, ratio %.2f)\n", what, ours, against, reference,
                reference > 0 ? ours / reference : 0.0);
}

// The bare render's CPU milliseconds per second of the song, the median of the rounds.
double render_ms_per_second(const std::string& self, const std::string& soundfont, const std::string& path,
                            int rounds) {
    std::vector<double> figures;
    for (int r = 0; r < rounds; ++r) {
        const std::string command = "'" + self + "' --render '" + soundfont + "' '" + path + "'";
        FILE* child = popen(command.c_str(), "r");
        double cpu = 0, sound = 0;
        if (child && std::fscanf(child, "%lf %lf", &cpu, &sound) == 2 && sound > 0)
            figures.push_back(1000 * cpu / sound);
        if (child) pclose(child);
    }
    return median(figures);
}

// A song of eight tracks, each on a channel and an instrument of its own, with
// a chord or a run of notes every beat, for `seconds` seconds.
void write_eight_track_song(const std::string& path, int seconds) {
    auto var = [](std::string& s, uint32_t v) {
        char bytes[5];
        int n = 0;
        bytes[n++] = static_cast<char>(v & 0x7F);
        while (v >>= 7) bytes[n++] = static_cast<char>(0x80 | (v & 0x7F));
        while (n) s += bytes[--n];
    };
    auto chunk = [](const std::string& id, const std::string& body) {
        std::string c = id;
        for (int shift = 24; shift >= 0; shift -= 8) c += static_cast<char>((body.size() >> shift) & 0xFF);
        return c + body;
    };
    constexpr int kDivision = 480;  // at the default 120 beats a minute, two beats a second
    std::string file = chunk("MThd", std::string("\0\x01\0\x08\x01\xE0", 6));
    const int programs[8] = {0, 24, 32, 40, 48, 56, 73, 80};
    for (int t = 0; t < 8; ++t) {
        const int channel = t < 7 ? t : 8;  // channel 9 is the drums
        std::string track;
        var(track, 0);
        track += static_cast<char>(0xC0 | channel);
        track += static_cast<char>(programs[t]);
        const int beats = seconds * 2;
        for (int b = 0; b < beats; ++b) {
            const int key = 48 + t * 3 + (b * 5 + t) % 12;
            const int notes = t % 2 ? 4 : 1;  // a run of four notes a beat, or one
            for (int n = 0; n < notes; ++n) {
                var(track, 0);
                track += static_cast<char>(0x90 | channel);
                track += static_cast<char>(key + n * 2);
                track += static_cast<char>(70 + (b + n) % 40);
                var(track, kDivision / notes);
                track += static_cast<char>(0x80 | channel);
                track += static_cast<char>(key + n * 2);
                track += static_cast<char>(0);
            }
        }
        var(track, 0);
        track += std::string("\xFF\x2F\0", 3);
        file += chunk("MTrk", track);
    }
    std::ofstream(path, std::ios::binary) << file;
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
    if (argc == 3 && std::string_view(argv[1]) == "--plain-player") return run_plain_player(argv[2]);
    if (argc == 4 && std::string_view(argv[1]) == "--render") return run_render(argv[2], argv[3]);
    if (argc == 4 && std::string_view(argv[1]) == "--plain-midi") return run_plain_midi(argv[2], argv[3]);
    Rounds rounds;
    std::string real_song = kRealSong;
    std::string only;  // wave, midi or other: that part alone
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--seconds")
            rounds.seconds = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--rounds")
            rounds.count = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--midi")
            real_song = argv[i + 1];
        else if (option == "--only")
            only = argv[i + 1];
    }
    auto part = [&only](std::string_view name) { return only.empty() || only == name; };
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "sonatine-bench-media";
    std::filesystem::create_directories(dir);
    platform::Platform platform;
    const std::optional<std::string> soundfont = platform::media::find_soundfont();
    // First, so that the peak of resident memory is theirs.
    std::printf("resident at start %.1f MB\n", status_mb("VmRSS:"));
    for (int seconds : {60, 600}) {
        if (!part("other")) break;
        std::string path = write_wave((dir / "long.wav").string(), 44100, 2, SF_FORMAT_PCM_16, seconds);
        memory_of_playback(path, seconds);
    }
    const int sound_seconds = rounds.seconds + 10;
    struct {
        const char* what;
        std::string path;
    } files[] = {
        {"wave 48 kHz mono 16-bit", write_wave((dir / "48m.wav").string(), 48000, 1, SF_FORMAT_PCM_16, sound_seconds)},
        {"wave 44.1 kHz stereo 16-bit",
         write_wave((dir / "44s.wav").string(), 44100, 2, SF_FORMAT_PCM_16, sound_seconds)},
        {"wave 22.05 kHz mono 8-bit",
         write_wave((dir / "22m8.wav").string(), 22050, 1, SF_FORMAT_PCM_U8, sound_seconds)},
    };
    if (std::getenv("DISPLAY")) {
        std::printf("the real program, its window open, real time, %d s a round, the median of %d rounds:\n",
                    rounds.seconds, rounds.count);
        for (const auto& f : files) {
            if (!part("wave")) break;
            auto [ours, plain] = side_by_side(f.path, {self, "--plain-player", f.path}, rounds);
            report_ratio(f.what, ours, plain, "plain SDL player");
        }
        const std::string generated = (dir / "eight_tracks.mid").string();
        write_eight_track_song(generated, sound_seconds);
        for (const std::string& song : {real_song, generated}) {
            if (!part("midi")) break;
            if (!soundfont || !std::filesystem::exists(song)) {
                std::printf("MIDI %s: %s\n", song.c_str(), soundfont ? "no such file" : "no soundfont installed");
                continue;
            }
            // A copy beside the others, so that the program's drive holds it.
            const std::string copy = (dir / std::filesystem::path(song).filename()).string();
            if (copy != song) std::filesystem::copy_file(song, copy, std::filesystem::copy_options::overwrite_existing);
            auto [ours, plain] = side_by_side(copy, {self, "--plain-midi", *soundfont, copy}, rounds);
            const double render = render_ms_per_second(self, *soundfont, copy, rounds.count);
            const std::string what = "MIDI " + std::filesystem::path(song).filename().string();
            report_ratio(what.c_str(), ours, render, "bare render");
            report_ratio("  the same", ours, plain, "plain real-time FluidSynth player");
        }
    } else {
        std::printf("the real program's figures need a display (DISPLAY is not set)\n");
    }
    if (!part("other")) {
        std::filesystem::remove_all(dir);
        return 0;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    const int t = kRealTimeSeconds;
    report("paused wave play, real time", paced_engine(files[1].path, true), nothing_open(), t, "nothing open");
    for (auto [in, out] : {std::pair{22050, 44100}, std::pair{44100, 48000}, std::pair{48000, 44100}}) {
        char what[64];
        std::snprintf(what, sizeof what, "resampling %d to %d Hz stereo", in, out);
        report(what, stream_resampling(in, out, kSeconds), sdl_stream_resampling(in, out, kSeconds), kSeconds,
               "SDL_AudioStream");
    }
    if (soundfont) {
        const std::string midi = (std::filesystem::path(__FILE__).parent_path().parent_path() /
                                  "tests/platform/media/data/tempo_changes.mid")
                                     .string();
        // The engine first: the reference's soundfont load must not fall in its window.
        const double engine = engine_playback(midi, kSeconds);
        report("MIDI through the engine, as fast as it goes", engine, direct_render(midi, *soundfont, kSeconds),
               kSeconds, "direct");
    }
    std::filesystem::remove_all(dir);
    return 0;
}
