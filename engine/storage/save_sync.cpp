/*
 * Calls the page's woodshopSyncSaves hook in Emscripten builds, skipping it when undefined.
 */
#include "engine/storage/save_sync.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace ws {

void SyncSavedFiles() {
#if defined(__EMSCRIPTEN__)
    EM_ASM({
        if (Module.woodshopSyncSaves) Module.woodshopSyncSaves();
    });
#endif
}

}  // namespace ws
