#pragma once
// Opens a web page (the store page, the privacy policy) in the system's browser. Only http and
// https addresses are opened; anything else is refused with a log line. In headless runs (tests,
// bots, the offscreen driver) the call is logged and nothing opens.
#include <string>

namespace ws {

// True if the address was handed to the system (or, headless, would have been).
bool OpenURL(const std::string& url);
bool IsWebAddress(const std::string& url);

}  // namespace ws
