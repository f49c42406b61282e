/*
 * Records from a virtual input with known samples, then checks the saved file, the reported length
 * and position, and the errors. A typical test supplies input, opens a new recording, records
 * while virtual time advances, stops, saves and reads the file back to compare it with the frames
 * that should have been taken. Input is used up only while a take is recording, so successive
 * takes hold successive parts of it, and the expected frames follow from the times advanced. The
 * later tests make writes fail with a file-size limit or an unusable path, and check that sound
 * already recorded survives.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <optional>

#include "media_fixture.h"

namespace media_test {
namespace {

// No window is made for this handle: the fixture's callback only stores it in notices, where the
// tests compare it.
constexpr HWND kRecorder = 0x31;

class Recording : public MediaTest {
protected:
    // Input at 16-bit levels, so that a 16-bit recording can hold it exactly.
    static std::vector<float> levels(int frames, int channels) {
        std::vector<float> s = sine(frames, 44100, channels, 330);
        // Each sample is rounded to a multiple of 1/32768: 0.3 is 9830.4 steps and becomes
        // 9830/32768. Without this, the tests that compare saved samples with == would fail on
        // rounding alone.
        for (float& x : s) x = std::round(x * 32768.0f) / 32768.0f;
        return s;
    }
};

TEST_F(Recording, TwoSecondsOfInputAreSavedAsTheyCameIn) {
    std::vector<float> input = levels(88200, 1);
    in.supply(input, {44100, 1});
    MCIDEVICEID id = open_new();
    ASSERT_NE(id, 0);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 0u);
    ASSERT_EQ(command(id, MCI_CUE), 0u);
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    EXPECT_TRUE(in.is_open());
    EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_RECORD);
    advance(1000);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 1000u);
    advance(1000);
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    EXPECT_FALSE(in.is_open());
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 2000u);
    std::string path = temp("take.wav");
    ASSERT_EQ(save(id, path), 0u);
    SF_INFO info;
    std::vector<float> saved = read_sound(path, info);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(saved, input);
    // The recording plays back from its start, as a file does.
    out.clear_output();
    // Recording leaves the position at the end of the new sound, so MCI_FROM with 0 is needed to
    // hear it from the start.
    MCI_PLAY_PARMS play_parms{kRecorder, 0, 0};
    ASSERT_EQ(mci.send(id, MCI_PLAY, MCI_NOTIFY | MCI_FROM, &play_parms), 0u);
    advance(2000);
    EXPECT_EQ(notices, (std::vector<Notice>{{kRecorder, MCI_NOTIFY_SUCCESSFUL, id}}));
    // The output is stereo and the take mono, so frame i of the take is at index 2 * i. The output
    // was cleared before the play, which makes index 0 its first frame.
    for (size_t i = 0; i < input.size(); ++i) ASSERT_EQ(out.output()[2 * i], input[i]) << i;
}

TEST_F(Recording, RecordInsertsAtThePositionAndPauseResumeContinues) {
    std::vector<float> input = levels(3 * 44100, 1);
    in.supply(input, {44100, 1});
    MCIDEVICEID id = open_new();
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    advance(1000);
    ASSERT_EQ(command(id, MCI_PAUSE), 0u);
    EXPECT_FALSE(in.is_open()) << "a paused take holds no input";
    // Time passes while the take is paused, but the input must not move on: the frames after the
    // resume follow directly on those before the pause.
    advance(500);
    ASSERT_EQ(command(id, MCI_RESUME), 0u);
    advance(500);
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 1500u);
    // Record again in the middle: the new sound goes in between.
    ASSERT_EQ(seek(id, 500), 0u);
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    advance(250);
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 1750u);
    // The position ends up after the inserted sound, 500 + 250 ms, not at the end of the
    // recording.
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 750u);
    std::string path = temp("insert.wav");
    ASSERT_EQ(save(id, path), 0u);
    SF_INFO info;
    std::vector<float> saved = read_sound(path, info);
    // The input's first 1.5 s (none is taken while paused), with its next
    // quarter second inserted at 0.5 s.
    std::vector<float> expected(input.begin(), input.begin() + 22050);
    // At 44100 Hz the first 1.5 s end at frame 66150, the insertion point of 0.5 s is frame 22050,
    // and 250 ms are 11025 frames, so the inserted part is 66150 to 77175.
    expected.insert(expected.end(), input.begin() + 66150, input.begin() + 77175);
    expected.insert(expected.end(), input.begin() + 22050, input.begin() + 66150);
    EXPECT_EQ(saved, expected);
}

// 3,204 ms of input are 141,296 frames, 3,203.99 ms: a play of the take to its
// end plays its last frame, and a take recorded after it goes in right there.
TEST_F(Recording, ATakeAfterAPlayToTheEndGoesInAtTheExactEnd) {
    std::vector<float> input = levels(6 * 44100, 1);
    in.supply(input, {44100, 1});
    MCIDEVICEID id = open_new();
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    advance(3204);
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    constexpr size_t kFirst = 141296;
    // The length is rounded down to whole milliseconds. Turned back into frames, 3203 ms would be
    // 141252, so a play that took its end from this number would drop the last 44 frames, and the
    // next take would go in that much too early.
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 3203u);
    out.clear_output();
    MCI_PLAY_PARMS from_start{kRecorder, 0, 0};
    ASSERT_EQ(mci.send(id, MCI_PLAY, MCI_NOTIFY | MCI_FROM, &from_start), 0u);
    // Longer than the take, so that the output also holds the silence after its last frame.
    advance(3300);
    ASSERT_EQ(notices, (std::vector<Notice>{{kRecorder, MCI_NOTIFY_SUCCESSFUL, id}}));
    ASSERT_GE(out.output().size(), 2 * kFirst);
    EXPECT_EQ(out.output()[2 * (kFirst - 1)], input[kFirst - 1]) << "the last frame is played";
    EXPECT_EQ(out.output()[2 * kFirst], 0.0f);
    // There is no seek here: the take must go in where the play left the position.
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    advance(1000);
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    std::string path = temp("two_takes.wav");
    ASSERT_EQ(save(id, path), 0u);
    SF_INFO info;
    std::vector<float> saved = read_sound(path, info);
    // The play used no input, so the second take's 44100 frames follow directly on the first's,
    // and one unbroken run of input is expected.
    EXPECT_EQ(saved, std::vector<float>(input.begin(), input.begin() + kFirst + 44100));
}

TEST_F(Recording, OtherInputFormatsBecomeTheDefaultFormat) {
    // Stereo at 48 kHz, the same on both sides.
    std::vector<float> mono = sine(96000, 48000, 1, 330);
    std::vector<float> stereo;
    // Both sides are equal, so mixing them by their mean gives the mono sine back, while adding
    // them would double it and fail the comparison below.
    for (float x : mono) stereo.insert(stereo.end(), {x, x});
    in.supply(stereo, {48000, 2});
    MCIDEVICEID id = open_new();
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    advance(2000);
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 2000u);
    std::string path = temp("converted.wav");
    ASSERT_EQ(save(id, path), 0u);
    SF_INFO info;
    std::vector<float> saved = read_sound(path, info);
    ASSERT_EQ(info.samplerate, 44100);
    ASSERT_EQ(info.channels, 1);
    ASSERT_EQ(saved.size(), 88200u);
    std::vector<float> ideal = sine(88200, 44100, 1, 330);
    // The first and last 100 frames are left out, since a rate conversion has no neighbouring
    // samples to work from at the edges. The tolerance is for the conversion; one 16-bit step is
    // only about 3e-5.
    for (size_t i = 100; i < 88100; ++i) ASSERT_NEAR(saved[i], ideal[i], 2e-3) << i;
}

TEST_F(Recording, CommandsThatNeedTheRecordingStoppedAreRefused) {
    MCIDEVICEID id = open_new();
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    advance(100);
    EXPECT_EQ(play(id, kRecorder), MCIERR_RECORDING_ACTIVE);
    EXPECT_EQ(seek(id, 0), MCIERR_RECORDING_ACTIVE);
    EXPECT_EQ(save(id, temp("early.wav")), MCIERR_RECORDING_ACTIVE);
    EXPECT_FALSE(std::filesystem::exists(temp("early.wav")));
    // The refused play asked for a notice, and a refused command must not send one.
    EXPECT_TRUE(notices.empty());
}

// One way for a save to fail. The expected error also selects, in the test, how the failure is
// brought about.
struct SaveFailure {
    const char* name;
    MCIERROR expected;
};

class FailedSave : public Recording, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(FailedSave, ReturnsItsErrorKeepsTheRecordingAndTheOldFile) {
    std::vector<float> input = levels(44100, 1);
    in.supply(input, {44100, 1});
    MCIDEVICEID id = open_new();
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    advance(1000);
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    std::string target = temp("old.wav");
    { std::ofstream(target) << "the file that was there"; }
    MCIERROR result;
    if (GetParam().expected == MCIERR_DISK_FULL) {
        // A file-size limit makes the write fail as a full disk does.
        // Only the soft limit moves: raising a hard limit again needs privileges.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // One second of 16-bit mono is 88200 bytes, far more than 4096, so the save cannot fit.
        rlimit small{4096, old.rlim_max};
        // By default SIGXFSZ ends the process. When it is ignored, the write that passes the limit
        // returns an error instead, which the save can report.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        result = save(id, target);
        // The limit holds for the whole process, so it is lifted before the checks and the second
        // save below.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    } else {
        target = temp("no/such/directory/new.wav");
        result = save(id, target);
    }
    EXPECT_EQ(result, GetParam().expected);
    char text[128];
    EXPECT_TRUE(mciGetErrorString(result, text, sizeof text));
    // This is true only in the disk-full case, where the old file must still have its text; in the
    // other case the target's directory does not exist.
    if (std::filesystem::exists(target)) {
        std::ifstream kept(target);
        std::string line;
        std::getline(kept, line);
        EXPECT_EQ(line, "the file that was there");
    }
    for (const auto& entry : std::filesystem::directory_iterator(temp("")))
        EXPECT_NE(entry.path().filename().string().rfind(".sonatine-", 0), 0u) << "a temporary was left behind";
    // Nothing recorded is lost: a save elsewhere has it all.
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 1000u);
    ASSERT_EQ(save(id, temp("retry.wav")), 0u);
    SF_INFO info;
    EXPECT_EQ(read_sound(temp("retry.wav"), info), input);
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedSave,
                         ::testing::Values(SaveFailure{"disk_full", MCIERR_DISK_FULL},
                                           SaveFailure{"missing_directory", MCIERR_CANNOT_WRITE_FILE}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the soft limit moves: raising a hard limit again needs privileges.
class FileSizeLimit {
public:
    // The signal is ignored before the limit comes into force, so that no write can meet the limit
    // while SIGXFSZ would still end the process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Undone in the opposite order, for the same reason. As a destructor it also runs when a
    // failed ASSERT leaves the test early.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

struct NoRoom {
    const char* name;
    bool folder_is_a_file;  // else a file-size limit stands for a full disk
};

class StartWithoutRoom : public Recording, public ::testing::WithParamInterface<NoRoom> {};

TEST_P(StartWithoutRoom, FailsClearlyAndLeavesNothing) {
    // The fixture points XDG_STATE_HOME at temp("state"), so this is the folder where takes are
    // kept while they are recorded.
    const std::string takes = temp("state/sonatine/takes");
    if (GetParam().folder_is_a_file) {
        std::filesystem::create_directories(temp("state/sonatine"));
        // A plain file under the folder's name keeps the folder from being made.
        std::ofstream(takes) << "x";
    }
    MCIDEVICEID id = open_new();
    {
        // Optional, because only one of the two cases needs the limit. It ends with this block, so
        // the second attempt to record below has room again.
        std::optional<FileSizeLimit> limit;
        if (!GetParam().folder_is_a_file) limit.emplace(64 * 1024);
        EXPECT_EQ(command(id, MCI_RECORD), MCIERR_NO_RECORDING_ROOM);
    }
    EXPECT_FALSE(in.is_open());
    EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
    if (std::filesystem::is_directory(takes)) {
        EXPECT_TRUE(std::filesystem::is_empty(takes)) << "a failed start left files";
    }
    char text[128];
    EXPECT_TRUE(mciGetErrorString(MCIERR_NO_RECORDING_ROOM, text, sizeof text));
    // With room again, the same device records.
    std::filesystem::remove(takes);
    // The line above removed either the plain file or the empty folder, so this start has to make
    // the folder itself.
    EXPECT_EQ(command(id, MCI_RECORD), 0u);
}

INSTANTIATE_TEST_SUITE_P(Causes, StartWithoutRoom,
                         ::testing::Values(NoRoom{"disk_full", false}, NoRoom{"folder_cannot_be_made", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The disk fills while a take records: the next status query says so, once,
// and the sound written until then is kept.
TEST_F(Recording, ADiskThatFillsIsReportedOnceAndTheSoundBeforeIsKept) {
    std::vector<float> input = levels(60 * 44100, 1);
    in.supply(input, {44100, 1});
    MCIDEVICEID id = open_new();
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    // 3145728 bytes, which at two bytes a frame is about 35.6 s of sound. The 60 s of input need
    // 5292000 bytes, so the limit is sure to be met. It is set only after MCI_RECORD, so that the
    // start itself succeeds.
    constexpr rlim_t kLimit = 3 << 20;
    MCI_STATUS_PARMS parms{0, 0, MCI_STATUS_LENGTH, 0};
    {
        FileSizeLimit limit(kLimit);
        // Advancing a second at a time lets the recording's writer catch up after each one, as
        // advance does at its end.
        for (int second = 0; second < 60; ++second) advance(1000);
        EXPECT_EQ(mci.send(id, MCI_STATUS, MCI_STATUS_ITEM, &parms), MCIERR_DISK_FULL);
        EXPECT_EQ(mci.send(id, MCI_STATUS, MCI_STATUS_ITEM, &parms), 0u) << "reported twice";
        ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    }
    DWORD kept = status(id, MCI_STATUS_LENGTH);
    EXPECT_GE(kept, 30000u) << "the room reserved at the start was not used";
    // The upper bound is what fits under the limit: 1572864 frames, or 35665 ms.
    EXPECT_LE(kept, kLimit / 2 * 1000 / 44100);
    ASSERT_EQ(save(id, temp("kept.wav")), 0u);
    SF_INFO info;
    std::vector<float> saved = read_sound(temp("kept.wav"), info);
    ASSERT_EQ(saved.size(), static_cast<size_t>(info.frames));
    // What was kept must be an unbroken start of the input, with no gap or damaged end where the
    // writing failed.
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), input.begin()));
}

}  // namespace
}  // namespace media_test
