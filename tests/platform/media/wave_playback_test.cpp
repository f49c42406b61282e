/*
 * Plays generated wave files through MCI commands and compares what reaches the sound output,
 * sample by sample, with the files' frames as read back. A test writes a file, opens and plays it,
 * then moves the time on in milliseconds with advance(), and looks at the notices, the device's
 * status and the collected output at known moments. The output holds interleaved stereo, so frame
 * i starts at sample 2 * i. It grows over a whole test, which is why some tests clear it before
 * the part they compare. Two parameterised fixtures repeat tests over a table of file formats and
 * a table of ways to end a play.
 */
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "media_fixture.h"

namespace media_test {
namespace {

// Two different windows, so that a notice shows which of two plays it belongs to.
constexpr HWND kWindow = 0x21;
constexpr HWND kOther = 0x22;

class WavePlayback : public MediaTest {
protected:
    // A 1-second 16-bit stereo file at the output's own format, and its frames as read back.
    std::string one_second(std::vector<float>& frames) {
        std::string path = temp("one.wav");
        // The tone is rounded to 16 bits on its way into the file. The tests compare for exact
        // equality, so they need the frames read back from the file and not the values of sine().
        // The vector holds 88,200 samples, two for each of the 44,100 frames.
        write_sound(path, sine(44100, 44100, 2), 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        SF_INFO info;
        frames = read_sound(path, info);
        return path;
    }
    std::vector<float> left(size_t from, size_t count) const {
        std::vector<float> l;
        for (size_t i = from; i < from + count; ++i) l.push_back(out.output()[2 * i]);
        return l;
    }
};

TEST_F(WavePlayback, PlaysToTheEndAndNotifiesOnceTheLastFrameIsMixed) {
    std::vector<float> frames;
    MCIDEVICEID id = open(one_second(frames));
    ASSERT_NE(id, 0);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 1000u);
    ASSERT_EQ(play(id, kWindow), 0u);
    EXPECT_TRUE(out.is_open());
    // Stops at the earliest moment the notice may come: nothing may have been sent by then, and
    // the next wait allows only the remaining early_notice_ms.
    advance(1000 - early_notice_ms(44100));
    EXPECT_TRUE(notices.empty());
    // The position is what has been handed to the device.
    EXPECT_LE(status(id, MCI_STATUS_POSITION), 1000u - early_notice_ms(44100));
    ASSERT_TRUE(advance_until_notices(1, early_notice_ms(44100)));
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 1000u);
    EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
    // The frames mixed ahead are still played, and nothing else: same format
    // in and out, so they come out unchanged.
    const uint64_t noticed = now;
    // The clock read zero when the play began, so this brings the total to exactly 1000 ms, or
    // 44,100 frames. Stepping further would add silence and break the size check below.
    advance(1000 - noticed);
    ASSERT_EQ(out.output().size(), frames.size());
    EXPECT_EQ(out.output(), frames);
    // The sound device plays on, for a next file, and is given back a second
    // after it has played the last frame.
    advance(999);
    EXPECT_TRUE(out.is_open());
    advance(1);
    EXPECT_FALSE(out.is_open());
    EXPECT_EQ(notices.size(), 1u);
}

// One row of the format table: how to write the file, and what playing it must give.
struct FormatCase {
    const char* name;
    int format;
    int rate;
    int channels;
    int frames;
    // Whole milliseconds, rounded down: 12,345 frames at 48,000 Hz last 257.19 ms and give 257,
    // and a single frame gives 0.
    uint32_t length_ms;
    float tolerance;  // resampled to 44,100 Hz, against the ideal sine; < 0: not compared
};

class WaveFormats : public WavePlayback, public ::testing::WithParamInterface<FormatCase> {
protected:
    // libsndfile's writer puts the padded block length into the fact chunk; other
    // encoders put the real frame count there, as this does.
    static void set_fact_frames(const std::string& path, uint32_t frames) {
        // Reading through stream buffer iterators leaves the stream's state flags alone, so the
        // seek and write below still work after the whole file has been read.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The chunks start after the 12 bytes of the RIFF header. Each has a 4-byte name and a
        // 4-byte size before its body, and the loop condition keeps both reads inside the buffer.
        for (size_t at = 12; at + 12 <= bytes.size();) {
            uint32_t size;
            std::memcpy(&size, &bytes[at + 4], 4);
            if (std::memcmp(&bytes[at], "fact", 4) == 0) {
                f.seekp(static_cast<std::streamoff>(at + 8));
                f.write(reinterpret_cast<const char*>(&frames), 4);
                return;
            }
            // The size leaves out the 8-byte chunk header and the pad byte after an odd body: a
            // chunk of size 5 takes 8 + 5 + 1 = 14 bytes.
            at += 8 + size + (size & 1);
        }
        // FAIL records the failure and returns from this function only; the test that called it
        // runs on.
        FAIL() << "no fact chunk in " << path;
    }
    // The case's file and its frames as libsndfile decodes them.
    std::string write_case(std::vector<float>& decoded) {
        const FormatCase& c = GetParam();
        std::string path = temp(std::string(c.name) + ".wav");
        write_sound(path, sine(c.frames, c.rate, c.channels), c.rate, c.channels, c.format);
        int subtype = c.format & SF_FORMAT_SUBMASK;
        if (subtype == SF_FORMAT_IMA_ADPCM || subtype == SF_FORMAT_MS_ADPCM) set_fact_frames(path, c.frames);
        SF_INFO info;
        decoded = read_sound(path, info);
        // Holds the expected samples to the case's own frame count, so that padding decoded from
        // the last ADPCM block is not taken for sound.
        decoded.resize(static_cast<size_t>(c.frames) * c.channels);
        return path;
    }
};

// Alone, a file gets the sound device at its own rate: every frame comes out
// as decoded, the last one included, on both sides for mono.
TEST_P(WaveFormats, PlaysAloneAtItsOwnRateFrameForFrame) {
    const FormatCase& c = GetParam();
    std::vector<float> decoded;
    MCIDEVICEID id = open(write_case(decoded));
    ASSERT_NE(id, 0);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), c.length_ms);
    ASSERT_EQ(play(id, kWindow), 0u);
    // The length is rounded down, so it can fall short of the last frame: 5000 frames at 11,025 Hz
    // last 453.5 ms, not 453. The extra 20 ms cover that and leave some silence to check.
    advance(c.length_ms + 20);
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
    EXPECT_EQ(out.format().rate, c.rate);
    const std::vector<float>& o = out.output();
    ASSERT_GE(o.size(), static_cast<size_t>(c.frames) * 2);
    for (size_t i = static_cast<size_t>(c.frames) * 2; i < o.size(); ++i)
        ASSERT_EQ(o[i], 0.0f) << "silence after the last frame, at " << i;
    // Files with more than two channels are checked for length, notice, rate and trailing silence,
    // but not for the values of their mixed samples.
    if (c.channels > 2) return;
    for (int i = 0; i < c.frames; ++i)
        for (int side = 0; side < 2; ++side)
            ASSERT_EQ(o[2 * i + side], decoded[static_cast<size_t>(i) * c.channels + (c.channels == 2 ? side : 0)])
                << "frame " << i;
}

