#include "platform/media/recording/recording_device.h"

#include <algorithm>

#include "platform/media/recording/take_folder.h"
#include "platform/media/files/wave_file.h"

namespace platform::media {

namespace {

constexpr host::AudioFormat kRecording{44100, 1};

// Milliseconds of `frames`, rounded down, so a position never passes the length.
uint32_t ms_of(int64_t frames) { return static_cast<uint32_t>(frames * 1000 / kRecording.rate); }
// The first frame at or after `ms`.
int64_t frame_of(uint32_t ms) { return (static_cast<int64_t>(ms) * kRecording.rate + 999) / 1000; }

}  // namespace

RecordingDevice::RecordingDevice(AudioEngine& engine, std::unique_ptr<Take> recovered)
    : StreamDevice(engine), take_(std::move(recovered)), stream_(kRecording) {
    stream_.set_take(take_.get());
    // As after a Stop: the next record goes on at the end.
    if (take_) keep_position(take_->frames());
}

void RecordingDevice::keep_position(int64_t frame) {
    exact_at_ = frame;
    set_position(ms_of(frame));
}

int64_t RecordingDevice::frame_at(uint32_t ms) const {
    if (exact_at_ && ms_of(*exact_at_) == ms) return *exact_at_;
    return frame_of(ms);
}

RecordingDevice::~RecordingDevice() {
    if (piece_ == Piece::Recording) engine().stop_capture();
    halt();
}

MCIERROR RecordingDevice::record() {
    if (piece_ == Piece::Recording) return 0;
    if (piece_ == Piece::Paused) return start_capture();
    halt();
    frames_before_ = take_ ? take_->frames() : 0;
    insert_at_ = std::min(frame_at(StreamDevice::position_ms()), frames_before_);
    if (!take_) {
        if (MCIERROR error = Take::create(take_folder(), take_)) return error;
        stream_.set_take(take_.get());
    }
    MCIERROR error = take_->begin(insert_at_);
    if (!error) {
        if (!writer_) writer_ = std::make_unique<TakeWriter>(kRecording);
        writer_->begin(*take_);
        error = start_capture();
    }
    if (error) {
        take_->end();
        // A start that failed leaves no empty take behind.
        if (take_->frames() == 0) {
            stream_.set_take(nullptr);
            take_.reset();
        }
    }
    return error;
}

MCIERROR RecordingDevice::start_capture() {
    host::AudioFormat obtained;
    if (MCIERROR error = engine().start_capture(writer_->ring(), writer_->signal(), obtained)) return error;
    writer_->started(obtained);
    piece_ = Piece::Recording;
    return 0;
}

MCIERROR RecordingDevice::pause() {
    if (piece_ != Piece::Recording) return StreamDevice::pause();
    // A paused take keeps its sound and goes on where it was on resume.
    engine().stop_capture();
    writer_->flush(false);
    take_->journal();
    piece_ = Piece::Paused;
    return 0;
}

MCIERROR RecordingDevice::resume() {
    if (piece_ != Piece::Paused) return StreamDevice::resume();
    return record();
}

MCIERROR RecordingDevice::stop() {
    if (piece_ == Piece::None) return StreamDevice::stop();
    end_piece();
    return 0;
}

void RecordingDevice::end_piece() {
    if (piece_ == Piece::Recording) engine().stop_capture();
    writer_->flush(true);
    take_->end();
    piece_ = Piece::None;
    keep_position(insert_at_ + take_->frames() - frames_before_);
}

int64_t RecordingDevice::piece_frames() const {
    return writer_->captured_frames() * kRecording.rate / std::max(1, writer_->captured_format().rate);
}

MCIERROR RecordingDevice::play(std::optional<uint32_t> from, std::optional<uint32_t> to) {
    if (piece_ != Piece::None) return MCIERR_RECORDING_ACTIVE;
    return StreamDevice::play(from, to);
}

MCIERROR RecordingDevice::start_at(uint32_t from_ms, uint32_t to_ms) {
    const int64_t frames = take_ ? take_->frames() : 0;
    // The length is shown rounded down, so a play to it plays on to the last frame.
    play_end_ = to_ms >= ms_of(frames) ? frames : std::min(frame_at(to_ms), frames);
    stream_.set_range(std::min(frame_at(from_ms), play_end_), play_end_);
    return 0;
}

void RecordingDevice::stopped(bool at_end) { exact_at_ = at_end ? play_end_ : stream_.position(); }

uint32_t RecordingDevice::stream_position_ms() { return ms_of(stream_.position()); }

MCIERROR RecordingDevice::seek(uint32_t ms) {
    if (piece_ != Piece::None) return MCIERR_RECORDING_ACTIVE;
    return StreamDevice::seek(ms);
}

MCIERROR RecordingDevice::save(const std::string& host_path) {
    if (piece_ != Piece::None) return MCIERR_RECORDING_ACTIVE;
    auto source = [this](int64_t from, size_t count, int16_t* out) { return take_->read(from, count, out); };
    return WaveFile::save_pcm16(kRecording.rate, kRecording.channels, take_ ? take_->frames() : 0, source, host_path);
}

void RecordingDevice::catch_up() {
    if (piece_ == Piece::Recording)
        writer_->catch_up();
    else if (state() != Mode::Stopped)
        stream_.fill();
}

// A capture that the input stopped on its own keeps what it took; the take
// says why at the next status query, and Stop ends it as usual.
MCIERROR RecordingDevice::problem() {
    if (MCIERROR device = StreamDevice::problem()) return device;
    if (piece_ == Piece::Recording)
        if (MCIERROR input = engine().take_capture_fault()) return input;
    return writer_ ? writer_->take_problem() : 0;
}

uint32_t RecordingDevice::length_ms() {
    if (piece_ != Piece::None) return ms_of(frames_before_ + piece_frames());
    return ms_of(take_ ? take_->frames() : 0);
}

uint32_t RecordingDevice::position_ms() {
    if (piece_ == Piece::None) return StreamDevice::position_ms();
    return ms_of(insert_at_ + piece_frames());
}

DWORD RecordingDevice::mode() {
    if (piece_ == Piece::Recording) return MCI_MODE_RECORD;
    if (piece_ == Piece::Paused) return MCI_MODE_PAUSE;
    return StreamDevice::mode();
}

}  // namespace platform::media
