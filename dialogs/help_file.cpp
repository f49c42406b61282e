#include "dialogs/help_file.h"

// The help file path is not built yet: the path stays empty.
void BuildHelpFilePath(LPSTR buffer, int size) {
    if (size > 0) buffer[0] = '\0';
}
