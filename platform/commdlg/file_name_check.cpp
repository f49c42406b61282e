/*
 * Turns typed text into a Decision by a chain of tests, from those that need no disk to those that
 * do. The first test that settles the matter ends the chain; a refusal shows its message box and
 * returns the default Decision, which means stay. A name that is neither a pattern nor an existing
 * directory goes on to have its extension completed, its path resolved and the prompts asked.
 */
#include "platform/commdlg/file_name_check.h"

#include "platform/commdlg.h"
#include "platform/commdlg/typed_name.h"
#include "platform/dos/path_resolver.h"
#include "platform/kernel/codepage.h"

namespace platform::commdlg {

namespace {

bool is_directory(const std::string& dos_path) {
    dos::ResolvedPath r;
    return dos::resolve_dos_path(dos_path, dos::LastName::must_exist, r) && r.directory;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(c)));
    return text;
}

// The directory part as a person reads it: without its closing backslash
// unless it is a root.
std::string shown_directory(const std::string& dir) {
    // "c:\music\" becomes "c:\music", while "c:\" and a lone "\" keep their backslash, because
    // without it they would no longer name a root.
    if (dir.size() > 1 && dir.back() == '\\' && !(dir.size() == 3 && dir[1] == ':'))
        return dir.substr(0, dir.size() - 1);
    return dir;
}

}  // namespace

FileNameCheck::FileNameCheck(HWND dialog, CheckRules rules) : dialog_(dialog), rules_(rules) {
    char caption[128];
    GetWindowText(dialog, caption, sizeof caption);
    caption_ = caption;
}

Decision FileNameCheck::check(std::string_view typed_text) const {
    const TypedName typed = split_typed(typed_text);
    if (typed.text.empty()) return {};
    if (!has_dos_path_chars(typed)) {
        tells(typed.text +
              "\nThis is not a valid file name.\nA name has up to eight letters, a dot and up to three "
              "more, with no spaces and none of + , ; = [ ] \" / : < > |.");
        return {};
    }
    // Tested before the pattern, so "nowhere\*.wav" is refused here instead of being listed.
    if (!typed.dir.empty() && !is_directory(typed.dir)) {
        tells(shown_directory(typed.dir) + "\nThis directory does not exist.\nCheck the path and try again.");
        return {};
    }
    if (typed.pattern) return {Decision::Action::list_pattern, typed.dir, typed.name};
    // The text as typed is tried as a directory before an extension is added; with the default
    // "wav", typing "music" would otherwise look for "music.wav" and never enter the directory.
    if (is_directory(typed.text)) return {Decision::Action::change_directory, typed.text, {}};
    return file(typed.text);
}

Decision FileNameCheck::file(const std::string& typed) const {
    // "readme." already has a dot, so it gains no extension, and the dot is then cut to give
    // "readme". The tests on the character before the dot keep ".." and a closing "\." whole.
    std::string named = with_default_extension(typed, rules_.default_extension);
    // A name ending in a dot asks for no extension at all.
    if (named.size() > 1 && named.back() == '.' && named[named.size() - 2] != '.' && named[named.size() - 2] != '\\')
        named.pop_back();
    dos::ResolvedPath r;
    if (!dos::resolve_dos_path(named, dos::LastName::may_be_new, r)) {
        tells(named + "\nThis is not a valid file name.\nA name has up to eight letters, a dot and up to three more.");
        return {};
    }
    // Asked again because the name may have changed: "old" completed to "old.dir" can be a
    // directory although "old" was not.
    if (r.directory) return {Decision::Action::change_directory, named, {}};
    const std::string path = lower(dos::dos_text_of(r.drive, r.dos_names));
    if (!approved(path, r.exists)) return {};
    return {Decision::Action::confirm, path, {}};
}

bool FileNameCheck::approved(const std::string& path, bool exists) const {
    // An existing file needs a question only when saving with OFN_OVERWRITEPROMPT; otherwise it is
    // accepted at once.
    if (exists)
        return !(rules_.save && (rules_.flags & OFN_OVERWRITEPROMPT)) ||
               asks(path + " already exists.\nDo you want to replace it?");
    // Comes before the create prompt, so with both flags set a missing file is refused without
    // offering to create it.
    if (rules_.flags & OFN_FILEMUSTEXIST) {
        tells(path + "\nThis file does not exist.\nCheck the file name and try again.");
        return false;
    }
    return !(rules_.flags & OFN_CREATEPROMPT) || asks(path + "\nThis file does not exist.\nCreate the file?");
}

bool FileNameCheck::asks(const std::string& text) const {
    return MessageBox(dialog_, text.c_str(), caption_.c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

void FileNameCheck::tells(const std::string& text) const {
    MessageBox(dialog_, text.c_str(), caption_.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace platform::commdlg
