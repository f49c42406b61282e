// What the media tests share: the media control over virtual sound devices, a
// virtual time that moves both devices, the notices it posted, and wave files
// written into a fresh temporary directory.
#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/hosts/headless/virtual_audio.h"
#include "platform/media.h"
#include "platform/media/engine/audio_engine.h"
#include "platform/media/control/media_control.h"
#include "tests/support/sound_file.h"

namespace media_test {

struct Notice {
    HWND window;
    WPARAM code;
    MCIDEVICEID device;
    bool operator==(const Notice&) const = default;
};

inline std::string data_path(const std::string& name) { return std::string(SONATINE_TEST_DATA) + "/" + name; }

// A play counts as finished once its last frame has been mixed: its notice
// comes at most the engine's lookahead and one of the virtual output's periods
// (512 frames) before that frame is heard.
inline uint64_t early_notice_ms(int rate) {
    return platform::media::AudioEngine::kLookaheadMs + (512 * 1000 + rate - 1) / rate;
}

class MediaTest : public ::testing::Test {
protected:
    MediaTest() {
        dir_ =
            std::filesystem::temp_directory_path() / ("sonatine-media-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // Takes are kept here, not in the user's own folder.
        setenv("XDG_STATE_HOME", temp("state").c_str(), 1);
    }
    ~MediaTest() override {
        unsetenv("XDG_STATE_HOME");
        std::filesystem::remove_all(dir_);
    }

    std::string temp(const std::string& name) const { return (dir_ / name).string(); }

    // Moves virtual time; the recording's writer catches up as it would in that
    // time, and the loop then looks at what the audio thread did.
    void advance(uint64_t ms) {
        out.advance(now, now + ms);
        in.advance(now, now + ms);
        now += ms;
        mci.catch_up();
        mci.poll();
    }

    // Moves time a millisecond at a time until `count` notices have come; false
    // when limit_ms passed first.
    bool advance_until_notices(size_t count, uint64_t limit_ms) {
        for (uint64_t end = now + limit_ms; notices.size() < count && now < end;) advance(1);
        return notices.size() >= count;
    }

    MCIDEVICEID open(const std::string& path, MCIERROR expected = 0) {
        MCI_OPEN_PARMS parms{};
        parms.lpstrElementName = path.c_str();
        EXPECT_EQ(mci.send(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &parms), expected) << path;
        return expected ? 0 : parms.wDeviceID;
    }
    MCIERROR play(MCIDEVICEID id, HWND window, DWORD flags = MCI_NOTIFY, DWORD from = 0, DWORD to = 0) {
        MCI_PLAY_PARMS parms{window, from, to};
        return mci.send(id, MCI_PLAY, flags, &parms);
    }
    MCIERROR command(MCIDEVICEID id, UINT message, DWORD flags = 0, HWND window = 0) {
        MCI_GENERIC_PARMS parms{window};
        return mci.send(id, message, flags, &parms);
    }
    DWORD status(MCIDEVICEID id, DWORD item) {
        MCI_STATUS_PARMS parms{};
        parms.dwItem = item;
        MCIERROR error = mci.send(id, MCI_STATUS, MCI_STATUS_ITEM, &parms);
        char text[128] = {};
        mciGetErrorString(error, text, sizeof text);
        EXPECT_EQ(error, 0u) << "status item " << item << ": " << text;
        return parms.dwReturn;
    }
    // A new recording, opened as the Recorder opens it.
    MCIDEVICEID open_new() {
        MCI_OPEN_PARMS parms{};
        parms.lpstrDeviceType = "waveaudio";
        parms.lpstrElementName = "";
        parms.lpstrAlias = "WaveRecorder";
        EXPECT_EQ(mci.send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ALIAS | MCI_OPEN_ELEMENT, &parms), 0u);
        return parms.wDeviceID;
    }
    MCIERROR save(MCIDEVICEID id, const std::string& path) {
        MCI_SAVE_PARMS parms{0, path.c_str()};
        return mci.send(id, MCI_SAVE, MCI_SAVE_FILE | MCI_WAIT, &parms);
    }
    MCIERROR seek(MCIDEVICEID id, DWORD to, DWORD flags = MCI_TO) {
        MCI_SEEK_PARMS parms{0, to};
        return mci.send(id, MCI_SEEK, flags, &parms);
    }

    platform::host::headless::VirtualAudioOutput out;
    platform::host::headless::VirtualAudioInput in;
    platform::media::AudioEngine engine{&out, &in, [] {}};
    std::vector<Notice> notices;
    // The tests name host files directly; the drive table is not theirs to test.
    static bool same_path(std::string_view path, std::string& host) {
        host = path;
        return !path.empty();
    }
    platform::media::MediaControl mci{engine,
                                      [this](HWND w, WPARAM c, MCIDEVICEID d) {
                                          notices.push_back({w, c, d});
                                      },
                                      same_path};
    uint64_t now = 0;

private:
    std::filesystem::path dir_;
};

using sonatine_test::read_sound;
using sonatine_test::write_sound;

// A sine of `hz` on every channel (each channel a little quieter than the one before).
inline std::vector<float> sine(int frames, int rate, int channels, double hz = 440) {
    std::vector<float> s(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<size_t>(i) * channels + c] =
                static_cast<float>((0.5 - 0.1 * c) * std::sin(2 * M_PI * hz * i / rate));
    return s;
}

}  // namespace media_test
