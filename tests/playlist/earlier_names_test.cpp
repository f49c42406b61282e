// Playlists are what users keep: one saved while the short names had their
// earlier, two-letter form still plays its files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sonatine_session.h"

namespace {

using sonatine_test::SonatineSession;

TEST(EarlierNames, APlaylistSavedWithTheNamesOfBeforePlaysItsFiles) {
    SonatineSession s;
    s.write_wave("music\\Symphony No 5.wav", 1.0);
    s.write_wave("Long Directory Name\\Evening concert.wav", 1.0);
    // SY~V0Z4O.WAV, LO~5ZM29 and EV~D54OR.WAV were these files' names before.
    const std::string entries[] = {"c:\\music\\sy~v0z4o.wav", "c:\\lo~5zm29\\ev~d54or.wav"};
    std::string playlist;
    for (const std::string& entry : entries) playlist += entry + std::string("\0\r\n", 3);
    s.write_file("old.pla", playlist);
    s.start();
    s.h.drop_files(hwndQueue, 5, 5, {s.drives.host("old.pla").string()});
    ASSERT_EQ(s.list_items(IDC_QUEUELIST), (std::vector<std::string>{entries[0], entries[1]}));

    s.press(IDC_PLAY);
    EXPECT_EQ(s.text(IDC_STATUS), "Playing");
    s.h.advance(1500);  // on to the second, which opens as well
    EXPECT_EQ(s.text(IDC_STATUS), "Playing");
    EXPECT_EQ(SendMessage(hwndQueue, LB_GETCURSEL, 0, 0), 1);
}

}  // namespace
