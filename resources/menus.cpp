// The menus of the main window ("MultiPlayerMenu") and of the Recorder (210), with
// the states they have before any popup has been opened. The window procedures set
// the states again each time a popup opens.
#include <iterator>

#include "resources/program_resources.h"

namespace {

// N is deduced from the array, so the count cannot drift from the items. Only a pointer to the
// array is kept, so it must have static storage, as the tables below do.
template <size_t N>
constexpr MENUITEMTEMPLATE popup(LPCSTR text, const MENUITEMTEMPLATE (&items)[N]) {
    return {MF_POPUP, 0, text, items, static_cast<int>(N)};
}
constexpr MENUITEMTEMPLATE item(UINT id, LPCSTR text, UINT state = MF_ENABLED) {
    return {static_cast<UINT>(MF_STRING | state), id, text, nullptr, 0};
}
constexpr MENUITEMTEMPLATE separator{MF_SEPARATOR, 0, nullptr, nullptr, 0};

// The text after the tab is only a label shown at the right; it does not create the key.
const MENUITEMTEMPLATE playerFile[] = {
    item(141, "&Open playlist file..."), item(142, "&Save playlist"), item(143, "Save playlist &as..."), separator,
    item(155, "E&xit\tAlt-F4"),
};
const MENUITEMTEMPLATE playerControl[] = {
    item(156, "&Play"),
    item(157, "P&ause", MF_GRAYED),
    item(158, "&Record..."),
    separator,
    item(151, "&Queue"),
    item(152, "Queue &all"),
    item(153, "Rem&ove"),
    item(154, "Remo&ve all"),
    separator,
    item(159, "Set &delay between files..."),
};
const MENUITEMTEMPLATE playerHelp[] = {
    item(160, "&Index"),
    item(161, "&Using help"),
    separator,
    item(163, "&About..."),
};
const MENUITEMTEMPLATE playerBar[] = {
    popup("&File", playerFile),
    popup("&Control", playerControl),
    popup("&Help", playerHelp),
};

// These ids must equal the IDM_REC values in recorder_window.h, which the command switch tests.
const MENUITEMTEMPLATE recorderFile[] = {
    item(211, "&New"), item(212, "&Save"), item(213, "Save &As..."), separator, item(214, "E&xit\tAlt-F4"),
};
// Stop and Pause start grayed, which matches an idle Recorder.
const MENUITEMTEMPLATE recorderRecording[] = {
    item(220, "&Start"), item(221, "Sto&p", MF_GRAYED), item(222, "&Pause", MF_GRAYED), item(223, "&Cue"),
    item(224, "&Test"),
};
// The order matters: EnableRecorderMenu picks the items by popup position, File as 0 and Recording
// as 1.
const MENUITEMTEMPLATE recorderBar[] = {
    popup("&File", recorderFile),
    popup("&Recording", recorderRecording),
};

}  // namespace

const MENUTEMPLATE multiPlayerMenu = {"MultiPlayerMenu", playerBar, static_cast<int>(std::size(playerBar))};
// Known by number, not by name; the Recorder's dialog template refers to the same 210.
const MENUTEMPLATE recorderMenu = {MAKEINTRESOURCE(210), recorderBar, static_cast<int>(std::size(recorderBar))};
