// Hands the program's table to the platform before main. Nothing in the program
// refers to this file, so the build names resourceRegistrationAnchor to the linker
// to keep it in every program that links the resources.
#include "resources/resources.h"

extern "C" const int resourceRegistrationAnchor = 0;

namespace {
const platform::kernel::ResourceRegistration registration(programResources, programResourceCount);
}
