/*
 * Carries captured sound from a ring through a format converter into the take. begin() names the
 * take and clears the piece's state, started() readies the converter for the device's format, and
 * write_waiting() drains, converts and appends. flush() does that once more and, at the end of a
 * piece, adds the converter's tail; otherwise the converter is kept, so the piece can go on after
 * another started().
 */
#include "platform/media/recording/take_writer.h"

namespace platform::media {

TakeWriter::TakeWriter(host::AudioFormat recording) : recording_(recording) {}

void TakeWriter::begin(Take& take) {
    std::lock_guard lock(mutex_);
    take_ = &take;
    converter_.reset();
    earlier_frames_ = 0;
    failed_ = false;
}

void TakeWriter::started(host::AudioFormat captured) {
    {
        std::lock_guard lock(mutex_);
        // A device that comes back in another format after a pause starts a
        // new conversion where the old one ended.
        if (converter_ && (captured.rate != captured_.rate || captured.channels != captured_.channels)) {
            converter_->finish(converted_);
            converter_.reset();
        }
        if (!converter_) converter_.emplace(captured, recording_);
        captured_ = captured;
        seen_drops_ = 0;
        live_ = true;
    }
    // Frames that came before the converter was there.
    signal_.raise();
}

void TakeWriter::flush(bool end_of_piece) {
    // Comes before the lock, because write_waiting() takes mutex_ itself.
    write_waiting();
    std::lock_guard lock(mutex_);
    // Added up before live_ falls, since captured_frames() counts the ring only while live.
    if (live_) earlier_frames_ += static_cast<int64_t>(ring_.written()) / std::max(1, captured_.channels);
    live_ = false;
    if (end_of_piece && converter_ && take_) {
        converter_->finish(converted_);
        converter_.reset();
        if (!failed_ && take_->append(converted_.data(), converted_.size()) != 0) problem_ = MCIERR_DISK_FULL;
        converted_.clear();
    }
}

int64_t TakeWriter::captured_frames() const {
    return earlier_frames_ + (live_ ? static_cast<int64_t>(ring_.written()) / std::max(1, captured_.channels) : 0);
}

void TakeWriter::write_waiting() {
    std::lock_guard lock(mutex_);
    // Sound that arrives before the converter stays in the ring until started() raises the signal.
    if (!converter_ || !take_) return;
    drained_.clear();
    ring_.drain(drained_);
    // The ring's count is a running total, so only its growth is added: from 100 to 130 adds 30.
    if (size_t drops = ring_.dropped(); drops > seen_drops_) {
        lost_ += drops - seen_drops_;
        seen_drops_ = drops;
        problem_ = MCIERR_RECORDING_OVERRUN;
    }
    converter_->push(drained_.data(), drained_.size() / captured_.channels, converted_);
    // After one failed append the rest of the piece is counted as lost, not tried again, until
    // begin() clears the flag.
    if (failed_) {
        lost_ += converted_.size();
    } else if (take_->append(converted_.data(), converted_.size()) != 0) {
        failed_ = true;
        lost_ += converted_.size();
        problem_ = MCIERR_DISK_FULL;
    }
    converted_.clear();
}

}  // namespace platform::media
