// One file after another, as the program plays its queue: at each play's notice
// the finished device is closed and the next file opened and played. Files of
// one rate follow each other at the next frame; a file at another rate gets the
// device at its own rate after at most one period of silence. Checked frame for
// frame against the files as libsndfile reads them.
#include <algorithm>
#include <cmath>

#include "media_fixture.h"

namespace media_test {
namespace {

constexpr HWND kWindow = 0x31;
// The virtual output's period.
constexpr size_t kPeriodFrames = 512;
// A loop slower than it is here (a millisecond for a wave file, up to 35 for a
// MIDI file's soundfont), well within the lookahead.
constexpr uint64_t kLoopMs = 40;

// A tone whose first frame is not silence, so that where a file starts shows.
std::vector<float> tone(int frames, int rate, int channels, double hz) {
    std::vector<float> s(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<size_t>(i) * channels + c] =
                static_cast<float>((0.5 - 0.1 * c) * std::sin(2 * M_PI * hz * i / rate + 1.0));
    return s;
}

struct Piece {
    int frames;
    int rate;
    int channels;
    int format;
};

class Gapless : public MediaTest {
protected:
    // Writes the pieces and returns their paths; `expected` gets what the
    // output should give for them, one after the other, in stereo.
    std::vector<std::string> write_pieces(const std::vector<Piece>& pieces, std::vector<float>& expected) {
        std::vector<std::string> paths;
        for (const Piece& p : pieces) {
            std::string path = temp("piece" + std::to_string(written_++) + ".wav");
            write_sound(path, tone(p.frames, p.rate, p.channels, 300 + 100 * paths.size()), p.rate, p.channels,
                        p.format);
            SF_INFO info;
            for (float sample : read_sound(path, info))
                expected.insert(expected.end(), 3 - p.channels, sample);  // mono to both sides
            paths.push_back(path);
        }
        return paths;
    }

    // Plays the files as the program's queue does, then lets what was mixed
    // ahead of the last notice be played. Each notice finds the play at its
    // end; the loop takes `loop_ms` to come to it, as a busy one may.
    void play_one_after_another(const std::vector<std::string>& paths, uint64_t loop_ms = kLoopMs) {
        MCIDEVICEID id = open(paths[0]);
        ASSERT_EQ(play(id, kWindow), 0u);
        for (size_t next = 1;; ++next) {
            ASSERT_TRUE(advance_until_notices(next, 5000));
            advance(loop_ms);
            EXPECT_EQ(notices.back(), (Notice{kWindow, MCI_NOTIFY_SUCCESSFUL, id}));
            EXPECT_EQ(status(id, MCI_STATUS_POSITION), status(id, MCI_STATUS_LENGTH));
            ASSERT_EQ(command(id, MCI_CLOSE, MCI_WAIT), 0u);
            if (next == paths.size()) break;
            id = open(paths[next]);
            ASSERT_EQ(play(id, kWindow), 0u);
        }
        advance(early_notice_ms(8000));
    }

    int written_ = 0;

