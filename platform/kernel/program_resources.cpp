// The program's own table, which only a program that links it asks for.
#include "platform/kernel/resources.h"

namespace platform::kernel {

void add_program_resources(HINSTANCE instance) { add_resources(instance, programResources, programResourceCount); }

}  // namespace platform::kernel
