// What the program relies on in its dialog templates: controls it can tell
// apart, controls a person can see, and a tab order that reaches what a person
// works with and starts where the focus belongs. How the dialogs look is the
// whole-window goldens' (tests/recorder, tests/dialogs).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/custom_controls.h"
#include "resources/program_resources.h"

namespace {

struct Dialog {
    const DLGTEMPLATE* tmpl;
    const char* name;
    // Controls that lie past the dialog's edge on purpose.
    std::set<int> outside;
    // Controls a person could work with that Tab does not reach.
    std::set<int> untabbed;
    // The first tab stop, where the focus starts when WM_INITDIALOG answers 1.
    int first_tab_stop;
};

const Dialog kDialogs[] = {
    // The dividing line runs the whole height past both edges; the scratch list
    // sorts names out of sight, right of the dialog. The Filename field is written
    // by the program only.
    {&multiPlayerTemplate, "MultiPlayer", {115, 99}, {182, 99}, 100},
    {&recorderTemplate, "Recorder", {}, {}, 301},
    // Typing a delay goes straight into the field.
    {&pauseDlgTemplate, "PauseDlg", {}, {}, 380},
    // The divider runs from edge to edge; the picture is a button only for its looks.
    {&aboutDlgTemplate, "AboutDlg", {52}, {50}, IDOK},
};

void PrintTo(const Dialog& d, std::ostream* os) { *os << d.name; }

bool is(const DLGITEMTEMPLATE& c, const char* class_name) { return c.className && !strcmp(c.className, class_name); }

// The kinds of control that take keys.
bool operable(const DLGITEMTEMPLATE& c) {
    for (const char* kind : {"CustBtn", "CustRadio", "CustCheck", "BUTTON", "EDIT", "LISTBOX", "COMBOBOX"})
        if (is(c, kind)) return true;
    return false;
}

class TemplateTest : public ::testing::TestWithParam<Dialog> {};

// The code addresses controls by identifier, so no two may share one.
TEST_P(TemplateTest, IdentifiersAreUnique) {
    const DLGTEMPLATE& t = *GetParam().tmpl;
    std::set<int> seen;
    for (int i = 0; i < t.itemCount; ++i) {
        if (t.items[i].id == -1) continue;
        EXPECT_TRUE(seen.insert(t.items[i].id).second) << "duplicate id " << t.items[i].id;
    }
}

TEST_P(TemplateTest, EveryControlLiesInsideTheDialog) {
    const Dialog& d = GetParam();
    const DLGTEMPLATE& t = *d.tmpl;
    for (int i = 0; i < t.itemCount; ++i) {
        const DLGITEMTEMPLATE& c = t.items[i];
        const bool inside = c.x >= 0 && c.y >= 0 && c.x + c.cx <= t.cx && c.y + c.cy <= t.cy;
        EXPECT_EQ(inside, !d.outside.count(c.id))
            << "control " << c.id << " (" << c.className << ") at " << c.x << "," << c.y << " size " << c.cx << "x"
            << c.cy << " in " << t.cx << "x" << t.cy;
    }
}

// Tab reaches every control that takes keys and nothing else: never a label,
// a panel or the position bar.
TEST_P(TemplateTest, TabReachesWhatAPersonWorksWith) {
    const Dialog& d = GetParam();
    const DLGTEMPLATE& t = *d.tmpl;
    int first = 0;
    for (int i = 0; i < t.itemCount; ++i) {
        const DLGITEMTEMPLATE& c = t.items[i];
        const bool tab_stop = (c.style & WS_TABSTOP) != 0;
        EXPECT_EQ(tab_stop, operable(c) && !d.untabbed.count(c.id)) << "control " << c.id << " (" << c.className << ")";
        if (tab_stop && !first) first = c.id;
    }
    EXPECT_EQ(first, d.first_tab_stop);
}

// Enter presses at most one button.
TEST_P(TemplateTest, AtMostOneDefaultPushButton) {
    const DLGTEMPLATE& t = *GetParam().tmpl;
    int defaults = 0;
    for (int i = 0; i < t.itemCount; ++i)
        if ((is(t.items[i], "CustBtn") || is(t.items[i], "BUTTON")) && (t.items[i].style & 0x0F) == BS_DEFPUSHBUTTON)
            ++defaults;
    EXPECT_LE(defaults, 1);
}

INSTANTIATE_TEST_SUITE_P(Resources, TemplateTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
