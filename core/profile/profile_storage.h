#pragma once
// Where the profile and the settings switches are kept: the shared preferences store unless a test
// (or a second profile) points them at another one. Looked up at each use, so the app may reopen
// the shared store on its data folder at any time.
#include "engine/storage/preferences.h"

namespace ws::ProfileStorage {

// The store in use: the one given to Use, else Preferences::Shared().
Preferences& Get();
// `prefs` must outlive its use; null goes back to the shared store.
void Use(Preferences* prefs);

}  // namespace ws::ProfileStorage
