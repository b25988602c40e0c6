/*
 * Holds one store pointer per context, so a choice made in one context leaves others alone.
 */
#include "core/profile/profile_storage.h"

#include "engine/context.h"

namespace ws::ProfileStorage {

namespace {
struct Choice {
    Preferences* chosen = nullptr;
};
// Returns a reference so that Use can assign through it.
Preferences*& Chosen() {
    return Context::Current().Get<Choice>().chosen;
}
}  // namespace

Preferences& Get() {
    Preferences* chosen = Chosen();
    return chosen ? *chosen : Preferences::Shared();
}

void Use(Preferences* prefs) {
    Chosen() = prefs;
}

}  // namespace ws::ProfileStorage
