/*
 * Lists the drives in a combo box and switches to the one chosen. A scratch list box collects the
 * drive letters, and each becomes an item once its kind is known, with a label or network name
 * where the kind has one. Choosing an item sets the DOS drive first and then reads that drive's
 * directory, which refills the directory and file lists. If either step fails, the earlier drive
 * is set again and selected in the combo box.
 */
#include "browser/drive_list.h"

#include "browser/directory_list.h"
#include "browser/file_list.h"
#include "platform/dos.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "shell/main_window.h"
#include "shell/player_state.h"
#include "shell/working_directory.h"

namespace {

constexpr int kSectorSize = 512;
constexpr int kLabelPartLength = 8;
constexpr int kNetNameSize = 64;
// The letter, ":  " and a network name of 63 characters.
constexpr int kDriveTextSize = 4 + kNetNameSize;

// The count is asked first, so no single drive is checked when there are no CD-ROM drives at all.
BOOL IsCdromDrive(WORD drive) { return dos_cdrom_drive_count() != 0 && dos_cdrom_drive_check(drive) != 0; }

BOOL IsRamDisk(WORD drive) {
    BYTE sector[kSectorSize];
    // Reads one sector, starting at sector 0. A drive that cannot be read counts as not being a
    // RAM disk.
    return dos_absread(drive, 1, 0, sector) == 0 && IsRamDiskBootSector(sector);
}

// The label comes in 8.3 form; it is shown without the dot.
void AppendVolumeLabel(LPSTR text, char letter) {
    char pattern[8];
    wsprintf(pattern, "%c:\\*.*", letter);
    dos_find_t found;
    if (dos_findfirst(pattern, DOS_A_VOLID, &found) != 0) return;
    AnsiLower(found.name);
    char label[sizeof(found.name)];
    int length = 0;
    // At most eight characters are copied here; the part after a dot in ninth place is joined on
    // below. "MUSICDIS.K01" becomes "musicdisk01".
    for (; length < kLabelPartLength && found.name[length] != '\0'; ++length) label[length] = found.name[length];
    label[length] = '\0';
    if (length == kLabelPartLength && found.name[kLabelPartLength] == '.') {
        lstrcat(label, found.name + kLabelPartLength + 1);
    }
    lstrcat(text, label);
}

void AppendNetworkName(LPSTR text, char letter) {
    char netName[kNetNameSize] = "";
    UINT size = kNetNameSize;
    char localName[4];
    wsprintf(localName, "%c:", letter);
    AnsiUpper(localName);
    WNetGetConnection(localName, netName, &size);  // a failure leaves the name empty
    AnsiLower(netName);
    lstrcat(text, netName);
}

void AddDriveItem(HWND combo, LPCSTR scratchEntry, WORD currentDrive) {
    char entry[kPathSize];
    lstrcpy(entry, scratchEntry);
    AnsiLower(entry);
    // Drive entries arrive as "[-c-]", so the letter is the third character.
    const char letter = entry[2];
    const WORD drive = static_cast<WORD>(letter - 'a');
    const INT16 kind = GetDriveKind(drive);
    // Kinds 0 and 1 stand for no usable drive, and such a letter gets no item.
    if (static_cast<WORD>(kind) < kDriveRemovable) return;

    char text[kDriveTextSize];
    wsprintf(text, "%c%s", letter, ":  ");
    if (kind == kDriveFixed || kind == kDriveRamDisk) AppendVolumeLabel(text, letter);
    if (kind == kDriveRemote) AppendNetworkName(text, letter);

    const LRESULT index = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (index < 0) return;
    // Drive C as a hard disk is stored as 2 in the low word and 3 in the high word.
    SendMessage(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), MAKELONG(drive, static_cast<WORD>(kind)));
    if (drive == currentDrive) SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace

BOOL IsRamDiskBootSector(const BYTE* sector) { return sector[21] == 0xF8 && sector[16] == 1; }

// The CD-ROM test comes first because such a drive can be reported as fixed or remote. The boot
// sector is therefore read only for a fixed drive that is not a CD-ROM, and other types pass
// through as reported. An index above 25 has no letter and gives -1.
INT16 GetDriveKind(WORD drive) {
    if (drive > 25) return -1;
    const UINT type = GetDriveType(drive);
    const BOOL cdrom = (type == DRIVE_FIXED || type == DRIVE_REMOTE) && IsCdromDrive(drive);
    if (cdrom) return kDriveCdrom;
    if (type == DRIVE_FIXED && IsRamDisk(drive)) return kDriveRamDisk;
    return static_cast<INT16>(type);
}

void FillDriveCombo(HWND combo, HWND scratchList) {
    if (combo == 0) return;
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    SendMessage(scratchList, LB_RESETCONTENT, 0, 0);
    SendMessage(scratchList, LB_DIR, DDL_EXCLUSIVE | DDL_DRIVES, reinterpret_cast<LPARAM>("*"));
    // DOS counts drives from 1 and the items from 0, so drive C, 3 here, becomes 2.
    const WORD currentDrive = static_cast<WORD>(dos_getdrive() - 1);

    const LRESULT count = SendMessage(scratchList, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char entry[kPathSize];
        if (SendMessage(scratchList, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= kPathSize) continue;
        SendMessage(scratchList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        AddDriveItem(combo, entry, currentDrive);
    }
}

void ChangeToSelectedDrive(HWND combo) {
    const LRESULT selected = SendMessage(combo, CB_GETCURSEL, 0, 0);
    // The buffer holds 68 bytes: four characters for the letter, colon and two spaces, up to 63 of
    // name, and the ending zero. A longer item is left alone, as is an empty selection.
    if (selected < 0 || SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0) >= kDriveTextSize) return;
    char text[kDriveTextSize];
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text));
    const unsigned previousDrive = dos_getdrive();

    // The order matters: the directory read is that of the drive just set. The item's first
    // character gives the number, 'c' becoming 3. A drive that can be set but whose directory
    // cannot be read still counts as a failure.
    if (dos_setdrive(static_cast<unsigned>(text[0] - 'a' + 1)) == 0 && GetCurrentDirectoryText(currentDir, kPathSize)) {
        HWND list = GetDlgItem(hwndMain, IDC_DIRS);
        FillDirectoryList(list, GetDlgItem(hwndMain, IDC_SCRATCH), currentDir);
        // FillDirectoryList may have scrolled down to the current directory's parent; after a
        // drive change the list starts at the root instead.
        SendMessage(list, LB_SETTOPINDEX, 0, 0);
        SetDlgItemText(hwndMain, IDC_DIRECTORY, currentDir);
        RefreshFileList();
        return;
    }
    dos_setdrive(previousDrive);
    char previous[4];
    wsprintf(previous, "%c:", static_cast<char>('a' + previousDrive - 1));
    // The combo box already shows the refused drive, so the earlier one has to be selected again.
    // The search matches the start of an item, so "c:" finds it whatever label follows, and -1
    // starts from the top.
    SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(previous));
}
