#pragma once
// How the advertising layer writes times, formats and networks in its log lines.
#include <string>

#include "engine/math/number_text.h"
#include "services/ad_network.h"

namespace ws::ad_log {

// 0.25 -> "0.25 s".
inline std::string Seconds(float seconds) {
    return ShortestText(seconds) + " s";
}

inline const char* Title(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::AppOpen:
            return "App-open";
    }
    return "?";
}

inline const char* Network(bool chain) {
    return chain ? "chain network" : "mediation network";
}

}  // namespace ws::ad_log
