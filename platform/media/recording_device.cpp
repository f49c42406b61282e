/*
 * Records sound into a take on disk and plays that take back from memory. record() opens a piece
 * at the current position and start_capture() joins the engine's capture to the writer's ring and
 * signal; pause() leaves the piece open, and stop() closes it through end_piece(). piece_ decides
 * who answers: while a piece is open, play, seek and save are refused and positions are counted
 * from captured frames, otherwise the calls go on to WaveDevice. The samples in data() are only a
 * copy for playing, loaded by play() and dropped when the play ends.
 */
#include "platform/media/recording_device.h"

#include <algorithm>

#include "platform/media/take_folder.h"
#include "platform/media/wave_file.h"

namespace platform::media {

namespace {

constexpr host::AudioFormat kRecording{44100, 1};
constexpr size_t kBlockFrames = 65536;

}  // namespace

RecordingDevice::RecordingDevice(AudioEngine& engine, std::unique_ptr<Take> recovered)
    : WaveDevice(engine, WaveData{kRecording.rate, kRecording.channels, {}}), take_(std::move(recovered))
{
    // As after a Stop: the next record goes on at the end.
    if (take_)
        set_position(data().ms_of(take_->frames()));
}

RecordingDevice::~RecordingDevice()
{
    // The capture has to stop before the members go, since it fills the ring that writer_ owns.
    if (piece_ == Piece::Recording)
        engine().stop_capture();
    halt();
}

// Serves as start and as resume: a running piece is left alone, a paused one only restarts the
// capture, so insert_at_ and frames_before_ keep the values they got when the piece was opened.
MCIERROR RecordingDevice::record()
{
    if (piece_ == Piece::Recording)
        return 0;
    if (piece_ == Piece::Paused)
        return start_capture();
    halt();
    frames_before_ = take_ ? take_->frames() : 0;
    // The cap keeps the insertion point inside the take; with no take yet it is 0.
    insert_at_ = std::min(data().frame_of(StreamDevice::position_ms()), frames_before_);
    if (!take_)
        if (MCIERROR error = Take::create(take_folder(), take_))
            return error;
    MCIERROR error = take_->begin(insert_at_);
    if (!error) {
        if (!writer_)
            writer_ = std::make_unique<TakeWriter>(kRecording);
        // The writer must know its take before the capture starts, because its thread may drain
        // the ring as soon as sound arrives.
        writer_->begin(*take_);
        error = start_capture();
    }
    if (error) {
        take_->end();
        // A start that failed leaves no empty take behind.
        if (take_->frames() == 0)
            take_.reset();
    }
    return error;
}

// On failure piece_ is left as it was, so a resume that fails stays paused and can be tried again.
// On success the samples loaded for playing no longer match the take, hence loaded_ is cleared.
MCIERROR RecordingDevice::start_capture()
{
    host::AudioFormat obtained;
    if (MCIERROR error = engine().start_capture(writer_->ring(), writer_->signal(), obtained))
        return error;
    writer_->started(obtained);
    piece_ = Piece::Recording;
    loaded_ = false;
    return 0;
}

MCIERROR RecordingDevice::pause()
{
    if (piece_ != Piece::Recording)
        return WaveDevice::pause();
    // A paused take keeps its sound and goes on where it was on resume.
    engine().stop_capture();
    // false keeps what the converter still holds, since the same piece goes on after the pause.
    writer_->flush(false);
    take_->journal();
    piece_ = Piece::Paused;
    return 0;
}

MCIERROR RecordingDevice::resume()
{
    if (piece_ != Piece::Paused)
        return WaveDevice::resume();
    return record();
}

MCIERROR RecordingDevice::stop()
{
    if (piece_ == Piece::None) {
        WaveDevice::stop();
        release();
        return 0;
    }
    end_piece();
    return 0;
}

Device::Outcome RecordingDevice::poll()
{
    Outcome outcome = WaveDevice::poll();
    if (outcome != Outcome::None)
        release();
    return outcome;
}

void RecordingDevice::release()
{
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<float>().swap(data().samples);
    loaded_ = false;
}

void RecordingDevice::end_piece()
{
    if (piece_ == Piece::Recording)
        engine().stop_capture();
    // The order matters: flush() needs the capture stopped, and the converter's remainder must
    // reach the take before end() closes the piece.
    writer_->flush(true);
    take_->end();
    piece_ = Piece::None;
    // The position moves to the end of the new sound. With 88200 frames before, a piece put in at
    // 44100 and 110250 frames now, it is 44100 + 110250 - 88200 = 66150, or 1500 ms.
    set_position(data().ms_of(insert_at_ + take_->frames() - frames_before_));
}

// Scales input frames to the recording's rate: 96000 frames captured at 48000 Hz count as 88200.
// Needs writer_, so it is called only while a piece is open.
int64_t RecordingDevice::piece_frames() const
{
    return writer_->captured_frames() * kRecording.rate / std::max(1, writer_->captured_format().rate);
}

MCIERROR RecordingDevice::play(std::optional<uint32_t> from, std::optional<uint32_t> to)
{
    if (piece_ != Piece::None)
        return MCIERR_RECORDING_ACTIVE;
    if (MCIERROR error = load())
        return error;
    return WaveDevice::play(from, to);
}

MCIERROR RecordingDevice::load()
{
    if (loaded_ || !take_)
        return 0;
    // A play may still be reading the samples that are about to be replaced.
    halt();
    std::vector<float>& samples = data().samples;
    std::vector<int16_t> block(kBlockFrames);
    samples.clear();
    samples.reserve(static_cast<size_t>(take_->frames()));
    for (int64_t at = 0, total = take_->frames(); at < total; at += kBlockFrames) {
        size_t n = static_cast<size_t>(std::min<int64_t>(kBlockFrames, total - at));
        if (!take_->read(at, n, block.data()))
            return MCIERR_FILE_NOT_FOUND;
        for (size_t i = 0; i < n; ++i)
            samples.push_back(static_cast<float>(block[i]) / 32768.0f);
    }
    // Set only after the last block, so a read that fails midway makes the next play load again
    // from the start.
    loaded_ = true;
    return 0;
}

MCIERROR RecordingDevice::seek(uint32_t ms)
{
    if (piece_ != Piece::None)
        return MCIERR_RECORDING_ACTIVE;
    return WaveDevice::seek(ms);
}

MCIERROR RecordingDevice::save(const std::string& host_path)
{
    if (piece_ != Piece::None)
        return MCIERR_RECORDING_ACTIVE;
    auto source = [this](int64_t from, size_t count, int16_t* out) { return take_->read(from, count, out); };
    return WaveFile::save_pcm16(kRecording.rate, kRecording.channels, take_ ? take_->frames() : 0, source, host_path);
}

void RecordingDevice::catch_up()
{
    if (piece_ == Piece::Recording)
        writer_->catch_up();
}

MCIERROR RecordingDevice::problem() { return writer_ ? writer_->take_problem() : 0; }

uint32_t RecordingDevice::length_ms()
{
    // The open piece is counted from the capture, on top of the length the take had before it.
    if (piece_ != Piece::None)
        return data().ms_of(frames_before_ + piece_frames());
    return data().ms_of(take_ ? take_->frames() : 0);
}

uint32_t RecordingDevice::position_ms()
{
    if (piece_ == Piece::None)
        return WaveDevice::position_ms();
    return data().ms_of(insert_at_ + piece_frames());
}

DWORD RecordingDevice::mode()
{
    if (piece_ == Piece::Recording)
        return MCI_MODE_RECORD;
    if (piece_ == Piece::Paused)
        return MCI_MODE_PAUSE;
    return WaveDevice::mode();
}

}  // namespace platform::media
