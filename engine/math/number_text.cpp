#include "engine/math/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ws {

namespace detail {

std::string ShortestTextByPrintf(double value, bool asFloat) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back as the same value; printf rounds them right.
    char text[400];  // the widest double written out in full has 309 digits
    const int maxDigits = asFloat ? 9 : 17;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
        const bool same = asFloat ? std::strtof(text, nullptr) == static_cast<float>(value)
                                  : std::strtod(text, nullptr) == value;
        if (same) break;
    }
    // "-1.2345e+06" -> sign, the digits "12345" and the exponent 6.
    const std::string printed = text;
    const bool negative = printed[0] == '-';
    const size_t e = printed.find('e');
    std::string mantissa;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (printed[i] != '.') mantissa += printed[i];
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int exponent = std::atoi(printed.c_str() + e + 1);
    const int count = static_cast<int>(mantissa.size());

    std::string scientific = mantissa.substr(0, 1);
    if (count > 1) scientific += "." + mantissa.substr(1);
    const int magnitude = std::abs(exponent);
    scientific +=
        std::string(exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);

    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    } else if (count <= exponent + 1) {
        // A whole number is written with all its digits, as to_chars does: exact, not zero-padded
        // (123456792 stays 123456792, though 123456790 would read back as the same float).
        std::snprintf(text, sizeof text, "%.0f", std::fabs(value));
        fixed = text;
    } else {
        fixed = mantissa.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                mantissa.substr(static_cast<size_t>(exponent + 1));
    }
    // As to_chars: the shorter of the two, plain notation on a tie.
    return (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
}

bool ParseWholeDoubleByStrtod(std::string_view text, double& out) {
    // strtod reads more than from_chars: leading space, a '+' and hexadecimal are refused first.
    if (text.empty()) return false;
    const char first = text.front();
    if (first == '+' || first == ' ' || (first >= '\t' && first <= '\r')) return false;
    if (text.find_first_of("xX") != std::string_view::npos) return false;
    const std::string whole(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

}  // namespace detail

namespace {
template <class T>
std::string Shortest(T value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
#else
    return detail::ShortestTextByPrintf(static_cast<double>(value), sizeof(T) == sizeof(float));
#endif
}
}  // namespace

std::string ShortestText(float value) {
    return Shortest(value);
}

std::string ShortestText(double value) {
    return Shortest(value);
}

bool ParseWholeDouble(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
#else
    return detail::ParseWholeDoubleByStrtod(text, out);
#endif
}

}  // namespace ws
