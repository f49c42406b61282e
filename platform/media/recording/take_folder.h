// Where recordings live while they are made: one scratch file per take, with
// its piece list beside it, in $XDG_STATE_HOME/sonatine/takes (by default
// ~/.local/state/sonatine/takes). Read afresh each time, so that a test can
// point it elsewhere.
#pragma once

#include <string>

namespace platform::media {

std::string take_folder();

}  // namespace platform::media
