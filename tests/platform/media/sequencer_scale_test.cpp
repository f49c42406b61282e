// MIDI files of every shape: many tracks, millions of events, a synthesizer
// that floods its log, and commands that must not wait on the audio thread.
#include <fluidsynth.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <cstring>
#include <fstream>
#include <thread>

#include "media_fixture.h"
#include "platform/media/midi/midi_file.h"
#include "platform/media/midi/soundfont.h"
#include "platform/media/midi/synth_log.h"

namespace media_test {
namespace {

constexpr HWND kWindow = 0x41;

using platform::media::MidiFile;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// This thread's CPU time, which a loaded machine does not stretch as it does
// the wall clock's: the virtual output renders on the thread that moves time.
double thread_cpu_ms() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::string vlq(uint32_t n) {
    std::string bytes(1, char(n & 0x7F));
    while (n >>= 7) bytes.insert(bytes.begin(), char(0x80 | (n & 0x7F)));
    return bytes;
}

std::string be(uint32_t n, int bytes) {
    std::string s;
    for (int i = bytes - 1; i >= 0; --i) s += char((n >> (8 * i)) & 0xFF);
    return s;
}

std::string chunk(const char* id, const std::string& body) {
    return id + be(static_cast<uint32_t>(body.size()), 4) + body;
}

// A format 1 file of 480 ticks a beat, at 120 beats a minute.
std::string smf(const std::vector<std::string>& tracks, uint16_t claimed_tracks = 0) {
    std::string file = chunk("MThd", be(1, 2) + be(claimed_tracks ? claimed_tracks : tracks.size(), 2) + be(480, 2));
    for (const std::string& t : tracks) file += chunk("MTrk", t);
    return file;
}

std::string end_of_track() { return vlq(0) + "\xFF\x2F" + std::string(1, '\0'); }

// A note of `key` on channel 0 from `tick` for `length` ticks.
std::string note(uint32_t tick, uint8_t key, uint32_t length) {
    return vlq(tick) + "\x90" + char(key) + "\x64" + vlq(length) + "\x80" + char(key) + std::string(1, '\0');
}

std::string write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(MidiFileMerge, OrdersTheTracksEventsByTickThenTrackThenPlace) {
    // Track 1's events come before track 0's at the same tick only by place in
    // their track, never across tracks; a header that claims more tracks than
    // the file holds is read for the ones it holds.
    std::string conductor = vlq(0) + "\xFF\x51\x03\x07\xA1\x20" + vlq(10) + "\xFF\x51\x03\x03\xD0\x90" + end_of_track();
    std::string notes = vlq(0) + "\xC0\x05" + vlq(10) + "\x90\x3C\x64" + vlq(0) + "\x3E\x64" + vlq(5) +
                        "\xF0\x02\x7E\xF7" + end_of_track();
    std::string bass = vlq(10) + "\x91\x24\x64" + vlq(20) + "\x81\x24" + std::string(1, '\0') + end_of_track();
    std::string bytes = smf({conductor, notes, bass}, 9);
    MidiFile song;
    ASSERT_EQ(MidiFile::parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), song), 0u);
    struct Expected {
        uint32_t tick;
        uint16_t track;
        uint8_t status;
        uint8_t data1;
    } expected[] = {
        {0, 0, 0xFF, 0x20},  {0, 1, 0xC0, 0x05},  {10, 0, 0xFF, 0x90}, {10, 1, 0x90, 0x3C},
        {10, 1, 0x90, 0x3E}, {10, 2, 0x91, 0x24}, {15, 1, 0xF0, 0},    {30, 2, 0x81, 0x24},
    };
    ASSERT_EQ(song.events().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = song.events()[i];
        EXPECT_EQ(e.tick, expected[i].tick) << i;
        EXPECT_EQ(song.track_of(i), expected[i].track) << i;
        EXPECT_EQ(e.status(), expected[i].status) << i;
        EXPECT_EQ(e.data1(), expected[i].data1) << i;
    }
    EXPECT_EQ(song.events()[0].value(), 500000u);
    const MidiFile::Sysex& sysex = song.sysex(song.events()[6].value());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(song.sysex_bytes() + sysex.offset), sysex.size), "\x7E");
    EXPECT_EQ(song.end_tick(), 30u);
}

