// The parts of a take on disk: the piece list an insert splits, the journal read
// back as a claim, the capture conversion in blocks, the writer's count of lost
// sound, and the lock that keeps a take to one running copy.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "media_fixture.h"
#include "platform/media/recording/capture_converter.h"
#include "platform/media/recording/piece_list.h"
#include "platform/media/recording/take.h"
#include "platform/media/recording/take_journal.h"
#include "platform/media/recording/take_stream.h"
#include "platform/media/recording/take_writer.h"
#include "platform/media/files/memory_source.h"
#include "platform/media/files/wave_data.h"
#include "platform/media/files/wave_stream.h"

namespace media_test {
namespace {

using platform::media::CaptureConverter;
using platform::media::Piece;
using platform::media::PieceList;
using platform::media::Take;
using platform::media::TakeJournal;
using platform::media::TakeStream;
using platform::media::TakeWriter;
using platform::media::WaveData;
using platform::media::WaveStream;

struct InsertCase {
    const char* name;
    int64_t at;
    std::vector<Piece> expected;
};

// A list of two pieces, [100, 110) and [500, 520) of the scratch, and a new
// piece at 900 put in at various places.
TEST(PieceListTest, InsertSplitsThePieceUnderThePosition) {
    const InsertCase cases[] = {
        {"start", 0, {{900, 5}, {100, 10}, {500, 20}}},
        {"inside the first", 4, {{100, 4}, {900, 5}, {104, 6}, {500, 20}}},
        {"between", 10, {{100, 10}, {900, 5}, {500, 20}}},
        {"inside the second", 29, {{100, 10}, {500, 19}, {900, 5}, {519, 1}}},
        {"end", 30, {{100, 10}, {500, 20}, {900, 5}}},
        {"past the end", 99, {{100, 10}, {500, 20}, {900, 5}}},
    };
    for (const InsertCase& c : cases) {
        PieceList list({{100, 10}, {500, 20}});
        size_t index = list.insert(c.at, {900, 5});
        EXPECT_EQ(list.pieces(), c.expected) << c.name;
        EXPECT_EQ(list.pieces()[index], (Piece{900, 5})) << c.name;
        EXPECT_EQ(list.frames(), 35) << c.name;
    }
}

TEST(PieceListTest, VisitGivesTheScratchRangesOfAStretch) {
    PieceList list({{100, 10}, {500, 20}, {900, 5}});
    std::vector<Piece> seen;
    list.visit(8, 25, [&](int64_t offset, int64_t frames) { seen.push_back({offset, frames}); });
    EXPECT_EQ(seen, (std::vector<Piece>{{108, 2}, {500, 20}, {900, 3}}));
    seen.clear();
    list.visit(12, 100, [&](int64_t offset, int64_t frames) { seen.push_back({offset, frames}); });
    EXPECT_EQ(seen, (std::vector<Piece>{{502, 18}, {900, 5}}));
}

class TakeFiles : public MediaTest {
protected:
    void write_journal(const std::string& text) { std::ofstream(temp("t.pieces")) << text; }
};

TEST_F(TakeFiles, ReadsBackWhatWasWritten) {
    const std::vector<Piece> written{{0, 300}, {600, 100}, {300, 300}};
    // A link where the journal's temporary once had its name is not written through.
    std::ofstream(temp("victim")) << "not yours";
    std::filesystem::create_symlink(temp("victim"), temp("t.pieces.new"));
    TakeJournal journal(temp("t"));
    ASSERT_TRUE(journal.write(700, written));
    ASSERT_TRUE(journal.write(700, written));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp("")))
        if (entry.path().filename() != "state") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"t.pieces", "t.pieces.new", "victim"}))
        << "no temporary is left beside the journal";
    std::ifstream victim(temp("victim"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "not yours");
    int64_t used = 0;
    std::vector<Piece> read;
    bool clamped = true;
    ASSERT_TRUE(TakeJournal(temp("t")).read(1000, used, read, clamped));
    EXPECT_EQ(used, 700);
    EXPECT_EQ(read, written);
    EXPECT_FALSE(clamped);
}

// Fifty-two days of sound in a scratch file of 45 seconds: a hundred thousand
// pieces, each as long as the scratch, all of it.
std::string FiftyTwoDays() {
    std::string text = "sonatine take 1\nused 2000000\n";
    for (int i = 0; i < 100000; ++i) text += "piece 0 2000000\n";
    return text;
}

