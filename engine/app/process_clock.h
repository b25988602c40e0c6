#pragma once
// How long the process has been running: the time to the first frame is measured from here.
namespace ws {

// Milliseconds since the program was loaded: the clock starts while static data is initialised,
// before main. Only the dynamic loader runs earlier (about a millisecond and a half here).
double MillisecondsSinceProcessStart();

}  // namespace ws
