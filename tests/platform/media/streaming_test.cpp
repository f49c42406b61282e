// Sound files streamed from the disk: a file longer than the reader's ring
// plays frame for frame and seeks land on their frame, a stop keeps its exact
// frame, a file that goes away or is cut short while it plays, the compressed
// formats with their exact lengths, and files whose claims are lies.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "media_fixture.h"

namespace media_test {
namespace {

constexpr HWND kWindow = 0x41;

// Resident memory of this process, in bytes.
size_t resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

class Streaming : public MediaTest {
protected:
    // Four seconds of 16-bit stereo at 44,100 Hz, longer than the reader's
    // ring, and its frames as read back.
    std::string long_file(std::vector<float>& frames) {
        std::string path = temp("long.wav");
        write_sound(path, sine(4 * 44100, 44100, 2, 331), 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        SF_INFO info;
        frames = read_sound(path, info);
        return path;
    }
    // Plays from `from` ms to the end; the output it gave.
    std::vector<float> play_from(MCIDEVICEID id, uint32_t from, uint32_t length) {
        out.clear_output();
        notices.clear();
        EXPECT_EQ(play(id, kWindow, MCI_NOTIFY | MCI_FROM, from), 0u);
        advance(length - from + 20);
        EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}})) << "from " << from;
        return out.output();
    }
    static std::vector<float> tail(const std::vector<float>& frames, int64_t from_frame, size_t count) {
        return std::vector<float>(frames.begin() + from_frame * 2, frames.begin() + from_frame * 2 + count);
    }
};

TEST_F(Streaming, AFileLongerThanTheRingPlaysFrameForFrameAndSeeksLandOnTheirFrame) {
    std::vector<float> frames;
    MCIDEVICEID id = open(long_file(frames));
    ASSERT_EQ(status(id, MCI_STATUS_LENGTH), 4000u);
    std::vector<float> whole = play_from(id, 0, 4000);
    ASSERT_GE(whole.size(), frames.size());
    EXPECT_EQ(std::vector<float>(whole.begin(), whole.begin() + frames.size()), frames);
    for (uint32_t ms : {1u, 777u, 1500u, 2999u, 3999u}) {
        ASSERT_EQ(seek(id, ms), 0u);
        std::vector<float> played = play_from(id, ms, 4000);
        int64_t from_frame = (static_cast<int64_t>(ms) * 44100 + 999) / 1000;
        size_t count = frames.size() - static_cast<size_t>(from_frame) * 2;
        ASSERT_GE(played.size(), count) << ms;
        EXPECT_EQ(std::vector<float>(played.begin(), played.begin() + count), tail(frames, from_frame, count))
            << "from " << ms << " ms";
    }
}

// 1,234 ms hand out 54,419 frames, not a whole millisecond: the play after the
// stop starts on the next frame, so nothing is heard twice or lost.
TEST_F(Streaming, AStopKeepsItsExactFrameAndThePlayAfterGoesOnFromIt) {
    std::vector<float> frames;
    MCIDEVICEID id = open(long_file(frames));
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(1234);
    ASSERT_EQ(command(id, MCI_STOP, MCI_WAIT), 0u);
    EXPECT_EQ(status(id, MCI_STATUS_POSITION), 1233u);
    ASSERT_EQ(play(id, kWindow), 0u);
    advance(3000);
    ASSERT_EQ(notices.back(), (Notice{kWindow, MCI_NOTIFY_SUCCESSFUL, id}));
    ASSERT_GE(out.output().size(), frames.size());
    EXPECT_EQ(std::vector<float>(out.output().begin(), out.output().begin() + frames.size()), frames);
}

