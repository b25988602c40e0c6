#include "app/web/browser_page.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "engine/device/safe_area.h"

extern "C" {
// From web/audio_resume.js: links in the helper that resumes SDL's audio on the first touch.
void woodshop_link_audio_resume();

EMSCRIPTEN_KEEPALIVE void woodshop_set_safe_area(float top, float bottom) {
    ws::SafeArea::SetInsets(top, bottom);
}
}

namespace ws::BrowserPage {

void Started() {
    woodshop_link_audio_resume();
    EM_ASM({
        if (Module.woodshopStarted) Module.woodshopStarted();
    });
}

void RunEnded(int code) {
    EM_ASM(
        {
            if (Module.woodshopEnded) Module.woodshopEnded($0);
        },
        code);
}

}  // namespace ws::BrowserPage

#endif
