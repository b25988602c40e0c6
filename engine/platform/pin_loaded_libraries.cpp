#include "engine/platform/pin_loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

namespace ws {

void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            // The program itself has an empty name; it never goes away.
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // never closed
            return 0;
        },
        nullptr);
}

}  // namespace ws
