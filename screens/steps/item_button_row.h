#pragma once
// A sideways-scrolling strip of square item buttons in a step's tool row: colours, gradients,
// patterns, decals. Buttons sit in columns of `cellSize` with `spacing` between, on one or two
// rows; the strip scrolls once it is wider than its window. Each button is a rounded face that
// tints when selected, with the item's look (swatch, pattern, decal) inside it.
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/world.h"

namespace ws {

class Button;
class ButtonUnlockTinted;
class RectTransform;
class ScrollRect;
class UIImage;

struct ItemButtonRow {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    float cellSize = 140;
    float spacing = 10;
    float paddingLeft = 20;
    int rows = 1;
    float width = 0;  // of the window
    std::vector<ButtonUnlockTinted*> buttons;

    // The centre of a cell in the content, and the content widened to hold that column.
    Vector2 CellPosition(int column, int row) const;
    void FitColumn(int column);
};

ItemButtonRow MakeItemButtonRow(World& world, Transform* parent, const std::string& name, Vector2 center,
                                float width, int rows = 1, float cellSize = 140);

// The parts of a new button placed at (column, row); its type's component is added by the caller.
struct ItemButtonParts {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    UIImage* face = nullptr;
    Button* button = nullptr;
    GameObject* lookObject = nullptr;  // the inner square for the item's look
};
ItemButtonParts MakeItemButtonParts(World& world, ItemButtonRow& row, const std::string& name, int column,
                                    int rowIndex);

// A button of type T (a ButtonUnlockTinted) at (column, row), listed in `row.buttons`.
template <class T>
T& AddItemButton(World& world, ItemButtonRow& row, const std::string& name, int column, int rowIndex) {
    ItemButtonParts parts = MakeItemButtonParts(world, row, name, column, rowIndex);
    T& b = parts.object->AddComponent<T>();
    b.rectTransform = parts.rect;
    b.image = parts.face;
    b.button = parts.button;
    b.SetSelected(false);
    row.buttons.push_back(&b);
    return b;
}

}  // namespace ws
