#pragma once
// A wiring mistake (a step, a level or a slot that a template, a scene or the game flow forgot to
// connect) is a bug in the game, not bad data from outside: debug and test builds stop right there,
// so it can't go unnoticed; a release build says so in the log and carries on as safely as it can.
// Bad files keep their own one-line refusals and never come here.
#include <string>

namespace ws {

// Logs `what` as an error, then stops a debug build. Returns so a release build can carry on.
void WiringFault(const std::string& what);

}  // namespace ws
