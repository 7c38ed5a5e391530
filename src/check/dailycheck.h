// The daily check: finds what is due, records the day, and shows the reminder when there is something to tell.
#pragma once

#include "store/runstate.h"
#include "toolkit/desktop.h"

namespace basDorvik {

// Returns when the reminder, and an editor opened from it, have been closed.
void CheckEvents(RunState& run, Desktop& desktop);

} // namespace basDorvik
