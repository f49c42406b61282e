#include "dialogs/help_file.h"

#include "platform/kernel.h"
#include "platform/user.h"
#include "shell/player_state.h"

void BuildHelpFilePath(LPSTR buffer, int size) {
    int n = GetModuleFileName(hInst, buffer, size);
    BOOL separatorFound = FALSE;
    for (int i = n; i >= 1 && !separatorFound; --i) {
        if (buffer[i] == '\\' || buffer[i] == ':') {
            buffer[i + 1] = '\0';
            n = i;
            separatorFound = TRUE;
        }
    }
    // A module name without a separator would be no path at all; "?" then
    // names no file, and the help engine says so when asked.
    if (!separatorFound) buffer[0] = '\0';
    lstrcat(buffer, separatorFound && n + 13 < size ? "sonatine.hlp" : "?");
}
