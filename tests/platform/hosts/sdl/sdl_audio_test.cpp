// The sdl host's sound output and input under SDL's disk driver, which writes
// playback to a file and reads capture from one, as fast as the machine goes:
// a wave file and a MIDI file play to their end through the media services, a
// recording takes the input file's sound, the beep sounds through the one
// output device (which the disk driver, allowing one, shares with a play), a
// device wanted again at once is kept rather than opened anew, and a device that
// cannot be opened shows as a fault that wakes the loop.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "platform/hosts/sdl/sdl_audio_input.h"
#include "platform/hosts/sdl/sdl_audio_output.h"
#include "platform/media/engine/audio_engine.h"
#include "platform/media/control/media_control.h"
#include "platform/media/midi/soundfont.h"

namespace {

constexpr HWND kWindow = 0x51;

bool same_path(std::string_view path, std::string& host) {
    host = path;
    return true;
}

std::vector<float> read_floats(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

class SdlAudio : public ::testing::Test {
protected:
    SdlAudio() {
        dir_ = std::filesystem::temp_directory_path() / ("sonatine-sdl-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        setenv("SDL_DISKAUDIOFILE", path("out.raw").c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", path("in.raw").c_str(), 1);
        setenv("XDG_STATE_HOME", path("state").c_str(), 1);
    }
    ~SdlAudio() override {
        unsetenv("XDG_STATE_HOME");
        std::filesystem::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Waits (on the audio thread's wake, not on a timer) until `done` holds.
    bool wait_until(const std::function<bool()>& done) {
        std::unique_lock lock(mutex_);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            mci.poll();
            if (done()) return true;
            if (!woken_.wait_until(lock, deadline, [this] { return wakes_ > seen_; })) return false;
            seen_ = wakes_;
        }
    }

    MCIDEVICEID open(const std::string& file) {
        MCI_OPEN_PARMS parms{};
        parms.lpstrElementName = file.c_str();
        EXPECT_EQ(mci.send(0, MCI_OPEN, MCI_OPEN_ELEMENT, &parms), 0u);
        return parms.wDeviceID;
    }

    void wake() {
        std::lock_guard lock(mutex_);
        ++wakes_;
        woken_.notify_all();
    }

    std::filesystem::path dir_;
    std::mutex mutex_;
    std::condition_variable woken_;
    int wakes_ = 0, seen_ = 0;
    platform::host::sdl::SdlAudioWorker worker{[this] { wake(); }};
    platform::host::sdl::SdlAudioOutput output{worker};
    platform::host::sdl::SdlAudioInput input{worker};
    platform::media::AudioEngine engine{&output, &input, [this] { wake(); }};
    std::vector<WPARAM> notices;
    platform::media::MediaControl mci{engine, [this](HWND, WPARAM code, MCIDEVICEID) { notices.push_back(code); },
                                      same_path};
};

TEST_F(SdlAudio, AWaveFilePlaysToItsEnd) {
    std::vector<float> frames(2 * 22050);
    for (size_t i = 0; i < frames.size(); ++i) frames[i] = std::round(32767 * 0.3 * std::sin(i * 0.01)) / 32768.0f;
    SF_INFO info{0, 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
    SNDFILE* sf = sf_open(path("half.wav").c_str(), SFM_WRITE, &info);
    sf_writef_float(sf, frames.data(), 22050);
    sf_close(sf);
    // A file streams from the disk at the pace of a sound card; with no delay
    // at all the disk driver would outrun any reader.
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    MCIDEVICEID id = open(path("half.wav"));
    MCI_PLAY_PARMS play{kWindow, 0, 0};
    ASSERT_EQ(mci.send(id, MCI_PLAY, MCI_NOTIFY, &play), 0u);
    ASSERT_TRUE(wait_until([&] { return !notices.empty(); }));
    EXPECT_EQ(notices, std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL});
    ASSERT_TRUE(wait_until([&] { return !output.holds_device(); })) << "the device is closed once unused";
    // The disk driver gave the format asked for: the file's frames came out as
    // they are, from the first one the stream gave (the driver writes silence
    // as fast as it can until then, so where that is depends on the machine).
    std::vector<float> written = read_floats(path("out.raw"));
    auto first = std::find_if(written.begin(), written.end(), [](float x) { return x != 0.0f; });
    ASSERT_NE(first, written.end());
    size_t start = static_cast<size_t>(first - written.begin()) - 1;
    ASSERT_EQ(start % 2, 0u);
    ASSERT_GE(written.size() - start, frames.size());
    EXPECT_EQ(std::vector<float>(written.begin() + start, written.begin() + start + frames.size()), frames);
}

TEST_F(SdlAudio, AMidiFilePlaysToItsEnd) {
    if (!platform::media::find_soundfont())
        FAIL()
            << "no General MIDI soundfont: the package timgm6mb-soundfont, which tools/setup.sh installs, is missing";
    MCIDEVICEID id = open(std::string(SONATINE_SOURCE_DIR) + "/tests/platform/media/data/tempo_changes.mid");
    MCI_PLAY_PARMS play{kWindow, 0, 0};
    ASSERT_EQ(mci.send(id, MCI_PLAY, MCI_NOTIFY, &play), 0u);
    ASSERT_TRUE(wait_until([&] { return !notices.empty(); }));
    EXPECT_EQ(notices, std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL});
    MCI_STATUS_PARMS status{0, 0, MCI_STATUS_POSITION, 0};
    ASSERT_EQ(mci.send(id, MCI_STATUS, MCI_STATUS_ITEM, &status), 0u);
    EXPECT_EQ(status.dwReturn, 3850u);
    // The disk driver writes as fast as it can while the device is open.
    ASSERT_TRUE(wait_until([&] { return !output.holds_device(); })) << "the device is closed once unused";
    EXPECT_GT(read_floats(path("out.raw")).size(), 2u * 44100 * 3);
}

TEST_F(SdlAudio, ARecordingTakesTheInputFile) {
    std::vector<float> sound(22050);
    for (size_t i = 0; i < sound.size(); ++i) sound[i] = std::round(32767 * 0.25 * std::sin(i * 0.02)) / 32768.0f;
    std::ofstream(path("in.raw"), std::ios::binary)
        .write(reinterpret_cast<const char*>(sound.data()), static_cast<std::streamsize>(sound.size() * sizeof(float)));
    MCI_OPEN_PARMS parms{};
    parms.lpstrDeviceType = "waveaudio";
    parms.lpstrElementName = "";
    ASSERT_EQ(mci.send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, &parms), 0u);
    MCIDEVICEID id = parms.wDeviceID;
    ASSERT_EQ(mci.send(id, MCI_RECORD, 0, nullptr), 0u);
    MCI_STATUS_PARMS status{0, 0, MCI_STATUS_LENGTH, 0};
    // The engine wakes the loop after each second of captured sound.
    ASSERT_TRUE(wait_until([&] {
        mci.send(id, MCI_STATUS, MCI_STATUS_ITEM, &status);
        return status.dwReturn >= 1000;
    }));
    ASSERT_EQ(mci.send(id, MCI_STOP, MCI_WAIT, nullptr), 0u);
    EXPECT_FALSE(input.is_open());
    std::string saved = path("take.wav");
    MCI_SAVE_PARMS save{0, saved.c_str()};
    ASSERT_EQ(mci.send(id, MCI_SAVE, MCI_SAVE_FILE | MCI_WAIT, &save), 0u);
    SF_INFO info{};
    SNDFILE* sf = sf_open(saved.c_str(), SFM_READ, &info);
    ASSERT_NE(sf, nullptr);
    std::vector<float> taken(static_cast<size_t>(info.frames));
    sf_readf_float(sf, taken.data(), info.frames);
    sf_close(sf);
    ASSERT_GE(taken.size(), sound.size());
    // The input file's sound first, then the silence the driver gives after its end.
    EXPECT_EQ(std::vector<float>(taken.begin(), taken.begin() + sound.size()), sound);
    EXPECT_EQ(taken.back(), 0.0f);
}

// The stretch of `samples` (interleaved stereo) from its first sample that is
// not silence to its last, in frames.
size_t sounding_frames(const std::vector<float>& samples, size_t& first) {
    auto loud = [](float x) { return x != 0.0f; };
    auto begin = std::find_if(samples.begin(), samples.end(), loud);
    if (begin == samples.end()) return 0;
    auto end = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    first = static_cast<size_t>(begin - samples.begin()) / 2;
    return static_cast<size_t>(end - begin + 1) / 2;
}

// With nothing playing, a beep opens the output's device for itself alone and
// closes it once the tone has been played out.
TEST_F(SdlAudio, ABeepSoundsOnTheOutputAndThenLetsTheDeviceGo) {
    output.beep();
    ASSERT_TRUE(wait_until([&] { return output.holds_device(); }));
    ASSERT_TRUE(wait_until([&] { return !output.holds_device(); }));
    const std::vector<float> written = read_floats(path("out.raw"));
    size_t first = 0;
    // 120 ms of 880 Hz at 44,100 Hz: 5,292 frames, the first and last faded in from 0.
    EXPECT_NEAR(static_cast<double>(sounding_frames(written, first)), 5292.0, 2.0);
    const float peak = *std::max_element(written.begin(), written.end());
    EXPECT_NEAR(peak, 0.25f, 0.01f);
}

// The disk driver allows one output device, as some machines do: a play opened
// while a beep sounds shares the beep's device, at its format, and both are heard.
TEST_F(SdlAudio, APlayDuringABeepSharesTheOneDevice) {
    // Half a second between the driver's periods: the beep's first period is
    // written at once and its rest half a second later, so the play opens while
    // it sounds however slowly this thread gets here (as fast as the machine
    // goes, the beep could be over first).
    setenv("SDL_DISKAUDIODELAY", "500", 1);
    output.beep();
    ASSERT_TRUE(wait_until([&] { return output.holds_device(); }));
    std::atomic<long> pulled{0};
    platform::host::AudioFormat obtained;
    std::string error;
    ASSERT_TRUE(output.open(
        {48000, 2}, obtained,
        [&](float* out, int frames) {
            for (int i = 0; i < 2 * frames; ++i) out[i] = 0.5f;
            pulled += frames;
            wake();  // a test's pull may lock
        },
        error));
    EXPECT_EQ(obtained.rate, 44100) << "the beep's device is kept, not opened again";
    output.set_paused(false);
    ASSERT_TRUE(wait_until([&] { return pulled.load() > 0; }));
    EXPECT_EQ(output.fault(), platform::host::AudioFault::None);
    output.close();
    ASSERT_TRUE(wait_until([&] { return !output.holds_device(); }));
    const std::vector<float> written = read_floats(path("out.raw"));
    EXPECT_NE(std::find(written.begin(), written.end(), 0.5f), written.end()) << "the play was heard";
    EXPECT_NE(std::find_if(written.begin(), written.end(), [](float x) { return x > 0.6f; }), written.end())
        << "the beep was heard over it";
}

// Closed and opened again at once at the same format (the device of a paused
// play, resumed), the device is kept: the disk driver, which truncates its file
// at every open, keeps what came before. At another format it opens anew.
TEST_F(SdlAudio, ADeviceWantedAgainAtOnceIsKept) {
    for (const int rate : {44100, 22050}) {
        SCOPED_TRACE(rate);
        std::atomic<float> level = 0.25f;
        std::atomic<long> pulled{0};
        platform::host::AudioFormat obtained;
        std::string error;
        auto pull = [&](float* out, int frames) {
            std::fill(out, out + 2 * frames, level.load());
            if (pulled++ == 0) wake();  // a test's pull may lock
        };
        ASSERT_TRUE(output.open({44100, 2}, obtained, pull, error));
        output.set_paused(false);
        ASSERT_TRUE(wait_until([&] { return pulled.load() > 0; }));
        output.close();
        level = 0.5f;
        ASSERT_TRUE(output.open({rate, 2}, obtained, pull, error));
        output.set_paused(false);
        output.close();
        worker.sync();  // the worker has done what the opens and closes asked
        ASSERT_TRUE(wait_until([&] { return !output.holds_device(); }));
        const std::vector<float> written = read_floats(path("out.raw"));
        const bool kept = std::find(written.begin(), written.end(), 0.25f) != written.end();
        EXPECT_EQ(kept, rate == 44100);
    }
}

// A device that cannot be opened is found out on the worker: the play or the
// capture starts at once, and then fails with the reason, waking the loop.
TEST_F(SdlAudio, ADeviceThatCannotOpenFailsItsPlayAndItsTake) {
    std::vector<float> frames(2 * 22050, 0.25f);
    SF_INFO info{0, 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0, 0};
    SNDFILE* sf = sf_open(path("half.wav").c_str(), SFM_WRITE, &info);
    sf_writef_float(sf, frames.data(), 22050);
    sf_close(sf);
    setenv("SONATINE_AUDIO_OUTPUT", "no such device", 1);
    MCIDEVICEID id = open(path("half.wav"));
    MCI_PLAY_PARMS play{kWindow, 0, 0};
    ASSERT_EQ(mci.send(id, MCI_PLAY, MCI_NOTIFY, &play), 0u);
    ASSERT_TRUE(wait_until([&] { return !notices.empty(); }));
    unsetenv("SONATINE_AUDIO_OUTPUT");
    EXPECT_EQ(notices, std::vector<WPARAM>{MCI_NOTIFY_FAILURE});
    MCI_STATUS_PARMS status{0, 0, MCI_STATUS_POSITION, 0};
    EXPECT_EQ(mci.send(id, MCI_STATUS, MCI_STATUS_ITEM, &status), MCIERR_WAVE_OUTPUTSUNAVAILABLE);
    // The disk driver's input file is missing: its capture does not open.
    MCI_OPEN_PARMS parms{};
    parms.lpstrDeviceType = "waveaudio";
    parms.lpstrElementName = "";
    ASSERT_EQ(mci.send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, &parms), 0u);
    ASSERT_EQ(mci.send(parms.wDeviceID, MCI_RECORD, 0, nullptr), 0u);
    MCI_STATUS_PARMS length{0, 0, MCI_STATUS_LENGTH, 0};
    MCIERROR error = 0;
    ASSERT_TRUE(wait_until([&] {
        error = mci.send(parms.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM, &length);
        return error != 0;
    }));
    EXPECT_EQ(error, MCIERR_WAVE_INPUTSUNAVAILABLE);
    EXPECT_FALSE(input.is_open());
    worker.sync();
    EXPECT_FALSE(output.holds_device());
    EXPECT_FALSE(input.holds_device());
}

}  // namespace
