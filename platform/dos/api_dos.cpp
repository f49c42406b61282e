// The program-facing DOS calls of platform/dos.h, forwarding into the classes
// of this folder.
#include "platform/dos.h"

#include "platform/dos/boot_sector.h"
#include "platform/dos/current_directory.h"
#include "platform/dos/drives.h"
#include "platform/dos/file_search.h"
#include "platform/dos/path_split.h"
#include "platform/dos/random.h"
#include "platform/dos/text_stream.h"

#include <cstring>
#include <ctime>
#include <string>

using platform::dos::current_directory;

namespace {

// Copies text into a caller's buffer of `size` bytes; false, writing nothing,
// when it does not fit.
bool copy_out(const std::string& text, char* buffer, int size) {
    // The size must leave room for the closing zero: "C:\MUSIC" has 8 characters and needs a
    // buffer of 9.
    if (!buffer || size <= 0 || text.size() >= static_cast<std::size_t>(size)) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

void copy_part(const std::string& part, char* out, int size) {
    if (!out) return;
    // One byte is kept for the zero, so DOS_MAX_DRIVE (3) leaves two characters, enough for "c:".
    // The caller's buffer must hold the full size passed here, as nothing else bounds the copy.
    const std::size_t n = std::min(part.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(out, part.data(), n);
    out[n] = '\0';
}

}  // namespace

// The current directory object counts drives from 0, this call from 1.
unsigned dos_getdrive() { return static_cast<unsigned>(current_directory().drive() + 1); }

int dos_setdrive(unsigned drive) {
    // Drive 0 is refused before the subtraction, which would otherwise pass on -1.
    return drive >= 1 && current_directory().set_drive(static_cast<int>(drive) - 1) ? 0 : -1;
}

char* dos_getcwd(char* buffer, int size) { return dos_getdcwd(0, buffer, size); }

char* dos_getdcwd(int drive, char* buffer, int size) {
    auto& current = current_directory();
    std::string text;
    // Drive 0 means the current one; others shift down by one, so 3 (C:) becomes 2. On failure the
    // buffer has not been touched yet.
    if (!current.text(drive == 0 ? current.drive() : drive - 1, text)) return nullptr;
    return copy_out(text, buffer, size) ? buffer : nullptr;
}

int dos_chdir(const char* path) { return path && current_directory().change_directory(path) ? 0 : -1; }

int dos_findfirst(const char* pattern, unsigned attributes, dos_find_t* record) {
    if (!pattern || !record) return DOS_ENOENT_PATH;
    return platform::dos::file_search().find_first(pattern, attributes, *record);
}

int dos_findnext(dos_find_t* record) {
    // A null record looks like an exhausted search, so a caller's loop simply ends.
    return record ? platform::dos::file_search().find_next(*record) : DOS_ENOMOREFILES;
}

unsigned dos_cdrom_drive_count() { return static_cast<unsigned>(platform::dos::cdrom_drive_count()); }

// The number goes through unshifted, because this call already counts from 0.
int dos_cdrom_drive_check(unsigned drive) { return platform::dos::is_cdrom_drive(static_cast<int>(drive)) ? 1 : 0; }

int dos_absread(int drive, int sectors, long first_sector, void* buffer) {
    return platform::dos::read_sectors(drive, sectors, first_sector, static_cast<uint8_t*>(buffer)) ? 0 : -1;
}

DOSFILE* dos_fopen(const char* path, const char* mode) {
    // Ownership passes to the caller as a bare pointer, and dos_fclose is what deletes it.
    return path && mode ? platform::dos::TextStream::open(path, mode).release() : nullptr;
}

int dos_fclose(DOSFILE* file) {
    if (!file) return DOS_EOF;
    // The result is kept before the delete, and the stream is freed even when closing fails, so
    // the pointer must not be used again either way.
    const bool ok = file->close();
    delete file;
    return ok ? 0 : DOS_EOF;
}

// From here on the stream calls use the file without a null test, so callers must check what
// dos_fopen gave them.
int dos_fgetc(DOSFILE* file) { return file->get(); }

char* dos_fgets(char* buffer, int n, DOSFILE* file) { return file->get_line(buffer, n) ? buffer : nullptr; }

// The mask keeps a written byte apart from failure: 0xFF comes back as 255, not as DOS_EOF (-1).
int dos_fputc(int c, DOSFILE* file) { return file->put(static_cast<unsigned char>(c)) ? (c & 0xFF) : DOS_EOF; }

int dos_fputs(const char* text, DOSFILE* file) { return file->put(std::string_view(text)) ? 0 : DOS_EOF; }

std::size_t dos_fread(void* buffer, std::size_t size, std::size_t count, DOSFILE* file) {
    // Only whole items count: 30 bytes read with a size of 4 give 7, though the 2 spare bytes are
    // in the buffer too. A size of 0 returns early and avoids dividing by it.
    return size ? file->read(buffer, size * count) / size : 0;
}

std::size_t dos_fwrite(const void* buffer, std::size_t size, std::size_t count, DOSFILE* file) {
    const std::string_view bytes(static_cast<const char*>(buffer), size * count);
    // The stream reports only success or failure, so the result is the full count or 0, never a
    // part.
    return size && file->put(bytes) ? count : 0;
}

int dos_feof(DOSFILE* file) { return file->eof() ? 1 : 0; }

int dos_ferror(DOSFILE* file) { return file->error() ? 1 : 0; }

int dos_rand() { return platform::dos::random().next(); }

void dos_srand(unsigned seed) { platform::dos::random().seed(seed); }

void dos_splitpath(const char* path, char* drive, char* dir, char* name, char* ext) {
    const auto parts = platform::dos::split_path(path ? path : "");
    copy_part(parts.drive, drive, DOS_MAX_DRIVE);
    copy_part(parts.directory, dir, DOS_MAX_DIR);
    copy_part(parts.name, name, DOS_MAX_FNAME);
    copy_part(parts.extension, ext, DOS_MAX_EXT);
}

long dos_time() { return static_cast<long>(std::time(nullptr)); }
