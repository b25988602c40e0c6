/*
 * Returns the stored id if it passes the format check; otherwise makes a new one, writes it back
 * and saves before returning it.
 */
#include "engine/device/device_id.h"

#include <chrono>
#include <cstdint>
#include <random>

#include "engine/log.h"

namespace ws {

namespace {

std::string NewDeviceId() {
    std::random_device device;
    // Mixed with the clock in case random_device is a poor one on some platform.
    std::seed_seq seed{device(), device(), device(), device(),
                       static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::mt19937_64 random(seed);
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int word = 0; word < 2; ++word) {
        uint64_t bits = random();
        // Takes four bits at a time from the top, shifting by 60 down to 0, so leading zeros are
        // kept and each word gives 16 digits.
        for (int i = 0; i < 16; ++i) id += hex[(bits >> (60 - 4 * i)) & 0xF];
    }
    return id;
}

}  // namespace

bool IsDeviceId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceId(Preferences& prefs) {
    std::string id = prefs.GetString(kDeviceIdKey);
    if (IsDeviceId(id)) return id;
    // An absent key, as on a first run, gets no warning; either way a new id follows.
    if (prefs.HasKey(kDeviceIdKey)) Log::Warning("Stored device id is malformed; making a new one");
    id = NewDeviceId();
    prefs.SetString(kDeviceIdKey, id);
    prefs.Save();
    return id;
}

}  // namespace ws
