// dos_rename and dos_remove of platform/dos.h, forwarded into file_operations.
#include "platform/dos.h"
#include "platform/dos/file_operations.h"

int dos_rename(const char* from, const char* to) { return from && to && platform::dos::rename_file(from, to) ? 0 : -1; }

int dos_remove(const char* path) { return path && platform::dos::remove_file(path) ? 0 : -1; }
