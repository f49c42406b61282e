// How often two realistic long names mangle to the same short name in one
// directory, for the readable names given out and, beside them, for the
// two-letter names of earlier versions:
//  - albums: 20,000 folders of 10 to 30 tracks, each named by one of the
//    patterns people and rippers use ("01 - Title", "Artist - 01 - Title",
//    "Track 01", "1. Title", "Artist - Title", ...), counted per pattern;
//  - one directory of 100,000 names of music files as people keep them
//    (numbered album tracks, "Artist - Title", recorder output, takes and
//    versions).
// Every name comes from a fixed seed, so that every run sees the same names.
// A clash makes a name depend on a sibling that sorts before it; the names
// themselves are settled in any case.
#include "platform/dos/short_names.h"

#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Counts distinct names, since one_large_directory() draws until its set has grown to this size.
constexpr int kNames = 100000;

// Entries are drawn with equal weight, so repeating one makes it more frequent. The accented words
// put characters outside ASCII through the mangling too. The order matters: one album pattern
// picks from the first three entries by index.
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
// ".flac" and ".wav" are listed twice as a weighting: each comes up in 2 of 8 draws, the others in
// 1 of 8.
const std::vector<std::string> kExtensions = {".flac", ".mp3", ".wav", ".ogg", ".mid", ".m4a", ".wav", ".flac"};

// The list must not be empty, because size() - 1 would wrap around to a huge upper bound. Both
// ends of the distribution's range are inclusive, hence the - 1.
std::string pick(std::mt19937& rng, const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

// Builds one to five words: one pick, then 0 to 4 more. Picks are independent, so a word can
// repeat within a title.
std::string title(std::mt19937& rng) {
    std::string t = pick(rng, kWords);
    const int words = std::uniform_int_distribution<int>(0, 4)(rng);
    for (int i = 0; i < words; ++i) t += " " + pick(rng, kWords);
    return t;
}

// Pads to at least two digits: 7 gives "07", 12 stays "12".
std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Picks one of seven name shapes with equal chance. The track number is drawn before the shape,
// even for shapes that don't use it. All draws share one generator, so adding, removing or moving
// a draw changes the names that follow and with them the printed figures.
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
            // Days stop at 28 so that the date exists in every month. The minute distribution is
            // drawn from twice, the second time for the seconds, as in "Recording 2017-03-09
            // 08-05-41.wav".
            std::uniform_int_distribution<int> hour(0, 23), minute(0, 59), day(1, 28), month(1, 12);
            return "Recording 20" + two_digits(std::uniform_int_distribution<int>(10, 26)(rng)) + "-" +
                   two_digits(month(rng)) + "-" + two_digits(day(rng)) + " " + two_digits(hour(rng)) + "-" +
                   two_digits(minute(rng)) + "-" + two_digits(minute(rng)) + ".wav";
        }
        case 5:
            return title(rng) + " (take " + std::to_string(track) + ").wav";
        default:
            return "Track " + two_digits(track) + " " + title(rng) + pick(rng, kExtensions);
    }
}

using platform::dos::NameScheme;

// Names of one album folder: track n of an album by `artist`.
struct Pattern {
    const char* name;
    // Takes the generator by reference, so each call advances the sequence for the names after it.
    // A pattern that leaves out n can return the same name twice; albums() allows for that.
    std::function<std::string(int n, const std::string& artist, const std::string& extension, std::mt19937& rng)> make;
};

const std::vector<Pattern> kAlbumPatterns = {
    {"01 - Title", [](int n, auto&, auto& x, auto& rng) { return two_digits(n) + " - " + title(rng) + x; }},
    {"01 Title", [](int n, auto&, auto& x, auto& rng) { return two_digits(n) + " " + title(rng) + x; }},
    {"01. Title", [](int n, auto&, auto& x, auto& rng) { return two_digits(n) + ". " + title(rng) + x; }},
    {"1. Title", [](int n, auto&, auto& x, auto& rng) { return std::to_string(n) + ". " + title(rng) + x; }},
    {"Track 01", [](int n, auto&, auto& x, auto&) { return "Track " + two_digits(n) + x; }},
    {"Track 01 - Title",
     [](int n, auto&, auto& x, auto& rng) { return "Track " + two_digits(n) + " - " + title(rng) + x; }},
    {"Artist - 01 - Title",
     [](int n, auto& a, auto& x, auto& rng) { return a + " - " + two_digits(n) + " - " + title(rng) + x; }},
    {"01 - Artist - Title",
     [](int n, auto& a, auto& x, auto& rng) { return two_digits(n) + " - " + a + " - " + title(rng) + x; }},
    {"Artist - Album - 01 - Title",
     [](int n, auto& a, auto& x, auto& rng) {
         // The remainder keeps to the first three words: n = 1 gives "Night Album", 2 "Blue
         // Album", 3 "Love Album".
         return a + " - " + kWords[static_cast<std::size_t>(n) % 3] + " Album - " + two_digits(n) + " - " + title(rng) +
                x;
     }},
    {"1-01 Title (two discs)",
     [](int n, auto&, auto& x, auto& rng) {
         // Twelve tracks go on a disc: n = 12 gives "1-12" and n = 13 gives "2-01".
         return std::to_string((n - 1) / 12 + 1) + "-" + two_digits((n - 1) % 12 + 1) + " " + title(rng) + x;
     }},
    {"Artist - Title", [](int, auto& a, auto& x, auto& rng) { return a + " - " + title(rng) + x; }},
};

