#pragma once
// What the game keeps for the whole process besides the objects of its named singletons: the
// popup slots, the hooks and switches the game reads from anywhere (notifications, the coin
// counter, music and sound, vibration), the touch gate, the notch and its share, the once-per-run
// analytics flag and the remote values. A new process starts with all of them fresh; the tests
// start every case the same way, through this one call.
namespace ws {

void ResetProcessState();

}  // namespace ws