// Removed, a file still plays to its end from the open handle; cut short, it
// ends with a failure where the frames stop, and a play after that is refused
// with a text that says why.
TEST_F(Streaming, AFileThatGoesAwayWhilePlayingEndsCleanly) {
    struct Case {
        const char* what;
        bool truncate;
        WPARAM notice;
    } cases[] = {{"removed", false, MCI_NOTIFY_SUCCESSFUL}, {"cut short", true, MCI_NOTIFY_FAILURE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> frames;
        std::string path = long_file(frames);
        MCIDEVICEID id = open(path);
        out.clear_output();
        notices.clear();
        ASSERT_EQ(play(id, kWindow), 0u);
        advance(100);
        if (c.truncate)
            ASSERT_EQ(truncate(path.c_str(), 4096), 0);
        else
            ASSERT_EQ(std::remove(path.c_str()), 0);
        advance(4000);
        ASSERT_EQ(notices, (std::vector<Notice>{{kWindow, c.notice, id}}));
        const std::vector<float>& o = out.output();
        size_t heard = o.size();
        while (heard > 0 && o[heard - 1] == 0.0f) --heard;
        ASSERT_LE(heard, frames.size());
        EXPECT_EQ(std::vector<float>(o.begin(), o.begin() + heard),
                  std::vector<float>(frames.begin(), frames.begin() + heard));
        if (!c.truncate) {
            EXPECT_GE(heard, frames.size() - 4);
            continue;
        }
        EXPECT_LT(heard, frames.size() / 2);
        // The next status tells why, once, so that a program watching the
        // position shows it.
        MCI_STATUS_PARMS position{};
        position.dwItem = MCI_STATUS_POSITION;
        EXPECT_EQ(mci.send(id, MCI_STATUS, MCI_STATUS_ITEM, &position), MCIERR_FILE_UNREADABLE);
        EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
        EXPECT_EQ(play(id, kWindow, MCI_NOTIFY | MCI_FROM, 0), MCIERR_FILE_UNREADABLE);
        char text[128] = "";
        EXPECT_TRUE(mciGetErrorString(MCIERR_FILE_UNREADABLE, text, sizeof text));
        ASSERT_EQ(command(id, MCI_CLOSE), 0u);
    }
}

// The frames a decoder gets from a file, read to its end, and the whole as one
// channel or two.
std::vector<float> decode_all(const std::string& path, int channels) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
    std::vector<float> decoded, block(4096 * static_cast<size_t>(channels));
    if (!sf) return decoded;
    for (sf_count_t got; (got = sf_readf_float(sf, block.data(), 4096)) > 0;)
        decoded.insert(decoded.end(), block.begin(), block.begin() + got * channels);
    sf_close(sf);
    return decoded;
}

// Keeps the first `bytes` of a file.
void cut_to(const std::string& path, uintmax_t bytes) { std::filesystem::resize_file(path, bytes); }

// A wave file whose data chunk claims more than the file holds plays the whole
// frames there are, for PCM as for ADPCM, as the compressed formats do.
TEST_F(Streaming, AWaveFileCutShortPlaysTheFramesThatAreThere) {
    const struct {
        const char* what;
        int channels;
        int format;
    } cases[] = {
        {"16-bit stereo", 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"8-bit mono", 1, SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
        {"IMA ADPCM mono", 1, SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = temp("cut.wav");
        write_sound(path, sine(44100, 44100, c.channels), 44100, c.channels, c.format);
        cut_to(path, std::filesystem::file_size(path) / 2 + 1);
        const std::vector<float> there = decode_all(path, c.channels);
        const int64_t frames = static_cast<int64_t>(there.size()) / c.channels;
        ASSERT_GT(frames, 20000);
        notices.clear();
        out.clear_output();
        MCIDEVICEID id = open(path);
        ASSERT_NE(id, 0);
        EXPECT_EQ(status(id, MCI_STATUS_LENGTH), static_cast<uint32_t>(frames * 1000 / 44100));
        ASSERT_EQ(play(id, kWindow), 0u);
        advance(600);
        EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
        ASSERT_GE(out.output().size(), static_cast<size_t>(frames) * 2);
        for (int64_t i = 0; i < frames; ++i) ASSERT_EQ(out.output()[2 * i], there[i * c.channels]) << i;
        ASSERT_EQ(command(id, MCI_CLOSE), 0u);
    }
}

constexpr int kFlac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
constexpr int kVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
constexpr int kOpus = SF_FORMAT_OGG | SF_FORMAT_OPUS;

struct CompressedCase {
    const char* name;
    const char* extension;  // the DOS extension the device table maps
    int rate;
    int channels;
    int format;  // as libsndfile writes it
};

// Compressed files, named as DOS names them and written by libsndfile. Their
// exact length is the frames the decoder gives: what was encoded, since Opus
// carries its pre-skip and end trim and the MP3 encoder its LAME tag, and the
// claim in a header, which can be wrong, is checked against where the frames
// really end. The MP3 files are VBR with a Xing table, as encoders write them,
// where a seek must decode its way in to land on its frame.
class CompressedFormats : public MediaTest, public ::testing::WithParamInterface<CompressedCase> {
protected:
    std::string make(const CompressedCase& c) {
        std::string path = temp(std::string(c.name) + "." + c.extension);
        write_sound(path, two_tones(59259, c.rate, c.channels), c.rate, c.channels, c.format);
        return path;
    }
    // Two tones at once, as music has more than one.
    static std::vector<float> two_tones(int frames, int rate, int channels) {
        std::vector<float> s = sine(frames, rate, channels), high = sine(frames, rate, channels, 660);
        for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * (s[i] + high[i]);
        return s;
    }
};

TEST_P(CompressedFormats, PlayWithTheirExactLengthAndSeekToTheirFrame) {
    const CompressedCase& c = GetParam();
    std::string path = make(c);
    SF_INFO info;
    std::vector<float> decoded = read_sound(path, info);
    // Decoded to the end, not taken from the header.
    {
        SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(sf, nullptr);
        decoded.clear();
        std::vector<float> block(4096 * static_cast<size_t>(c.channels));
        for (sf_count_t got; (got = sf_readf_float(sf, block.data(), 4096)) > 0;)
            decoded.insert(decoded.end(), block.begin(), block.begin() + got * c.channels);
        sf_close(sf);
    }
    const int64_t frames = static_cast<int64_t>(decoded.size()) / c.channels;
    MCIDEVICEID id = open(path);
    ASSERT_NE(id, 0);
    const uint32_t length = static_cast<uint32_t>(frames * 1000 / c.rate);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), length);
    for (uint32_t from : {0u, 700u}) {
        out.clear_output();
        notices.clear();
        ASSERT_EQ(play(id, kWindow, MCI_NOTIFY | MCI_FROM, from), 0u);
        advance(length - from + 50);
        EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
        ASSERT_EQ(out.format().rate, c.rate);
        const int64_t first = (static_cast<int64_t>(from) * c.rate + 999) / 1000;
        const std::vector<float>& o = out.output();
        ASSERT_GE(o.size(), static_cast<size_t>(frames - first) * 2);
        float worst = 0;
        for (int64_t i = 0; i < frames - first; ++i)
            for (int side = 0; side < 2; ++side)
                worst = std::max(worst, std::abs(o[2 * i + side] -
                                                 decoded[(first + i) * c.channels + (c.channels == 2 ? side : 0)]));
        // A lossy decoder that starts again after a seek (as the length check
        // at the open does) may round a little differently; one frame off
        // would be more than twenty times this.
        EXPECT_LE(worst, std::string(c.extension) == "fla" ? 0.0f : 1e-3f) << "from " << from;
        for (size_t i = static_cast<size_t>(frames - first) * 2; i < o.size(); ++i)
            ASSERT_EQ(o[i], 0.0f) << "nothing after the last frame";
    }
}