// Beside a stream that holds the device at 44,100 Hz, a file is resampled.
TEST_P(WaveFormats, IsResampledBesideAStreamAtAnotherRate) {
    const FormatCase& c = GetParam();
    // These cases return at once and count as passed: a negative tolerance means there is nothing
    // to compare, and a file at 44,100 Hz would not be resampled.
    if (c.tolerance < 0 || c.rate == 44100) return;
    std::string silence = temp("silence.wav");
    // Three seconds outlast the longest case, so the holder keeps the device's rate throughout.
    // Being silent, it adds nothing to the mix, and the output can be compared as the file's sound
    // alone.
    write_sound(silence, std::vector<float>(2 * 44100 * 3), 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    MCIDEVICEID holder = open(silence);
    // Played without a window or flags, so the file's notice is the only one expected below.
    ASSERT_EQ(play(holder, 0, 0), 0u);
    std::vector<float> decoded;
    MCIDEVICEID id = open(write_case(decoded));
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(c.length_ms + 20);
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
    ASSERT_EQ(out.format().rate, 44100);
    // Rounded up, so a last partial frame counts: 7777 frames at 11,111 Hz come to 30,867.2 and
    // give 30,868.
    int64_t expected_frames = (static_cast<int64_t>(c.frames) * 44100 + c.rate - 1) / c.rate;
    const std::vector<float>& o = out.output();
    ASSERT_GE(o.size(), static_cast<size_t>(expected_frames + 64) * 2);
    // The same tone made directly at the output rate. One channel is enough, as only the left side
    // is measured against it.
    std::vector<float> ideal = sine(static_cast<int>(expected_frames), 44100, 1);
    float worst = 0;
    // The filter's edges at the start and end of the file are left out.
    for (int64_t i = 64; i < expected_frames - 64; ++i) {
        worst = std::max(worst, std::abs(o[2 * i] - ideal[i]));
        if (c.channels == 1) {
            ASSERT_EQ(o[2 * i], o[2 * i + 1]) << "mono goes to both sides";
        }
    }
    EXPECT_LE(worst, c.tolerance) << c.name;
    // The first 32 frames after the end are left unchecked as room for the filter to die away; the
    // 32 after those must be exactly zero.
    for (int64_t i = expected_frames + 32; i < expected_frames + 64; ++i)
        ASSERT_EQ(o[2 * i], 0.0f) << "nothing after the file's end, at " << i;
}

// The names serve as file names and as test names, and GoogleTest accepts only letters, digits and
// underscores in the latter.
INSTANTIATE_TEST_SUITE_P(
    Formats, WaveFormats,
    ::testing::Values(FormatCase{"u8_22k_mono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 22050, 1, 11025, 500, 0.01f},
                      FormatCase{"s16_8k_mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 8000, 1000, 0.002f},
                      FormatCase{"s16_44k_one_frame", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 1, 0, -1},
                      FormatCase{"s16_44k_22070_frames", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 22070, 500, -1},
                      FormatCase{"s16_11025_odd_rate", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11111, 1, 7777, 699, 0.002f},
                      FormatCase{"s24_96k_stereo", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 96000, 2, 48000, 500, 0.001f},
                      FormatCase{"s32_44k_stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 44100, 2, 44100, 1000, -1},
                      FormatCase{"float_48k_stereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 12345, 257, 0.001f},
                      FormatCase{"ima_adpcm_44k_mono", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 44100, 1, 44100, 1000, -1},
                      FormatCase{"ms_adpcm_22k_stereo", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 22050, 2, 20000, 907,
                                 0.05f},
                      FormatCase{"s16_11k_six_channels", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 11025, 6, 5000, 453, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WavePlayback, PauseKeepsTheNoticePendingAndResumeGoesOn) {
    std::vector<float> frames;
    MCIDEVICEID id = open(one_second(frames));
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(300);
    ASSERT_EQ(command(id, MCI_PAUSE, MCI_WAIT), 0u);
    EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_PAUSE);
    // Counted in samples, both sides together. It marks the cut between the sound before the pause
    // and whatever follows it.
    size_t before = out.output().size();
    advance(500);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 300u);
    EXPECT_FALSE(out.is_open()) << "a paused play holds no sound device";
    EXPECT_EQ(out.output().size(), before);
    EXPECT_TRUE(notices.empty());
    ASSERT_EQ(command(id, MCI_RESUME, MCI_WAIT), 0u);
    advance(700 - early_notice_ms(44100));
    EXPECT_TRUE(notices.empty());
    advance(early_notice_ms(44100));
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
    // Everything of the file came out once, the pause cut out of it.
    std::vector<float> played(out.output().begin(), out.output().begin() + before);
    // The rest of the file is taken from the end of the output, which skips anything put out
    // around the pause. This works because the time after resuming is exactly the 700 ms left, so
    // the file's last frame is also the output's last.
    played.insert(played.end(), out.output().end() - (frames.size() - before), out.output().end());
    EXPECT_EQ(played, frames);
}

// A play started beside a paused one gets the device at the paused one's rate,
// so that the paused play goes on unchanged when it resumes.
TEST_F(WavePlayback, APlayBesideAPausedOneKeepsItsRate) {
    std::string slow = temp("slow.wav");
    write_sound(slow, sine(22050, 22050, 2), 22050, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SF_INFO info;
    std::vector<float> frames = read_sound(slow, info);
    std::vector<float> other;
    MCIDEVICEID a = open(slow);
    MCIDEVICEID b = open(one_second(other));
    ASSERT_EQ(play(a, kWindow), 0u);
    advance(300);
    ASSERT_EQ(command(a, MCI_PAUSE, MCI_WAIT), 0u);
    ASSERT_EQ(play(b, kOther), 0u);
    EXPECT_EQ(out.format().rate, 22050);
    advance(1100);
    // Only the second play has ended; the paused one must not have given its notice yet.
    ASSERT_EQ(notices, (std::vector<Notice>{{kOther, MCI_NOTIFY_SUCCESSFUL, b}}));
    out.clear_output();
    ASSERT_EQ(command(a, MCI_RESUME, MCI_WAIT), 0u);
    advance(800);
    EXPECT_EQ(notices.back(), (Notice{kWindow, MCI_NOTIFY_SUCCESSFUL, a}));
    // 300 ms at 22,050 Hz are 6615 frames, or 13,230 samples, already played before the pause. The
    // output was cleared, so it has to begin with the frame after those.
    const size_t rest = frames.size() - 2 * 6615;
    ASSERT_GE(out.output().size(), rest);
    EXPECT_EQ(std::vector<float>(out.output().begin(), out.output().begin() + rest),
              std::vector<float>(frames.begin() + 2 * 6615, frames.end()));
}

TEST_F(WavePlayback, SeekAbortsThePlayAndLeavesTheDeviceStoppedAtTheTarget) {
    std::vector<float> frames;
    MCIDEVICEID id = open(one_second(frames));
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(100);
    // The target lies ahead of the 100 ms already played, so a device that merely stopped would
    // show the wrong position.
    ASSERT_EQ(seek(id, 250), 0u);
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_ABORTED, id}}));
    EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 250u);
    advance(100);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 250u);
    out.clear_output();
    ASSERT_EQ(play(id, kOther), 0u);
    advance(750);
    EXPECT_EQ(notices.back(), (Notice{kOther, MCI_NOTIFY_SUCCESSFUL, id}));
    EXPECT_EQ(notices.size(), 2u);
    // With no start given, the second play begins at the seek target: 250 ms are 11,025 frames.
    EXPECT_EQ(out.output(), std::vector<float>(frames.begin() + 2 * 11025, frames.end()));
}

