// The Text interface of labels, fields and message boxes: their text, caret
// and selection as the platform's node gives them, read by character, word,
// sentence or line (atspi_text.h). The text carries no attributes, and a
// reader cannot move the caret or the selection: the program's fields keep
// them as the person left them.
#include <errno.h>

#include "platform/hosts/sdl/atspi_objects.h"
#include "platform/hosts/sdl/atspi_service.h"
#include "platform/hosts/sdl/atspi_text.h"

namespace platform::host::sdl {

namespace {

// Methods marked with this flag can be called by peers without special privileges. Where sd-bus
// does not trust the bus as a whole, it checks the sender's capability before it runs an unmarked
// method. The two properties go without the flag because they are only read.
constexpr uint64_t kAnyone = SD_BUS_VTABLE_UNPRIVILEGED;

// A property getter appends its value to a reply that sd-bus has already opened, while the method
// handlers below build and send their own. The count is in characters, so a text of one two-byte
// letter counts 1. It has to agree with the offsets that the other handlers take.
int get_count(sd_bus_message* reply, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    return sd_bus_message_append(reply, "i", text_length(node.text));
}

// The caret goes out as the node holds it, with no conversion, so the node must already count it
// in characters.
int get_caret(sd_bus_message* reply, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    return sd_bus_message_append(reply, "i", node.caret);
}

// The offsets go to text_between as the reader sent them. It does the clamping and gives -1 its
// meaning as the end of the text, so nothing is checked here.
int text(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    int start, end;
    int r = sd_bus_message_read(m, "ii", &start, &end);
    if (r < 0) return r;
    // The temporary string lives until the whole return expression is done, and sd-bus copies the
    // characters into the message before that.
    return sd_bus_reply_method_return(m, "s", text_between(node.text, start, end).c_str());
}

// The direction is a template argument because a table entry holds just a function pointer and
// passes nothing that tells the three methods apart. Each instance is thus a handler of its own:
// -1 for before, 0 for at and 1 for after.
template <int Where>
int boundary_text(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    int offset;
    uint32_t type;
    int r = sd_bus_message_read(m, "iu", &offset, &type);
    if (r < 0) return r;
    TextRun run = text_boundary_run(node.text, offset, type, Where);
    return sd_bus_reply_method_return(m, "sii", run.text.c_str(), run.start, run.end);
}

// Answers in the same shape as boundary_text, but the number here is a granularity, counted on
// another scale: 2 is a sentence here and a kind of word there. The two must not share a handler.
int string_at(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    int offset;
    uint32_t granularity;
    int r = sd_bus_message_read(m, "iu", &offset, &granularity);
    if (r < 0) return r;
    TextRun run = text_granularity_run(node.text, offset, granularity);
    return sd_bus_reply_method_return(m, "sii", run.text.c_str(), run.start, run.end);
}

int character(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    int offset;
    int r = sd_bus_message_read(m, "i", &offset);
    if (r < 0) return r;
    // The interface declares a signed result. Unicode ends at 0x10FFFF, so the cast keeps a code
    // point's value: U+00E9 is sent as 233. An offset outside the text gives 0.
    return sd_bus_reply_method_return(m, "i", static_cast<int32_t>(text_character(node.text, offset)));
}

int attributes_at(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    int offset;
    int r = sd_bus_message_read(m, "i", &offset);
    if (r < 0) return r;
    // The first 0 is the number of dictionary entries, so no key and value strings follow it in
    // the argument list. The other two numbers are the run's bounds: with no attributes, the whole
    // text is one run from 0 to its length, whatever the offset.
    return sd_bus_reply_method_return(m, "a{ss}ii", 0, 0, text_length(node.text));
}

int attribute_run(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    // sd-bus stores a "b" argument as a full int, so defaults must not be declared as a one-byte
    // bool: the read would write past it.
    int offset, defaults;
    int r = sd_bus_message_read(m, "ib", &offset, &defaults);
    if (r < 0) return r;
    return sd_bus_reply_method_return(m, "a{ss}ii", 0, 0, text_length(node.text));
}

// Entered in the table without on_object, because the answer is an empty dictionary for any object
// and needs no node.
int no_attributes(sd_bus_message* m, void*, sd_bus_error*) { return sd_bus_reply_method_return(m, "a{ss}", 0); }

int selection_count(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    // A selection with equal ends is a bare caret and counts as none: 3 to 3 gives 0, 3 to 5 gives
    // 1. The same test stands in selection(), and the two must stay in step.
    return sd_bus_reply_method_return(m, "i", node.selection_end > node.selection_start ? 1 : 0);
}

int selection(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    int index;
    int r = sd_bus_message_read(m, "i", &index);
    if (r < 0) return r;
    // At most one selection exists, so 0 is the one index that can match. Any other index, or an
    // empty selection, is answered with 0, 0 and not with an error.
    bool has = index == 0 && node.selection_end > node.selection_start;
    return sd_bus_reply_method_return(m, "ii", has ? node.selection_start : 0, has ? node.selection_end : 0);
}

// The tree does not say where each character is drawn: a reader is told an
// empty rectangle, as the interface allows for text that is not laid out.
int character_extents(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode&, sd_bus_error*) {
    int offset;
    uint32_t coord;
    int r = sd_bus_message_read(m, "iu", &offset, &coord);
    if (r < 0) return r;
    return sd_bus_reply_method_return(m, "iiii", 0, 0, 0, 0);
}

int range_extents(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode&, sd_bus_error*) {
    int start, end;
    uint32_t coord;
    int r = sd_bus_message_read(m, "iiu", &start, &end, &coord);
    if (r < 0) return r;
    return sd_bus_reply_method_return(m, "iiii", 0, 0, 0, 0);
}

// Since no character has a known place, no point can hit one, and -1 stands for no offset.
int offset_at_point(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode&, sd_bus_error*) {
    int x, y;
    uint32_t coord;
    int r = sd_bus_message_read(m, "iiu", &x, &y, &coord);
    if (r < 0) return r;
    return sd_bus_reply_method_return(m, "i", -1);
}

// Serves both SetCaretOffset and RemoveSelection, which each take one int. The refusal is a normal
// reply of false. Only a failed read returns a negative errno, which sd-bus turns into an error
// reply.
int refuse_offset(sd_bus_message* m, void*, sd_bus_error*) {
    int offset;
    int r = sd_bus_message_read(m, "i", &offset);
    return r < 0 ? r : sd_bus_reply_method_return(m, "b", 0);
}

int refuse_range(sd_bus_message* m, void*, sd_bus_error*) {
    int start, end;
    int r = sd_bus_message_read(m, "ii", &start, &end);
    return r < 0 ? r : sd_bus_reply_method_return(m, "b", 0);
}

int refuse_set(sd_bus_message* m, void*, sd_bus_error*) {
    int index, start, end;
    int r = sd_bus_message_read(m, "iii", &index, &start, &end);
    return r < 0 ? r : sd_bus_reply_method_return(m, "b", 0);
}

// sd-bus checks a call's signature against the strings here before it runs the handler, so each
// input string must match what its handler reads, and each output string what it appends. The
// on_object and object_property wrappers supply the service, id and node that sd-bus itself does
// not pass. Plain entries do without them.
const sd_bus_vtable kText[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("CharacterCount", "i", object_property<get_count>, 0, 0),
    SD_BUS_PROPERTY("CaretOffset", "i", object_property<get_caret>, 0, 0),
    SD_BUS_METHOD("GetText", "ii", "s", on_object<text>, kAnyone),
    SD_BUS_METHOD("SetCaretOffset", "i", "b", refuse_offset, kAnyone),
    SD_BUS_METHOD("GetTextBeforeOffset", "iu", "sii", on_object<boundary_text<-1>>, kAnyone),
    SD_BUS_METHOD("GetTextAtOffset", "iu", "sii", on_object<boundary_text<0>>, kAnyone),
    SD_BUS_METHOD("GetTextAfterOffset", "iu", "sii", on_object<boundary_text<1>>, kAnyone),
    SD_BUS_METHOD("GetStringAtOffset", "iu", "sii", on_object<string_at>, kAnyone),
    SD_BUS_METHOD("GetCharacterAtOffset", "i", "i", on_object<character>, kAnyone),
    SD_BUS_METHOD("GetAttributes", "i", "a{ss}ii", on_object<attributes_at>, kAnyone),
    SD_BUS_METHOD("GetAttributeRun", "ib", "a{ss}ii", on_object<attribute_run>, kAnyone),
    SD_BUS_METHOD("GetDefaultAttributes", "", "a{ss}", no_attributes, kAnyone),
    SD_BUS_METHOD("GetDefaultAttributeSet", "", "a{ss}", no_attributes, kAnyone),
    SD_BUS_METHOD("GetCharacterExtents", "iu", "iiii", on_object<character_extents>, kAnyone),
    SD_BUS_METHOD("GetRangeExtents", "iiu", "iiii", on_object<range_extents>, kAnyone),
    SD_BUS_METHOD("GetOffsetAtPoint", "iiu", "i", on_object<offset_at_point>, kAnyone),
    SD_BUS_METHOD("GetNSelections", "", "i", on_object<selection_count>, kAnyone),
    SD_BUS_METHOD("GetSelection", "i", "ii", on_object<selection>, kAnyone),
    SD_BUS_METHOD("AddSelection", "ii", "b", refuse_range, kAnyone),
    SD_BUS_METHOD("RemoveSelection", "i", "b", refuse_offset, kAnyone),
    SD_BUS_METHOD("SetSelection", "iii", "b", refuse_set, kAnyone),
    SD_BUS_VTABLE_END,
};

}  // namespace

// sd-bus refers to a registered table in place and does not copy it, so the pointer must stay
// valid. The table has static storage and does.
const sd_bus_vtable* atspi_text_table() { return kText; }

}  // namespace platform::host::sdl
