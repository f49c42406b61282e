/*
 * Drives the MCI layer into its refusals and checks both the code each one gives and the text that
 * goes with it. Most tests write small damaged or odd files into the fixture's temporary folder,
 * open them or send commands through the fixture, and compare the result with a table of expected
 * codes. The file tests then count the open devices, since a refused open must leave none behind.
 * The soundfont test changes an environment variable of the whole process and has to put it back
 * at its end. The last test needs no device and asks mciGetErrorString directly.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

#include "media_fixture.h"
#include "tests/support/special_files.h"
#include "platform/media/midi/midi_file.h"
#include "platform/media/midi/soundfont.h"

namespace media_test {
namespace {

class MediaErrors : public MediaTest {
protected:
    // The bytes go out with the string's own length, so zeros inside them are kept. The stream is
    // a temporary that closes at the end of its statement, so the file is complete when the path
    // is returned.
    std::string file(const std::string& name, const std::string& bytes) {
        std::string path = temp(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Seventeen notes each 2^28 - 1 ticks after the one before: more ticks than 32 bits hold.
    static std::string endless_track() {
        std::string track;
        // Seventeen is the smallest count that works: sixteen steps of 268,435,455 ticks make
        // 4,294,967,280, which still fits in 32 bits, and the seventeenth brings the sum to
        // 4,563,402,735.
        for (int i = 0; i < 17; ++i) {
            // The longest delta time a MIDI file can hold: four bytes of seven bits each, with the
            // top bit set on all but the last.
            track += "\xFF\xFF\xFF\x7F";
            // Only the first note carries its status byte; the later ones rely on running status.
            // The track is thus 7 + 16 * 6 = 103 bytes long.
            if (i == 0) track += "\x90";
            track += "\x3c\x40";
        }
        uint32_t n = static_cast<uint32_t>(track.size());
        // MIDI files store lengths with the high byte first, so 103 becomes 0, 0, 0, 103.
        std::string length = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
        // The count of 18 is needed because the literal contains zeros, at the first of which a
        // plain C string would end: 14 bytes of header chunk and the four letters of the track's
        // tag.
        return std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk", 18) + length + track;
    }
    // A file of `size` bytes that takes no room on the disk.
    std::string sparse(const std::string& name, uintmax_t size) {
        std::string path = file(name, "MThd");
        // Growing the file fills it with zeros after the four letters. Parsed, it would be an
        // invalid file, so an out-of-memory error shows that the size is judged first.
        std::filesystem::resize_file(path, size);
        return path;
    }
    // A wave file's header and nothing of its sound.
    std::string header_only_wave() {
        std::string path = temp("whole.wav");
        write_sound(path, sine(4410, 44100, 1), 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // 44 bytes are the RIFF header, the format chunk and the head of the data chunk, which
        // still announces the 8820 bytes of sound that are cut off here.
        return file("cut.wav", bytes.substr(0, 44));
    }
    // A code without a text comes back as an empty string, so callers can test for a text with
    // empty().
    static std::string text_of(MCIERROR error) {
        char buffer[128];
        return mciGetErrorString(error, buffer, sizeof buffer) ? buffer : "";
    }
};

TEST_F(MediaErrors, EveryBadFileGivesItsErrorAtTheOpen) {
    // Building the table also writes its files, so all of them exist before the first open; the
    // two missing ones are only named. The two broken tracks differ in their length field: one
    // announces 256 bytes where three follow, the other announces exactly its three bytes, but its
    // note lacks the velocity.
    struct Case {
        const char* what;
        std::string path;
        MCIERROR expected;
    } cases[] = {
        {"missing file", temp("nothing.wav"), MCIERR_FILE_NOT_FOUND},
        {"missing MIDI file", temp("nothing.mid"), MCIERR_FILE_NOT_FOUND},
        {"empty wave file", file("empty.wav", ""), MCIERR_EMPTY_FILE},
        {"empty MIDI file", file("empty.mid", ""), MCIERR_EMPTY_FILE},
        {"wave file cut before its first frame", header_only_wave(), MCIERR_INVALID_FILE},
        {"garbage named .wav", file("noise.wav", std::string(300, '\x5a')), MCIERR_INVALID_FILE},
        {"text named .mid", file("notes.mid", "These are not the notes you are looking for.\n"), MCIERR_INVALID_FILE},
        {"MIDI track longer than the file",
         file("broken.mid", std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\1\0\0\x90\x3c", 25)), MCIERR_INVALID_FILE},
        {"MIDI event cut short", file("cut.mid", std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\3\0\x90\x3c", 25)),
         MCIERR_INVALID_FILE},
        {"MIDI track past the last 32-bit tick", file("long.mid", endless_track()), MCIERR_INVALID_FILE},
        {"MIDI file larger than the sequencer takes", sparse("huge.mid", platform::media::MidiFile::kMaxBytes + 1),
         MCIERR_OUT_OF_MEMORY},
        {"RIFF that is not RMID", file("riff.rmi", std::string("RIFF\4\0\0\0WAVE", 12)), MCIERR_INVALID_FILE},
        {"MP3 header and nothing else", file("song.mp3", "ID3"), MCIERR_INVALID_FILE},
        {"unknown extension", file("song.aac", "ID3"), MCIERR_EXTENSION_NOT_FOUND},
        {"no extension", file("song", "RIFF"), MCIERR_EXTENSION_NOT_FOUND},
    };
    for (const Case& c : cases) {
        // The second argument is the error that the open has to give.
        open(c.path, c.expected);
        EXPECT_FALSE(text_of(c.expected).empty()) << c.what;
    }
    EXPECT_EQ(mci.open_devices(), 0u);
}

// What is not a file, where a sound or MIDI file should be, is refused at once
// with what it is: a reader that waited for a FIFO's writer, or read /dev/zero
// to its end, would hold the program up for good.
TEST_F(MediaErrors, OnlyRegularFilesAreOpenedAndNothingWaits) {
    for (const char* extension : {".wav", ".mid", ".mp3"}) {
        sonatine_test::SpecialFiles special(temp("special"), extension);
        for (const auto& f : special.entries()) {
            // The order matters: a folder is told apart first, then a name with nothing behind it,
            // and whatever is left exists but is no regular file.
            const MCIERROR expected = f.folder    ? MCIERR_IS_A_FOLDER
                                      : f.missing ? MCIERR_FILE_NOT_FOUND
                                                  : MCIERR_NOT_A_FILE;
            // The open is handed over as a function so that expect_prompt runs it itself.
            special.expect_prompt(f, [&] { open(f.path.string(), expected); });
            EXPECT_FALSE(text_of(expected).empty());
        }
        // The next extension uses the same folder name, so it has to start without these entries.
        std::filesystem::remove_all(temp("special"));
    }
    EXPECT_EQ(mci.open_devices(), 0u);
    EXPECT_NE(text_of(MCIERR_NOT_A_FILE).find("not of a sound or MIDI file"), std::string::npos);
}

TEST_F(MediaErrors, NoSoundDeviceFailsThePlayAndKeepsTheDeviceOpen) {
    std::string path = temp("one.wav");
    write_sound(path, sine(4410, 44100, 1), 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    MCIDEVICEID id = open(path);
    // The output goes away only after the open, so the error can come from nothing but the play.
    out.set_unavailable(true);
    EXPECT_EQ(play(id, 5), MCIERR_WAVE_OUTPUTSUNAVAILABLE);
    EXPECT_EQ(status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
    // The file lasts 100 ms, so a second is ample time for a wrongly sent notice to arrive.
    advance(1000);
    EXPECT_TRUE(notices.empty()) << "a refused command gets no notice";
    out.set_unavailable(false);
    // The same identifier plays without a new open: the refusal left the device usable.
    EXPECT_EQ(play(id, 5), 0u);

    MCI_OPEN_PARMS parms{};
    parms.lpstrDeviceType = "waveaudio";
    parms.lpstrElementName = "";
    ASSERT_EQ(mci.send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, &parms), 0u);
    in.set_unavailable(true);
    EXPECT_EQ(command(parms.wDeviceID, MCI_RECORD), MCIERR_WAVE_INPUTSUNAVAILABLE);
}

// A named soundfont that is missing or damaged gives way to an installed one;
// without one, the error says what is wrong with the named file.
TEST_F(MediaErrors, ANamedSoundfontThatCannotBeUsedIsToldApart) {
    const char* saved = std::getenv("SONATINE_SOUNDFONT");
    // The value is copied because a later setenv may invalidate what getenv returned. The pointer
    // itself is afterwards only compared with null, which tells an unset variable from an empty
    // one.
    std::string previous = saved ? saved : "";
    const bool installed = platform::media::find_soundfont().has_value();
    const struct {
        std::string named;
        MCIERROR problem;
    } cases[] = {
        {temp("missing.sf2"), MCIERR_SEQ_SOUNDFONT_MISSING},
        {file("fake.sf2", "not a soundfont"), MCIERR_SEQ_SOUNDFONT_DAMAGED},
        {temp("fifo.sf2"), MCIERR_SEQ_SOUNDFONT_DAMAGED},
    };
    // The table holds only the path, so the pipe can be made here, before the loop. Nothing writes
    // to it, and a reader that simply opened it would block.
    ASSERT_EQ(mkfifo(temp("fifo.sf2").c_str(), 0600), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        setenv("SONATINE_SOUNDFONT", c.named.c_str(), 1);
        EXPECT_EQ(platform::media::named_soundfont_problem(), c.problem);
        if (c.named == temp("fifo.sf2") && installed) {
            // Told for what it is, not as a file that does not exist.
            testing::internal::CaptureStderr();
            platform::media::find_soundfont();
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_NE(said.find("fifo.sf2 that SONATINE_SOUNDFONT names is a folder, a pipe or a device, not a file"),
                      std::string::npos)
                << said;
        }
        if (installed) {
            MCIDEVICEID id = open(data_path("tempo_changes.mid"));
            EXPECT_NE(id, 0u);
            // An empty result would also differ from the name; it is the successful open above
            // that shows another soundfont was found.
            EXPECT_NE(platform::media::find_soundfont(), c.named);
            EXPECT_EQ(command(id, MCI_CLOSE), 0u);
        } else {
            // With no soundfont to fall back on, the open itself reports what is wrong with the
            // named file.
            open(data_path("tempo_changes.mid"), c.problem);
        }
    }
    // The checks in the loop do not end the test when they fail, so this point is reached and
    // later tests get the variable as it was, set or unset.
    if (saved)
        setenv("SONATINE_SOUNDFONT", previous.c_str(), 1);
    else
        unsetenv("SONATINE_SOUNDFONT");
    for (MCIERROR code : {MCIERR_SEQ_SOUNDFONT_MISSING, MCIERR_SEQ_SOUNDFONT_DAMAGED})
        EXPECT_NE(text_of(code).find("SONATINE_SOUNDFONT names"), std::string::npos) << text_of(code);
    std::string text = text_of(MCIERR_SEQ_NOSOUNDFONT);
    EXPECT_NE(text.find("apt install timgm6mb-soundfont"), std::string::npos) << text;
}

TEST_F(MediaErrors, CommandsToNoDeviceOrWithBadArgumentsAreRefused) {
    std::string path = temp("one.wav");
    write_sound(path, sine(4410, 44100, 1), 44100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    MCIDEVICEID id = open(path);
    // The fields are the callback, the time format and the audio channel; 3 is the format that
    // counts in frames.
    MCI_SET_PARMS frames{0, 3, 0};
    MCI_OPEN_PARMS by_type{};
    by_type.lpstrDeviceType = "videodisc";
    MCI_OPEN_PARMS aliased{};
    aliased.lpstrDeviceType = "waveaudio";
    aliased.lpstrAlias = "Take";
    // This open has to succeed and stay open: the "alias taken" row sends the same record again
    // and is refused because "Take" is in use.
    ASSERT_EQ(mci.send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ALIAS, &aliased), 0u);
    // The rows keep plain pointers to the records above, which must outlive the loop. Rows using
    // id need that device open, or they would fail for the identifier and not for their own
    // argument.
    struct Case {
        const char* what;
        MCIDEVICEID device;
        UINT command;
        DWORD flags;
        void* parms;
        MCIERROR expected;
    } cases[] = {
        {"device never opened", 42, MCI_PLAY, 0, nullptr, MCIERR_INVALID_DEVICE_ID},
        {"device 0", 0, MCI_STOP, 0, nullptr, MCIERR_INVALID_DEVICE_ID},
        {"unknown command", id, 0x0999, 0, nullptr, MCIERR_UNRECOGNIZED_COMMAND},
        {"notice without a record", id, MCI_PLAY, MCI_NOTIFY, nullptr, MCIERR_NULL_PARAMETER_BLOCK},
        {"time format in frames", id, MCI_SET, MCI_SET_TIME_FORMAT, &frames, MCIERR_BAD_TIME_FORMAT},
        {"status without a record", id, MCI_STATUS, MCI_STATUS_ITEM, nullptr, MCIERR_NULL_PARAMETER_BLOCK},
        {"unknown device type", 0, MCI_OPEN, MCI_OPEN_TYPE, &by_type, MCIERR_INVALID_DEVICE_NAME},
        {"alias taken", 0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ALIAS, &aliased, MCIERR_DUPLICATE_ALIAS},
        {"seek without a target", id, MCI_SEEK, 0, nullptr, MCIERR_MISSING_PARAMETER},
        {"play and wait", id, MCI_PLAY, MCI_WAIT, nullptr, MCIERR_FLAGS_NOT_COMPATIBLE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mci.send(c.device, c.command, c.flags, c.parms), c.expected) << c.what;
        // A row that expected success would have no text to look up, as code 0 has none.
        if (c.expected) {
            EXPECT_FALSE(text_of(c.expected).empty()) << c.what;
        }
    }
}

TEST(MediaErrorTexts, DefinedCodesHaveATextThatFitsAndOthersNone) {
    const MCIERROR defined[] = {
        MCIERR_INVALID_DEVICE_ID,
        MCIERR_UNRECOGNIZED_COMMAND,
        MCIERR_HARDWARE,
        MCIERR_INVALID_DEVICE_NAME,
        MCIERR_OUT_OF_MEMORY,
        MCIERR_DEVICE_OPEN,
        MCIERR_CANNOT_LOAD_DRIVER,
        MCIERR_MISSING_PARAMETER,
        MCIERR_UNSUPPORTED_FUNCTION,
        MCIERR_FILE_NOT_FOUND,
        MCIERR_DEVICE_NOT_READY,
        MCIERR_INTERNAL,
        MCIERR_EXTENSION_NOT_FOUND,
        MCIERR_OUTOFRANGE,
        MCIERR_FLAGS_NOT_COMPATIBLE,
        MCIERR_FILE_NOT_SAVED,
        MCIERR_DUPLICATE_ALIAS,
        MCIERR_BAD_TIME_FORMAT,
        MCIERR_INVALID_FILE,
        MCIERR_NULL_PARAMETER_BLOCK,
        MCIERR_NONAPPLICABLE_FUNCTION,
        MCIERR_FILENAME_REQUIRED,
        MCIERR_WAVE_OUTPUTSUNAVAILABLE,
        MCIERR_WAVE_INPUTSUNAVAILABLE,
        MCIERR_SEQ_NOSOUNDFONT,
        MCIERR_RECORDING_ACTIVE,
        MCIERR_DISK_FULL,
        MCIERR_CANNOT_WRITE_FILE,
        MCIERR_EMPTY_FILE,
    };
    std::set<std::string> texts;
    for (MCIERROR code : defined) {
        char buffer[128];
        ASSERT_TRUE(mciGetErrorString(code, buffer, sizeof buffer)) << code;
        // The buffer holds 127 characters and the closing zero. A text that fills it might have
        // been cut, so at most 126 are accepted.
        EXPECT_LT(std::strlen(buffer), 127u) << "cut to fit: " << buffer;
        texts.insert(buffer);
    }
    // The set drops duplicates, so two codes sharing one text would make it smaller than the list.
    EXPECT_EQ(texts.size(), std::size(defined)) << "each code says something of its own";
    for (MCIERROR code : {0u, 1u, 255u, 299u, 511u, 600u, 0xFFFFFFFFu}) {
        // The buffer starts with text in it to show that a refused code empties it and does not
        // just leave it alone.
        char buffer[128] = "untouched";
        EXPECT_FALSE(mciGetErrorString(code, buffer, sizeof buffer)) << code;
        EXPECT_STREQ(buffer, "") << code;
    }
    // Ten bytes take nine characters and the closing zero, so the text ends after "The file " and
    // the call still reports success.
    char small[10];
    EXPECT_TRUE(mciGetErrorString(MCIERR_FILE_NOT_FOUND, small, sizeof small));
    EXPECT_STREQ(small, "The file ");
}

}  // namespace
}  // namespace media_test
