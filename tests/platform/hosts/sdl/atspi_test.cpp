// What the AT-SPI service computes by itself: which events a registration
// asks for, in either spelling, and the Text interface's runs of characters,
// words and lines over UTF-8.
#include <gtest/gtest.h>

#include "platform/hosts/sdl/atspi_names.h"
#include "platform/hosts/sdl/atspi_objects.h"
#include "platform/hosts/sdl/atspi_text.h"

namespace platform::host::sdl {
namespace {

struct MatchCase {
    const char* registered;
    AccessibleEventType type;
    uint64_t state;
    bool matches;
};

TEST(Atspi, ARegistrationAsksForTheEventsItNamesInEitherSpelling) {
    using T = AccessibleEventType;
    const MatchCase cases[] = {
        {"object:state-changed:focused", T::StateChanged, kStateFocused, true},
        {"Object:StateChanged:Focused", T::StateChanged, kStateFocused, true},  // the registry's spelling
        {"Object:StateChanged", T::StateChanged, kStateChecked, true},
        {"object:state-changed:focused", T::StateChanged, kStateChecked, false},
        {"Object:", T::ChildAdded, 0, true},
        {"object:children-changed:remove", T::ChildAdded, 0, false},
        {"Object:PropertyChange:AccessibleName", T::NameChanged, 0, true},
        {"Object:PropertyChange:AccessibleName", T::ValueChanged, 0, false},
        {"Focus:", T::Focus, 0, true},
        {"Focus:", T::StateChanged, kStateFocused, false},
        {"Window:", T::WindowActivated, 0, true},
        {"window:activate", T::WindowDeactivated, 0, false},
        {"mouse:", T::Focus, 0, false},
    };
    for (const MatchCase& c : cases) {
        AccessibleEvent e;
        e.type = c.type;
        e.state = c.state;
        SCOPED_TRACE(std::string(c.registered) + " / " + atspi_signal(e).type);
        EXPECT_EQ(atspi_event_matches(c.registered, atspi_signal(e).type), c.matches);
    }
}

TEST(Atspi, EveryObjectHasOnePathAndEveryPathOneObject) {
    const AccessibleId ids[] = {kAccessibleApplication, 0x0100000000000021ull, 0x0200002710000042ull, 1};
    for (AccessibleId id : ids) {
        AccessibleId back = kNoAccessible;
        ASSERT_TRUE(atspi_id(atspi_path(id).c_str(), back)) << atspi_path(id);
        EXPECT_EQ(back, id);
    }
    AccessibleId any;
    for (const char* path :
         {"/org/a11y/atspi/accessible", "/org/a11y/atspi/accessible/", "/org/a11y/atspi/accessible/0",
          "/org/a11y/atspi/accessible/021", "/org/a11y/atspi/accessible/21/x",
          "/org/a11y/atspi/accessible/ffffffffffffffff", "/org/a11y/atspi/cache", "/elsewhere/21"})
        EXPECT_FALSE(atspi_id(path, any)) << path;
}

struct RunCase {
    int offset;
    uint32_t boundary;
    int where;
    const char* text;
    int start, end;
};

TEST(Atspi, TextRunsCountCharactersAndStopAtTheirBoundaries) {
    // "Länge:" holds a two-byte character: offsets count it as one.
    const std::string text = "Länge: 2.50 sec.\nNext line";
    EXPECT_EQ(text_length(text), 26);
    EXPECT_EQ(text_between(text, 1, 5), "änge");
    EXPECT_EQ(text_between(text, 17, -1), "Next line");
    EXPECT_EQ(text_character(text, 1), 0xE4u);
    EXPECT_EQ(text_character(text, 99), 0u);
    const RunCase cases[] = {
        {1, 0, 0, "ä", 1, 2},                    // a character
        {8, 1, 0, "2.50 ", 7, 12},               // the word from its start to the next
        {8, 1, -1, "Länge: ", 0, 7},             // the word before
        {8, 1, 1, "sec.\n", 12, 17},             // the word after
        {8, 2, 0, " 2.50", 6, 11},               // the word from its end to the next
        {3, 5, 0, "Länge: 2.50 sec.\n", 0, 17},  // the line
        {20, 5, 0, "Next line", 17, 26},
        {20, 5, 1, "", 20, 20},  // nothing after the last line
        {3, 5, -1, "", 3, 3},    // nor before the first
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + "/" + std::to_string(c.boundary) + "/" + std::to_string(c.where));
        TextRun run = text_boundary_run(text, c.offset, c.boundary, c.where);
        EXPECT_EQ(run.text, c.text);
        EXPECT_EQ(run.start, c.start);
        EXPECT_EQ(run.end, c.end);
    }
    EXPECT_EQ(text_boundary_run("", 0, 1, 0).text, "");
}

}  // namespace
}  // namespace platform::host::sdl