// A file cut to half its bytes, whatever its format, plays the frames that are
// there, and its Length is exactly those frames; one cut before its first
// frame is refused as damaged.
TEST_P(CompressedFormats, ACutFilePlaysTheFramesThatAreThere) {
    const CompressedCase& c = GetParam();
    // Ten seconds, so that half of the file holds whole pages of Ogg.
    std::string path = temp(std::string("cut.") + c.extension);
    write_sound(path, two_tones(10 * c.rate, c.rate, c.channels), c.rate, c.channels, c.format);
    const uintmax_t whole = std::filesystem::file_size(path);
    cut_to(path, whole / 2);
    const std::vector<float> decoded = decode_all(path, c.channels);
    const int64_t frames = static_cast<int64_t>(decoded.size()) / c.channels;
    ASSERT_GT(frames, c.rate) << "half the file decodes";
    MCIDEVICEID id = open(path);
    ASSERT_NE(id, 0);
    const uint32_t length = static_cast<uint32_t>(frames * 1000 / c.rate);
    EXPECT_EQ(status(id, MCI_STATUS_LENGTH), length);
    ASSERT_EQ(play(id, kWindow, MCI_NOTIFY | MCI_FROM, 0), 0u);
    advance(length + 50);
    EXPECT_EQ(notices, (std::vector<Notice>{{kWindow, MCI_NOTIFY_SUCCESSFUL, id}}));
    const std::vector<float>& o = out.output();
    ASSERT_GE(o.size(), static_cast<size_t>(frames) * 2);
    float worst = 0;
    for (int64_t i = 0; i < frames; ++i) worst = std::max(worst, std::abs(o[2 * i] - decoded[i * c.channels]));
    EXPECT_LE(worst, std::string(c.extension) == "fla" ? 0.0f : 1e-3f);
    for (size_t i = static_cast<size_t>(frames) * 2; i < o.size(); ++i) ASSERT_EQ(o[i], 0.0f) << "nothing after";
    ASSERT_EQ(command(id, MCI_CLOSE), 0u);

    cut_to(path, 64);
    open(path, MCIERR_INVALID_FILE);
}

