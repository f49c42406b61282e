// The pieces of the file dialogs that need no window: reading a typed name,
// the filter pairs and the folder tree's paths.
#include <gtest/gtest.h>

#include "platform/commdlg/filter_list.h"
#include "platform/commdlg/folder_tree.h"
#include "platform/commdlg/typed_name.h"

using namespace platform::commdlg;

// Feeds literal texts to the functions that take a typed name apart, complete it and measure it,
// to the filter parser and to the folder tree, and compares the results. No drive, window or
// fixture is involved, so the tests share no state and can run in any order.
TEST(TypedName, SplitsTheDirectoryFromTheLastNameAndSeesPatterns) {
    const struct {
        const char* typed;
        const char* dir;
        const char* name;
        // Tells whether the last name has a wildcard; the star in "a*b\c.pla" is in the directory,
        // so it makes the text invalid and not a pattern.
        bool pattern;
        bool valid;
    } cases[] = {
        {"  song.wav ", "", "song.wav", false, true}, {"c:\\music\\*.wav", "c:\\music\\", "*.wav", true, true},
        {"d:a?.pla", "d:", "a?.pla", true, true},     {"..\\old\\", "..\\old\\", "", false, true},
        {"my song", "", "my song", false, false},     {"a*b\\c.pla", "a*b\\", "c.pla", false, false},
        {"c:\\x:y", "c:\\x:", "y", false, false},     {"a/b", "", "a/b", false, false},
        {"[x].pla", "", "[x].pla", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Outer spaces are dropped, and dir keeps its closing backslash or colon, so dir and name
        // joined give the trimmed text back. A forward slash does not separate.
        const TypedName t = split_typed(c.typed);
        EXPECT_EQ(t.dir, c.dir);
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.pattern, c.pattern);
        EXPECT_EQ(has_dos_path_chars(t), c.valid);
    }
}

TEST(TypedName, DefaultExtensionAndOffsets) {
    EXPECT_EQ(with_default_extension("c:\\new", "pla"), "c:\\new.pla");
    EXPECT_EQ(with_default_extension("new.txt", "pla"), "new.txt");
    // The dot in old.d belongs to a directory and does not count as an extension of new.
    EXPECT_EQ(with_default_extension("c:\\old.d\\new", "pla"), "c:\\old.d\\new.pla");
    EXPECT_EQ(with_default_extension("new", nullptr), "new");
    // ".." means the parent directory, so nothing is added to it.
    EXPECT_EQ(with_default_extension("..", "pla"), "..");
    const struct {
        const char* path;
        // Without an extension the second offset is the length of the path, as in "c:\a" with 4;
        // in "c:\x.y\b.c" the dot of the directory is passed over.
        unsigned name, extension;
    } offsets[] = {{"c:\\music\\a.pla", 9, 11}, {"c:\\a", 3, 4}, {"c:\\x.y\\b.c", 7, 9}};
    for (const auto& o : offsets) {
        EXPECT_EQ(offsets_of(o.path).name, o.name) << o.path;
        EXPECT_EQ(offsets_of(o.path).extension, o.extension) << o.path;
    }
}

TEST(FilterList, PairsEndAtAnEmptyTextAndTheIndexCountsFromOne) {
    // The empty text after *.* ends the list, so the pair behind it is never read.
    const auto filters = parse_filters("Wave (*.wav)\0*.wav\0All\0*.*\0\0Ignored\0*.x\0");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[1].name, "All");
    EXPECT_EQ(filters[1].pattern, "*.*");
    // A name with no pattern after it makes no pair and is dropped.
    EXPECT_EQ(parse_filters("Half\0").size(), 0u);
    EXPECT_TRUE(parse_filters(nullptr).empty());
    // Index 2 gives position 1; 0 and 3, which match no pair, fall back to the first one.
    for (const auto& [index, expected] : {std::pair{0u, 0}, std::pair{1u, 0}, std::pair{2u, 1}, std::pair{3u, 0}})
        EXPECT_EQ(first_filter(filters, index), expected) << index;
}

TEST(FolderTree, OpenFoldersDownToTheCurrentOneAndItsSubdirectoriesBelow) {
    const FolderTree tree("C:\\MUSIC\\MIDI", {"OLD", "NEW"});
    std::vector<std::string> texts;
    for (const auto& i : tree.items())
        texts.push_back(i.text + "/" + std::to_string(i.level) + "/" + std::to_string(static_cast<int>(i.kind)));
    // Each text is name/level/kind: kind 0 is a folder above the current one, 1 the current one
    // and 2 a subfolder, which sits one level deeper.
    EXPECT_EQ(texts, (std::vector<std::string>{"c:\\/0/0", "music/1/0", "midi/2/1", "old/3/2", "new/3/2"}));
    EXPECT_EQ(tree.current(), 2);
    EXPECT_EQ(tree.path_of(0), "c:\\");
    EXPECT_EQ(tree.path_of(1), "c:\\music");
    // Row 3 is old, and its path runs through the open folders above it; row 4 is its sibling and
    // does not figure in it.
    EXPECT_EQ(tree.path_of(3), "c:\\music\\midi\\old");
    const FolderTree root("D:\\", {"A"});
    // The root already ends in a backslash, so the path must not get a second one.
    EXPECT_EQ(root.path_of(1), "d:\\a");
}
