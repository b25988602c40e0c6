/*
 * Resolves the preferences store on each call from one pointer that is not owned here.
 */
#include "core/profile/profile_storage.h"

namespace ws::ProfileStorage {

namespace {
Preferences* chosen = nullptr;
}  // namespace

Preferences& Get() {
    return chosen ? *chosen : Preferences::Shared();
}

void Use(Preferences* prefs) {
    chosen = prefs;
}

}  // namespace ws::ProfileStorage
