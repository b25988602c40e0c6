#pragma once
// The GL ES 3.0 entry points: through libepoxy on the desktop, straight from the ES 3 headers in the
// browser, where WebGL 2 is GL ES 3.0 and the functions are linked in.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