class SequencerScale : public MediaTest {
protected:
    void SetUp() override {
        if (!platform::media::find_soundfont())
            FAIL() << "no General MIDI soundfont: the package timgm6mb-soundfont, which tools/setup.sh installs, is "
                      "missing";
    }
    double peak(size_t from_frame, size_t to_frame) const {
        double p = 0;
        for (size_t i = from_frame * 2; i < std::min(out.output().size(), to_frame * 2); ++i)
            p = std::max(p, static_cast<double>(std::abs(out.output()[i])));
        return p;
    }
};

// One note a track, every track starting at once: the shape that made each
// block walk every track.
std::string one_note_tracks(int tracks) {
    return smf(std::vector<std::string>(tracks, note(0, 60, 480) + end_of_track()));
}

// Tracks of notes spread over the bar, a few due in every block.
std::string spread_tracks(int tracks) {
    std::vector<std::string> all;
    for (int t = 0; t < tracks; ++t)
        all.push_back(note(static_cast<uint32_t>(t * 7 % 1920), static_cast<uint8_t>(36 + t % 48), 120) +
                      end_of_track());
    return smf(all);
}

TEST_F(SequencerScale, ManyTracksPlayAndStopWithinTheirTimes) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"20,000 tracks of spread notes", spread_tracks(20000)},
        {"65,535 one-note tracks", one_note_tracks(65535)},
    };
    for (const Case& c : cases) {
        out.clear_output();
        std::string path = write(temp("many.mid"), c.bytes);
        double start = thread_cpu_ms();
        MCIDEVICEID id = open(path);
        ASSERT_NE(id, 0) << c.what;
        ASSERT_EQ(play(id, kWindow), 0u);
        advance(400);
        // About a second here (the synthesizer's full queue), where the old
        // walk over every track took 25 s for 23 ms of the second file.
        EXPECT_LT(thread_cpu_ms() - start, 10000) << c.what << ": open and 0.4 s of sound";
        EXPECT_GT(peak(0, 400 * 441 / 10), 0.01) << c.what << " is heard";
        start = thread_cpu_ms();
        ASSERT_EQ(command(id, MCI_STOP), 0u);
        EXPECT_LT(thread_cpu_ms() - start, 100) << c.what << ": stop";
        EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_ABORTED, id}}));
        notices.clear();
        ASSERT_EQ(command(id, MCI_CLOSE), 0u);
    }
}

