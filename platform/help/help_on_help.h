// The engine's own help on using help, shown by HELP_HELPONHELP: a document in
// the engine's help format, built in, so that no file is needed.
#pragma once

#include <memory>

#include "platform/help/help_document.h"

namespace platform::help {

std::shared_ptr<const HelpDocument> help_on_help();

}  // namespace platform::help
