// Playing the queue: where play starts, what follows the last entry, Skip, Stop,
// Pause, the caption, the status line, the menu and the time fields.
#include <algorithm>

#include "player_fixture.h"

namespace player_test {
namespace {

// Plays short generated files through the player's window and checks what a person would see: the
// caption, selection, status line, menu and time fields, next to the player's own state. A test
// fills the queue, picks an entry, presses a button or chooses a menu item, then lets time run
// until the state it waits for appears. ExpectPlayingEntry and ExpectIdle hold the two full
// pictures the tests compare against. Play is ignored while something plays, so a loop that starts
// playback repeatedly must bring the queue back to idle in each pass.
constexpr const char* kNoQueueText =
    "No files have been queued.  Choose a file from the list of audio files and press the \"Queue\" button.";

// Adds the two state checks to the player fixture. They use EXPECT, so one call reports every
// mismatch and the test carries on.
class QueueSequencing : public PlayerTest {
protected:
    // Three short entries with their captions.
    void QueueThree() { Queue({Wave("first.wav", 200), Wave("second.wav", 200), Midi("third.mid", 200, 100)}); }
    bool Started(LONG index) const { return playing && queueIndex == index; }

    // Describes an entry that plays unpaused: Pause is enabled and not yet "Resume". The index and
    // the list selection are checked separately because the player has to move both when it goes
    // on to another entry.
    void ExpectPlayingEntry(LONG index, const std::string& caption) {
        EXPECT_EQ(queueIndex, index);
        EXPECT_EQ(Selection(), index);
        EXPECT_EQ(Caption(), caption);
        EXPECT_EQ(Status(), "Playing");
        EXPECT_EQ(MenuText(IDM_PLAY), "&Stop");
        EXPECT_EQ(MenuText(IDM_PAUSE), "P&ause");
        EXPECT_FALSE(MenuGrayed(IDM_PAUSE));
        EXPECT_NE(deviceId, 0u);
    }
    // The queue has ended: what a person sees when nothing plays.
    void ExpectIdle() {
        // The queue index is left out on purpose: it survives a stop, so callers that care compare
        // it themselves. LB_ERR means that no entry is selected any more.
        EXPECT_EQ(playing, 0);
        EXPECT_EQ(paused, 0);
        EXPECT_EQ(deviceId, 0u);
        EXPECT_EQ(Selection(), LB_ERR);
        EXPECT_EQ(Caption(), "Sonatine");
        EXPECT_EQ(Status(), "Stopped");
        EXPECT_EQ(MenuText(IDM_PLAY), "&Play");
        EXPECT_EQ(MenuText(IDM_PAUSE), "P&ause");
        EXPECT_TRUE(MenuGrayed(IDM_PAUSE));
        EXPECT_EQ(Field(IDC_LENGTH), "0.00 sec.");
        EXPECT_EQ(Field(IDC_POSITION), "0.00 sec.");
    }
};

TEST_F(QueueSequencing, PlayWithAnEmptyQueueBeepsAndExplains) {
    const std::string statusBefore = Status();
    // The expected box is set up before the press, because the box opens while the press is still
    // being handled.
    ExpectBox("Play Error", kNoQueueText);
    Press(IDC_PLAY);
    EXPECT_EQ(ExclamationBeeps(), 1u);
    EXPECT_EQ(Status(), statusBefore);
    EXPECT_EQ(Caption(), "Sonatine");
    EXPECT_EQ(deviceId, 0u);
    EXPECT_EQ(playing, 0);
}

TEST_F(QueueSequencing, PlayStartsAtTheSelectedEntryOrTheFirst) {
    // Selection -1 stands for no selection and falls back to entry 0. The last case selects 1
    // after a pass that left the index at 2, so it also shows that the selection decides and not
    // the kept index.
    const struct {
        int selected;
        LONG expected;
        const char* caption;
    } cases[] = {{-1, 0, "Sonatine - FIRST.WAV"}, {2, 2, "Sonatine - THIRD.MID"}, {1, 1, "Sonatine - SECOND.WAV"}};
    QueueThree();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Needed in each pass, since stopping clears the selection.
        SelectEntry(c.selected);
        Press(IDC_PLAY);
        ExpectPlayingEntry(c.expected, c.caption);
        Press(IDC_STOP);
        ExpectIdle();
        EXPECT_EQ(queueIndex, c.expected) << "Stop keeps the index";
    }
}

TEST_F(QueueSequencing, TheCaptionShowsTheEntrysNameInCapitals) {
    Wave("song.wav", 300);
    Midi("tune.mid", 300, 100);
    std::filesystem::create_directories(base_ / "long");
    // The stem has ten characters, too long for an 8.3 name, so this file is reached through a
    // short alias.
    std::ofstream(base_ / "long" / "LongerName.wav", std::ios::binary) << WaveBytes(8000, 2400, 1000);
    dos_find_t found;
    // The alias is looked up rather than written out, so the test doesn't depend on how it is
    // formed. Without a match there is no name to queue, hence the ASSERT.
    ASSERT_EQ(dos_findfirst("C:\\LONG\\*.WAV", DOS_A_NORMAL, &found), 0);
    const std::string shortName = found.name;
    const struct {
        std::string entry;
        std::string caption;
    } cases[] = {{"c:\\song.wav", "Sonatine - SONG.WAV"},
                 {"C:\\Tune.Mid", "Sonatine - TUNE.MID"},
                 {"C:\\LONG\\" + shortName, "Sonatine - " + shortName}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);
        Queue({c.entry});
        Press(IDC_PLAY);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_NE(deviceId, 0u);
        Press(IDC_STOP);
        EXPECT_EQ(Caption(), "Sonatine");
    }
}