// A sound output that the test pulls from its own thread, as a real device's
// callback runs, and that stays callable after it closes.
class ThreadedOutput : public platform::host::AudioOutput {
public:
    bool open(const platform::host::AudioFormat& wanted, platform::host::AudioFormat& obtained,
              platform::host::AudioPull pull, std::string&) override {
        obtained = wanted;
        pull_ = std::move(pull);
        open_ = true;
        return true;
    }
    void close() override { open_ = false; }
    bool is_open() const override { return open_; }
    void set_paused(bool paused) override { paused_ = paused; }
    // Pulls periods of 4,096 frames until `frames` are pulled or the output
    // closes, as a device does while it runs; the peak of what it pulled.
    float run(int frames) {
        std::vector<float> period(4096 * 2);
        float peak = 0;
        for (int done = 0; done < frames && open_; done += 4096) {
            std::fill(period.begin(), period.end(), 0.0f);
            if (!paused_) pull_(period.data(), 4096);
            for (float sample : period) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

private:
    platform::host::AudioPull pull_;
    std::atomic<bool> open_{false};
    std::atomic<bool> paused_{true};
};

TEST_F(SequencerScale, PauseAndStopDoNotWaitForABlockOfThousandsOfNotes) {
    // The first block strikes 65,534 notes on a synthesizer whose queue fills
    // after a few hundred: it takes about a second, which a command must not
    // wait for. The last track mutes the channel in that block, and then
    // plays a note at 500 ms.
    ThreadedOutput threaded;
    platform::media::AudioEngine threaded_engine(&threaded, nullptr, [] {});
    platform::media::MediaControl control(
        threaded_engine, [](HWND, WPARAM, MCIDEVICEID) {}, same_path);
    std::vector<std::string> tracks(65534, note(0, 60, 480) + end_of_track());
    tracks.push_back(vlq(0) + "\xB0\x07" + std::string(1, '\0') + note(480, 72, 480) + end_of_track());
    std::string path = write(temp("flood.mid"), smf(tracks));
    MCI_OPEN_PARMS parms{};
    parms.lpstrElementName = path.c_str();
    ASSERT_EQ(control.send(0, MCI_OPEN, MCI_OPEN_ELEMENT, &parms), 0u);
    MCIDEVICEID id = parms.wDeviceID;
    MCI_GENERIC_PARMS none{};
    // Runs the audio thread into the block, sends `command` there and gives
    // how long it took, or a negative time when the block was over first.
    auto during_the_block = [&](UINT command) {
        platform::media::synth_log().report();
        std::atomic<bool> pulled{false};
        std::thread audio([&] {
            threaded.run(22050);
            pulled = true;
        });
        // The block is under way once the synthesizer complains of its full queue.
        while (platform::media::synth_log().left_out() < 1000 && !pulled) std::this_thread::yield();
        double took = -1;
        if (!pulled) {
            Clock::time_point start = Clock::now();
            EXPECT_EQ(control.send(id, command, 0, &none), 0u);
            took = ms_since(start);
        }
        audio.join();
        return took;
    };
    MCI_PLAY_PARMS from_start{0, 0, 0};
    ASSERT_EQ(control.send(id, MCI_PLAY, 0, &from_start), 0u);
    double pause = during_the_block(MCI_PAUSE);
    EXPECT_GE(pause, 0) << "the block was over before the pause";
    EXPECT_LT(pause, 100) << "pause";
    // The pause cut the block short before the last track's controller: it is
    // put in place when the play goes on, so the note at 500 ms is not heard.
    ASSERT_EQ(control.send(id, MCI_RESUME, 0, &none), 0u);
    EXPECT_LT(threaded.run(44100), 1e-4) << "the muted note";
    // From the start again, where the notes are struck once more.
    MCI_PLAY_PARMS from_zero{0, 0, 0};
    ASSERT_EQ(control.send(id, MCI_PLAY, MCI_FROM, &from_zero), 0u);
    double stop = during_the_block(MCI_STOP);
    EXPECT_GE(stop, 0) << "the block was over before the stop";
    EXPECT_LT(stop, 100) << "stop";
    ASSERT_EQ(control.send(id, MCI_CLOSE, 0, &none), 0u);
}

TEST_F(SequencerScale, HugeRunningStatusFileIsReadWithinItsMemoryAndPlays) {
    // 20 MB of note events in running status, one a tick: three bytes each.
    constexpr size_t kEvents = 7'000'000;
    std::string track = vlq(0) + "\x90\x3C\x64";
    track.reserve(kEvents * 3 + 8);
    for (size_t i = 1; i < kEvents; ++i) track += std::string("\x01") + char(0x3C + i % 12) + char(i % 2 ? 0 : 0x64);
    track += end_of_track();
    std::string path = write(temp("dense.mid"), smf({track}));
    uintmax_t size = std::filesystem::file_size(path);
    track = std::string();

    auto status_kb = [](const char* key) {
        std::ifstream in("/proc/self/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key)));
        return -1L;
    };
    {
        // The peak resident size, counted again from here.
        std::ofstream("/proc/self/clear_refs") << "5";
        long before = status_kb("VmRSS:");
        MidiFile song;
        ASSERT_EQ(MidiFile::read(path, song), 0u);
        long peak_mb = (status_kb("VmHWM:") - before) / 1024;
        // The file's bytes while it is read, and its 8-byte events: about 2.7
        // bytes of events for each byte of the file. The reader took 240 MB
        // for this file before its tracks were merged once into that list.
        EXPECT_LE(peak_mb, static_cast<long>(size * 4 / 1000000)) << "MB above the resident size before the read";
        EXPECT_EQ(song.events().size(), kEvents);
    }
    MCIDEVICEID id = open(path);
    ASSERT_NE(id, 0);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), static_cast<DWORD>((kEvents - 1) * 500 / 480));
    ASSERT_EQ(play(id, kWindow, 0, 0, 0), 0u);
    advance(300);
    EXPECT_GT(peak(0, 300 * 441 / 10), 0.01);
    ASSERT_EQ(command(id, MCI_CLOSE), 0u);
}

TEST(SynthLog, KeepsTheFirstMessagesAndCountsTheRest) {
    auto& log = platform::media::synth_log();
    log.report();
    for (int i = 0; i < 1000; ++i) fluid_log(FLUID_WARN, "message %d", i);
    std::vector<std::string> kept = log.kept();
    ASSERT_EQ(kept.size(), platform::media::SynthLog::kKept);
    EXPECT_EQ(kept.front(), "message 0");
    EXPECT_EQ(kept.back(), "message " + std::to_string(platform::media::SynthLog::kKept - 1));
    EXPECT_EQ(log.left_out(), 1000 - platform::media::SynthLog::kKept);
    log.report();
    EXPECT_TRUE(log.kept().empty());
    EXPECT_EQ(log.left_out(), 0u);
}

}  // namespace
}  // namespace media_test
