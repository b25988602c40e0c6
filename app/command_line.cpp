/*
 * Turns the process's arguments into either a filled GameOptions or an exit code. CLI11 writes
 * most flags straight into the options, after small validators have looked at the raw text of the
 * numbers. Values that need more work, such as the window size and the screenshots, land in locals
 * first and are parsed or copied once CLI11 is done. A failure at either stage returns no options,
 * so the caller has nothing to run with.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/math/number_text.h"
#include "engine/math/random.h"

namespace ws {

namespace {
// The whole of `s` as a T, or false (also for a number T can't hold).
template <class T>
bool ParseWhole(std::string_view s, T& out) {
    if (s.empty()) return false;
    // from_chars stops at the first character that doesn't fit and still reports success, so
    // "12px" reads as 12 with p short of the end. Only the comparison with the end turns that
    // down; ec catches text with no number and values out of range.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
// from_chars reads doubles only where the library has its floating-point overloads.
bool ParseWhole(std::string_view s, double& out) {
    return ParseWholeDouble(s, out);
}
bool ParseInt(std::string_view s, int& out) {
    return ParseWhole(s, out);
}

std::string Readable(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// CLI11's own range checks let "nan" through and print their bounds in full, up to 309 digits, so the
// numbers are checked here, before CLI11 converts them, with bounds a person can read.
CLI::Validator NumberBetween(double lo, double hi, const std::string& what) {
    std::string expected = "expected " + what + " between " + Readable(lo) + " and " + Readable(hi);
    // The validator outlives this call, so the lambda holds its own copies. An empty return
    // accepts the text, and anything else is the error CLI11 reports.
    return CLI::Validator(
        [expected, lo, hi](std::string& text) -> std::string {
            double value = 0;
            if (ParseWhole(std::string_view(text), value) && std::isfinite(value) && value >= lo &&
                value <= hi)
                return "";
            return expected + ", got '" + text + "'";
        },
        Readable(lo) + ".." + Readable(hi));
}

template <class T>
CLI::Validator WholeNumberFrom(T lo, const std::string& what) {
    std::string expected = "expected " + what + " from " + std::to_string(lo) + " to " +
                           std::to_string(std::numeric_limits<T>::max());
    return CLI::Validator(
        [expected, lo](std::string& text) -> std::string {
            // Reading as T itself lets the type set the upper bound: a uint64_t refuses "-1" and a
            // 32-bit int refuses 2147483648.
            T value{};
            if (ParseWhole(std::string_view(text), value) && value >= lo) return "";
            return expected + ", got '" + text + "'";
        },
        ">= " + std::to_string(lo));
}
}  // namespace

std::optional<Vector2Int> ParseSize(const std::string& text) {
    // "720x1280" splits at index 3 into "720" and "1280". A second x stays in the height text and
    // fails there, and a missing side is an empty text, which ParseInt refuses.
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    if (!ParseInt(std::string_view(text).substr(0, x), w) ||
        !ParseInt(std::string_view(text).substr(x + 1), h))
        return std::nullopt;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return std::nullopt;
    return Vector2Int(w, h);
}

std::optional<ScreenshotRequest> ParseScreenshot(const std::string& text) {
    ScreenshotRequest r;
    size_t at = text.rfind('@');
    if (at == std::string::npos) {
        r.path = text;
    } else {
        r.path = text.substr(0, at);
        if (!ParseInt(std::string_view(text).substr(at + 1), r.frame) || r.frame < 1) return std::nullopt;
    }
    if (r.path.empty()) return std::nullopt;
    return r;
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    GameOptions o;
    CLI::App cli{"Woodshop: turn, carve, laser-cut and paint wood."};
    std::string size;
    std::vector<std::string> shots;
    // Zero is a valid seed, so the value alone can't tell whether the flag was given; the option
    // handle is asked after the parse. Coins and insets work the same way.
    uint64_t seed = 0;
    cli.add_option("--size", size, "Window size in points, WxH (default 720x1280)");
    cli.add_flag("--headless", o.app.window.headless, "Offscreen video and dummy audio: no display needed");
    cli.add_option("--frames", o.app.frames, "Quit after N frames")
        ->check(WholeNumberFrom(1, "a whole number of frames"));
    cli.add_option("--fixed-dt", o.app.fixedDt, "Step time by exactly S seconds each frame")
        ->check(NumberBetween(0.0001, 1.0, "a number of seconds"));
    cli.add_option("--screenshot", shots, "Write FILE[@FRAME] as PNG (the last frame without @FRAME)");
    cli.add_option("--input-script", o.app.inputScript, "Replay touches from a JSON-lines file");
    cli.add_option("--record", o.app.recordFile, "Record touches to a JSON-lines file");
    cli.add_option("--stats", o.app.statsFile, "Write frame-time percentiles as JSON");
    cli.add_option("--data-dir", o.dataDir, "Keep preferences and saved files in DIR");
    auto* seedOpt = cli.add_option("--seed", seed, "Seed every random source")
                        ->check(WholeNumberFrom<uint64_t>(0, "a seed as a whole number"));
    // --demo and --scene both write o.demo; the excludes below keeps them from being given
    // together and one overwriting the other.
    auto* demoOpt = cli.add_option("--demo", o.demo, "Start a demo scene by name instead of the game");
    // The same door under a plainer name: a mode that plays as a scene of its own is no demo.
    cli.add_option(
           "--scene", o.demo,
           "Start a scene by name instead of the main menu (painting, woodturning_creative, or a demo)")
        ->excludes(demoOpt);
    auto* autoplayOpt =
        cli.add_option("--autoplay", o.autoplay, "Play levels of a mode through the real buttons")
            ->check(CLI::IsMember({"woodturning", "carving", "laser", "painting"}));
    cli.add_option("--shop", o.shop,
                   "With --autoplay: first buy the first locked skin of this kind the coins cover")
        ->check(CLI::IsMember({"log", "table", "board", "laser"}))
        ->needs(autoplayOpt);
    cli.add_option("--step-shots", o.stepShots,
                   "With --autoplay: write DIR/LEVEL_STEP.png as each step is finished");
    cli.add_option("--levels", o.levels, "How many levels --autoplay plays (default 1)")
        ->check(WholeNumberFrom(1, "a whole number of levels"));
    int coins = 0;
    auto* coinsOpt = cli.add_option("--coins", coins, "Set the profile's coins after it loads")
                         ->check(WholeNumberFrom(0, "a whole number of coins"));
    cli.add_option("--now", o.now, "The local date and time the game reads, YYYY-MM-DDTHH:MM:SS");
    cli.add_option("--export-collection", o.exportCollection,
                   "Write every kept lathe piece into DIR as OBJ + MTL + PNG and STL, then quit");
    std::vector<float> insets;
    // "44,34" becomes two values, each checked on its own. Exactly two are demanded, which is what
    // lets insets[0] and insets[1] be read below without a size check.
    auto* insetsOpt =
        cli.add_option("--safe-area", insets, "Pixels a notch takes at the top and bottom, TOP,BOTTOM")
            ->delimiter(',')
            ->expected(2)
            ->check(NumberBetween(0, 4096, "a number of pixels"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as an exception too. exit() prints the help or the error and gives
        // the code to leave with, 0 for help.
        return {std::nullopt, cli.exit(e)};
    }
    if (!size.empty()) {
        auto s = ParseSize(size);
        if (!s) {
            std::fprintf(stderr, "--size: expected WxH with each side between 64 and 8192, got '%s'\n",
                         size.c_str());
            return {std::nullopt, 2};
        }
        o.app.window.width = s->x;
        o.app.window.height = s->y;
    }
    for (const std::string& s : shots) {
        auto r = ParseScreenshot(s);
        if (!r) {
            std::fprintf(stderr, "--screenshot: expected FILE or FILE@FRAME (FRAME >= 1), got '%s'\n",
                         s.c_str());
            return {std::nullopt, 2};
        }
        o.app.screenshots.push_back(*r);
    }
    if (*seedOpt) o.seed = seed;
    if (*coinsOpt) o.coins = coins;
    if (*insetsOpt) o.safeAreaInsets = Vector2(insets[0], insets[1]);
    return {o, 0};
}

// Without --seed every call asks the clock again and may give another number, so a caller that
// wants one seed for the whole run keeps the result.
uint64_t RunSeed(const GameOptions& options) {
    return options.seed ? *options.seed : Random::ClockSeed();
}

}  // namespace ws
