/*
 * Opens a MIDI file as a playable device: the song is read first, then a soundfont is found and
 * loaded, and `device` is set only when all of that worked. The loading is done here so that a bad
 * soundfont fails the open, not a later play.
 */
#include "platform/media/sequencer_device.h"

#include "platform/media/soundfont.h"

namespace platform::media {

namespace {

// The synthesizer is made at this rate and remade if the output gives another.
constexpr int kFirstRate = 44100;

}  // namespace

MCIERROR SequencerDevice::open(AudioEngine& engine, const std::string& host_path, std::unique_ptr<Device>& device)
{
    MidiFile song;
    if (MCIERROR error = MidiFile::read(host_path, song))
        return error;
    std::optional<std::string> soundfont = find_soundfont();
    if (!soundfont) {
        const MCIERROR named = named_soundfont_problem();
        return named ? named : MCIERR_SEQ_NOSOUNDFONT;
    }
    auto sequencer = std::make_unique<SequencerDevice>(engine, std::move(song), *soundfont);
    if (!sequencer->stream_.load(kFirstRate))
        return soundfont_load_error(*soundfont);
    device = std::move(sequencer);
    return 0;
}

// The stream keeps a reference to the song, so it gets the member song_, not the parameter that
// was moved from.
SequencerDevice::SequencerDevice(AudioEngine& engine, MidiFile song, const std::string& soundfont)
    : StreamDevice(engine), song_(std::move(song)), stream_(song_, soundfont)
{
}

SequencerDevice::~SequencerDevice() { halt(); }

}  // namespace platform::media
