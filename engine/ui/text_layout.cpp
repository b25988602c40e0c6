/*
 * Turns UTF-8 bytes into code points and splits them into lines to fit a pixel width. DecodeUtf8
 * comes first, since MeasureLine and BreakLines work on whole code points. BreakLines treats each
 * stretch between '\n' on its own and fills lines greedily, measuring the line again with the next
 * word added.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"

namespace ws {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = byte(i);
        // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte
        // or an invalid lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: for C3 A9 that is 3, and the loop makes it (3 << 6) |
        // 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = byte(i + k);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            // Skips one byte only, so good text after a broken sequence survives: E2 41 42 becomes
            // U+FFFD, A, B.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

int MeasureLine(Font& font, std::u32string_view line) {
    int width = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) width += font.Kerning(line[i - 1], line[i]);
        width += font.Advance(line[i]);
    }
    return width;
}

std::vector<std::u32string> BreakLines(Font& font, const std::u32string& text, float maxWidth) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        std::u32string_view para(text.data() + start,
                                 (end == std::u32string::npos ? text.size() : end) - start);
        std::u32string line;
        size_t i = 0;
        while (i < para.size()) {
            size_t wordStart = i;
            while (wordStart < para.size() && para[wordStart] == U' ') ++wordStart;
            size_t wordEnd = wordStart;
            while (wordEnd < para.size() && para[wordEnd] != U' ') ++wordEnd;
            if (wordStart == wordEnd) break;  // trailing spaces
            std::u32string candidate = line;
            candidate.append(para.substr(i, wordEnd - i));
            // At 10 pixels a character and maxWidth 50, "one two" measures 70, so "one" is pushed
            // and "two" starts the next line.
            if (maxWidth <= 0 || MeasureLine(font, candidate) <= maxWidth) {
                line = std::move(candidate);
                i = wordEnd;
            } else if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
                i = wordStart;
            } else {
                // One word wider than the line: as many characters as fit, at least one.
                size_t cut = wordStart + 1;
                // The first character is taken unmeasured, or a very narrow width would never
                // advance i. At 10 pixels a character and maxWidth 50, "abcdefgh" gives "abcde",
                // and "fgh" goes round the loop again.
                while (cut < wordEnd &&
                       MeasureLine(font, para.substr(wordStart, cut + 1 - wordStart)) <= maxWidth)
                    ++cut;
                lines.emplace_back(para.substr(wordStart, cut - wordStart));
                i = cut;
            }
        }
        // Pushed even when empty, so blank lines keep their height: empty text gives one line, and
        // "a\n" gives two.
        lines.push_back(std::move(line));
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace ws