    // The output from its first frame: what is expected, then only silence.
    void expect_output(const std::vector<float>& expected) {
        const std::vector<float>& o = out.output();
        ASSERT_GE(o.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(o[i], expected[i]) << "sample " << i << " of " << expected.size();
        EXPECT_EQ(std::count(o.begin() + static_cast<ptrdiff_t>(expected.size()), o.end(), 0.0f),
                  static_cast<ptrdiff_t>(o.size() - expected.size()));
    }
};

struct OneRateCase {
    const char* name;
    std::vector<Piece> pieces;
    uint64_t loop_ms = kLoopMs;
};

class OneRate : public Gapless, public ::testing::WithParamInterface<OneRateCase> {};

TEST_P(OneRate, FilesFollowAtTheNextFrame) {
    std::vector<float> expected;
    play_one_after_another(write_pieces(GetParam().pieces, expected), GetParam().loop_ms);
    expect_output(expected);
    EXPECT_EQ(out.opens(), 1) << "one sound device for the whole queue";
}

constexpr int kS16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kU8 = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;

INSTANTIATE_TEST_SUITE_P(
    Queues, OneRate,
    ::testing::Values(
        OneRateCase{"cd_stereo", {{22050, 44100, 2, kS16}, {5292, 44100, 2, kS16}, {14685, 44100, 2, kS16}}},
        // Mono files on a stereo device, with a stereo one between them.
        OneRateCase{"voice_48k", {{14400, 48000, 1, kS16}, {12000, 48000, 2, kS16}, {19201, 48000, 1, kS16}}},
        // Shorter than the lookahead, than a period, a single frame. Each
        // file takes a turn of the loop, which the lookahead pays for when
        // the file is shorter: here it takes the millisecond it takes.
        OneRateCase{"short_files",
                    {{2000, 22050, 1, kU8},
                     {1, 22050, 1, kU8},
                     {37, 22050, 1, kU8},
                     {700, 22050, 1, kU8},
                     {5000, 22050, 1, kU8}},
                    1}),
    [](const auto& info) { return std::string(info.param.name); });

// The first file's last frames are still to be played when the next file
// starts; a stop or a pause of the next file at once keeps them, and a resume
// plays the next file whole after them.
class RightAfterTheNotice : public Gapless, public ::testing::WithParamInterface<UINT> {};

TEST_P(RightAfterTheNotice, TheFinishedFilesEndIsPlayed) {
    std::vector<float> expected;
    std::vector<std::string> paths = write_pieces({{11025, 44100, 2, kS16}, {4410, 44100, 2, kS16}}, expected);
    const std::vector<float> first(expected.begin(), expected.begin() + 2 * 11025);
    MCIDEVICEID id = open(paths[0]);
    ASSERT_EQ(play(id, kWindow), 0u);
    ASSERT_TRUE(advance_until_notices(1, 1000));
    EXPECT_LT(now, 250u) << "the notice comes while the last frames wait to be played";
    ASSERT_EQ(command(id, MCI_CLOSE, MCI_WAIT), 0u);
    id = open(paths[1]);
    ASSERT_EQ(play(id, kWindow), 0u);
    ASSERT_EQ(command(id, GetParam(), MCI_WAIT), 0u);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 0u);
    advance(500);
    expect_output(first);
    if (GetParam() != MCI_PAUSE) return;
    EXPECT_FALSE(out.is_open()) << "a paused play holds no sound device";
    out.clear_output();
    ASSERT_EQ(command(id, MCI_RESUME, MCI_WAIT), 0u);
    advance(200);
    expect_output(std::vector<float>(expected.begin() + 2 * 11025, expected.end()));
}

INSTANTIATE_TEST_SUITE_P(Commands, RightAfterTheNotice, ::testing::Values(MCI_STOP, MCI_PAUSE),
                         [](const auto& info) { return info.param == MCI_STOP ? "stop" : "pause"; });

// A file at another rate waits until the last frames of the one before have
// been handed to the device, which then opens again at the new rate: nothing
// is lost, nothing resampled, and the silence between is less than a period.
TEST_F(Gapless, AFileAtAnotherRateGetsTheDeviceAtItsRateAfterLessThanAPeriod) {
    std::vector<float> first, second;
    std::vector<std::string> a = write_pieces({{13230, 44100, 2, kS16}}, first);
    std::vector<std::string> b = write_pieces({{6615, 22050, 2, kS16}}, second);
    play_one_after_another({a[0], b[0]});
    EXPECT_EQ(out.opens(), 2);
    EXPECT_EQ(out.format().rate, 22050);
    const std::vector<float>& o = out.output();
    ASSERT_GE(o.size(), first.size() + second.size());
    ASSERT_EQ(std::vector<float>(o.begin(), o.begin() + static_cast<ptrdiff_t>(first.size())), first);
    auto start =
        std::find_if(o.begin() + static_cast<ptrdiff_t>(first.size()), o.end(), [](float s) { return s != 0.0f; });
    const size_t at = static_cast<size_t>(start - o.begin());
    EXPECT_LT(at - first.size(), 2 * kPeriodFrames) << "less than a period of stereo silence";
    ASSERT_GE(o.size(), at + second.size());
    EXPECT_EQ(std::vector<float>(o.begin() + static_cast<ptrdiff_t>(at),
                                 o.begin() + static_cast<ptrdiff_t>(at + second.size())),
              second);
}

}  // namespace
}  // namespace media_test
