// The "waveaudio" driver for a new recording. Record inserts captured sound at
// the position; the recording is a take on disk (see take.h), written as it is
// captured by a TakeWriter and played from there by a TakeStream, so memory
// stays flat however long it runs and a take outlives a crash. Recordings are
// 16-bit PCM at 44,100 Hz, mono, whatever the sound input gives.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/media/engine/stream_device.h"
#include "platform/media/recording/take.h"
#include "platform/media/recording/take_stream.h"
#include "platform/media/recording/take_writer.h"

namespace platform::media {

class RecordingDevice : public StreamDevice {
public:
    // An empty recording, or one that an earlier run left behind (positioned at
    // its end).
    RecordingDevice(AudioEngine& engine, std::unique_ptr<Take> recovered = nullptr);
    ~RecordingDevice() override;

    MCIERROR play(std::optional<uint32_t> from, std::optional<uint32_t> to) override;
    MCIERROR pause() override;
    MCIERROR resume() override;
    MCIERROR stop() override;
    MCIERROR seek(uint32_t ms) override;
    MCIERROR record() override;
    MCIERROR save(const std::string& host_path) override;
    MCIERROR problem() override;
    void catch_up() override;
    uint32_t length_ms() override;
    uint32_t position_ms() override;
    DWORD mode() override;

    // Samples lost to overruns and failed writes since the device opened.
    size_t lost() const { return writer_ ? writer_->lost() : 0; }

protected:
    Stream& stream() override { return stream_; }
    MCIERROR start_at(uint32_t from_ms, uint32_t to_ms) override;
    uint32_t stream_position_ms() override;
    void stopped(bool at_end) override;

private:
    enum class Piece { None, Recording, Paused };

    MCIERROR start_capture();
    void end_piece();
    // Positions are milliseconds outside and frames inside: the exact frame a
    // play or a piece ended on is kept, so that the next one starts there.
    void keep_position(int64_t frame);
    int64_t frame_at(uint32_t ms) const;
    // Frames of the open piece so far, counted from what was captured.
    int64_t piece_frames() const;

    std::unique_ptr<Take> take_;
    std::unique_ptr<TakeWriter> writer_;
    Piece piece_ = Piece::None;
    int64_t insert_at_ = 0;            // where the open piece goes
    int64_t frames_before_ = 0;        // the take's frames when the piece opened
    int64_t play_end_ = 0;             // the frame the current play ends before
    std::optional<int64_t> exact_at_;  // the frame the last play or piece ended on
    TakeStream stream_;
};

}  // namespace platform::media
