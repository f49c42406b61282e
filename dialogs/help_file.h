// Where the help file lies: beside the program.
#pragma once

#include "platform/types.h"

void BuildHelpFilePath(LPSTR buffer, int size);
