/*
 * Tests an address, then hands it to SDL for opening or, without a real display, only logs it.
 * OpenURL runs the address test before the headless one, so a bad address is refused in headless
 * runs too.
 */
#include "engine/device/open_url.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/log.h"

namespace ws {

namespace {

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool Headless() {
    // SDL gives null while no video driver is initialised; that counts as headless.
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
    size_t host = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (host == 0 || url.size() == host) return false;
    // No spaces or control characters: the address goes to the system as it is.
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open '" + url + "': only http and https addresses are opened");
        return false;
    }
    if (Headless()) {
        Log::Info("Open URL (headless, not opened): " + url);
        return true;
    }
    Log::Info("Open URL: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Couldn't open '" + url + "': " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace ws
