// The printf-based formatter stands in for to_chars in the browser build: it must write the very
// text to_chars writes, or saved values and log lines would differ between the two builds.
#include "engine/math/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace ws {
namespace {

// The reference text. to_chars ends its output with no null, so the string is built from the start
// and the returned end pointer; 64 chars hold any double, whose shortest text takes at most 24.
template <class T>
std::string ToChars(T value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

TEST(NumberText, PrintfFormatterWritesWhatToCharsWrites) {
    // Values on both sides of the switch between plain and exponent form, which goes to the
    // shorter text and on a tie to the plain one: 100 stays "100", 1e20 becomes "1e+20", 0.001
    // stays "0.001".
    const double doubles[] = {0.25, 100, 1e20, 1e21, 123456789, 0.1, 1.0 / 3, -2.5, 1e-7, 0.001,
                              5e-324, std::numeric_limits<double>::max(), 1e100, 12345678901234567.0,
                              -0.0, 0, 9.999999999999999e22, 0.30000000000000004};
    for (double d : doubles) EXPECT_EQ(detail::ShortestTextByPrintf(d, false), ToChars(d)) << d;
    const float floats[] = {0.25f, 100.f, 1e20f, 123456792.f, 0.1f, 1.f / 3, -2.5f, 1e-7f, 16777216.f,
                            1e-45f, std::numeric_limits<float>::max(), 0.5f, 3.4028235e38f, 1e10f};
    // T is float here, so 0.1f must give "0.1"; the same value held as a double would need
    // "0.10000000149011612".
    for (float f : floats) EXPECT_EQ(detail::ShortestTextByPrintf(f, true), ToChars(f)) << f;
    EXPECT_EQ(detail::ShortestTextByPrintf(std::numeric_limits<double>::infinity(), false), "inf");
    EXPECT_EQ(detail::ShortestTextByPrintf(-std::numeric_limits<double>::infinity(), false), "-inf");
    EXPECT_EQ(detail::ShortestTextByPrintf(std::nan(""), false), "nan");
}

TEST(NumberText, PrintfFormatterAgreesOnManyRandomValues) {
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits32;
    std::uniform_int_distribution<uint64_t> bits64;
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const uint32_t fb = bits32(random);
        float f = 0;
        // Random bits rather than random values reach every exponent, subnormals included.
        std::memcpy(&f, &fb, sizeof f);
        if (std::isfinite(f)) {
            ASSERT_EQ(detail::ShortestTextByPrintf(f, true), ToChars(f)) << fb;
            ++checked;
        }
        const uint64_t db = bits64(random);
        double d = 0;
        std::memcpy(&d, &db, sizeof d);
        if (std::isfinite(d)) {
            ASSERT_EQ(detail::ShortestTextByPrintf(d, false), ToChars(d)) << db;
        }
    }
    // A float is infinite or NaN when its eight exponent bits are all ones, about 1 in 256, so
    // some 19920 of 20000 should count.
    EXPECT_GT(checked, 19000);
}

TEST(NumberText, ParsesTheWholeTextOnlyAsFromCharsDoes) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // strtod by itself skips the leading space and takes "+1" and "0x10"; from_chars refuses all
    // three.
    const Case cases[] = {{"0.25", true, 0.25}, {"-3", true, -3},   {"1e3", true, 1000}, {"", false, 0},
                          {" 1", false, 0},     {"+1", false, 0},   {"0x10", false, 0},  {"1.5s", false, 0},
                          {"1e999", false, 0},  {"inf", true, INFINITY}};
    for (const Case& c : cases) {
        // No case expects -1, so a parser that reports success without writing its result is
        // caught.
        double out = -1, byStrtod = -1;
        EXPECT_EQ(ParseWholeDouble(c.text, out), c.ok) << c.text;
        EXPECT_EQ(detail::ParseWholeDoubleByStrtod(c.text, byStrtod), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.value) << c.text;
            EXPECT_EQ(byStrtod, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace ws
