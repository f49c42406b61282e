// Where the help file lies: beside the program. The program's module file name
// is its own executable file as the drive table names it in DOS form, so the
// help file is sonatine.hlp in that file's folder; the build copies it beside
// the executable and the installation puts it beside the installed one. A
// program outside every drive gets "?", which names no file.
#pragma once

#include "platform/types.h"

void BuildHelpFilePath(LPSTR buffer, int size);
