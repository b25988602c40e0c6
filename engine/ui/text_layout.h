#pragma once
// Breaking UTF-8 text into lines of a face, measured in that face's pixels.
#include <string>
#include <string_view>
#include <vector>

namespace ws {

class Font;

// Malformed bytes become U+FFFD, so a bad string still shows where it went wrong.
std::u32string DecodeUtf8(std::string_view text);

// Advance of a run of glyphs, kerning included.
int MeasureLine(Font& font, std::u32string_view line);

// Lines split at '\n' and, when `maxWidth` > 0, wrapped at spaces to fit it; a word wider than
// the whole width is broken between characters. Spaces at a wrap are dropped.
std::vector<std::u32string> BreakLines(Font& font, const std::u32string& text, float maxWidth);

}  // namespace ws
