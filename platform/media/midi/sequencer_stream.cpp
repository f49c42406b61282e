#include "platform/media/midi/sequencer_stream.h"

#include <fluidsynth.h>
#include <omp.h>

#include <algorithm>
#include <cmath>

#include "platform/media/midi/soundfont.h"
#include "platform/media/midi/synth_log.h"

namespace platform::media {

SequencerStream::SequencerStream(const MidiFile& song, std::string soundfont)
    : song_(song), soundfont_(std::move(soundfont)), map_(2, 2) {}

SequencerStream::~SequencerStream() {
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
    synth_log().report();
}

bool SequencerStream::load(int rate) {
    synth_log();  // takes FluidSynth's messages from the first synthesizer on
    if (synth_) delete_fluid_synth(synth_);
    if (!settings_) settings_ = new_fluid_settings();
    synth_ = nullptr;
    if (!settings_) return false;
    fluid_settings_setnum(settings_, "synth.sample-rate", rate);
    // Every call to the synthesizer is made under the stream's mutex already.
    fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
    synth_ = new_fluid_synth(settings_);
    // The soundfont loader runs an OpenMP team over every core, whose threads
    // then spin for a while: many times the CPU of a load on this thread alone,
    // and no faster.
    omp_set_num_threads(1);
    const std::string font = open_soundfont(soundfont_, font_);
    if (!synth_ || font.empty() || fluid_synth_sfload(synth_, font.c_str(), 1) == FLUID_FAILED) {
        if (synth_) delete_fluid_synth(synth_);
        synth_ = nullptr;
        return false;
    }
    rate_ = rate;
    synth_frames_ = 0;
    located_ = false;
    batch_blocks_ = block_at_ = 0;
    block_used_ = kBlock;
    return true;
}

void SequencerStream::prepare(const host::AudioFormat& format) {
    // Without a synthesizer mix() ends the play at once, as a failure.
    if (format.rate != rate_) set_failed(!load(format.rate));
    out_channels_ = format.channels;
    map_ = ChannelMap(2, format.channels);
}

void SequencerStream::start(uint32_t from_ms, uint32_t to_ms) {
    set_interrupt(false);
    if (!located_ || from_ms != position_ms()) {
        locate(from_ms);
        run_start_ms_ = from_ms;
        run_frames_ = 0;
    }
    int64_t span = static_cast<int64_t>(to_ms) - run_start_ms_;
    run_end_frames_ = std::max<int64_t>(run_frames_, (span * rate_ + 999) / 1000);
    rings_on_ = to_ms >= song_.length_ms();
    tail_frames_ = 0;
    quiet_frames_ = 0;
    published_ms_.store(position_ms(), std::memory_order_relaxed);
}

uint32_t SequencerStream::position_ms() const {
    return run_start_ms_ + static_cast<uint32_t>(rate_ ? run_frames_ * 1000 / rate_ : 0);
}

void SequencerStream::silence() {
    set_interrupt(false);
    if (synth_) fluid_synth_all_sounds_off(synth_, -1);
}

void SequencerStream::locate(uint32_t ms) {
    located_ = true;
    batch_blocks_ = block_at_ = 0;
    block_used_ = kBlock;
    if (!synth_) return;
    // The synthesizer applies what it was sent at its next render, from a
    // queue that a block of many events fills: a block rendered and dropped
    // here empties it, so the reset cannot be lost.
    if (synth_frames_ > 0) {
        fluid_synth_write_float(synth_, kBlock, batch_, 0, 2, batch_, 1, 2);
        synth_frames_ += kBlock;
    }
    fluid_synth_all_sounds_off(synth_, -1);
    fluid_synth_system_reset(synth_);
    uint32_t target = song_.tick_of_ms(ms);
    const auto& events = song_.events();
    next_event_ = 0;
    // The state of the target moment: everything but the notes before it.
    for (; next_event_ < events.size() && events[next_event_].tick < target; ++next_event_) {
        const MidiEvent& e = events[next_event_];
        uint8_t status = e.status();
        if (status == MidiEvent::kSysex || (status < 0xF0 && (status & 0xF0) >= 0xB0)) send(e);
    }
    start_msec_ = static_cast<uint32_t>(1000.0 * static_cast<double>(synth_frames_) / rate_);
    start_ticks_ = target;
    cur_ticks_ = target;
    ms_per_tick_ = static_cast<double>(song_.tempo_at(target)) / song_.division() / 1000.0;
}

void SequencerStream::send(const MidiEvent& e) {
    uint8_t status = e.status();
    if (status == MidiEvent::kSysex) {
        const MidiFile::Sysex& sysex = song_.sysex(e.value());
        const char* data = reinterpret_cast<const char*>(song_.sysex_bytes() + sysex.offset);
        fluid_synth_sysex(synth_, data, static_cast<int>(sysex.size), nullptr, nullptr, nullptr, 0);
        return;
    }
    if (status == MidiEvent::kTempo) {
        // As the player does: the new tempo counts from the current block.
        ms_per_tick_ = static_cast<double>(e.value()) / song_.division() / 1000.0;
        start_msec_ = cur_msec_;
        start_ticks_ = cur_ticks_;
        return;
    }
    int channel = status & 0x0F;
    switch (status & 0xF0) {
        case 0x80:
            fluid_synth_noteoff(synth_, channel, e.data1());
            break;
        case 0x90:
            fluid_synth_noteon(synth_, channel, e.data1(), e.data2());
            break;
        case 0xA0:
            fluid_synth_key_pressure(synth_, channel, e.data1(), e.data2());
            break;
        case 0xB0:
            fluid_synth_cc(synth_, channel, e.data1(), e.data2());
            break;
        case 0xC0:
            fluid_synth_program_change(synth_, channel, e.data1());
            break;
        case 0xD0:
            fluid_synth_channel_pressure(synth_, channel, e.data1());
            break;
        case 0xE0:
            fluid_synth_pitch_bend(synth_, channel, (e.data2() << 7) | e.data1());
            break;
    }
}

uint32_t SequencerStream::msec_at(int64_t frames) const {
    return static_cast<uint32_t>(1000.0 * static_cast<double>(frames) / rate_);
}

uint32_t SequencerStream::ticks_at(uint32_t msec) const {
    return start_ticks_ + static_cast<uint32_t>(static_cast<double>(msec - start_msec_) / ms_per_tick_ + 0.5);
}

// Whether the block that starts `frames` into the synthesizer's time is one
// after which events are sent.
bool SequencerStream::events_due(int64_t frames) const {
    const auto& events = song_.events();
    return next_event_ < events.size() && events[next_event_].tick <= ticks_at(msec_at(frames));
}

void SequencerStream::send_events() {
    cur_msec_ = msec_at(synth_frames_);
    cur_ticks_ = ticks_at(cur_msec_);
    const auto& events = song_.events();
    size_t from = next_event_;
    while (next_event_ < events.size() && events[next_event_].tick <= cur_ticks_) ++next_event_;
    send_by_track(from, next_event_);
}

// The player sends each track's due events in turn, track by track. The song's
// list is in order of tick, then track, so among the due events each tick's run
// is in track order, and merging the runs by track gives the player's order.
void SequencerStream::send_by_track(size_t from, size_t to) {
    const auto& events = song_.events();
    if (song_.one_track()) {
        for (size_t i = from; i < to; ++i)
            if (!send_due(events[i])) return;
        return;
    }
    while (from < to) {
        int runs = 0;
        size_t at = from;
        while (at < to && runs < kRuns) {
            size_t end = at + 1;
            while (end < to && events[end].tick == events[at].tick) ++end;
            runs_[runs++] = Run{at, end};
            at = end;
        }
        for (;;) {
            int best = -1;
            uint16_t best_track = 0;
            for (int r = 0; r < runs; ++r) {
                if (runs_[r].at == runs_[r].end) continue;
                uint16_t track = song_.track_of(runs_[r].at);
                if (best < 0 || track < best_track) {
                    best = r;
                    best_track = track;
                }
            }
            if (best < 0) break;
            if (!send_due(events[runs_[best].at++])) return;
        }
        from = at;
    }
}

// A block can hold any number of events, and a synthesizer whose queue is full
// takes long over each: a command waiting for the mutex cuts the block short.
// The events left out are lost, so the stream locates again before it goes on.
bool SequencerStream::send_due(const MidiEvent& event) {
    if ((++sent_ & 0xFF) == 0 && interrupt_.load(std::memory_order_relaxed)) {
        located_ = false;
        return false;
    }
    send(event);
    return true;
}

// The next block to hand out: the next one rendered already, or the first of
// a new batch. Within the run a batch covers up to `frames_wanted` frames, so
// that the mix uses up all of it but its last block; the tail is rendered a
// block at a time, as it may end at any block.
void SequencerStream::next_block(int64_t frames_wanted) {
    block_used_ = 0;
    if (++block_at_ < batch_blocks_) return;
    const int64_t left = run_end_frames_ - run_frames_;
    const int64_t frames = left > 0 ? std::min(frames_wanted, left) : 1;
    render_batch(static_cast<int>(std::clamp<int64_t>((frames + kBlock - 1) / kBlock, 1, kBatch)));
}

// FluidSynth's player sends the events of a block's millisecond after the
// block is rendered, so they sound from the next one; doing the same keeps a
// render identical to the player's. A batch ends with the first block after
// which events are due, and FluidSynth renders a call of many blocks as it
// renders them one by one.
void SequencerStream::render_batch(int blocks) {
    int n = 1;
    while (n < blocks && !events_due(synth_frames_ + static_cast<int64_t>(kBlock) * (n - 1))) ++n;
    fluid_synth_write_float(synth_, n * kBlock, batch_, 0, 2, batch_, 1, 2);
    synth_frames_ += static_cast<int64_t>(kBlock) * (n - 1);
    send_events();
    synth_frames_ += kBlock;
    batch_blocks_ = n;
    block_at_ = 0;
}

bool SequencerStream::done() const {
    if (run_frames_ < run_end_frames_) return false;
    if (!rings_on_ || tail_frames_ >= static_cast<int64_t>(kTailSeconds) * rate_) return true;
    // A waveform dips below the floor for a block now and then; a tenth of a
    // second under it is silence.
    return block_used_ == kBlock && quiet_frames_ >= rate_ / 10;
}

int64_t SequencerStream::frames_ahead(int64_t room) {
    if (!synth_ || interrupt_.load(std::memory_order_relaxed)) return 0;
    if (run_frames_ >= run_end_frames_) return room;
    const int64_t left = run_end_frames_ - run_frames_;
    return !rings_on_ && left <= room ? left : 0;
}

bool SequencerStream::mix(float* out, int frames) {
    if (!synth_) {
        set_failed(true);
        return false;
    }
    // A pause that cut a block short lost its events: the state of this
    // moment is put in place again before the play goes on.
    if (!located_) locate(position_ms());
    // In runs that end where a block, the play or its tail does, so that the
    // stream stops on the frame it did frame by frame.
    const int64_t tail_limit = static_cast<int64_t>(kTailSeconds) * rate_;
    for (int i = 0; i < frames && !done();) {
        if (block_used_ == kBlock) {
            // Blocks rendered already are handed out, so that the mix leaves
            // none behind but the last.
            if (block_at_ + 1 >= batch_blocks_ && interrupt_.load(std::memory_order_relaxed)) break;
            next_block(frames - i);
            if (run_frames_ >= run_end_frames_) {
                float peak = 0;
                for (const float* s = block(); s != block() + kBlock * 2; ++s) peak = std::max(peak, std::abs(*s));
                quiet_frames_ = peak < kTailFloor ? quiet_frames_ + kBlock : 0;
            }
        }
        const bool in_run = run_frames_ < run_end_frames_;
        const int64_t n = std::min({static_cast<int64_t>(frames - i), static_cast<int64_t>(kBlock - block_used_),
                                    in_run ? run_end_frames_ - run_frames_ : tail_limit - tail_frames_});
        map_.add_frames(block() + block_used_ * 2, out + static_cast<size_t>(i) * out_channels_, n);
        block_used_ += static_cast<int>(n);
        i += static_cast<int>(n);
        (in_run ? run_frames_ : tail_frames_) += n;
    }
    published_ms_.store(position_ms(), std::memory_order_relaxed);
    return !done();
}

}  // namespace platform::media
