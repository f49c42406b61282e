/*
 * Copies a confirmed path and its parts into the caller's record. Both sizes are tested before the
 * first write, an order that later changes must keep.
 */
#include "platform/commdlg/file_dialog_result.h"

#include <cstring>

#include "platform/commdlg/typed_name.h"

namespace platform::commdlg {

bool write_result(OPENFILENAME& ofn, const FileChoice& choice) {
    const NameOffsets offsets = offsets_of(choice.path);
    const std::string title = choice.path.substr(offsets.name);
    // The 1 counts the terminator: a path of 12 characters needs an nMaxFile of at least 13.
    if (!ofn.lpstrFile || choice.path.size() + 1 > ofn.nMaxFile) return false;
    if (ofn.lpstrFileTitle && title.size() + 1 > ofn.nMaxFileTitle) return false;
    std::memcpy(ofn.lpstrFile, choice.path.c_str(), choice.path.size() + 1);
    // The title buffer is optional; a null one is skipped.
    if (ofn.lpstrFileTitle) std::memcpy(ofn.lpstrFileTitle, title.c_str(), title.size() + 1);
    ofn.nFileOffset = static_cast<UINT>(offsets.name);
    ofn.nFileExtension = static_cast<UINT>(offsets.extension);
    if (choice.filter_index) ofn.nFilterIndex = choice.filter_index;
    ofn.Flags = choice.read_only ? (ofn.Flags | OFN_READONLY) : (ofn.Flags & ~OFN_READONLY);
    return true;
}

}  // namespace platform::commdlg
