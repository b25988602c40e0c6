/*
 * Turns the colour ids a profile has unlocked into a list of colours outside the catalogue's own.
 * FromProfile sorts each id into a catalogue colour, a palette or a hex colour, using OfPalette
 * and ParseHex. Hex writes the six-digit form that ParseHex reads back.
 */
#include "screens/steps/bought_colors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/catalogue/item_data_collection.h"

namespace ws {

namespace BoughtColors {

namespace {

int Byte(float channel) {
    // Clamping keeps the result in 0 to 255, so it always fits two hex digits; 0.5 gives 127.5 and
    // rounds to 128.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

std::string Hex(Color color) {
    // Six digits and the closing null need seven of the eight chars. Alpha is not written.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", Byte(color.r), Byte(color.g), Byte(color.b));
    return text;
}

bool ParseHex(const std::string& text, Color& color) {
    // Only six digits with capital letters pass, as Hex writes them: "FF8000" gives 255, 128 and
    // 0, while "ff8000" fails. On failure the caller's color is left untouched.
    if (text.size() != 6) return false;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            const char ch = text[2 * i + k];
            int digit;
            if (ch >= '0' && ch <= '9')
                digit = ch - '0';
            else if (ch >= 'A' && ch <= 'F')
                digit = ch - 'A' + 10;
            else
                return false;
            value = value * 16 + digit;
        }
        channels[i] = value;
    }
    color = Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, 1);
    return true;
}

std::vector<BoughtColor> OfPalette(const std::string& paletteId, const std::vector<Color>& colors) {
    std::vector<BoughtColor> out;
    for (size_t k = 0; k < colors.size(); ++k)
        out.push_back({paletteId + "_" + std::to_string(k), colors[k]});
    return out;
}

std::vector<BoughtColor> FromProfile(const std::vector<std::string>& unlockedColorIds,
                                     const ItemDataCollection& catalogue) {
    std::vector<BoughtColor> out;
    // The first entry with an id wins, so a palette listed twice adds its colours once. Equal
    // colours under different ids both stay.
    auto add = [&out](BoughtColor c) {
        auto same = [&c](const BoughtColor& b) { return b.id == c.id; };
        if (std::none_of(out.begin(), out.end(), same)) out.push_back(std::move(c));
    };
    for (const std::string& id : unlockedColorIds) {
        // The catalogue is asked before the hex reading, so an id it knows is never parsed as a
        // colour. An id that fits none of the three is dropped.
        if (catalogue.GetColor(id)) continue;  // the catalogue's own colours have their place
        if (const ItemDataColorPalette* palette = catalogue.GetColorPalette(id)) {
            for (BoughtColor& c : OfPalette(id, palette->colors)) add(std::move(c));
            continue;
        }
        Color color;
        if (ParseHex(id, color)) add({id, color});
    }
    return out;
}

}  // namespace BoughtColors

}  // namespace ws
