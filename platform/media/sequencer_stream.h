// MIDI playback through FluidSynth: the song's events are sent to the
// synthesizer from the audio thread, block by block of 64 frames, and the
// synthesizer renders each block. Events are scheduled the way FluidSynth's own
// player schedules them (the tick of a block from its millisecond and the tempo
// in force), so a render matches the player's; the song's position is the
// frames handed out, counted from where the play started.
//
// A locate (a play from another position) resets the synthesizer and replays
// every program change, controller, pressure, pitch bend and system-exclusive
// message before the target, so the state of that moment is in place and the
// notes from the target on sound. It owns the synthesizer; all calls to it
// happen under the stream's mutex.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/channel_map.h"
#include "platform/media/midi_file.h"
#include "platform/media/stream.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace platform::media {

class SequencerStream : public Stream {
public:
    SequencerStream(const MidiFile& song, std::string soundfont);
    ~SequencerStream() override;

    // Loads the soundfont into a synthesizer at `rate`; false when it cannot.
    bool load(int rate);

    void prepare(const host::AudioFormat& format) override;
    bool mix(float* out, int frames) override;

    // Under the mutex.
    void start(uint32_t from_ms, uint32_t to_ms);
    uint32_t position_ms() const;
    void silence();

    static constexpr int kBlock = 64;

private:
    void locate(uint32_t ms);
    void send_events();
    void send(const struct MidiEvent& event);
    void render_block();

    const MidiFile& song_;
    std::string soundfont_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    int rate_ = 0;
    ChannelMap map_;
    int out_channels_ = 2;

    // Song time: where this run started and how many frames it has handed out.
    uint32_t run_start_ms_ = 0;
    int64_t run_frames_ = 0;
    int64_t run_end_frames_ = 0;
    bool located_ = false;

    // The scheduler, as FluidSynth's player keeps it.
    size_t next_event_ = 0;
    int64_t synth_frames_ = 0;  // frames rendered since the synthesizer was made
    uint32_t cur_msec_ = 0;
    uint32_t start_msec_ = 0;
    uint32_t start_ticks_ = 0;
    uint32_t cur_ticks_ = 0;
    double ms_per_tick_ = 0;

    float block_[kBlock * 2] = {};
    int block_used_ = kBlock;  // frames of block_ already handed out
};

}  // namespace platform::media