INSTANTIATE_TEST_SUITE_P(Formats, CompressedFormats,
                         ::testing::Values(CompressedCase{"flac_44k_stereo", "fla", 44100, 2, kFlac},
                                           CompressedCase{"flac_22k_mono", "fla", 22050, 1, kFlac},
                                           CompressedCase{"vorbis_48k_stereo", "ogg", 48000, 2, kVorbis},
                                           CompressedCase{"vorbis_22k_mono", "ogg", 22050, 1, kVorbis},
                                           CompressedCase{"mp3_44k_stereo", "mp3", 44100, 2, kMp3},
                                           CompressedCase{"mp3_32k_mono", "mp3", 32000, 1, kMp3},
                                           CompressedCase{"opus_48k_stereo", "opu", 48000, 2, kOpus},
                                           CompressedCase{"opus_48k_mono", "opu", 48000, 1, kOpus}),
                         [](const auto& info) { return std::string(info.param.name); });

// Makes a FLAC file look as one written to a pipe does: an encoder that cannot
// seek back leaves the length, the frame sizes and the checksum of its
// STREAMINFO block unknown (0).
void unknown_length(const std::string& path) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    char packed[8];
    f.seekg(18);  // "fLaC", the block header, then 10 bytes of block and frame sizes
    f.read(packed, sizeof packed);
    packed[3] = static_cast<char>(packed[3] & 0xF0);  // the top 4 of the 36 bits of the length
    for (int i = 4; i < 8; ++i) packed[i] = 0;
    f.seekp(12);
    f.write(std::string(6, '\0').data(), 6);  // the smallest and largest frame
    f.write(packed, sizeof packed);
    f.write(std::string(16, '\0').data(), 16);  // MD5
}

// A FLAC header that claims 2^36 - 1 frames, in 44 bytes.
std::string lying_flac() {
    std::string s = "fLaC";
    s += std::string("\x80\x00\x00\x22", 4);
    s += std::string("\x10\x00\x10\x00", 4);  // block sizes
    s += std::string(6, '\0');                // frame sizes unknown
    uint64_t packed = (uint64_t{44100} << 44) | (uint64_t{1} << 41) | (uint64_t{15} << 36) | ((uint64_t{1} << 36) - 1);
    for (int shift = 56; shift >= 0; shift -= 8) s += static_cast<char>((packed >> shift) & 0xFF);
    s += std::string(16, '\0');  // MD5
    return s + std::string(2, '\0');
}

// Files whose size claims are lies or that are damaged: each opens and plays,
// or is refused with its error, within two seconds and 32 MB.
TEST_F(Streaming, HostileFilesPlayOrAreRefusedInBoundedTimeAndMemory) {
    std::string piped = temp("piped.wav");
    write_sound(piped, sine(48000, 48000, 1), 48000, 1, kFlac);
    unknown_length(piped);
    std::string lie = temp("lie.fla");
    std::ofstream(lie, std::ios::binary) << lying_flac();
    std::string damaged = temp("damaged.ogg");
    write_sound(damaged, sine(2 * 44100, 44100, 2), 44100, 2, kVorbis);
    {
        std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0, std::ios::end);
        std::streamoff size = f.tellp();
        f.seekp(size / 3);
        f << std::string(static_cast<size_t>(size / 3), '\x55');
    }
    struct Case {
        const char* what;
        std::string path;
        std::optional<MCIERROR> open_error;  // none: either it opens or it is refused with a text
        uint32_t length_ms;                  // when it opens
    } cases[] = {
        {"FLAC through a pipe, named .wav", piped, 0, 1000},
        {"FLAC that claims 2^36 frames", lie, MCIERR_INVALID_FILE, 0},
        {"Ogg damaged in its middle third", damaged, std::nullopt, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t memory_before = resident_bytes();
        const auto started = std::chrono::steady_clock::now();
        notices.clear();
        MCI_OPEN_PARMS parms{};
        parms.lpstrElementName = c.path.c_str();
        MCIERROR error = mci.send(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &parms);
        if (c.open_error) {
            EXPECT_EQ(error, *c.open_error);
        }
        char text[128] = "";
        EXPECT_TRUE(error == 0 || mciGetErrorString(error, text, sizeof text)) << error;
        if (error == 0) {
            MCIDEVICEID id = parms.wDeviceID;
            EXPECT_LE(status(id, MCI_STATUS_LENGTH), c.length_ms);
            ASSERT_EQ(play(id, kWindow), 0u);
            advance(c.length_ms + 100);
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_TRUE(notices[0].code == MCI_NOTIFY_SUCCESSFUL || notices[0].code == MCI_NOTIFY_FAILURE);
            ASSERT_EQ(command(id, MCI_CLOSE), 0u);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_LT(resident_bytes(), memory_before + (32u << 20));
    }
}

}  // namespace
}  // namespace media_test
