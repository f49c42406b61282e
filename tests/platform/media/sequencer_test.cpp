#include <fluidsynth.h>

#include <cmath>

#include "media_fixture.h"
#include "platform/media/midi/midi_file.h"
#include "platform/media/midi/soundfont.h"

namespace media_test {
namespace {

constexpr HWND kWindow = 0x41;

using platform::media::MidiFile;

// Lengths of the fixtures as /usr/bin/python3 -c 'import mido;
// print(mido.MidiFile(p).length)' gives them (seconds), in whole milliseconds.
// mido rejects .rmi; the .rmi holds tempo_changes.mid.
struct LengthCase {
    const char* file;
    double mido_seconds;
};
constexpr LengthCase kLengths[] = {
    {"tempo_changes.mid", 3.85},
    {"tempo_changes.rmi", 3.85},
    {"format0.mid", 1.3782797604166668},
    {"note_at_1s.mid", 2.0},
};

TEST(MidiFileLength, FollowsTheTempoMapExactly) {
    for (const LengthCase& c : kLengths) {
        MidiFile song;
        ASSERT_EQ(MidiFile::read(data_path(c.file), song), 0u) << c.file;
        EXPECT_EQ(song.length_ms(), static_cast<uint32_t>(std::floor(c.mido_seconds * 1000 + 1e-6))) << c.file;
    }
    // Times inside the song, across both tempo changes of tempo_changes.mid
    // (480 ticks a beat: 120 bpm, then 200 bpm from tick 960, then 60 bpm from 1920).
    MidiFile song;
    ASSERT_EQ(MidiFile::read(data_path("tempo_changes.mid"), song), 0u);
    const std::pair<uint32_t, uint32_t> ticks_ms[] = {{0, 0},       {480, 500},   {960, 1000}, {1440, 1300},
                                                      {1920, 1600}, {2400, 2600}, {3000, 3850}};
    for (auto [tick, ms] : ticks_ms) {
        EXPECT_EQ(song.ms_of_tick(tick), ms) << tick;
        EXPECT_EQ(song.tick_of_ms(ms), tick) << ms;
    }
    // One tick a beat at the slowest tempo, and the longest delta: the length
    // saturates instead of wrapping round to something short.
    const uint8_t endless[] = {'M',  'T', 'h',  'd',  0,    0,    0,    6,    0,    0,    0,    1,
                               0,    1,   'M',  'T',  'r',  'k',  0,    0,    0,    14,   0,    0xFF,
                               0x51, 3,   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0};
    ASSERT_EQ(MidiFile::parse(endless, sizeof endless, song), 0u);
    EXPECT_EQ(song.length_ms(), UINT32_MAX);
}

class Sequencer : public MediaTest {
protected:
    void SetUp() override {
        soundfont_ = platform::media::find_soundfont();
        if (!soundfont_)
            FAIL() << "no General MIDI soundfont: the package timgm6mb-soundfont, which tools/setup.sh installs, is "
                      "missing";
    }
    // Interleaved stereo as FluidSynth's own player renders the file, in
    // 64-frame blocks with default settings at 44,100 Hz.
    std::vector<float> reference_render(const std::string& path, int frames) {
        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", 44100);
        fluid_synth_t* synth = new_fluid_synth(settings);
        fluid_synth_sfload(synth, soundfont_->c_str(), 1);
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add(player, path.c_str());
        fluid_player_play(player);
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        for (int at = 0; at < frames; at += 64)
            fluid_synth_write_float(synth, std::min(64, frames - at), out.data(), at * 2, 2, out.data(), at * 2 + 1, 2);
        delete_fluid_player(player);
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return out;
    }
    // Mean square of the output's frames from `from_ms` to `to_ms` of what came out.
    double energy(uint64_t from_ms, uint64_t to_ms) const {
        size_t from = from_ms * 441 / 10 * 2,
               to = std::min(out.output().size(), static_cast<size_t>(to_ms * 441 / 10 * 2));
        double sum = 0;
        for (size_t i = from; i < to; ++i) sum += out.output()[i] * out.output()[i];
        return to > from ? sum / (to - from) : 0;
    }

    std::optional<std::string> soundfont_;
};

TEST_F(Sequencer, PlaysToTheSongsEndAndNotifiesThere) {
    MCIDEVICEID id = open(data_path("tempo_changes.mid"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 3850u);
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(1300);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 1300u);
    advance(2550);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 3850u);
    advance(3100);
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 3850u);
    advance(1000);
    EXPECT_FALSE(out.is_open());
}

TEST_F(Sequencer, TheTailRingsOnAndTheNoticeComesAfterIt) {
    // The song ends as its one note is released: the release and the reverb
    // ring on past the last event, while the position stays at the song's end
    // and the play goes on.
    MCIDEVICEID id = open(data_path("note_at_1s.mid"));
    ASSERT_EQ(status(id, MCI_STATUS_LENGTH), 2000u);
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(2000);
    while (notices.empty() && now < 2000 + 3100) {
        EXPECT_EQ(status(id, MCI_STATUS_POSITION), 2000u) << now;
        EXPECT_EQ(status(id, MCI_STATUS_MODE), static_cast<DWORD>(MCI_MODE_PLAY)) << now;
        advance(10);
    }
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 2000u);
    // What was rendered ahead of the notice is played after it.
    advance(early_notice_ms(44100));
    // The tail: from the song's end to the last frame the stream gave (the
    // output pulls silence after it).
    const std::vector<float>& o = out.output();
    size_t song_end = 2000 * 441 / 10 * 2, tail_end = o.size();
    while (tail_end > song_end && o[tail_end - 1] == 0.0f) --tail_end;
    auto peak = [&](size_t from, size_t to) {
        double p = 0;
        for (size_t i = from; i < to; ++i) p = std::max(p, static_cast<double>(std::abs(o[i])));
        return p;
    };
    EXPECT_GT(peak(song_end, song_end + 2 * 441), 1e-2) << "heard after the last event (above -40 dBFS)";
    EXPECT_LT(peak(tail_end - 2 * 4410, tail_end), 3.2e-5) << "ends below -90 dBFS";
    EXPECT_LE(tail_end - song_end, 2u * 3 * 44100) << "within three seconds";
    ASSERT_EQ(command(id, MCI_CLOSE), 0u);
}

