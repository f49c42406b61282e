// An hour of virtual capture: the recording lives on disk, so memory stays
// where it was while it grows and while it plays back; three inserts (in the
// middle, at the start and at the end of a recorded piece) land exactly; the
// saved file holds every sample as it came in.
#include <cstdio>
#include <fstream>

#include "media_fixture.h"

namespace media_test {
namespace {

constexpr int64_t kRate = 44100;
constexpr int64_t kHour = 3600 * kRate;
constexpr int64_t kSecond = kRate;

// Input frame i: a 16-bit level that differs from its neighbours, so that a
// frame out of place shows.
int16_t level(int64_t i) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    h ^= h >> 15;
    return static_cast<int16_t>(h >> 16);
}

long resident_kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct Stretch {
    int64_t first;  // input frame
    int64_t frames;
};

class LongRecording : public MediaTest {
protected:
    // Records one second at `ms`.
    void insert_at(MCIDEVICEID id, DWORD ms) {
        ASSERT_EQ(seek(id, ms), 0u) << ms;
        ASSERT_EQ(command(id, MCI_RECORD), 0u) << ms;
        advance(1000);
        ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u) << ms;
        EXPECT_EQ(status(id, MCI_STATUS_POSITION), ms + 1000);
    }
    // Compares the saved file, block by block, with the input stretches.
    void expect_saved(const std::string& path, const std::vector<Stretch>& stretches) {
        SF_INFO info{};
        SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(sf, nullptr);
        int64_t total = 0;
        for (const Stretch& s : stretches) total += s.frames;
        EXPECT_EQ(info.frames, total);
        std::vector<int16_t> block(1 << 16);
        int64_t at = 0;
        for (const Stretch& s : stretches) {
            for (int64_t done = 0; done < s.frames;) {
                sf_count_t n = sf_readf_short(sf, block.data(), std::min<int64_t>(block.size(), s.frames - done));
                ASSERT_GT(n, 0) << "the file ends at frame " << at;
                for (sf_count_t k = 0; k < n; ++k) ASSERT_EQ(block[k], level(s.first + done + k)) << "frame " << at + k;
                done += n;
                at += n;
            }
        }
        sf_close(sf);
    }
};

TEST_F(LongRecording, AnHourStaysOnDiskAndInsertsLandExactly) {
    in.supply(
        [](int64_t first, float* out, int frames) {
            for (int i = 0; i < frames; ++i) out[i] = level(first + i) / 32768.0f;
        },
        {kRate, 1});
    MCIDEVICEID id = open_new();
    ASSERT_EQ(command(id, MCI_RECORD), 0u);
    advance(1000);
    const long idle = resident_kb();
    long most = idle;
    for (int second = 1; second < 3600; ++second) {
        advance(1000);
        if (second % 60 == 0) most = std::max(most, resident_kb());
    }
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    std::printf("resident memory while recording an hour: %ld kB at the first second, at most %ld kB\n", idle, most);
    EXPECT_LT(most - idle, 10 * 1024) << "memory grew with the recording";
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 3600000u);

    insert_at(id, 1800000);  // splits the hour in its middle
    insert_at(id, 0);        // before everything
    insert_at(id, 1802000);  // where the first insert ends, now a second later
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 3603000u);
    std::string target = temp("hour.wav");
    MCIERROR saved = save(id, target);
    char text[128] = {};
    mciGetErrorString(saved, text, sizeof text);
    ASSERT_EQ(saved, 0u) << text;
    expect_saved(target, {{kHour + kSecond, kSecond},
                          {0, kHour / 2},
                          {kHour, kSecond},
                          {kHour + 2 * kSecond, kSecond},
                          {kHour / 2, kHour / 2}});
    // Test plays it from the disk as well: memory stays where it was.
    out.clear_output();
    ASSERT_EQ(play(id, 0, MCI_FROM, 0), 0u);
    advance(1000);
    ASSERT_EQ(out.output().size(), static_cast<size_t>(2 * kSecond));
    for (int64_t i = 0; i < kSecond; ++i)
        ASSERT_EQ(out.output()[2 * i], level(kHour + kSecond + i) / 32768.0f) << "frame " << i;
    for (int second = 1; second < 120; ++second) {
        out.clear_output();
        advance(1000);
        most = std::max(most, resident_kb());
    }
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 120000u);
    std::printf("at most %ld kB after two minutes of playing it back\n", most);
    EXPECT_LT(most - idle, 10 * 1024) << "playback held the recording in memory";
    EXPECT_EQ(command(id, MCI_CLOSE, MCI_WAIT), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(temp("state/sonatine/takes"))) << "the closed take left files";
}

}  // namespace
}  // namespace media_test
