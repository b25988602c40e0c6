#pragma once
// A stable, anonymous id for this install: 128 random bits as 32 lowercase hex digits, made on
// first use and kept in the preferences under "device_id" (saved at once, so a crash before the
// next save can't hand out a second id). A stored value that isn't such an id is replaced.
#include <string>

#include "engine/storage/preferences.h"

namespace ws {

constexpr const char* kDeviceIdKey = "device_id";

std::string DeviceId(Preferences& prefs);
bool IsDeviceId(const std::string& id);

}  // namespace ws
