#pragma once
// The buttons of a step's tool row, made in the strip with their looks: colour and gradient
// swatches, patterns, decals, chisels, and the "+" that opens the shop for more of a kind.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/gradient.h"
#include "engine/math/math.h"
#include "engine/world.h"
#include "screens/steps/item_button_row.h"

namespace ws {

class ButtonSelectChisel;
class ButtonSelectColor;
class ButtonSelectDecal;
class ButtonSelectPattern;
class RectTransform;
class Texture;
struct ItemDataChisel;
struct Sprite;

namespace PanelButtons {

// Puts the "+" in cell (column, row), widening the strip for it.
void PlaceMoreButton(ItemButtonRow& row, RectTransform& more, int column, int rowIndex);

// A colour or gradient swatch at (column, row).
ButtonSelectColor& AddColor(World& world, ItemButtonRow& row, const std::string& name, int column,
                            int rowIndex);
// A pattern at its tiling, a decal, a chisel with its icon.
ButtonSelectPattern& AddPattern(World& world, ItemButtonRow& row, const std::string& name, int column,
                                std::shared_ptr<Texture> texture, Vector2 tiling);
ButtonSelectDecal& AddDecal(World& world, ItemButtonRow& row, const std::string& name, int column,
                            std::shared_ptr<Sprite> sprite);
ButtonSelectChisel& AddChisel(World& world, ItemButtonRow& row, const ItemDataChisel& item, int column);

// The "+" at the end of a strip that opens the shop for more of its kind. It is not one of the
// strip's items (not in `row.buttons`); the strip moves it along as items join.
RectTransform& AddMoreButton(World& world, ItemButtonRow& row, const std::string& name, int column,
                             int rowIndex, std::function<void()> onClick);

}  // namespace PanelButtons

}  // namespace ws
