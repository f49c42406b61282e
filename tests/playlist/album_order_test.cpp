// An album plays in the order a file manager shows it: Queue All over the Audio
// Files list, and a dropped folder, queue its tracks in that order whatever the
// tracks' short names are and whatever order the folder lists them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/dos/paths.h"
#include "platform/host/host.h"
#include "tests/support/sonatine_session.h"

namespace {

using sonatine_test::SonatineSession;
using Names = std::vector<std::string>;

struct Album {
    const char* folder;
    Names tracks;  // in the order a file manager shows them, written out by hand
};

// Four ways people and rippers name tracks. The files are made in a shuffled
// order, so that the folder's own order is no help.
const Album kAlbums[] = {
    {"ripped",
     {"01 - Morning Light.wav", "02 - The River.wav", "03 - Paper Lanterns.mid", "04 - Blue Orchard.wav",
      "05 - Quiet Hours.wav", "06 - Saltwater.wav", "07 - Kestrel.wav", "08 - Grey Meadow.wav", "09 - Evening.wav",
      "10 - Winter Song.wav", "11 - Reprise.mid", "12 - Outro.wav"}},
    {"artist",
     {"Velvet Harbour - 01 - Northern Lights.wav", "Velvet Harbour - 02 - Silver Road.wav",
      "Velvet Harbour - 03 - Paper Moon.wav", "Velvet Harbour - 04 - Tonight.mid",
      "Velvet Harbour - 05 - Lonely City.wav", "Velvet Harbour - 06 - Broken Sky.wav", "Velvet Harbour - 07 - Gold.wav",
      "Velvet Harbour - 08 - Angel of the River.wav", "Velvet Harbour - 09 - Sweet Rain.wav",
      "Velvet Harbour - 10 - Forever.wav", "Velvet Harbour - 11 - Home.wav"}},
    // Numbers without leading zeros: 10 comes after 9.
    {"tracks",
     {"Track 1.wav", "Track 2.wav", "Track 3.wav", "Track 4.mid", "Track 5.wav", "Track 6.wav", "Track 7.wav",
      "Track 8.wav", "Track 9.wav", "Track 10.wav", "Track 11.wav", "Track 12.wav", "Track 13.wav"}},
    // No numbers: by title, case ignored, a shorter title before a longer one.
    {"untitled",
     {"Mara Quintet - Adagio.wav", "Mara Quintet - blue river.mid", "Mara Quintet - Coda.wav",
      "Mara Quintet - Dance.wav", "Mara Quintet - Dance of the Hours.wav", "Mara Quintet - Evening.wav",
      "Mara Quintet - fugue in g.wav", "Mara Quintet - Interlude.wav", "Mara Quintet - Nocturne.wav",
      "Mara Quintet - Waltz.wav"}},
};

class AlbumOrderTest : public ::testing::Test {
protected:
    AlbumOrderTest() {
        std::mt19937 rng(2024);
        for (const Album& album : kAlbums) {
            Names shuffled = album.tracks;
            std::shuffle(shuffled.begin(), shuffled.end(), rng);
            for (const std::string& track : shuffled) s.write_file(std::string(album.folder) + "\\" + track, "x");
            s.write_file(std::string(album.folder) + "\\notes.txt", "x");
        }
        s.start();
    }

    Names queue() const { return s.list_items(IDC_QUEUELIST); }
    std::string host(const std::string& dosRelative) const { return s.drives.host(dosRelative).string(); }
    // The queue entries the album's tracks have, in the album's order.
    Names expected(const Album& album) const {
        Names entries;
        for (const std::string& track : album.tracks) {
            std::string dos;
            EXPECT_TRUE(platform::dos::host_to_dos_path(host(std::string(album.folder) + "\\" + track), dos));
            entries.push_back(dos);
        }
        return entries;
    }

    SonatineSession s;
};

TEST_F(AlbumOrderTest, QueueAllQueuesAnAlbumInTheFileManagersOrder) {
    for (const Album& album : kAlbums) {
        SCOPED_TRACE(album.folder);
        s.type_and_queue(std::string("c:\\") + album.folder + "\\");
        s.press(IDC_CLEAR);
        s.press(IDC_QUEUEALL);
        EXPECT_EQ(queue(), expected(album));
    }
}

TEST_F(AlbumOrderTest, ADroppedFolderQueuesAnAlbumInTheFileManagersOrder) {
    for (const Album& album : kAlbums) {
        SCOPED_TRACE(album.folder);
        s.press(IDC_CLEAR);
        s.h.drop_files(hwndQueue, 5, 5, {host(album.folder)});
        EXPECT_EQ(queue(), expected(album));
    }
}

}  // namespace
