// One record of a playlist file, as read: the entry's text up to the record's
// zero byte, or the whole line when it has none. The reader takes the file's
// characters one at a time, so that it never depends on where they come from.
#pragma once

#include "platform/types.h"
#include "shell/player_state.h"

struct PlaylistLine {
    char text[kPathSize];
    int length;      // characters kept in text
    BOOL tooLong;    // the text would not fit into an entry
    BOOL endOfFile;  // the file ended before any character of this line
    int taken;       // characters of the line read so far, the line end not counted
    BOOL zeroSeen;
};

void StartPlaylistLine(PlaylistLine* line);
// Takes the next character, or DOS_EOF at the end of the file. TRUE when it
// ended the line: text then holds the entry.
BOOL AddPlaylistChar(PlaylistLine* line, int c);
