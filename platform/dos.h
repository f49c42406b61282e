// The DOS services and C runtime that the program was written against, over the
// host file system: current drive and directories, find-first (with volume
// labels), the CD-ROM extensions' checks, the absolute disk read, buffered
// text-mode files on DOS paths, the classic rand, splitting a path, the time.
//
// The names carry a dos_ prefix so that they never collide with the host's C
// library. Drive numbers follow the calls they stand for: dos_getdrive and
// dos_setdrive count from 1 (A: = 1), the CD-ROM checks and dos_absread from 0
// (A: = 0). Paths are DOS paths of at most 79 characters (platform/dos/paths.h);
// a longer one fails, it is never cut.
//
// Thin forwarders into platform/dos; the drive table itself is described in
// platform/dos/drives.h.
#pragma once

#include "platform/types.h"

#include <cstddef>

// ---- Current drive and directory ---------------------------------------------------
// The current drive, 1 = A:.
unsigned dos_getdrive();
// Makes drive `drive` (1 = A:) current; 0 on success, -1 when there is no such
// drive or it cannot be used (then the current drive stays).
int dos_setdrive(unsigned drive);
// The current directory of the current drive as "C:\MUSIC" (upper case; the
// root is "C:\") into `buffer`; returns buffer, or nullptr (writing nothing)
// when it does not fit in `size` bytes or the directory has gone.
char* dos_getcwd(char* buffer, int size);
// The same for drive `drive` (1 = A:, 0 = the current drive).
char* dos_getdcwd(int drive, char* buffer, int size);
// Changes the current directory of the drive the path names (the current
// drive when it names none); the current drive does not change. Absolute,
// relative, "." and ".."; ".." at a root stays there. 0 on success, -1 when
// the directory does not exist.
int dos_chdir(const char* path);

// ---- Find-first ----------------------------------------------------------------------
constexpr unsigned DOS_A_NORMAL = 0x00;
constexpr unsigned DOS_A_RDONLY = 0x01;
constexpr unsigned DOS_A_HIDDEN = 0x02;
constexpr unsigned DOS_A_SYSTEM = 0x04;
constexpr unsigned DOS_A_VOLID = 0x08;
constexpr unsigned DOS_A_SUBDIR = 0x10;
constexpr unsigned DOS_A_ARCH = 0x20;

// DOS error codes of find-first and find-next.
constexpr int DOS_ENOENT_PATH = 3;    // path not found
constexpr int DOS_ENOMOREFILES = 18;  // no (more) files

struct dos_find_t {
    char reserved[21];  // the search's own state
    BYTE attrib;
    WORD wr_time;  // DOS packed time and date
    WORD wr_date;
    DWORD size;
    char name[13];  // 8.3, upper case, zero-terminated
};

// Finds the first entry matching a pattern ("c:\music\*.wav"); with
// DOS_A_VOLID the drive's volume label instead, in 8.3 form (a dot after the
// eighth character). 0 when found, else a DOS error code.
int dos_findfirst(const char* pattern, unsigned attributes, dos_find_t* record);
int dos_findnext(dos_find_t* record);

// ---- The CD-ROM extensions and the disk --------------------------------------------
// Installation check: the number of CD-ROM drive letters, 0 when the extensions
// are not installed (no CD-ROM drive).
unsigned dos_cdrom_drive_count();
// Drive check (0 = A:): non-zero when the drive is a CD-ROM drive.
int dos_cdrom_drive_check(unsigned drive);
// Absolute read of `sectors` 512-byte sectors from `first_sector` of drive
// `drive` (0 = A:) into `buffer`; 0 on success, -1 on failure.
int dos_absread(int drive, int sectors, long first_sector, void* buffer);

// ---- Buffered files on DOS paths -----------------------------------------------------
// Text mode (the default, or "t") stores a line feed as CR LF and reads CR LF as
// one line feed; "b" is binary. Modes "r", "w", "a", each with an optional "+".
namespace platform::dos {
class TextStream;
}
using DOSFILE = platform::dos::TextStream;
constexpr int DOS_EOF = -1;

DOSFILE* dos_fopen(const char* path, const char* mode);
int dos_fclose(DOSFILE* file);
int dos_fgetc(DOSFILE* file);
// Reads until a line feed has been taken (it is kept), n - 1 characters have
// been taken or the file ends, then a zero byte; nullptr when nothing could be
// read. The end-of-file indicator is set only when a read reached the end.
char* dos_fgets(char* buffer, int n, DOSFILE* file);
int dos_fputc(int c, DOSFILE* file);
int dos_fputs(const char* text, DOSFILE* file);
std::size_t dos_fread(void* buffer, std::size_t size, std::size_t count, DOSFILE* file);
std::size_t dos_fwrite(const void* buffer, std::size_t size, std::size_t count, DOSFILE* file);
int dos_feof(DOSFILE* file);
int dos_ferror(DOSFILE* file);
// Renames a file within its drive, replacing a file that has the new name in
// one step; removes a file. 0 on success, -1 on failure.
int dos_rename(const char* from, const char* to);
int dos_remove(const char* path);

// ---- The rest of the C runtime ---------------------------------------------------------
constexpr int DOS_RAND_MAX = 32767;
// The classic generator: next = next * 1103515245 + 12345, giving
// (next / 65536) % 32768. Starts as if seeded with 1.
int dos_rand();
void dos_srand(unsigned seed);

// Splits a path into drive ("c:"), directory ("\music\"), name ("song") and
// extension (".wav"); any output may be nullptr. Outputs are cut to the sizes below.
constexpr int DOS_MAX_DRIVE = 3;
constexpr int DOS_MAX_DIR = 80;
constexpr int DOS_MAX_FNAME = 80;
constexpr int DOS_MAX_EXT = 80;
void dos_splitpath(const char* path, char* drive, char* dir, char* name, char* ext);

// Seconds since 1970 (calendar time, for seeding and dates).
long dos_time();
