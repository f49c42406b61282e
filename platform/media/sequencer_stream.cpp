/*
 * Turns a song's events into sound in blocks of kBlock frames. start() sets the range to play and
 * calls locate() when the position changed; mix() then hands out frames, calling render_block()
 * whenever the current block is used up, and that sends the events that have come due. Two clocks
 * run side by side: run_frames_ counts the frames handed out since the play started, while
 * synth_frames_ counts those rendered since the synthesizer was made and drives the event
 * schedule.
 */
#include "platform/media/sequencer_stream.h"

#include <fluidsynth.h>

#include <algorithm>

namespace platform::media {

SequencerStream::SequencerStream(const MidiFile& song, std::string soundfont)
    : song_(song), soundfont_(std::move(soundfont)), map_(2, 2)
{
}

// The synthesizer goes first because it was built on the settings.
SequencerStream::~SequencerStream()
{
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

// Replaces the synthesizer, as the sample rate is set before one is created. A new synthesizer
// knows nothing of the song's state, so located_ is cleared to make the next start() locate, and
// block_used_ is set to kBlock so that no frame of the old one is handed out. After a failure
// synth_ is null.
bool SequencerStream::load(int rate)
{
    if (synth_)
        delete_fluid_synth(synth_);
    if (!settings_)
        settings_ = new_fluid_settings();
    synth_ = nullptr;
    if (!settings_)
        return false;
    fluid_settings_setnum(settings_, "synth.sample-rate", rate);
    // Every call to the synthesizer is made under the stream's mutex already.
    fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || fluid_synth_sfload(synth_, soundfont_.c_str(), 1) == FLUID_FAILED) {
        if (synth_)
            delete_fluid_synth(synth_);
        synth_ = nullptr;
        return false;
    }
    rate_ = rate;
    synth_frames_ = 0;
    located_ = false;
    block_used_ = kBlock;
    return true;
}

void SequencerStream::prepare(const host::AudioFormat& format)
{
    // Without a synthesizer mix() ends the play at once, as a failure.
    if (format.rate != rate_)
        set_failed(!load(format.rate));
    out_channels_ = format.channels;
    map_ = ChannelMap(2, format.channels);
}

void SequencerStream::start(uint32_t from_ms, uint32_t to_ms)
{
    // A play from exactly where the last one stopped skips the locate, so the controllers and the
    // rest of the current block carry on.
    if (!located_ || from_ms != position_ms()) {
        locate(from_ms);
        run_start_ms_ = from_ms;
        run_frames_ = 0;
    }
    // The span is measured from run_start_ms_, not from from_ms, because run_frames_ keeps
    // counting across a continued play. Rounding up makes position_ms() reach to_ms: 1 ms at 44100
    // Hz is 45 frames, which reads back as 1, where 44 would read as 0. An end already passed
    // gives an empty run.
    int64_t span = static_cast<int64_t>(to_ms) - run_start_ms_;
    run_end_frames_ = std::max<int64_t>(run_frames_, (span * rate_ + 999) / 1000);
}

uint32_t SequencerStream::position_ms() const
{
    return run_start_ms_ + static_cast<uint32_t>(rate_ ? run_frames_ * 1000 / rate_ : 0);
}

void SequencerStream::silence()
{
    if (synth_)
        fluid_synth_all_sounds_off(synth_, -1);
}

void SequencerStream::locate(uint32_t ms)
{
    located_ = true;
    block_used_ = kBlock;
    if (!synth_)
        return;
    fluid_synth_all_sounds_off(synth_, -1);
    fluid_synth_system_reset(synth_);
    uint32_t target = song_.tick_of_ms(ms);
    const auto& events = song_.events();
    next_event_ = 0;
    // The state of the target moment: everything but the notes before it.
    for (; next_event_ < events.size() && events[next_event_].tick < target; ++next_event_) {
        const MidiEvent& e = events[next_event_];
        uint8_t kind = e.status & 0xF0;
        if (e.kind == MidiEvent::Kind::Sysex || (e.kind == MidiEvent::Kind::Channel && kind >= 0xB0))
            send(e);
    }
    // Anchors the target tick to the synthesizer's clock, which a locate does not turn back. Ticks
    // are then counted from this pair. A tempo of 500000 with a division of 480 gives about 1.042
    // ms per tick.
    start_msec_ = static_cast<uint32_t>(1000.0 * static_cast<double>(synth_frames_) / rate_);
    start_ticks_ = target;
    cur_ticks_ = target;
    ms_per_tick_ = static_cast<double>(song_.tempo_at(target)) / song_.division() / 1000.0;
}

void SequencerStream::send(const MidiEvent& e)
{
    if (e.kind == MidiEvent::Kind::Sysex) {
        const char* data = reinterpret_cast<const char*>(song_.sysex().data() + e.value);
        fluid_synth_sysex(synth_, data, static_cast<int>(e.size), nullptr, nullptr, nullptr, 0);
        return;
    }
    if (e.kind == MidiEvent::Kind::Tempo) {
        // As the player does: the new tempo counts from the current block.
        ms_per_tick_ = static_cast<double>(e.value) / song_.division() / 1000.0;
        start_msec_ = cur_msec_;
        start_ticks_ = cur_ticks_;
        return;
    }
    int channel = e.status & 0x0F;
    switch (e.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth_, channel, e.data1); break;
    case 0x90: fluid_synth_noteon(synth_, channel, e.data1, e.data2); break;
    case 0xA0: fluid_synth_key_pressure(synth_, channel, e.data1, e.data2); break;
    case 0xB0: fluid_synth_cc(synth_, channel, e.data1, e.data2); break;
    case 0xC0: fluid_synth_program_change(synth_, channel, e.data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth_, channel, e.data1); break;
    // Two 7-bit halves make a 14-bit value: data2 of 64 and data1 of 0 give 8192, the centre.
    case 0xE0: fluid_synth_pitch_bend(synth_, channel, (e.data2 << 7) | e.data1); break;
    }
}

