#include "platform/dos/listing_order.h"

#include "platform/dos/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using platform::dos::collation_key;
using platform::dos::ListedEntry;
using platform::dos::listing_order;

namespace {

// The order of a plain sort that compares whole keys, then texts.
std::vector<uint32_t> compared_order(const std::vector<ListedEntry>& entries) {
    std::vector<uint32_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const int keys = entries[a].key.compare(entries[b].key);
        return keys != 0 ? keys < 0 : entries[a].text < entries[b].text;
    });
    return order;
}

// Indices of equal entries may come in either order: compare what they hold.
std::vector<std::string> in_order(const std::vector<ListedEntry>& entries, const std::vector<uint32_t>& order) {
    std::vector<std::string> held;
    for (uint32_t i : order) held.push_back(entries[i].key + '|' + entries[i].text);
    return held;
}

void expect_compared_order(std::vector<ListedEntry> entries, std::mt19937& random) {
    for (int round = 0; round < 4; ++round) {
        std::shuffle(entries.begin(), entries.end(), random);
        const std::vector<uint32_t> order = listing_order(entries);
        ASSERT_EQ(order.size(), entries.size());
        std::vector<uint32_t> each = order;
        std::sort(each.begin(), each.end());
        ASSERT_TRUE(std::adjacent_find(each.begin(), each.end()) == each.end()) << "an index twice";
        EXPECT_EQ(in_order(entries, order), in_order(entries, compared_order(entries)));
    }
}

}  // namespace

// Keys that end at, just before and just after the eight-byte steps of the
// sort, keys that hold zero bytes where a shorter one has ended, bytes above
// 0x7F, and equal keys told apart by their texts.
TEST(ListingOrder, KeysAtTheEdgesOfItsStepsSortAsWholeKeys) {
    using namespace std::string_literals;
    const std::vector<std::string> keys = {
        ""s,
        "a"s,
        "a\0"s,
        "a\0\0"s,
        "abcdefg"s,
        "abcdefgh"s,
        "abcdefgh\0"s,
        "abcdefgha"s,
        "abcdefghabcdefgh"s,
        "abcdefghabcdefgh\x01"s,
        "abcdefghabcdefgi"s,
        "abcdefghabcdefg"s,
        "abcdefgh\xff"s,
        "abcdefgh\x7f"s,
        "abcdefgh\x80"s,
        "\xe9t\xe9"s,
        "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"s,
        "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"s,
        "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzy"s,
    };
    std::vector<ListedEntry> entries;
    for (const std::string& key : keys) {
        for (const char* text : {"b.wav", "a.wav", "a.wav"}) entries.push_back({text, key});
    }
    std::mt19937 random(7);
    expect_compared_order(entries, random);
}

// The files of folders as they are found: long shared beginnings, numbers,
// case, and names alike but for their ends, with the keys a listing makes.
TEST(ListingOrder, FoldersOfSimilarNamesSortAsWholeKeys) {
    std::mt19937 random(11);
    const std::vector<std::string> beginnings = {
        "Evening concert recording ", "Artist - Album (Deluxe Edition) - ", "Disc 1 - Track ", "track", "", "ÉTÉ ",
    };
    std::vector<ListedEntry> entries;
    for (int i = 0; i < 3000; ++i) {
        const std::string& beginning = beginnings[random() % beginnings.size()];
        std::string name = beginning + std::to_string(random() % 400);
        if (random() % 3 == 0) name += " (take " + std::to_string(random() % 3) + ")";
        name += random() % 2 ? ".wav" : ".WAV";
        entries.push_back({"n" + std::to_string(i % 7) + ".wav", collation_key(name)});
    }
    expect_compared_order(entries, random);
    EXPECT_TRUE(listing_order({}).empty());
    EXPECT_EQ(listing_order({{"a.wav", "only"}}), std::vector<uint32_t>{0});
}