TEST_F(WavePlayback, PlaysFromAndToGivenPositions) {
    std::vector<float> frames;
    MCIDEVICEID id = open(one_second(frames));
    ASSERT_EQ(play(id, kWindow, MCI_NOTIFY | MCI_FROM | MCI_TO, 200, 400), 0u);
    advance(200 - early_notice_ms(44100));
    EXPECT_TRUE(notices.empty());
    advance(early_notice_ms(44100));
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 400u);
    // The end position is exclusive: 200 ms is frame 8820 and 400 ms is frame 17,640, which is
    // itself not played.
    EXPECT_EQ(out.output(), std::vector<float>(frames.begin() + 2 * 8820, frames.begin() + 2 * 17640));
    // The file is 1000 ms long, so 1001 is the first position outside it.
    EXPECT_EQ(play(id, kWindow, MCI_FROM, 1001), MCIERR_OUTOFRANGE);
    EXPECT_EQ(seek(id, 1001), MCIERR_OUTOFRANGE);
}

struct EndingCase {
    const char* name;
    UINT command;  // 0: a play without notice
    WPARAM expected;
};

class PlayEnding : public WavePlayback, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(PlayEnding, EndsTheNotifiedPlayWithExactlyOneNotice) {
    std::vector<float> frames;
    MCIDEVICEID id = open(one_second(frames));
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(200);
    const EndingCase& c = GetParam();
    // A new play needs its own window or none at all, so those two cases go through play(); stop
    // and close are sent as they are.
    MCIERROR result = c.command == MCI_PLAY ? play(id, kOther)
                      : c.command == 0      ? play(id, 0, 0)
                                            : command(id, c.command, MCI_WAIT);
    ASSERT_EQ(result, 0u);
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, c.expected, id}}));
    // Longer than the whole file, so a play that replaced the first has ended and any surplus
    // notice would have arrived.
    advance(2000);
    size_t expected_total = c.command == MCI_PLAY ? 2 : 1;
    ASSERT_EQ(notices.size(), expected_total);
    if (c.command == MCI_PLAY) {
        EXPECT_EQ(notices.back(), (Notice{kOther, MCI_NOTIFY_SUCCESSFUL, id}));
    }
}