void SequencerStream::send_events()
{
    cur_msec_ = static_cast<uint32_t>(1000.0 * static_cast<double>(synth_frames_) / rate_);
    // Ten milliseconds past the anchor at 1.042 ms per tick are 9.6 ticks, rounded to 10.
    cur_ticks_ = start_ticks_ + static_cast<uint32_t>(static_cast<double>(cur_msec_ - start_msec_) / ms_per_tick_ + 0.5);
    const auto& events = song_.events();
    // The due range is fixed before anything is sent, so a tempo event among these affects only
    // later blocks.
    size_t due_end = next_event_;
    while (due_end < events.size() && events[due_end].tick <= cur_ticks_)
        ++due_end;
    // The player sends each track's due events in turn, track by track.
    int track = -1;
    // Each round takes the lowest track number above the last one and sends its due events in song
    // order; when none is left, next_track stays at INT32_MAX and the loop ends.
    for (;;) {
        int next_track = INT32_MAX;
        for (size_t i = next_event_; i < due_end; ++i)
            if (events[i].track > track)
                next_track = std::min<int>(next_track, events[i].track);
        if (next_track == INT32_MAX)
            break;
        track = next_track;
        for (size_t i = next_event_; i < due_end; ++i)
            if (events[i].track == track)
                send(events[i]);
    }
    next_event_ = due_end;
}

void SequencerStream::render_block()
{
    // FluidSynth's player sends the events of a block's millisecond after the
    // block is rendered, so they sound from the next one; doing the same keeps a
    // render identical to the player's.
    fluid_synth_write_float(synth_, kBlock, block_, 0, 2, block_, 1, 2);
    send_events();
    // Advanced only after the events, which are therefore timed by the start of this block and not
    // its end.
    synth_frames_ += kBlock;
    block_used_ = 0;
}

bool SequencerStream::mix(float* out, int frames)
{
    if (!synth_) {
        set_failed(true);
        return false;
    }
    for (int i = 0; i < frames && run_frames_ < run_end_frames_; ++i) {
        // Blocks and calls need not line up. A first call for 100 frames renders two blocks and
        // leaves block_used_ at 36, where the next call goes on.
        if (block_used_ == kBlock)
            render_block();
        map_.add(&block_[block_used_ * 2], out + static_cast<size_t>(i) * out_channels_);
        ++block_used_;
        ++run_frames_;
    }
    // False once the run has handed out its last frame, even if the block holds more.
    return run_frames_ < run_end_frames_;
}

}  // namespace platform::media