TEST_F(QueueSequencing, RandomPlayPicksFromTheProgramsGenerator) {
    QueueThree();
    Check(IDC_RANDOM);
    // The gap makes the end of each entry visible as deviceId 0. Without it, the same index drawn
    // twice in a row could not be told from one entry still playing.
    delaySeconds = 1;  // a second with no device open between entries
    SelectEntry(1);    // the selection does not matter
    dos_srand(4321);
    std::vector<LONG> expected;
    // Predicts four picks as one draw each, modulo the three entries. Seeding again afterwards
    // rewinds the generator, so the player draws the same numbers.
    for (int i = 0; i < 4; ++i) expected.push_back(dos_rand() % 3);
    dos_srand(4321);
    Press(IDC_PLAY);
    for (LONG pick : expected) {
        // The limit of 1500 ms covers the one-second delay before the next entry opens.
        ASSERT_TRUE(AdvanceUntil([&] { return deviceId != 0; }, 1500));
        EXPECT_EQ(queueIndex, pick);
        EXPECT_EQ(Selection(), pick);
        ASSERT_TRUE(AdvanceUntil([&] { return deviceId == 0; }, 1500));
    }
}

// One combination of the two options; the name becomes the suffix of the test's name.
struct EndRuleCase {
    const char* name;
    bool continuous;
    bool random;
};

class EndRule : public QueueSequencing, public ::testing::WithParamInterface<EndRuleCase> {};

TEST_P(EndRule, AfterTheLastEntry) {
    const EndRuleCase& c = GetParam();
    Queue({Wave("one.wav", 150), Wave("two.wav", 150)});
    if (c.continuous) Check(IDC_CONTINUOUS);
    if (c.random) Check(IDC_RANDOM);
    EXPECT_EQ(continuousPlay, c.continuous ? 1 : 0);
    EXPECT_EQ(randomPlay, c.random ? 1 : 0);
    dos_srand(99);
    std::vector<LONG> picks;
    // Draws modulo 2 for the two entries, then reseeds so that the player's first pick is picks[0]
    // and its second picks[1].
    for (int i = 0; i < 3; ++i) picks.push_back(dos_rand() % 2);
    dos_srand(99);

    // Entry 1 is the last one, so without random play the end rule applies after a single file.
    SelectEntry(1);
    Press(IDC_PLAY);
    const LONG first = c.random ? picks[0] : 1;
    ASSERT_EQ(queueIndex, first);
    // Two waits, because playback may drop briefly between entries: the first sees the old entry
    // finish, the second lets the next one start or the caption return to idle.
    ASSERT_TRUE(AdvanceUntil([&] { return !playing || queueIndex != first; }, 1000));
    ASSERT_TRUE(AdvanceUntil([&] { return playing || Caption() == "Sonatine"; }, 1000));
    if (!c.continuous && !c.random) {
        ExpectIdle();
        EXPECT_EQ(queueIndex, 1);
    } else {
        // Random play takes precedence when both options are set: the next entry is the second
        // pick, not a wrap to 0.
        const LONG next = c.random ? picks[1] : 0;
        ExpectPlayingEntry(next, next == 0 ? "Sonatine - ONE.WAV" : "Sonatine - TWO.WAV");
    }
}

