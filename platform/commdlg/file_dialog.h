// The open-file and save-file dialogs: one modal dialog, owned by the record's
// owner (disabled meanwhile), in which the user walks drives and directories,
// filters the files by type or by a typed pattern and confirms a name. The
// current drive and directory follow the user and stay where the user left them
// (unless OFN_NOCHANGEDIR). What a typed name means is FileNameCheck's, the
// lists are FileDialogLists', the written record file_dialog_result's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/commdlg.h"
#include "platform/commdlg/file_dialog_lists.h"
#include "platform/commdlg/file_name_check.h"
#include "platform/commdlg/filter_list.h"

namespace platform::commdlg {

enum class FileDialogKind { open, save };

class FileDialog {
public:
    FileDialog(OPENFILENAME& ofn, FileDialogKind kind) : ofn_(ofn), kind_(kind) {}
    // Non-zero when the user confirmed a name; 0 on Cancel or failure, with
    // the reason in ExtendedError.
    BOOL run();

private:
    static BOOL proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static FileDialog* of(HWND dialog);

    void init(HWND dialog);
    std::string enter_start_directory();
    void place_on_owner() const;
    BOOL command(int id, WORD code);
    void ok();
    void apply(const Decision& decision);
    void go_to(const std::string& directory);
    void relist();
    void folder_chosen(int index);
    void file_chosen(bool confirm);
    void type_chosen();
    void drive_chosen();
    void confirm(const std::string& path);
    std::string edit_text() const;
    void set_edit(const std::string& text);
    int selection(int id, UINT message) const;

    OPENFILENAME& ofn_;
    FileDialogKind kind_;
    HWND hwnd_ = 0;
    std::vector<Filter> filters_;
    std::string pattern_ = "*.*";
    std::unique_ptr<FileDialogLists> lists_;
};

}  // namespace platform::commdlg
