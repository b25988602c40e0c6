#pragma once
// The one hidden GL context every drawing benchmark shares, made on first use; null where there is
// no GL at all.
#include <memory>

#include "engine/platform/gl_window.h"

namespace ws {

inline GLWindow* BenchWindow() {
    static std::unique_ptr<GLWindow> window = GLWindow::CreateForTests(64, 64);
    return window.get();
}

}  // namespace ws