TEST_F(TakeFiles, ClaimsAreClampedToTheScratchAndMalformedOnesRefused) {
    const struct {
        const char* what;
        std::string text;
        int64_t scratch;
        int64_t used;
        std::vector<Piece> pieces;
        bool clamped;
    } cases[] = {
        {"within the scratch",
         "sonatine take 1\nused 400\npiece 0 300\npiece 300 100\n",
         500,
         400,
         {{0, 300}, {300, 100}},
         false},
        {"pieces past the scratch",
         "sonatine take 1\nused 900\npiece 0 300\npiece 400 300\npiece 800 50\n",
         500,
         500,
         {{0, 300}, {400, 100}},
         true},
        {"more in all than the scratch",
         "sonatine take 1\nused 500\npiece 0 400\npiece 100 400\npiece 0 10\n",
         500,
         500,
         {{0, 400}, {100, 100}},
         true},
        {"fifty-two days", FiftyTwoDays(), 2000000, 2000000, {{0, 2000000}}, true},
    };
    TakeJournal journal(temp("t"));
    int64_t used = 0;
    std::vector<Piece> pieces;
    bool clamped = false;
    for (const auto& c : cases) {
        write_journal(c.text);
        ASSERT_TRUE(journal.read(c.scratch, used, pieces, clamped)) << c.what;
        EXPECT_EQ(used, c.used) << c.what;
        EXPECT_EQ(pieces, c.pieces) << c.what;
        EXPECT_EQ(clamped, c.clamped) << c.what;
    }
    for (const char* bad : {"", "not a journal\nused 1\n", "sonatine take 1\n", "sonatine take 1\nused -5\n",
                            "sonatine take 1\nused 10\npiece 0\n", "sonatine take 1\nused 10\npiece -1 5\n"}) {
        write_journal(bad);
        EXPECT_FALSE(journal.read(500, used, pieces, clamped)) << bad;
    }
    std::filesystem::remove(temp("t.pieces"));
    EXPECT_FALSE(journal.read(500, used, pieces, clamped));
}

// A take left behind with a journal that claims far more than its scratch
// file holds comes back as what the file holds, and says so once; one whose
// journal is damaged is kept aside rather than deleted.
TEST_F(TakeFiles, RecoveryBoundsATakeByItsScratchFileAndKeepsADamagedOne) {
    std::filesystem::create_directories(temp("takes"));
    std::ofstream(temp("takes/take-long01.take")).close();
    std::filesystem::resize_file(temp("takes/take-long01.take"), 4000000);
    std::ofstream(temp("takes/take-long01.pieces")) << FiftyTwoDays();
    std::ofstream(temp("takes/take-bad001.take")) << std::string(1000, 'x');
    std::ofstream(temp("takes/take-bad001.pieces")) << "sonatine take 1\nused ten\n";

    testing::internal::CaptureStderr();
    std::unique_ptr<Take> take = Take::recover(temp("takes"));
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->frames(), 2000000) << "45 seconds, not 52 days";
    EXPECT_NE(said.find("take-long01.take claims more sound than the recording holds; it is cut to the 45.35 seconds"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("take-bad001.take could not be recovered: its journal is damaged; it is kept as"),
              std::string::npos)
        << said;
    EXPECT_TRUE(std::filesystem::exists(temp("takes/take-bad001.take.damaged")));
    EXPECT_TRUE(std::filesystem::exists(temp("takes/take-bad001.pieces.damaged")));

    // The journal now says what the take holds, so the next start has nothing to say.
    int64_t used = 0;
    std::vector<Piece> pieces;
    bool clamped = true;
    ASSERT_TRUE(TakeJournal(temp("takes/take-long01")).read(2000000, used, pieces, clamped));
    EXPECT_FALSE(clamped);
    EXPECT_EQ(pieces, (std::vector<Piece>{{0, 2000000}}));
    take.reset();
    EXPECT_EQ(Take::recover(temp("takes")), nullptr);
    EXPECT_TRUE(std::filesystem::exists(temp("takes/take-bad001.take.damaged"))) << "a kept take stays kept";
}

