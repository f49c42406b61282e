/*
 * Checks the DOS stream calls, then two runtime helpers, the random generator and the path
 * splitter. The stream tests write through dos_fopen handles and compare the raw host bytes, or
 * prepare host bytes and read them through a handle, so both directions of the line-end
 * translation are seen. In text mode a line feed is stored as carriage return and line feed, and
 * the pair is read back as one line feed; binary mode changes nothing.
 */
#include "dos_fixture.h"
#include "platform/dos.h"

#include <cstring>

class DosStreams : public DosFixture {
protected:
    void SetUp() override {
        DosFixture::SetUp();
        use_drives("C=" + dir("c"));
    }
    // Gives the host path of a file on C:, so that its bytes can be read without the translation
    // of a DOS stream.
    std::string host(const char* name) { return (base_ / "c" / name).string(); }
};

TEST_F(DosStreams, PlaylistRecordsAreTwentyEightBytesAndReadBack) {
    DOSFILE* out = dos_fopen("c:\\queue.pla", "w");
    ASSERT_NE(out, nullptr);
    for (const char* path : {"c:\\a.wav", "d:\\music\\b.mid"}) {
        dos_fputs(path, out);
        // dos_fputs does not write the terminating zero, so the record adds its own. The first
        // record takes 8 + 1 + 2 = 11 bytes and the second 14 + 1 + 2 = 17, which makes 28.
        dos_fputc('\0', out);
        dos_fputc('\n', out);
    }
    ASSERT_EQ(dos_fclose(out), 0);
    const std::string bytes = read(host("queue.pla"));
    // The length is given because the text holds zero bytes and would otherwise end at the first
    // one.
    EXPECT_EQ(bytes, std::string("c:\\a.wav\0\r\nd:\\music\\b.mid\0\r\n", 28));

    // The reader: read a line, stop once the end-of-file indicator is set.
    DOSFILE* in = dos_fopen("c:\\QUEUE.PLA", "r");
    ASSERT_NE(in, nullptr);
    std::vector<std::string> entries;
    char buffer[80];
    while (!dos_feof(in)) {
        // The filler shows that the bytes after the path come from this read. For the 8 characters
        // of c:\a.wav, the record's zero is at 8, the line feed at 9 and the zero added by
        // dos_fgets at 10.
        std::memset(buffer, 'Z', sizeof buffer);
        const char* got = dos_fgets(buffer, sizeof buffer, in);
        // Reading the last record stops at its line feed and does not set the indicator yet. One
        // more read is needed, which returns null and sets it, so the loop ends here.
        if (dos_feof(in)) {
            EXPECT_EQ(got, nullptr);
            break;
        }
        ASSERT_NE(got, nullptr);
        const std::size_t path_length = std::strlen(buffer);
        EXPECT_EQ(buffer[path_length + 1], '\n');  // the line feed stays, after the zero byte
        EXPECT_EQ(buffer[path_length + 2], '\0');
        entries.emplace_back(buffer);
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"c:\\a.wav", "d:\\music\\b.mid"}));
    EXPECT_EQ(dos_ferror(in), 0);
    dos_fclose(in);
}

TEST_F(DosStreams, LineReadsAreBoundedAndTheLastLineWithoutItsEndIsReadAtTheEnd) {
    file("c/lines.txt", std::string("abcdef\r\nxy\rz\r\n\r\ntail"));
    DOSFILE* in = dos_fopen("c:\\lines.txt", "rt");
    ASSERT_NE(in, nullptr);
    struct Step {
        int size;
        const char* text;
        bool eof_after;
    } steps[] = {
        {4, "abc", false}, {80, "def\n", false}, {80, "xy\rz\n", false}, {80, "\n", false}, {80, "tail", true},
    };
    char buffer[80];
    // Size 4 gives three characters and a zero, and the next read goes on with the rest of that
    // line. A carriage return without a line feed stays in the text. The last line has no end, so
    // reading it meets the end of the file but still returns "tail".
    for (const auto& s : steps) {
        ASSERT_NE(dos_fgets(buffer, s.size, in), nullptr) << s.text;
        EXPECT_STREQ(buffer, s.text);
        EXPECT_EQ(dos_feof(in) != 0, s.eof_after) << s.text;
    }
    EXPECT_EQ(dos_fgets(buffer, sizeof buffer, in), nullptr);
    dos_fclose(in);
}

TEST_F(DosStreams, BinaryModeKeepsBytesAndTextModeTranslatesBlocks) {
    DOSFILE* out = dos_fopen("c:\\bin.dat", "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(dos_fwrite("a\nb\r\n", 1, 5, out), 5u);
    dos_fclose(out);
    EXPECT_EQ(read(host("bin.dat")), "a\nb\r\n");

    out = dos_fopen("c:\\bin.dat", "a");
    // The result counts items, not bytes: one item of two bytes gives 1, although three bytes
    // reach the file.
    EXPECT_EQ(dos_fwrite("c\n", 2, 1, out), 1u);
    dos_fclose(out);
    EXPECT_EQ(read(host("bin.dat")), "a\nb\r\nc\r\n");

    DOSFILE* in = dos_fopen("c:\\bin.dat", "r");
    char block[16] = {};
    // The 8 stored bytes shrink to 6 as two pairs become single line feeds; the line feed written
    // in binary mode passes as it is. Getting fewer than the 16 asked for sets the end indicator.
    EXPECT_EQ(dos_fread(block, 1, sizeof block, in), 6u);
    EXPECT_EQ(std::string(block, 6), "a\nb\nc\n");
    EXPECT_NE(dos_feof(in), 0);
    dos_fclose(in);

    // Unknown letters in the mode are refused even though the file exists.
    EXPECT_EQ(dos_fopen("c:\\bin.dat", "x"), nullptr);
    EXPECT_EQ(dos_fopen("c:\\bin.dat", "rq"), nullptr);
}

TEST(DosRuntime, RandFollowsTheClassicGenerator) {
    // The reference values of the classic generator seeded with 1.
    dos_srand(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051};
    for (int e : expected) EXPECT_EQ(dos_rand(), e);
    dos_srand(12345);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(dos_rand());
        EXPECT_GE(first.back(), 0);
        EXPECT_LE(first.back(), DOS_RAND_MAX);
    }
    // The same seed must replay the same thousand values.
    dos_srand(12345);
    for (int v : first) ASSERT_EQ(dos_rand(), v);
}

// Only the last dot of the name starts the extension, and dots in directories do not count. The
// parts keep their punctuation, so joining them gives the path again.
TEST(DosRuntime, SplitPath) {
    struct Case {
        const char* path;
        const char *drive, *dir, *name, *ext;
    } cases[] = {
        {"c:\\music\\song.wav", "c:", "\\music\\", "song", ".wav"},
        {"song.wav", "", "", "song", ".wav"},
        {"d:readme", "d:", "", "readme", ""},
        {"\\a.b\\c", "", "\\a.b\\", "c", ""},
        {"c:\\", "c:", "\\", "", ""},
        {"x.tar.gz", "", "", "x.tar", ".gz"},
    };
    for (const auto& c : cases) {
        char drive[DOS_MAX_DRIVE], dir[DOS_MAX_DIR], name[DOS_MAX_FNAME], ext[DOS_MAX_EXT];
        dos_splitpath(c.path, drive, dir, name, ext);
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
    char ext[DOS_MAX_EXT];
    // A null pointer skips a part the caller does not want.
    dos_splitpath("c:\\x\\tune.mid", nullptr, nullptr, nullptr, ext);
    EXPECT_STREQ(ext, ".mid");
}
