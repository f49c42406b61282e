// How often two realistic long names mangle to the same short name when all of
// them sit in one directory: 100,000 names of music files as people keep them
// (numbered album tracks, "Artist - Title", recorder output, takes and
// versions), generated from a fixed seed so that every run sees the same names.
#include "platform/dos/short_names.h"

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kNames = 100000;

const std::vector<std::string> kWords = {
    "Love",    "Night",   "Blue",     "Moon",    "River",    "Song",      "Heart",   "Dance",    "Fire",     "Rain",
    "Summer",  "Winter",  "Dream",    "Light",   "Shadow",   "Road",      "Home",    "Time",     "Girl",     "Boy",
    "City",    "Sky",     "Ocean",    "Gold",    "Silver",   "Angel",     "Devil",   "Sweet",    "Wild",     "Lonely",
    "Broken",  "Forever", "Tonight",  "Morning", "Evening",  "Concerto",  "Sonata",  "Allegro",  "Adagio",   "Andante",
    "Prelude", "Fugue",   "Nocturne", "Étude",   "Minuet",   "Waltz",     "Suite",   "Symphony", "Overture", "Requiem",
    "Ballad",  "Blues",   "Theme",    "Intro",   "Outro",    "Interlude", "Reprise", "Remix",    "Live",     "Acoustic",
    "Version", "Edit",    "Mix",      "Müller",  "Señorita", "Café",      "Noël",    "Über",     "The",      "A",
    "of",      "in",      "and",      "my",      "your",     "on",        "No",
};
const std::vector<std::string> kArtists = {
    "The Northern Lights",  "Mara Quintet",    "Nina Solberg",    "Johann Sebastian Bach", "Wolfgang Amadeus Mozart",
    "Ludwig van Beethoven", "Frédéric Chopin", "Antonín Dvořák",  "Åsa Lindqvist",         "Los Hermanos Ruiz",
    "Velvet Harbour",       "Paper Lanterns",  "Blue Orchard",    "The Quiet Hours",       "Elena Marchetti",
    "Hiro Tanaka Trio",     "Kestrel",         "Saltwater Choir", "Orchestre de Chambre",  "Zoë & the Foxes",
    "Grey Meadow",          "Bob Okafor",
};
// `.wav` and `.flac` stand twice, so each is drawn 2 times in 8 and the other extensions once in
// 8.
const std::vector<std::string> kExtensions = {".flac", ".mp3", ".wav", ".ogg", ".mid", ".m4a", ".wav", ".flac"};

// Every entry is equally likely. Both bounds of the distribution are inclusive, hence `size() -
// 1`; an empty list would wrap that around, so `from` must hold at least one entry.
std::string pick(std::mt19937& rng, const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

// One to five words joined by single spaces. Words are drawn independently, so one may repeat
// within a title.
std::string title(std::mt19937& rng) {
    std::string t = pick(rng, kWords);
    const int words = std::uniform_int_distribution<int>(0, 4)(rng);
    for (int i = 0; i < words; ++i) t += " " + pick(rng, kWords);
    return t;
}

// Pads to the width used in track numbers, dates and times: 7 gives "07", 12 stays "12". Callers
// pass 0 to 59.
std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Picks one of seven equally likely shapes. The track number is drawn first on every call, even
// for the shapes that do not use it, so moving or dropping a draw changes all the names that
// follow.
std::string realistic_name(std::mt19937& rng) {
    const int track = std::uniform_int_distribution<int>(1, 24)(rng);
    switch (std::uniform_int_distribution<int>(0, 6)(rng)) {
        case 0:
            return two_digits(track) + " - " + title(rng) + pick(rng, kExtensions);
        case 1:
            return two_digits(track) + " " + title(rng) + pick(rng, kExtensions);
        case 2:
            return pick(rng, kArtists) + " - " + title(rng) + pick(rng, kExtensions);
        case 3:
            return pick(rng, kArtists) + " - " + two_digits(track) + " - " + title(rng) + pick(rng, kExtensions);
        case 4: {
            // Days stop at 28 so that every month, February included, gives a real date. `minute`
            // also serves for the seconds, which have the same range.
            std::uniform_int_distribution<int> hour(0, 23), minute(0, 59), day(1, 28), month(1, 12);
            return "Recording 20" + two_digits(std::uniform_int_distribution<int>(10, 26)(rng)) + "-" +
                   two_digits(month(rng)) + "-" + two_digits(day(rng)) + " " + two_digits(hour(rng)) + "-" +
                   two_digits(minute(rng)) + "-" + two_digits(minute(rng)) + ".wav";
        }
        // The take number is not padded, so this shape varies in length just before the extension:
        // "(take 3).wav", "(take 12).wav".
        case 5:
            return title(rng) + " (take " + std::to_string(track) + ").wav";
        default:
            return "Track " + two_digits(track) + " " + title(rng) + pick(rng, kExtensions);
    }
}

}  // namespace

int main() {
    std::mt19937 rng(1991);
    // A directory cannot hold the same name twice, so repeated draws are dropped and the loop runs
    // until there are `kNames` distinct names, however many draws that takes.
    std::set<std::string> unique;
    while (unique.size() < static_cast<std::size_t>(kNames)) unique.insert(realistic_name(rng));

    std::unordered_map<std::string, int> count;
    std::size_t valid = 0;
    for (const auto& name : unique) {
        // A name that is already a valid short name needs no mangling. It is left out of `count`,
        // so the clashes found are those between mangled names only.
        if (platform::dos::is_valid_short_name(name)) {
            ++valid;
            continue;
        }
        ++count[platform::dos::mangled_name(name)];
    }
    // The first name to take a short name is no clash, each later one is: three long names sharing
    // one short name add 2, a short name used once adds 0.
    std::size_t clashing = 0;
    for (const auto& [name, n] : count) clashing += n > 1 ? n - 1 : 0;
    // The percentage is taken of the mangled names, not of all names, since only those can add to
    // `clashing`.
    const std::size_t mangled = unique.size() - valid;
    std::printf("names: %zu (%zu already 8.3, %zu mangled)\n", unique.size(), valid, mangled);
    std::printf("names that clash with an earlier one in the same directory: %zu (%.4f%%)\n", clashing,
                100.0 * static_cast<double>(clashing) / static_cast<double>(mangled));
    return 0;
}
