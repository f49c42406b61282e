#include <fluidsynth.h>

#include <cmath>

#include "media_fixture.h"
#include "platform/media/midi_file.h"
#include "platform/media/soundfont.h"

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

TEST(MidiFileLength, FollowsTheTempoMapExactly)
{
    for (const LengthCase& c : kLengths) {
        MidiFile song;
        ASSERT_EQ(MidiFile::read(data_path(c.file), song), 0u) << c.file;
        EXPECT_EQ(song.length_ms(), static_cast<uint32_t>(std::floor(c.mido_seconds * 1000 + 1e-6))) << c.file;
    }
    // Times inside the song, across both tempo changes of tempo_changes.mid
    // (480 ticks a beat: 120 bpm, then 200 bpm from tick 960, then 60 bpm from 1920).
    MidiFile song;
    ASSERT_EQ(MidiFile::read(data_path("tempo_changes.mid"), song), 0u);
    const std::pair<uint32_t, uint32_t> ticks_ms[] = {{0, 0}, {480, 500}, {960, 1000}, {1440, 1300},
                                                      {1920, 1600}, {2400, 2600}, {3000, 3850}};
    for (auto [tick, ms] : ticks_ms) {
        EXPECT_EQ(song.ms_of_tick(tick), ms) << tick;
        EXPECT_EQ(song.tick_of_ms(ms), tick) << ms;
    }
    // One tick a beat at the slowest tempo, and the longest delta: the length
    // saturates instead of wrapping round to something short.
    const uint8_t endless[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 1, 'M', 'T', 'r', 'k', 0, 0, 0, 14,
                               0, 0xFF, 0x51, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0};
    ASSERT_EQ(MidiFile::parse(endless, sizeof endless, song), 0u);
    EXPECT_EQ(song.length_ms(), UINT32_MAX);
}

class Sequencer : public MediaTest {
protected:
    void SetUp() override
    {
        soundfont_ = platform::media::find_soundfont();
        if (!soundfont_)
            GTEST_SKIP() << "no General MIDI soundfont installed";
    }
    // Interleaved stereo as FluidSynth's own player renders the file, in
    // 64-frame blocks with default settings at 44,100 Hz.
    std::vector<float> reference_render(const std::string& path, int frames)
    {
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
    double energy(uint64_t from_ms, uint64_t to_ms) const
    {
        size_t from = from_ms * 441 / 10 * 2, to = std::min(out.output().size(), static_cast<size_t>(to_ms * 441 / 10 * 2));
        double sum = 0;
        for (size_t i = from; i < to; ++i)
            sum += out.output()[i] * out.output()[i];
        return to > from ? sum / (to - from) : 0;
    }

    std::optional<std::string> soundfont_;
};

TEST_F(Sequencer, PlaysToTheSongsEndAndNotifiesThere)
{
    MCIDEVICEID id = open(data_path("tempo_changes.mid"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), 3850u);
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(1300);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 1300u);
    advance(2549);
    EXPECT_TRUE(notices.empty());
    advance(1);
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 3850u);
    advance(1000);
    EXPECT_FALSE(out.is_open());
}

TEST_F(Sequencer, RendersAsFluidSynthsOwnPlayerDoes)
{
    for (const char* name : {"tempo_changes.mid", "tempo_changes.rmi", "format0.mid"}) {
        out.clear_output();
        MCIDEVICEID id = open(data_path(name));
        uint32_t length = status(id, MCI_STATUS_LENGTH);
        ASSERT_EQ(play(id, kWindow), 0u);
        advance(length);
        // The .rmi renders the MIDI data it wraps; the player needs the bare file.
        std::string bare = data_path(std::string(name) == "tempo_changes.rmi" ? "tempo_changes.mid" : name);
        std::vector<float> expected = reference_render(bare, static_cast<int>(out.output().size() / 2));
        ASSERT_EQ(out.output().size(), expected.size());
        double worst = 0, signal = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            worst = std::max(worst, static_cast<double>(std::abs(out.output()[i] - expected[i])));
            signal = std::max(signal, static_cast<double>(std::abs(expected[i])));
        }
        EXPECT_GT(signal, 0.01) << name << " is heard";
        // Same events in the same blocks: the same samples, give or take rounding.
        EXPECT_LE(worst, 1e-6) << name;
        ASSERT_EQ(command(id, MCI_CLOSE), 0u);
    }
}

TEST_F(Sequencer, SeekPutsTheControllersOfThatMomentInPlace)
{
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

TEST_F(Sequencer, PauseSilencesTheNotesAndResumeGoesOnFromThere)
{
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
    advance(799);
    EXPECT_TRUE(notices.empty());
    // The note held over the pause was cut and is not struck again.
    EXPECT_LT(energy(1520, 2300), sounding / 100);
    advance(1);
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
}

}  // namespace
}  // namespace media_test
