// Sound devices that stop on their own: an output pulled out while it plays, or
// one that a host opening it in the background could not open after all, ends
// the running play with a failure notice and the reason at the next status
// query, and the next play opens whatever device there is then; an input that
// goes away mid-take keeps the sound taken before, says why once, and records
// on when the take goes on.
#include "media_fixture.h"

namespace media_test {
namespace {

using platform::host::AudioFault;

constexpr HWND kWindow = 0x21;

const struct FaultCase {
    const char* name;
    AudioFault fault;
    MCIERROR output_reason;
    MCIERROR input_reason;
} kFaults[] = {
    {"lost", AudioFault::Lost, MCIERR_WAVE_OUTPUT_LOST, MCIERR_WAVE_INPUT_LOST},
    {"unavailable", AudioFault::Unavailable, MCIERR_WAVE_OUTPUTSUNAVAILABLE, MCIERR_WAVE_INPUTSUNAVAILABLE},
};

class DeviceFaults : public MediaTest {
protected:
    MCIERROR status_error(MCIDEVICEID id, DWORD item) {
        MCI_STATUS_PARMS parms{};
        parms.dwItem = item;
        return mci.send(id, MCI_STATUS, MCI_STATUS_ITEM, &parms);
    }
    static std::vector<float> levels(int frames) {
        std::vector<float> s = sine(frames, 44100, 1, 330);
        for (float& x : s) x = std::round(x * 32768.0f) / 32768.0f;
        return s;
    }
};

TEST_F(DeviceFaults, AnOutputThatStopsFailsThePlayWithItsReasonAndThenPlaysAgain) {
    const std::string path = temp("one.wav");
    write_sound(path, sine(44100, 44100, 2), 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SF_INFO info;
    const std::vector<float> frames = read_sound(path, info);
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        notices.clear();
        out.clear_output();
        const MCIDEVICEID id = open(path);
        ASSERT_EQ(play(id, kWindow), 0u);
        advance(300);
        out.fail(c.fault);
        advance(10);
        EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_FAILURE, id}}));
        EXPECT_FALSE(out.is_open()) << "the engine closed the device that stopped";
        EXPECT_EQ(status_error(id, MCI_STATUS_POSITION), c.output_reason);
        EXPECT_EQ(status_error(id, MCI_STATUS_POSITION), 0u) << "the reason is given once";
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
        EXPECT_EQ(status(id, MCI_STATUS_POSITION), 300u);
        // Played on from there, on a device that opens again, the file comes out whole.
        ASSERT_EQ(play(id, kWindow), 0u);
        advance(800);
        EXPECT_EQ(notices.back(), (Notice{kWindow, MCI_NOTIFY_SUCCESSFUL, id}));
        EXPECT_EQ(status_error(id, MCI_STATUS_POSITION), 0u) << "no stale reason after a play that ended well";
        ASSERT_GE(out.output().size(), frames.size());
        EXPECT_EQ(std::vector<float>(out.output().begin(), out.output().begin() + frames.size()), frames);
        ASSERT_EQ(command(id, MCI_CLOSE), 0u);
    }
}

TEST_F(DeviceFaults, AnInputThatStopsKeepsTheTakeSaysWhyOnceAndRecordsOnAfterwards) {
    const std::vector<float> input = levels(3 * 44100);
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        in.supply(input, {44100, 1});
        const MCIDEVICEID id = open_new();
        ASSERT_EQ(command(id, MCI_RECORD), 0u);
        advance(1000);
        in.fail(c.fault);
        advance(500);
        EXPECT_FALSE(in.is_open()) << "the engine closed the input that stopped";
        EXPECT_EQ(status_error(id, MCI_STATUS_LENGTH), c.input_reason);
        EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 1000u) << "the sound before the loss, and nothing after";
        ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
        // The take goes on where it stopped, on the input there is now.
        ASSERT_EQ(command(id, MCI_RECORD), 0u);
        advance(500);
        ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
        EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 1500u);
        const std::string saved = temp(std::string(c.name) + ".wav");
        ASSERT_EQ(save(id, saved), 0u);
        SF_INFO info;
        EXPECT_EQ(read_sound(saved, info), std::vector<float>(input.begin(), input.begin() + 3 * 44100 / 2));
        ASSERT_EQ(command(id, MCI_CLOSE), 0u);
    }
}

}  // namespace
}  // namespace media_test