// The last argument names each instance after its case; GoogleTest needs these names to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Options, EndRule,
                         ::testing::Values(EndRuleCase{"neither", false, false}, EndRuleCase{"continuous", true, false},
                                           EndRuleCase{"random", false, true}, EndRuleCase{"both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueSequencing, TheQueuePlaysThroughInOrder) {
    QueueThree();
    Press(IDC_PLAY);
    // Collects each change of caption. The loop ends once 2000 ms pass without one, which happens
    // after the final "Sonatine", as the entries last only 200 ms.
    std::vector<std::string> captions{Caption()};
    while (AdvanceUntil([&] { return Caption() != captions.back(); }, 2000)) captions.push_back(Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Sonatine - FIRST.WAV", "Sonatine - SECOND.WAV",
                                                  "Sonatine - THIRD.MID", "Sonatine"}));
    ExpectIdle();
}

// With no delay set, one file follows the other on the same sound device at
// the next frame: the queue's files come out frame for frame, one after the
// other, from the first frame of the output on, with not one frame of silence
// between them and none of theirs lost.
TEST_F(QueueSequencing, TheNextFileFollowsAtTheNextFrame) {
    constexpr int kRate = 44100;
    // Length in milliseconds and constant sample level. The levels differ, so a lost, repeated or
    // swapped stretch shows in the comparison.
    const std::vector<std::pair<int, short>> files = {{300, 4000}, {170, 12000}, {260, -6000}};
    Queue({Wave("first.wav", files[0].first, files[0].second, kRate),
           Wave("second.wav", files[1].first, files[1].second, kRate),
           Wave("third.wav", files[2].first, files[2].second, kRate)});
    Press(IDC_PLAY);
    ASSERT_TRUE(AdvanceUntil([&] { return playing == 0; }, 2000));
    // What was mixed ahead of the last notice is still played.
    h.advance(200);
    std::vector<float> expected;
    // At 44100 Hz the files give 13230, 7497 and 11466 frames, 32193 in all. Dividing by 32768 is
    // exact in a float, so the samples can be compared without a tolerance.
    for (const auto& [ms, level] : files) expected.insert(expected.end(), kRate * ms / 1000, level / 32768.0f);
    std::vector<float> left;
    // The output interleaves two channels; every second sample is the left one.
    for (size_t i = 0; i < h.audio_output().size(); i += 2) left.push_back(h.audio_output()[i]);
    ASSERT_GE(left.size(), expected.size());
    EXPECT_EQ(std::vector<float>(left.begin(), left.begin() + static_cast<ptrdiff_t>(expected.size())), expected);
    // Everything after the expected frames must be zero: the count of zeros has to equal the
    // length of the tail.
    EXPECT_EQ(std::count(left.begin() + static_cast<ptrdiff_t>(expected.size()), left.end(), 0.0f),
              static_cast<ptrdiff_t>(left.size() - expected.size()))
        << "silence after the last file";
    EXPECT_EQ(h.host().audio_out().opens(), 1) << "the sound device stays open between the files";
}

TEST_F(QueueSequencing, SkipGoesOnOrEndsTheQueue) {
    const struct {
        const char* name;
        int selected;
        bool pauseFirst;
        LONG next;  // -1: the queue ends
    } cases[] = {{"another entry", 0, false, 1}, {"the last entry", 1, false, -1}, {"while paused", 0, true, 1}};
    // At 2000 ms, neither entry can end by itself in the 300 ms before Skip.
    Queue({Wave("one.wav", 2000), Wave("two.wav", 2000)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectEntry(c.selected);
        Press(IDC_PLAY);
        h.advance(300);
        if (c.pauseFirst) Press(IDC_PAUSE);
        Press(IDC_SKIP);
        if (c.next < 0) {
            ExpectIdle();
        } else {
            ExpectPlayingEntry(c.next, "Sonatine - TWO.WAV");
            EXPECT_EQ(paused, 0);
            // Returns to idle so that the next case's Play is not ignored.
            Press(IDC_STOP);
        }
    }
}

TEST_F(QueueSequencing, StopFromTheButtonAndFromTheMenu) {
    Queue({Wave("one.wav", 2000), Wave("two.wav", 2000)});
    for (bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "menu" : "button");
        // Selected anew in both passes; after the first Stop nothing is selected and Play would
        // start at entry 0.
        SelectEntry(1);
        if (fromMenu)
            ChoosePlayStop();
        else
            Press(IDC_PLAY);
        ExpectPlayingEntry(1, "Sonatine - TWO.WAV");
        h.advance(600);
        if (fromMenu)
            ChoosePlayStop();
        else
            Press(IDC_STOP);
        ExpectIdle();
        EXPECT_EQ(queueIndex, 1);
        // Only about 600 of the entry's 2000 ms have played, so 3000 ms reaches well past the
        // point where it would have ended and the queue moved on.
        h.advance(3000);
        EXPECT_EQ(deviceId, 0u) << "nothing plays on after Stop";
    }
}

