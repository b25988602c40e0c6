/*
 * Turns a piece's outline into SVG text and stores it in the exports folder. Encode builds the
 * whole document in one string: it scales the integer outline to millimetres, flips y and joins
 * the contours into a single path. Write takes that text with a file name, which FileName can
 * build, checks the joined path and hands both to the data folder. No state is kept between calls.
 */
#include "carving/evaluate/piece_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "geometry/polygon/clipper_extension.h"

namespace ws::PieceSvg {

namespace {

void Append(std::string& out, const char* format, auto... values) {
    char text[256];
    const int n = std::snprintf(text, sizeof text, format, values...);
    // The formatter returns the length the text would have had, so the count is held to 255 and
    // longer text is cut instead of read past the buffer.
    if (n > 0) out.append(text, static_cast<size_t>(std::min<int>(n, sizeof text - 1)));
}

std::string Hex(Color c) {
    // Clamped before scaling, so each channel stays two hex digits: 0.5 gives 127.5, rounds to 128
    // and prints as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// Text that can't close the element it stands in.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string Encode(const ClipperLib::Paths& outline, Vector2 boardSize, Color fill, const std::string& title,
                   float millimetresPerUnit) {
    const double unit = static_cast<double>(ClipperExtension::float2int64);
    // Outline points are integers, board units times float2int64; dividing by it here turns them
    // into millimetres in one multiplication.
    const double scale = millimetresPerUnit / unit;
    const double width = boardSize.x * millimetresPerUnit, height = boardSize.y * millimetresPerUnit;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Append(out,
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.1fmm\" height=\"%.1fmm\" "
           "viewBox=\"0 0 %.1f %.1f\">\n",
           width, height, width, height);
    out += "<title>" + Escaped(title) + "</title>\n";
    Append(out, "<desc>Units are millimetres: one board unit is %.1f mm.</desc>\n",
           static_cast<double>(millimetresPerUnit));
    out += "<path fill=\"" + Hex(fill) +
           "\" fill-rule=\"evenodd\" stroke=\"#000000\" stroke-width=\"0.1\" d=\"";
    for (const ClipperLib::Path& path : outline) {
        // Fewer than three points enclose no area.
        if (path.size() < 3) continue;
        // Subtracting y from the page height turns the drawing upright: on a 300 mm page, a point
        // 5 units up at 10 mm a unit lands at 300 - 50 = 250.
        for (size_t i = 0; i < path.size(); ++i)
            Append(out, "%s%.3f %.3f ", i == 0 ? "M" : "L", static_cast<double>(path[i].X) * scale,
                   height - static_cast<double>(path[i].Y) * scale);
        out += "Z ";
    }
    // Drops the space after the last Z. With no contour drawn, the text ends in the opening quote
    // and is left alone.
    if (out.back() == ' ') out.pop_back();
    out += "\"/>\n</svg>\n";
    return out;
}

std::string FileName(const std::string& mode, int level, const DateTime& t) {
    char text[64];
    // Zero padding keeps the fields a fixed width, so 9:04:02 reads 090402 and names of one mode
    // and level sort by time.
    std::snprintf(text, sizeof text, "_%d_%04d%02d%02d-%02d%02d%02d.svg", level, t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return mode + text;
}

std::optional<std::string> Write(const DataFolder& folder, const std::string& fileName, const std::string& svg) {
    const std::string name = std::string(kExportsFolder) + "/" + fileName;
    // The name is checked with its folder joined on, and a refused name never reaches the write.
    if (!DataFolder::IsSafeName(name) || !folder.WriteAtomic(name, svg)) {
        Log::Warning("Export: could not write the piece's drawing " + name);
        return std::nullopt;
    }
    Log::Info("Exported the piece's drawing to " + name);
    return name;
}

}  // namespace ws::PieceSvg