// The names of a set that clash with an earlier one, and how many were mangled.
struct Clashes {
    std::size_t clashing = 0;
    std::size_t mangled = 0;
    // Adds to the totals, so one object can sum many folders, while the short names seen are local
    // to the call: only names within one set can clash. The set's sorted order decides which name
    // counts as the earlier one.
    void count(const std::set<std::string>& names, NameScheme scheme) {
        std::unordered_map<std::string, int> seen;
        for (const auto& name : names) {
            // Names that are already valid short names are left out of both totals and are not
            // entered in `seen`, so a clash with one of them is not counted.
            if (platform::dos::is_valid_short_name(name)) continue;
            ++mangled;
            // The post-increment yields 0 for the first name with a given short name, so three
            // names sharing one count as two clashes.
            if (seen[platform::dos::mangled_name(name, 0, scheme)]++) ++clashing;
        }
    }
    double percent() const {
        return mangled ? 100.0 * static_cast<double>(clashing) / static_cast<double>(mangled) : 0;
    }
};

void albums() {
    constexpr int kFolders = 20000;
    std::vector<Clashes> readable(kAlbumPatterns.size()), two_letter(kAlbumPatterns.size());
    Clashes all_readable, all_two_letter;
    std::mt19937 rng(1992);
    for (int folder = 0; folder < kFolders; ++folder) {
        // Patterns take turns, so their folder counts differ by at most one: 20,000 folders over
        // 11 patterns is 1,818 each, and one more for the first two.
        const std::size_t p = static_cast<std::size_t>(folder) % kAlbumPatterns.size();
        const int tracks = std::uniform_int_distribution<int>(10, 30)(rng);
        // Drawn once per folder, so its tracks share artist and extension and differ only in
        // number and title.
        const std::string artist = pick(rng, kArtists), extension = pick(rng, kExtensions);
        std::set<std::string> names;
        // Runs until the set holds enough distinct names, not until n reaches `tracks`; after a
        // duplicate, n goes past it.
        for (int n = 1; static_cast<int>(names.size()) < tracks; ++n)
            names.insert(kAlbumPatterns[p].make(n, artist, extension, rng));
        // Both schemes count the same set, so a difference between the columns comes from the
        // scheme alone.
        for (auto* c : {&readable[p], &all_readable}) c->count(names, NameScheme::readable);
        for (auto* c : {&two_letter[p], &all_two_letter}) c->count(names, NameScheme::two_letter);
    }
    std::printf("albums: %d folders of 10 to 30 tracks\n", kFolders);
    std::printf("  %-28s %10s %12s %12s\n", "pattern", "names", "readable", "two-letter");
    for (std::size_t p = 0; p < kAlbumPatterns.size(); ++p) {
        // One count of names serves both columns, because the test that skips a name does not
        // depend on the scheme.
        std::printf("  %-28s %10zu %11.4f%% %11.4f%%\n", kAlbumPatterns[p].name, readable[p].mangled,
                    readable[p].percent(), two_letter[p].percent());
    }
    // Computed from the pooled counts, so patterns weigh in by their number of names; it is not
    // the mean of the rows above.
    std::printf("  %-28s %10zu %11.4f%% %11.4f%%\n", "all", all_readable.mangled, all_readable.percent(),
                all_two_letter.percent());
}

void one_large_directory() {
    // A generator of its own keeps these names independent of how many draws albums() makes.
    std::mt19937 rng(1991);
    std::set<std::string> unique;
    while (unique.size() < static_cast<std::size_t>(kNames)) unique.insert(realistic_name(rng));
    Clashes readable, two_letter;
    readable.count(unique, NameScheme::readable);
    two_letter.count(unique, NameScheme::two_letter);
    std::printf("one directory: %zu names (%zu already 8.3, %zu mangled)\n", unique.size(),
                unique.size() - readable.mangled, readable.mangled);
    std::printf("  names that clash with an earlier one: readable %zu (%.4f%%), two-letter %zu (%.4f%%)\n",
                readable.clashing, readable.percent(), two_letter.clashing, two_letter.percent());
}

}  // namespace

int main() {
    albums();
    one_large_directory();
    return 0;
}
