/*
 * Encodes a recording as a WAV image in memory, then puts that image on the disk. save_pcm16 has
 * libsndfile write into a MemoryFile through the memory_io callbacks, and write_all stores the
 * finished bytes. The encoder itself never touches the disk, so the cause of a disk failure is
 * read from errno right at the stdio calls and turned into an MCI code by write_error.
 */
#include "platform/media/wave_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace platform::media {

namespace {

// A byte buffer that libsndfile writes to (and may read back) through its virtual I/O.
struct MemoryFile {
    std::vector<unsigned char> bytes;
    // May lie past the end of bytes after a seek; a write there grows the buffer first, with zeros
    // in the gap.
    sf_count_t position = 0;
};

sf_count_t memory_length(void* user) { return static_cast<MemoryFile*>(user)->bytes.size(); }

// A target before the start gives -1 and leaves the position as it was.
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

sf_count_t memory_write(const void* in, sf_count_t count, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    // Grows only when the write passes the end, so going back to rewrite a header keeps the
    // length: with 100 bytes held, 4 bytes at 40 leave 100, while 10 bytes at 96 make 106.
    if (f->bytes.size() < static_cast<size_t>(f->position + count))
        f->bytes.resize(f->position + count);
    std::memcpy(f->bytes.data() + f->position, in, count);
    f->position += count;
    return count;
}

sf_count_t memory_tell(void* user) { return static_cast<MemoryFile*>(user)->position; }

SF_VIRTUAL_IO memory_io = {memory_length, memory_seek, memory_read, memory_write, memory_tell};

int16_t to_pcm16(float x)
{
    // 1.0 scales to 32768, one more than an int16_t holds, so it is clamped to 32767 before the
    // cast; -1.0 fits exactly as -32768.
    long v = std::lrint(static_cast<double>(x) * 32768.0);
    return static_cast<int16_t>(std::clamp<long>(v, -32768, 32767));
}

MCIERROR write_error(int error)
{
    return (error == ENOSPC || error == EFBIG || error == EDQUOT) ? MCIERR_DISK_FULL : MCIERR_CANNOT_WRITE_FILE;
}

// Writes bytes to path, flushed to the disk; 0 or the code of the failure.
MCIERROR write_all(const std::string& path, const std::vector<unsigned char>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return write_error(errno);
    size_t written = std::fwrite(bytes.data(), 1, bytes.size(), f);
    int error = written == bytes.size() ? 0 : errno;
    // From here on the first error is kept: a later step sets it only if none came before.
    if (std::fflush(f) != 0 && !error)
        error = errno;
    // fflush only hands stdio's buffer to the system, so fsync has to come after it to reach the
    // disk.
    if (!error && fsync(fileno(f)) != 0)
        error = errno;
    // Runs after a failure too, so that the descriptor is released.
    if (std::fclose(f) != 0 && !error)
        error = errno;
    return error ? write_error(error) : 0;
}

}  // namespace

MCIERROR WaveFile::save_pcm16(const WaveData& data, const std::string& host_path)
{
    MemoryFile file;
    SF_INFO info{};
    info.samplerate = data.rate;
    info.channels = data.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open_virtual(&memory_io, SFM_WRITE, &info, &file);
    if (!sf)
        return MCIERR_CANNOT_WRITE_FILE;
    std::vector<int16_t> pcm(data.samples.size());
    std::transform(data.samples.begin(), data.samples.end(), pcm.begin(), to_pcm16);
    // Counts single samples, not frames.
    sf_count_t written = sf_write_short(sf, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    // Closing completes the header in file.bytes, so it must come before those bytes are saved.
    sf_close(sf);
    if (written != static_cast<sf_count_t>(pcm.size()))
        return MCIERR_CANNOT_WRITE_FILE;
    // Written beside the target and renamed over it, so a failed save never
    // leaves a damaged file where the name was.
    std::string temporary = host_path + ".part";
    MCIERROR result = write_all(temporary, file.bytes);
    if (result == 0 && std::rename(temporary.c_str(), host_path.c_str()) != 0)
        result = write_error(errno);
    if (result != 0)
        std::remove(temporary.c_str());
    return result;
}

}  // namespace platform::media
