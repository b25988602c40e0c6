#pragma once
// Colours the shop sells outside the catalogue's own: a palette's colours (the palette's id is
// kept in the profile's colour list) and colours picked on the colour field (kept as "RRGGBB").
// Every colour row rebuilds them from the profile in the same order, each once.
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace ws {

class ItemDataCollection;

struct BoughtColor {
    std::string id;  // the button's id: "palette_spring_0", "FF8800"
    Color color;
};

namespace BoughtColors {

// Six upper-case hexadecimal digits RRGGBB, rounded to 8 bits a channel.
std::string Hex(Color color);
// The colour of such a text; false for anything else.
bool ParseHex(const std::string& text, Color& color);
// The colours a palette adds, in its order.
std::vector<BoughtColor> OfPalette(const std::string& paletteId, const std::vector<Color>& colors);
// The bought colours among the profile's colour ids, in the profile's order, each once.
std::vector<BoughtColor> FromProfile(const std::vector<std::string>& unlockedColorIds,
                                     const ItemDataCollection& catalogue);

}  // namespace BoughtColors

}  // namespace ws
