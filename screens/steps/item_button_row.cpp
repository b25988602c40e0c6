/*
 * Lays out the scrolling strip and builds the blank buttons in it. MakeItemButtonRow makes the
 * masked window and its content; each MakeItemButtonParts call then places one button by
 * CellPosition and widens the content through FitColumn. Cells are measured from the middle of the
 * content's left edge, so widening it moves no button already placed.
 */
#include "screens/steps/item_button_row.h"

#include <algorithm>

#include "core/audio/button_effect.h"
#include "core/catalogue/button_unlock_base.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

// The look inside the face, leaving a rim that shows the selection tint.
constexpr float kLookInset = 18;

}  // namespace

// At the default sizes column 2 lies at x = 20 + 70 + 150 * 2 = 390. With two rows the top is 145,
// so the rows centre on y = 75 and y = -75.
Vector2 ItemButtonRow::CellPosition(int column, int row) const {
    const float x = paddingLeft + cellSize / 2 + (cellSize + spacing) * static_cast<float>(column);
    // Rows from the top of the strip down.
    const float top = (cellSize * rows + spacing * (rows - 1)) / 2;
    const float y = top - cellSize / 2 - (cellSize + spacing) * static_cast<float>(row);
    return {x, y};
}

// The content grows and does not shrink, so columns may be fitted in any order. Column 7 at the
// default sizes needs 40 + 140 * 8 + 10 * 7 = 1230.
void ItemButtonRow::FitColumn(int column) {
    const float needed = 2 * paddingLeft + cellSize * (column + 1) + spacing * column;
    content->sizeDelta.x = std::max(content->sizeDelta.x, needed);
}

ItemButtonRow MakeItemButtonRow(World& world, Transform* parent, const std::string& name, Vector2 center,
                                float width, int rows, float cellSize) {
    ItemButtonRow row;
    row.rows = std::max(rows, 1);
    row.cellSize = cellSize;
    row.width = width;
    // The extra 20 leaves 10 units clear above and below the buttons: one row of 140 makes a
    // window 160 high.
    const float height = cellSize * row.rows + row.spacing * (row.rows - 1) + 20;
    RectTransform& view = UIKit::MakeRect(world, parent, name, center, Vector2(width, height));
    view.gameObject().AddComponent<RectMask>();
    // The strip takes drags between the buttons too.
    UIImage& catcher = view.gameObject().AddComponent<UIImage>();
    catcher.color = Color(0, 0, 0, 0.001f);
    RectTransform& content =
        UIKit::MakeRect(world, &view.transform(), "Content", Vector2(0), Vector2(width, height));
    // With both anchors at one point, sizeDelta is the content's real width, which FitColumn
    // relies on.
    content.anchorMin = content.anchorMax = Vector2(0, 0.5f);
    content.pivot = Vector2(0, 0.5f);
    content.anchoredPosition = Vector2(0);
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.vertical = false;
    scroll.movementType = ScrollMovement::Elastic;
    row.scroll = &scroll;
    row.content = &content;
    return row;
}

ItemButtonParts MakeItemButtonParts(World& world, ItemButtonRow& row, const std::string& name, int column,
                                    int rowIndex) {
    ItemButtonParts parts;
    auto& sprites = world.Get<UIKitSprites>();
    const Vector2 cell = row.CellPosition(column, rowIndex);
    RectTransform& rt =
        UIKit::MakeRect(world, &row.content->transform(), name, Vector2(0), Vector2(row.cellSize));
    // The anchor has to match the point CellPosition measures from, the middle of the content's
    // left edge.
    rt.anchorMin = rt.anchorMax = Vector2(0, 0.5f);
    rt.anchoredPosition = cell;
    GameObject& go = rt.gameObject();
    auto& face = go.AddComponent<UIImage>();
    face.sprite = sprites.buttonFace();
    face.type = ImageType::Sliced;
    face.sliceBorder = Vector4(UIKitSprites::kCorner);
    auto& button = go.AddComponent<Button>();
    button.targetGraphic = &face;
    button.pressedScale = 0.94f;
    go.AddComponent<ButtonEffect>();
    RectTransform& look = UIKit::MakeStretched(world, &rt.transform(), "Look");
    look.Stretch(Vector2(kLookInset), Vector2(kLookInset));
    row.FitColumn(column);
    parts.object = &go;
    parts.rect = &rt;
    parts.face = &face;
    parts.button = &button;
    parts.lookObject = &look.gameObject();
    return parts;
}

}  // namespace ws
