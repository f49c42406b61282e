#include "platform/media/midi/sequencer_device.h"

#include <new>
#include <stdexcept>

#include "platform/media/midi/soundfont.h"

namespace platform::media {

namespace {

// Without an open output the synthesizer is made at this rate, and made again
// if the output gives another.
constexpr int kFirstRate = 44100;

}  // namespace

MCIERROR SequencerDevice::open(AudioEngine& engine, const std::string& host_path, std::unique_ptr<Device>& device) {
    try {
        MidiFile song;
        if (MCIERROR error = MidiFile::read(host_path, song)) return error;
        std::optional<std::string> soundfont = find_soundfont();
        if (!soundfont) {
            const MCIERROR named = named_soundfont_problem();
            return named ? named : MCIERR_SEQ_NOSOUNDFONT;
        }
        auto sequencer = std::make_unique<SequencerDevice>(engine, std::move(song), *soundfont);
        // At the rate the output already runs at, the synthesizer need not be made again for the play.
        const int rate = engine.output_rate() ? engine.output_rate() : kFirstRate;
        if (!sequencer->stream_.load(rate)) return soundfont_load_error(*soundfont);
        device = std::move(sequencer);
        return 0;
    } catch (const std::bad_alloc&) {
        return MCIERR_OUT_OF_MEMORY;
    } catch (const std::length_error&) {
        return MCIERR_OUT_OF_MEMORY;
    }
}

SequencerDevice::SequencerDevice(AudioEngine& engine, MidiFile song, const std::string& soundfont)
    : StreamDevice(engine), song_(std::move(song)), stream_(song_, soundfont) {}

SequencerDevice::~SequencerDevice() {
    stream_.set_interrupt(true);
    halt();
}

// The interrupt is taken off again when the command is done, also when it
// failed before it reached the stream.
template <class Command>
MCIERROR SequencerDevice::interrupting(Command command) {
    stream_.set_interrupt(true);
    MCIERROR error = command();
    stream_.set_interrupt(false);
    return error;
}

MCIERROR SequencerDevice::play(std::optional<uint32_t> from, std::optional<uint32_t> to) {
    return interrupting([&] {
        // Going on from where a play is: its exact place, not the one last published.
        if (!from && state() != Mode::Stopped) from = StreamDevice::position_ms();
        return StreamDevice::play(from, to);
    });
}

MCIERROR SequencerDevice::pause() {
    return interrupting([&] { return StreamDevice::pause(); });
}

MCIERROR SequencerDevice::stop() {
    return interrupting([&] { return StreamDevice::stop(); });
}

MCIERROR SequencerDevice::seek(uint32_t ms) {
    return interrupting([&] { return StreamDevice::seek(ms); });
}

uint32_t SequencerDevice::position_ms() {
    return state() == Mode::Stopped ? StreamDevice::position_ms() : stream_.published_position_ms();
}

}  // namespace platform::media