TEST_F(QueueSequencing, PauseAndResumeFromTheButtonAndTheMenu) {
    // The file plays for 500 + 300 + 300 = 1100 ms before the final wait, leaving about 1900 ms.
    // Counting the two paused seconds would give 3100 ms, more than its length.
    Queue({Wave("one.wav", 3000)});
    Press(IDC_PLAY);
    h.advance(500);
    for (bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "menu" : "button");
        if (fromMenu)
            ChoosePauseResume();
        else
            Press(IDC_PAUSE);
        EXPECT_EQ(paused, 1);
        EXPECT_EQ(playing, 1);
        EXPECT_EQ(Status(), "Paused");
        EXPECT_EQ(MenuText(IDM_PAUSE), "&Resume");
        EXPECT_EQ(MenuText(IDM_PLAY), "&Stop");
        // Read after the pause has taken hold, so both readings come from a paused device.
        const DWORD at = DevicePosition();
        h.advance(1000);
        EXPECT_EQ(DevicePosition(), at) << "a paused device stays where it is";
        if (fromMenu)
            ChoosePauseResume();
        else
            Press(IDC_PAUSE);
        EXPECT_EQ(paused, 0);
        EXPECT_EQ(Status(), "Playing");
        EXPECT_EQ(MenuText(IDM_PAUSE), "P&ause");
        h.advance(300);
        EXPECT_GT(DevicePosition(), at);
    }
    // The paused time does not count: the file still ends, and the queue with it.
    EXPECT_TRUE(AdvanceUntil([&] { return Caption() == "Sonatine"; }, 3000));
    ExpectIdle();
}

TEST_F(QueueSequencing, CommandsThatDoNothingInTheirState) {
    Queue({Wave("one.wav", 2000), Wave("two.wav", 2000)});
    // Nothing plays: Stop, Pause and Skip do nothing.
    for (int id : {IDC_STOP, IDC_PAUSE, IDC_SKIP}) {
        Press(id);
        EXPECT_EQ(deviceId, 0u) << id;
        EXPECT_EQ(Caption(), "Sonatine") << id;
    }
    // Play while playing and while paused does nothing either.
    Press(IDC_PLAY);
    const UINT device = deviceId;
    // Moves the selection away from the playing entry, so a Play that wrongly restarted would show
    // up as index 1.
    SelectEntry(1);
    Press(IDC_PLAY);
    EXPECT_EQ(deviceId, device);
    EXPECT_EQ(queueIndex, 0);
    Press(IDC_PAUSE);
    Press(IDC_PLAY);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(queueIndex, 0);
}

TEST_F(QueueSequencing, EntriesRemovedDuringPlaybackCountAtTheNextStep) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "once");
        SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);
        // The list is rebuilt in each pass because the previous one deleted an entry.
        Queue({Wave("a.wav", 150), Wave("b.wav", 150), Wave("c.wav", 150)});
        if (continuous) Check(IDC_CONTINUOUS);
        SelectEntry(1);
        Press(IDC_PLAY);
        // The playing entry is now the last one: the end rule applies after it.
        SendMessage(hwndQueue, LB_DELETESTRING, 2, 0);
        // With index 2 gone, two entries remain and the playing one, index 1, is last. Continuous
        // play therefore wraps to A.WAV at 0; otherwise the queue ends.
        ASSERT_TRUE(AdvanceUntil([&] { return Caption() != "Sonatine - B.WAV"; }, 1000));
        if (continuous) {
            EXPECT_EQ(Caption(), "Sonatine - A.WAV");
            EXPECT_EQ(queueIndex, 0);
            Press(IDC_STOP);
            Check(IDC_CONTINUOUS);
        } else {
            ExpectIdle();
        }
    }
}

}  // namespace
}  // namespace player_test
