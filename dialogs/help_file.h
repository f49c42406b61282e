// Where the help file lies: beside the program. The program's module file name
// is its own executable file as the drive table names it in DOS form, so the
// help file is sonatine.hlp in that file's folder; the build copies it beside
// the executable and the installation puts it beside the installed one. The
// platform gives the module a full DOS name wherever it lies, so the folder is
// always found.
#pragma once

#include "platform/types.h"

void BuildHelpFilePath(LPSTR buffer, int size);
