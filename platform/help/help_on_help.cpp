/*
 * Parses the built-in help text into a document on the first call and hands the same shared
 * document to later callers.
 */
#include "platform/help/help_on_help.h"

namespace platform::help {

namespace {

// The id before the bar in a link must match a #topic id here: links, buttons, scrolling or
// contents. The contents topic comes first because the viewer's Contents button goes to topic 0.
constexpr const char* kText = R"(TITLE: How to Use Help

#topic contents Using Help
= How to Use Help
Help shows topics about a program. Each topic explains one thing; words in
green and underlined are links to other topics.

[[links|Following links]]

[[buttons|The Contents, Back and Search buttons]]

[[scrolling|Moving through a topic]]

#topic links Following links
= Following links
Click a link to go to the topic it names. From the keyboard, press Tab to
move to the next link and Shift+Tab to the one before it, then press Enter
to follow the link that is marked.

Press Back to return to the topic you came from. See also
[[buttons|the buttons]].

#topic buttons The Contents, Back and Search buttons
= The buttons
Contents shows the first topic of the help file, the list of what it holds.

Back returns to the topics you saw before, one at a time, in the opposite
order.

Search lists the titles of every topic. Type the first letters of a title
to choose it, then press Go To to show that topic.

The underlined letter of each button, pressed with or without Alt, works as
a click on the button.

#topic scrolling Moving through a topic
= Moving through a topic
When a topic is longer than the window, use the scroll bar at the right, or
the Up and Down arrow keys, Page Up and Page Down, Home and End.

Help stays open while you go on working in the program; it closes when the
program ends or when you close its window.

[[contents|Back to the contents]]
)";

}  // namespace

std::shared_ptr<const HelpDocument> help_on_help() {
    // The parse result is dereferenced at once, so kText must stay a valid help document.
    // Returning one pointer matters too: the viewer compares documents by pointer, and keeps its
    // history when the same one is shown again.
    static const auto doc = std::make_shared<const HelpDocument>(*HelpDocument::parse(kText));
    return doc;
}

}  // namespace platform::help
