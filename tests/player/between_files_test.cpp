// The pause of whole seconds between files: when the next entry starts, what the
// window shows meanwhile, the commands it ignores and the ones that end it.
#include "player_fixture.h"

namespace player_test {
namespace {

class BetweenFiles : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        delaySeconds = 2;
        Queue({Wave("one.wav", 300), Wave("two.wav", 3000)});
    }
    // Plays the first entry to its end; the pause has just begun.
    void PlayFirstToItsEnd() {
        Press(IDC_PLAY);
        ASSERT_EQ(Caption(), "Sonatine - ONE.WAV");
        ASSERT_TRUE(AdvanceUntilEveryMs([&] { return deviceId == 0; }, 2000));
    }
    template <typename Done>
    bool AdvanceUntilEveryMs(Done done, uint64_t limitMs) {
        for (uint64_t t = 0; t < limitMs && !done(); ++t) h.advance(1);
        return done();
    }
    void ExpectBetweenFiles() {
        EXPECT_EQ(deviceId, 0u);
        EXPECT_EQ(playing, 0);
        EXPECT_EQ(Status(), "Stopped");
        EXPECT_EQ(Caption(), "Sonatine - ONE.WAV");
        EXPECT_EQ(MenuText(IDM_PLAY), "&Stop");
        EXPECT_EQ(MenuText(IDM_PAUSE), "P&ause");
        EXPECT_FALSE(MenuGrayed(IDM_PAUSE));
        EXPECT_EQ(Selection(), 0);
        EXPECT_EQ(Thumb(), 0);
        EXPECT_EQ(Field(IDC_POSITION), "0.30 sec.");
    }
};

TEST_F(BetweenFiles, TheNextEntryStartsAtTheSecondTick) {
    PlayFirstToItsEnd();
    ExpectBetweenFiles();
    h.advance(1999);
    ExpectBetweenFiles();
    h.advance(1);
    EXPECT_EQ(Caption(), "Sonatine - TWO.WAV");
    EXPECT_EQ(queueIndex, 1);
    EXPECT_EQ(Status(), "Playing");
    EXPECT_NE(deviceId, 0u);
    EXPECT_EQ(delayTimerActive, 0);
}

TEST_F(BetweenFiles, StopPauseAndSkipDoNothing) {
    PlayFirstToItsEnd();
    h.advance(500);
    for (int id : {IDC_STOP, IDC_PAUSE, IDC_SKIP}) Press(id);
    ExpectBetweenFiles();
    h.advance(1499);
    EXPECT_EQ(deviceId, 0u);
    h.advance(1);
    EXPECT_EQ(Caption(), "Sonatine - TWO.WAV");
}

// Play during the pause ends it first: the selected entry starts, and the end of
// the pause opens nothing over it.
TEST_F(BetweenFiles, PlayEndsThePauseAndStartsAsUsual) {
    for (bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "menu" : "button");
        PlayFirstToItsEnd();
        h.advance(500);
        if (fromMenu)
            ChoosePlayStop();
        else
            Press(IDC_PLAY);
        EXPECT_EQ(delayTimerActive, 0);
        EXPECT_EQ(Caption(), "Sonatine - ONE.WAV");
        EXPECT_EQ(Status(), "Playing");
        const UINT device = deviceId;
        ASSERT_NE(device, 0u);
        h.advance(100);
        EXPECT_EQ(deviceId, device) << "no second device opened by the old pause";
        EXPECT_EQ(queueIndex, 0);
        Press(IDC_STOP);
        SelectEntry(0);
    }
}

// Clear during the pause, then Play: the pause would have ended the queue at
// its end, and Play ends it so at once, with the box for the empty queue.
TEST_F(BetweenFiles, PlayAfterClearEndsTheQueueWithTheBox) {
    PlayFirstToItsEnd();
    Press(IDC_CLEAR);
    ExpectBox("Play Error",
              "No files have been queued.  Choose a file from the list of audio files and press the "
              "\"Queue\" button.");
    Press(IDC_PLAY);
    EXPECT_EQ(delayTimerActive, 0);
    EXPECT_EQ(Status(), "Stopped");
    EXPECT_EQ(Caption(), "Sonatine");
    EXPECT_EQ(MenuText(IDM_PLAY), "&Play");
    EXPECT_TRUE(MenuGrayed(IDM_PAUSE));
    EXPECT_EQ(Field(IDC_LENGTH), "0.00 sec.");
    EXPECT_EQ(Field(IDC_POSITION), "0.00 sec.");
    h.advance(3000);
    EXPECT_EQ(deviceId, 0u);
}

TEST_F(BetweenFiles, RecordEndsThePause) {
    PlayFirstToItsEnd();
    h.respond([](Harness& h) { h.key(VK_F4, platform::host::kModAlt); });
    Press(IDC_RECORD);
    EXPECT_EQ(delayTimerActive, 0);
    h.advance(3000);
    EXPECT_EQ(deviceId, 0u) << "the next entry does not start after the Recorder";
    // The queue has ended, and the window says so rather than show the
    // finished entry as going on.
    EXPECT_EQ(Caption(), "Sonatine");
    EXPECT_EQ(MenuText(IDM_PLAY), "&Play");
    EXPECT_TRUE(MenuGrayed(IDM_PAUSE));
    EXPECT_EQ(Field(IDC_LENGTH), "0.00 sec.");
}

TEST_F(BetweenFiles, ClosingTheWindowEndsThePause) {
    PlayFirstToItsEnd();
    h.close_window(hwndMain);
    EXPECT_FALSE(IsWindow(hwndMain));
    EXPECT_EQ(delayTimerActive, 0);
    h.advance(3000);
    EXPECT_EQ(deviceId, 0u);
}

}  // namespace
}  // namespace player_test
