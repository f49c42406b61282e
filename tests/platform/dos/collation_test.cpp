#include "platform/dos/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using platform::dos::collation_key;

namespace {

std::vector<std::string> sorted_by_key(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return collation_key(a) < collation_key(b); });
    return texts;
}

}  // namespace

// The order a file manager shows these names in (GLib's file-name collation,
// case folded, in the C locale), written out by hand.
TEST(Collation, SortsAsAFileManagerShowsNames) {
    const std::vector<std::string> file_manager = {
        ".hidden.wav",                     // a dot before everything
        "a.b.wav",                         //
        "a b.wav",                         //
        "alpha.wav",                       //
        "Beta.wav",                        // case ignored
        "Disc 1 - Track 2.wav",            // each number by its value
        "Disc 1 - Track 10.wav",           //
        "Disc 2 - Track 1.wav",            //
        "song.wav",                        // the shorter name first: its dot sorts first
        "Song (live).wav",                 //
        "Take 99999999999999999999.wav",   // longer than any machine number
        "Take 100000000000000000000.wav",  //
        "Track 2.wav",                     //
        "Track 9.wav",                     //
        "Track 10.wav",                    //
        "Track A.wav",                     // a number before a letter
        "Track-A.wav",                     // and before punctuation
        "Zebra.wav",                       //
        "\xC9tude.wav",                    // other letters of the code page after z
    };
    std::vector<std::string> shuffled = file_manager;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    EXPECT_EQ(sorted_by_key(shuffled), file_manager);
}

// Names that the order above takes as equal still sort one way, whatever order
// they are added in: a sorted list never depends on its history.
TEST(Collation, NamesEqualButForCaseOrZerosKeepAFixedOrder) {
    const std::vector<std::string> alike = {"TRACK 1.wav", "Track 01.wav", "Track 1.wav", "track 001.wav"};
    for (std::size_t i = 0; i < alike.size(); ++i) {
        for (std::size_t j = 0; j < alike.size(); ++j) {
            if (i != j) EXPECT_NE(collation_key(alike[i]), collation_key(alike[j])) << alike[i] << " " << alike[j];
        }
    }
    std::vector<std::string> reversed(alike.rbegin(), alike.rend());
    EXPECT_EQ(sorted_by_key(alike), sorted_by_key(reversed));
    // They still sort between their neighbours.
    const auto all = sorted_by_key({"Track 2.wav", "TRACK 1.wav", "Track 01.wav", "Track 0.wav"});
    EXPECT_EQ(all.front(), "Track 0.wav");
    EXPECT_EQ(all.back(), "Track 2.wav");
}

// Texts that are mostly single digits, whose keys are the longest for their
// length, order number by number like any other.
TEST(Collation, TextsOfSingleDigitsSortNumberByNumber) {
    const std::vector<std::string> in_order = {
        "0", "1", "1.2", "1a", "1a1", "1a2b3c4d5e6f7g8h9", "1a2b3c4d5e6f7g8h10", "2", "9.9.9", "10",
    };
    std::vector<std::string> shuffled = in_order;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    EXPECT_EQ(sorted_by_key(shuffled), in_order);
}
