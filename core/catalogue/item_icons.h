#pragma once
// The pictures on the selection buttons, drawn from the items themselves: a log shows its own
// wood, a chisel its cutting shape, a lathe its paint. Square, on a transparent ground, with a
// margin all round so a button's frame never touches the picture. They take the looks, not the
// records, so a record can keep its icon's recipe without holding itself.
#include <vector>

#include "core/catalogue/surface_looks.h"
#include "core/catalogue/wood_grain.h"
#include "engine/math/math.h"
#include "engine/render/image.h"

namespace ws {

inline constexpr int kItemIconSize = 128;

// The machines are drawn in their two paints: the body and the bare metal.
struct ToolPaint {
    Color body;
    Color metal;
};

// Materials (item_icons.cpp).
Image MakeLogIcon(const WoodGrain& grain, int size = kItemIconSize);
Image MakeWoodBoardIcon(const WoodGrain& grain, const BarkLook& bark, int size = kItemIconSize);
Image MakeTableIcon(const TableLook& look, Vector2 offset, Vector2 scale, int size = kItemIconSize);

// Tools (tool_icons.cpp). A chisel is its cutting pieces (the chisel's own units, edge on top)
// above a handle in the body paint; with no usable piece only the handle shows.
Image MakeChiselIcon(const std::vector<std::vector<Vector2>>& pieces, ToolPaint paint, int size = kItemIconSize);
Image MakeLatheIcon(ToolPaint paint, int size = kItemIconSize);
Image MakeLaserIcon(ToolPaint paint, Color beam, int size = kItemIconSize);
Image MakeSanderIcon(ToolPaint paint, int size = kItemIconSize);
Image MakeSprayIcon(ToolPaint paint, int size = kItemIconSize);

// `c` lit by `light` (1 is unchanged), alpha kept.
inline Color Lit(Color c, float light) {
    return Color(glm::clamp(glm::vec3(c) * light, 0.0f, 1.0f), c.a);
}

}  // namespace ws
