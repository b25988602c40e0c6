#pragma once
// How long the process has been running (the time to the first frame is measured from here), and
// how much CPU the calling thread has used: on a shared machine, or with a software GL driver,
// the thread's own CPU time says what the game costs where wall time says how busy the machine is.
namespace ws {

// Milliseconds since the program was loaded: the clock starts while static data is initialised,
// before main. Only the dynamic loader runs earlier (about a millisecond and a half here).
double MillisecondsSinceProcessStart();

// The calling thread's CPU time in milliseconds, from an arbitrary origin. Where the platform has
// no per-thread clock (a browser) it is the wall clock, which there is the main thread's time too.
double ThreadCpuMilliseconds();

}  // namespace ws
