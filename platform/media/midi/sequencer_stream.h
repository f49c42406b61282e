// MIDI playback through FluidSynth: the song's events are sent to the
// synthesizer from the audio thread, block by block of 64 frames, and the
// synthesizer renders the blocks between two sends in one call, so that it
// takes each voice through all of them in turn while the voice's samples are
// in the cache, rather than every voice once a block. Events are scheduled
// the way FluidSynth's own player schedules them (the tick of a block from its
// millisecond and the tempo in force, each track's due events in turn), so a
// render matches the player's; the song's position is the frames handed out,
// counted from where the play started. A block's work is the events due in it,
// whatever the number of tracks.
//
// A play that reaches the song's end lets the synthesizer ring on (releases,
// reverb) until its output stays below -90 dBFS for 0.1 s, for at most 3 s; the
// position stays at the end meanwhile, and the stream ends after the tail. The
// tail is rendered ahead of the device as far as the engine lets it, so that
// the song counts as finished while its last sound still waits to be played;
// a play that ends before the song's end is rendered ahead once its end is near.
//
// A locate (a play from another position) resets the synthesizer and replays
// every program change, controller, pressure, pitch bend and system-exclusive
// message before the target, so the state of that moment is in place and the
// notes from the target on sound. It owns the synthesizer; all calls to it
// happen under the stream's mutex. A command that wants the mutex sets the
// interrupt first, so the audio thread lets go of it after the blocks it is
// rendering (at most kBatch, about 23 ms of sound at 44,100 Hz).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/kernel/readable_file.h"
#include "platform/media/engine/channel_map.h"
#include "platform/media/midi/midi_file.h"
#include "platform/media/engine/stream.h"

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
    int64_t frames_ahead(int64_t room) override;

    // Any thread: while set, a running mix() returns after its current block.
    void set_interrupt(bool on) { interrupt_.store(on, std::memory_order_relaxed); }
    // Any thread, without the mutex: the position as of the last mix.
    uint32_t published_position_ms() const { return published_ms_.load(std::memory_order_relaxed); }

    // Under the mutex.
    void start(uint32_t from_ms, uint32_t to_ms);
    uint32_t position_ms() const;
    void silence();

    static constexpr int kBlock = 64;
    static constexpr double kTailFloor = 3.1622776601683795e-5;  // -90 dBFS
    static constexpr int kTailSeconds = 3;

private:
    void locate(uint32_t ms);
    uint32_t msec_at(int64_t frames) const;
    uint32_t ticks_at(uint32_t msec) const;
    bool events_due(int64_t frames) const;
    void send_events();
    void send_by_track(size_t from, size_t to);
    bool send_due(const MidiEvent& event);
    void send(const MidiEvent& event);
    void next_block(int64_t frames_wanted);
    void render_batch(int blocks);
    bool done() const;

    const MidiFile& song_;
    std::string soundfont_;
    // Open while the synthesizer lives: FluidSynth reads it by its name under
    // /proc, and keys the samples it keeps by that name.
    kernel::ReadableFile font_;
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
    // The run ends at the song's end, so its tail rings on after it.
    bool rings_on_ = false;
    int64_t tail_frames_ = 0;
    int64_t quiet_frames_ = 0;  // of the tail's last blocks, all below the floor

    // The scheduler, as FluidSynth's player keeps it.
    size_t next_event_ = 0;
    uint32_t sent_ = 0;         // events sent, for looking at interrupt_ now and then
    int64_t synth_frames_ = 0;  // frames rendered since the synthesizer was made
    uint32_t cur_msec_ = 0;
    uint32_t start_msec_ = 0;
    uint32_t start_ticks_ = 0;
    uint32_t cur_ticks_ = 0;
    double ms_per_tick_ = 0;

    // The runs of one tick each among a block's due events, merged by track;
    // a block of more ticks than this sends them in groups of kRuns ticks.
    static constexpr int kRuns = 64;
    struct Run {
        size_t at, end;
    };
    Run runs_[kRuns] = {};

    // Blocks rendered in one call, as many as the mix asks for within the
    // run, up to kBatch: batch_blocks_ of them are in batch_, the one being
    // handed out is block_at_, and block_used_ of its frames are handed out.
    // A mix uses up every block it renders but the last, as when the blocks
    // were rendered one at a time.
    static constexpr int kBatch = 16;
    float batch_[kBatch * kBlock * 2] = {};
    int batch_blocks_ = 0;
    int block_at_ = 0;
    int block_used_ = kBlock;
    const float* block() const { return &batch_[static_cast<size_t>(block_at_) * kBlock * 2]; }

    std::atomic<bool> interrupt_{false};
    std::atomic<uint32_t> published_ms_{0};
};

}  // namespace platform::media