TEST_F(Sequencer, RendersAsFluidSynthsOwnPlayerDoes) {
    for (const char* name : {"tempo_changes.mid", "tempo_changes.rmi", "format0.mid"}) {
        out.clear_output();
        MCIDEVICEID id = open(data_path(name));
        uint32_t length = status(id, MCI_STATUS_LENGTH);
        ASSERT_EQ(play(id, kWindow), 0u);
        // The song and its tail, rendered as the player lets the synthesizer ring on.
        advance(length + 3100);
        ASSERT_EQ(notices.size(), 1u) << name;
        notices.clear();
        // The .rmi renders the MIDI data it wraps; the player needs the bare file.
        std::string bare = data_path(std::string(name) == "tempo_changes.rmi" ? "tempo_changes.mid" : name);
        std::vector<float> expected = reference_render(bare, static_cast<int>(out.output().size() / 2));
        ASSERT_EQ(out.output().size(), expected.size());
        // Where the stream ended: the output pulled silence after it.
        size_t tail_end = out.output().size();
        while (tail_end > 0 && out.output()[tail_end - 1] == 0.0f) --tail_end;
        EXPECT_GT(tail_end, static_cast<size_t>(length) * 441 / 10 * 2) << name << " rings on";
        double worst = 0, signal = 0, after = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            if (i < tail_end)
                worst = std::max(worst, static_cast<double>(std::abs(out.output()[i] - expected[i])));
            else
                after = std::max(after, static_cast<double>(std::abs(expected[i])));
            signal = std::max(signal, static_cast<double>(std::abs(expected[i])));
        }
        EXPECT_GT(signal, 0.01) << name << " is heard";
        // Same events in the same blocks: the same samples, give or take
        // rounding, to the tail's end, where the player's sound is below -90 dBFS.
        EXPECT_LE(worst, 1e-6) << name;
        EXPECT_LT(after, 3.2e-5) << name;
        ASSERT_EQ(command(id, MCI_CLOSE), 0u);
    }
}

TEST_F(Sequencer, SeekPutsTheControllersOfThatMomentInPlace) {
    struct Case {
        const char* file;
        uint32_t seek_ms;
        bool heard;
    } cases[] = {
        {"note_at_1s.mid", 500, true},
        {"muted_note_at_1s.mid", 500, false},  // its volume controller at 0 comes before the target
        {"note_at_1s.mid", 1000, true},        // a note exactly at the target sounds
    };
    for (const Case& c : cases) {
        out.clear_output();
        MCIDEVICEID id = open(data_path(c.file));
        ASSERT_EQ(seek(id, c.seek_ms), 0u);
        EXPECT_EQ(status(id, MCI_STATUS_POSITION), c.seek_ms);
        ASSERT_EQ(play(id, kWindow), 0u);
        advance(1000);
        uint32_t note_from = 1000 - c.seek_ms;
        double heard = energy(note_from, note_from + 200);
        if (c.heard)
            EXPECT_GT(heard, 1e-4) << c.file << " from " << c.seek_ms;
        else
            EXPECT_LT(heard, 1e-9) << c.file << " from " << c.seek_ms;
        EXPECT_LT(energy(0, note_from), 1e-9) << "nothing before the note";
        ASSERT_EQ(command(id, MCI_CLOSE), 0u);
    }
}

TEST_F(Sequencer, PauseSilencesTheNotesAndResumeGoesOnFromThere) {
    MCIDEVICEID id = open(data_path("note_at_1s.mid"));
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(1200);
    double sounding = energy(1000, 1200);
    ASSERT_GT(sounding, 1e-4);
    ASSERT_EQ(command(id, MCI_PAUSE, MCI_WAIT), 0u);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 1200u);
    advance(300);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 1200u);
    ASSERT_EQ(command(id, MCI_RESUME, MCI_WAIT), 0u);
    advance(800 - early_notice_ms(44100));
    EXPECT_TRUE(notices.empty());
    // The note held over the pause was cut and is not struck again, so the
    // song ends in silence and its tail is over in a tenth of a second.
    advance(110 + early_notice_ms(44100));
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
    EXPECT_LT(energy(1520, 2300), sounding / 100);
}

TEST_F(Sequencer, ARefusedCommandLeavesThePlayGoing) {
    MCIDEVICEID id = open(data_path("note_at_1s.mid"));
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(1100);
    EXPECT_EQ(play(id, kWindow, MCI_FROM, 5000), MCIERR_OUTOFRANGE);
    EXPECT_EQ(seek(id, 5000), MCIERR_OUTOFRANGE);
    advance(100);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 1200u);
    EXPECT_GT(energy(1100, 1200), 1e-4);
}

TEST_F(Sequencer, LoadsItsSoundfontWithoutATeamOfThreads) {
    // FluidSynth's loader would run an OpenMP team over every core, whose
    // threads then spin on: many times the CPU of the load itself.
    auto threads = [] {
        size_t n = 0;
        for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
        return n;
    };
    size_t before = threads();
    MCIDEVICEID id = open(data_path("note_at_1s.mid"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(threads(), before);
    ASSERT_EQ(command(id, MCI_CLOSE), 0u);
}

}  // namespace
}  // namespace media_test
