// The "sequencer" driver: plays a MIDI file through FluidSynth with a General
// MIDI soundfont. Length and position come from the file's own tempo map.
// Commands interrupt the stream's rendering before they wait for it, and a
// play's position is read without waiting, so the loop never waits longer
// than one block of the synthesizer's work.
#pragma once

#include <memory>
#include <string>

#include "platform/media/midi/midi_file.h"
#include "platform/media/midi/sequencer_stream.h"
#include "platform/media/engine/stream_device.h"

namespace platform::media {

class SequencerDevice : public StreamDevice {
public:
    // Reads the file and loads the soundfont; 0 and the device, or the error.
    static MCIERROR open(AudioEngine& engine, const std::string& host_path, std::unique_ptr<Device>& device);

    SequencerDevice(AudioEngine& engine, MidiFile song, const std::string& soundfont);
    ~SequencerDevice() override;

    MCIERROR play(std::optional<uint32_t> from, std::optional<uint32_t> to) override;
    MCIERROR pause() override;
    MCIERROR stop() override;
    MCIERROR seek(uint32_t ms) override;
    uint32_t position_ms() override;
    uint32_t length_ms() override { return song_.length_ms(); }

protected:
    Stream& stream() override { return stream_; }
    MCIERROR start_at(uint32_t from_ms, uint32_t to_ms) override {
        stream_.start(from_ms, to_ms);
        return 0;
    }
    uint32_t stream_position_ms() override { return stream_.position_ms(); }
    void silence() override { stream_.silence(); }

private:
    template <class Command>
    MCIERROR interrupting(Command command);

    MidiFile song_;
    SequencerStream stream_;
};

}  // namespace platform::media