// The first play is superseded only when the new one asks for a notice itself; a plain play aborts
// it, as stop and close do.
INSTANTIATE_TEST_SUITE_P(Commands, PlayEnding,
                         ::testing::Values(EndingCase{"stop", MCI_STOP, MCI_NOTIFY_ABORTED},
                                           EndingCase{"close", MCI_CLOSE, MCI_NOTIFY_ABORTED},
                                           EndingCase{"notified_play", MCI_PLAY, MCI_NOTIFY_SUPERSEDED},
                                           EndingCase{"plain_play", 0, MCI_NOTIFY_ABORTED}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WavePlayback, StopAndCloseWhilePlayingGiveTheSoundDeviceBack) {
    std::vector<float> frames;
    MCIDEVICEID id = open(one_second(frames));
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(100);
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 100u);
    // The output stays open for a while after the last play ends, so the test lets that second
    // pass before it expects the device to be closed.
    advance(1000);
    EXPECT_FALSE(out.is_open());
    ASSERT_EQ(play(id, kWindow), 0u);
    EXPECT_TRUE(out.is_open());
    ASSERT_EQ(command(id, MCI_CLOSE, MCI_WAIT), 0u);
    advance(1000);
    EXPECT_FALSE(out.is_open());
    EXPECT_EQ(command(id, MCI_STOP), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(mci.open_devices(), 0u);
}

TEST_F(WavePlayback, SeveralDevicesPlayMixedWithTheirOwnIdentifiers) {
    std::vector<float> frames;
    std::string path = one_second(frames);
    MCIDEVICEID a = open(path);
    MCIDEVICEID b = open(path);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    ASSERT_NE(a, b);
    ASSERT_EQ(play(a, kWindow), 0u);
    ASSERT_EQ(play(b, kOther), 0u);
    advance(1000);
    // Both plays end together, so the notices are counted without relying on their order.
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(out.opens(), 1);
    ASSERT_EQ(out.output().size(), frames.size());
    // Both devices play the same file from the same moment, so the mix is twice each sample. The
    // comparison allows for float rounding.
    for (size_t i = 0; i < frames.size(); ++i) ASSERT_FLOAT_EQ(out.output()[i], 2 * frames[i]) << i;
    // A closed device's identifier is free again; 0 is never one.
    ASSERT_EQ(command(a, MCI_CLOSE), 0u);
    // The second device is still open, so the identifier given out again has to be the one just
    // freed.
    EXPECT_EQ(open(path), a);
}

}  // namespace
}  // namespace media_test
