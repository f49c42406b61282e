#include "platform/media/wave_file.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/media/resampler.h"
#include "platform/media/whole_file.h"

namespace platform::media {

namespace {

// A byte buffer that libsndfile reads from or writes to through its virtual I/O.
struct MemoryFile {
    std::vector<unsigned char> bytes;
    sf_count_t position = 0;
};

sf_count_t memory_length(void* user) { return static_cast<MemoryFile*>(user)->bytes.size(); }

sf_count_t memory_seek(sf_count_t offset, int whence, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : f->bytes.size();
    if (base + offset < 0)
        return -1;
    f->position = base + offset;
    return f->position;
}

sf_count_t memory_read(void* out, sf_count_t count, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t size = f->bytes.size();
    sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - f->position));
    std::memcpy(out, f->bytes.data() + f->position, n);
    f->position += n;
    return n;
}

sf_count_t memory_tell(void* user) { return static_cast<MemoryFile*>(user)->position; }

// Read only: saving writes to a real file.
SF_VIRTUAL_IO memory_io = {memory_length, memory_seek, memory_read, nullptr, memory_tell};

uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// The RIFF chunks of a wave file that libsndfile does not police: the declared
// size of the data chunk and the frame count of the fact chunk.
struct RiffFacts {
    std::optional<uint32_t> data_size;
    std::optional<uint32_t> fact_frames;
    size_t data_available = 0;
};

RiffFacts scan_riff(const std::vector<unsigned char>& b)
{
    RiffFacts facts;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return facts;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = le32(&b[at + 4]);
        if (std::memcmp(&b[at], "fact", 4) == 0 && size >= 4 && at + 12 <= b.size())
            facts.fact_frames = le32(&b[at + 8]);
        if (std::memcmp(&b[at], "data", 4) == 0) {
            facts.data_size = size;
            facts.data_available = b.size() - (at + 8);
            break;
        }
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return facts;
}

bool is_adpcm(int format)
{
    int subtype = format & SF_FORMAT_SUBMASK;
    return subtype == SF_FORMAT_IMA_ADPCM || subtype == SF_FORMAT_MS_ADPCM;
}

MCIERROR decode(MemoryFile& file, WaveData& data)
{
    if (file.bytes.empty())
        return MCIERR_EMPTY_FILE;
    RiffFacts facts = scan_riff(file.bytes);
    // A data chunk that claims more than the file holds: the file was cut short.
    if (facts.data_size && *facts.data_size != 0xFFFFFFFFu && *facts.data_size > facts.data_available)
        return MCIERR_INVALID_FILE;
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&memory_io, SFM_READ, &info, &file);
    if (!sf)
        return MCIERR_INVALID_FILE;
    MCIERROR result = 0;
    if (info.channels < 1 || info.channels > max_channels || info.samplerate < 1000 || info.samplerate > 768000) {
        result = MCIERR_INVALID_FILE;
    } else {
        sf_count_t frames = info.frames;
        if (is_adpcm(info.format) && facts.fact_frames && *facts.fact_frames < frames)
            frames = *facts.fact_frames;
        data.rate = info.samplerate;
        data.channels = info.channels;
        data.samples.assign(static_cast<size_t>(frames) * info.channels, 0.0f);
        sf_count_t got = sf_readf_float(sf, data.samples.data(), frames);
        if (got < 0)
            result = MCIERR_INVALID_FILE;
        else
            data.samples.resize(static_cast<size_t>(got) * info.channels);
    }
    sf_close(sf);
    return result;
}

int16_t to_pcm16(float x)
{
    long v = std::lrint(static_cast<double>(x) * 32768.0);
    return static_cast<int16_t>(std::clamp<long>(v, -32768, 32767));
}

MCIERROR write_error(int error)
{
    return (error == ENOSPC || error == EFBIG || error == EDQUOT) ? MCIERR_DISK_FULL : MCIERR_CANNOT_WRITE_FILE;
}

constexpr int64_t kSaveBlockFrames = 1 << 19;

// Writes the whole sound to path through libsndfile, flushed to the disk; 0 or
// the code of the failure.
MCIERROR write_all(int rate, int channels, int64_t frames, const WaveFile::Pcm16Source& source,
                   const std::string& path)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return write_error(errno);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    int error = sf ? 0 : EIO;
    std::vector<int16_t> block(static_cast<size_t>(kSaveBlockFrames) * channels);
    for (int64_t at = 0; sf && !error && at < frames; at += kSaveBlockFrames) {
        size_t n = static_cast<size_t>(std::min(kSaveBlockFrames, frames - at));
        errno = 0;
        if (!source(at, n, block.data()))
            error = EIO;
        else if (sf_writef_short(sf, block.data(), static_cast<sf_count_t>(n)) != static_cast<sf_count_t>(n))
            error = errno ? errno : EIO;
    }
    // The header is finished when the file closes.
    if (sf && sf_close(sf) != 0 && !error)
        error = errno ? errno : EIO;
    if (!error && fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && !error)
        error = errno;
    return error ? write_error(error) : 0;
}

}  // namespace

MCIERROR WaveFile::read(const std::string& host_path, WaveData& data)
{
    MemoryFile file;
    if (MCIERROR error = read_whole_file(host_path, file.bytes))
        return error;
    return decode(file, data);
}

MCIERROR WaveFile::read_memory(const void* bytes, size_t size, WaveData& data)
{
    MemoryFile file;
    file.bytes.assign(static_cast<const unsigned char*>(bytes), static_cast<const unsigned char*>(bytes) + size);
    return decode(file, data);
}

MCIERROR WaveFile::save_pcm16(int rate, int channels, int64_t frames, const Pcm16Source& source,
                              const std::string& host_path)
{
    // Written beside the target and renamed over it, so a failed save never
    // leaves a damaged file where the name was.
    std::string temporary = host_path + ".part";
    MCIERROR result = write_all(rate, channels, frames, source, temporary);
    if (result == 0 && std::rename(temporary.c_str(), host_path.c_str()) != 0)
        result = write_error(errno);
    if (result != 0)
        std::remove(temporary.c_str());
    return result;
}

MCIERROR WaveFile::save_pcm16(const WaveData& data, const std::string& host_path)
{
    auto source = [&data](int64_t from, size_t count, int16_t* out) {
        const float* in = data.samples.data() + from * data.channels;
        std::transform(in, in + count * data.channels, out, to_pcm16);
        return true;
    };
    return save_pcm16(data.rate, data.channels, data.frames(), source, host_path);
}

}  // namespace platform::media
