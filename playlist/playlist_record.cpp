#include "playlist/playlist_record.h"

#include "platform/dos.h"

void StartPlaylistLine(PlaylistLine* line) {
    line->length = 0;
    line->tooLong = FALSE;
    line->endOfFile = FALSE;
    line->taken = 0;
    line->zeroSeen = FALSE;
    line->text[0] = '\0';
}

// Characters after the zero byte are passed over; so is the rest of a line
// longer than an entry, which is marked too long rather than cut, since a cut
// path would name another file.
BOOL AddPlaylistChar(PlaylistLine* line, int c) {
    if (c == DOS_EOF || c == '\n') {
        line->text[line->length] = '\0';
        line->endOfFile = c == DOS_EOF && line->taken == 0;
        return TRUE;
    }
    ++line->taken;
    if (line->zeroSeen) return FALSE;
    if (c == 0) {
        line->zeroSeen = TRUE;
    } else if (line->length < kPathSize - 1) {
        line->text[line->length++] = static_cast<char>(c);
    } else {
        line->tooLong = TRUE;
    }
    return FALSE;
}