// The same input converted in blocks of any size gives what it gives in one.
TEST(CaptureConverterTest, BlocksMakeWhatTheWholeMakes) {
    const platform::host::AudioFormat formats[] = {{44100, 1}, {48000, 2}, {22050, 1}, {96000, 6}};
    for (platform::host::AudioFormat in : formats) {
        std::vector<float> input = sine(4801, in.rate, in.channels, 997);
        std::vector<int16_t> whole, blocks;
        CaptureConverter one(in, {44100, 1});
        one.push(input.data(), 4801, whole);
        one.finish(whole);
        CaptureConverter many(in, {44100, 1});
        size_t sizes[] = {1, 7, 512, 33, 1000};
        for (size_t at = 0, i = 0; at < 4801; ++i) {
            size_t n = std::min<size_t>(sizes[i % 5], 4801 - at);
            many.push(input.data() + at * in.channels, n, blocks);
            at += n;
        }
        many.finish(blocks);
        EXPECT_EQ(blocks, whole) << in.rate << " Hz, " << in.channels << " channels";
        EXPECT_EQ(static_cast<int64_t>(whole.size()), (4801LL * 44100 + in.rate - 1) / in.rate);
        if (in.rate == 44100) {
            for (size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(whole[i], std::lrint(input[i] * 32768.0)) << i;
        }
    }
}

TEST_F(TakeFiles, AnOverrunIsCountedAndReportedOnce) {
    std::unique_ptr<Take> take;
    ASSERT_EQ(Take::create(temp("takes"), take), 0u);
    ASSERT_EQ(take->begin(0), 0u);
    TakeWriter writer({44100, 1});
    writer.begin(*take);
    writer.ring().reset(1000);
    writer.started({44100, 1});
    std::vector<float> input(1500, 0.25f);
    writer.ring().write(input.data(), input.size());
    writer.flush(true);
    take->end();
    EXPECT_EQ(writer.lost(), 500u);
    EXPECT_EQ(writer.take_problem(), MCIERR_RECORDING_OVERRUN);
    EXPECT_EQ(writer.take_problem(), 0u);
    EXPECT_EQ(take->frames(), 1000);
    char text[128];
    EXPECT_TRUE(mciGetErrorString(MCIERR_RECORDING_OVERRUN, text, sizeof text));
}

// Two running copies never share a take: one that is in use is not handed out
// as left over, and a take closed in the normal way leaves nothing.
TEST_F(TakeFiles, ATakeInUseIsNotRecoveredAndAClosedOneLeavesNothing) {
    std::unique_ptr<Take> take;
    ASSERT_EQ(Take::create(temp("takes"), take), 0u);
    ASSERT_EQ(take->begin(0), 0u);
    int16_t sound[4410] = {1, 2, 3};
    ASSERT_EQ(take->append(sound, 4410), 0u);
    take->end();
    // Left-overs of runs that died while making or removing a take go.
    std::ofstream(temp("takes/take-dead01.new")) << "";
    std::ofstream(temp("takes/take-dead02.pieces")) << "sonatine take 1\nused 0\n";
    std::ofstream(temp("takes/take-dead03.pieces.new")) << "";
    size_t files = std::distance(std::filesystem::directory_iterator(temp("takes")), {});
    EXPECT_EQ(Take::recover(temp("takes")), nullptr);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp("takes")), {}), files - 3)
        << "the take in use (scratch and journal) stays, the left-overs go";
    take.reset();
    EXPECT_TRUE(std::filesystem::is_empty(temp("takes")));
}

// A take played from its scratch file sounds as the same sound played from
// memory, resampled and mapped alike, block for block, position for position.
TEST_F(TakeFiles, PlaysAsTheSameSoundFromMemory) {
    std::vector<int16_t> levels(30000);
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<int16_t>(std::lrint(12000 * std::sin(i * 0.013) + 7000 * std::sin(i * 0.31)));
    std::unique_ptr<Take> take;
    ASSERT_EQ(Take::create(temp("takes"), take), 0u);
    // In two pieces, the second recorded first, so the take is not the scratch's order.
    ASSERT_EQ(take->begin(0), 0u);
    ASSERT_EQ(take->append(levels.data() + 12345, levels.size() - 12345), 0u);
    take->end();
    ASSERT_EQ(take->begin(0), 0u);
    ASSERT_EQ(take->append(levels.data(), 12345), 0u);
    take->end();
    WaveData memory{44100, 1, {}};
    for (int16_t level : levels) memory.samples.push_back(level / 32768.0f);

    struct Case {
        platform::host::AudioFormat out;
        int64_t from, end;
    };
    const Case cases[] = {
        {{44100, 2}, 0, 30000}, {{48000, 2}, 0, 30000}, {{22050, 1}, 1000, 25000}, {{96000, 2}, 12000, 12700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.out.rate) + " Hz, from " + std::to_string(c.from));
        TakeStream from_disk({44100, 1});
        from_disk.set_take(take.get());
        from_disk.prepare(c.out);
        from_disk.set_range(c.from, c.end);
        platform::media::MemorySource memory_source(memory);
        WaveStream from_memory(memory_source);
        // Read as it is mixed, so that the comparison depends on no thread.
        from_memory.set_paced(false);
        from_memory.prepare(c.out);
        ASSERT_EQ(from_memory.set_range(c.from, c.end), 0u);
        bool disk_runs = true, memory_runs = true;
        for (int block = 0; disk_runs || memory_runs; ++block) {
            ASSERT_LT(block, 1000) << "never ends";
            std::vector<float> a(1000 * c.out.channels), b(a.size());
            disk_runs = from_disk.mix(a.data(), 1000);
            memory_runs = from_memory.mix(b.data(), 1000);
            from_disk.fill();
            ASSERT_EQ(a, b) << "block " << block;
            ASSERT_EQ(disk_runs, memory_runs) << "block " << block;
            ASSERT_EQ(from_disk.position(), from_memory.position()) << "block " << block;
        }
    }
}

}  // namespace
}  // namespace media_test
