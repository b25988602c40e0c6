#pragma once
// Keeps every shared library loaded so far resident until the process ends, also when the code
// that loaded it unloads it again (SDL drops the GL driver at quit). The leak checker of the
// sanitizer builds walks each thread's library-local storage at exit, and a driver unloaded
// before then leaves it reading freed bookkeeping and crashing instead of checking.
namespace ws {

void PinLoadedLibraries();

}  // namespace ws
