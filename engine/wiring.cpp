/*
 * Logs the fault before aborting, which happens only without NDEBUG.
 */
#include "engine/wiring.h"

#include <cstdlib>

#include "engine/log.h"

namespace ws {

void WiringFault(const std::string& what) {
    Log::Error("Wiring fault: " + what);
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace ws
