#pragma once
// How much memory the game holds, as the OS counts it: for the run report and soak checks.

namespace ws {

// Resident set size now, in megabytes; 0 where the platform can't tell.
double ResidentMemoryMb();
// The highest resident set size of the process so far, in megabytes; 0 where unknown.
double PeakResidentMemoryMb();

}  // namespace ws
