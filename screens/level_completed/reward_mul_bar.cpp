/*
 * Splits a bar's width among weighted cells and sweeps an arrow across them, turning the arrow's
 * place into a multiplier. Initialize has to measure the width before SetData shares it out. From
 * then on Update looks up the cell under the arrow, recolours it and publishes its multiplier, and
 * only then moves the arrow. A cell's index ties it to its entries in the colour and highlight
 * lists, so SetData rebuilds lists and cells together.
 */
#include "screens/level_completed/reward_mul_bar.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/color_hsv.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"

namespace ws {

void RewardCell::SetColor(Color color) {
    if (image) image->color = color;
}

void RewardMulBar::Start() {
    if (!initialized_) Initialize();
}

// Start skips this when a builder has already called it. Without both anchors, size keeps the
// value the field had.
void RewardMulBar::Initialize() {
    initialized_ = true;
    arrowDirection = 1;
    if (anchorLeft && anchorRight) size = anchorRight->anchoredPosition.x - anchorLeft->anchoredPosition.x;
    if (rectTransformArrow) arrowPosY = rectTransformArrow->anchoredPosition.y;
    // Copies: SetData may be handed the bar's own lists.
    SetData(std::vector<Color>(colors), std::vector<float>(sizeWeights), std::vector<int>(muls));
    PlaceArrow();
}

// Copies the pattern's look only; SetData, the caller, then gives the cell its colour, multiplier,
// place and extent. An image or text the pattern lacks stays null in the copy.
RewardCell& RewardMulBar::AddCellLike(const RewardCell& pattern) {
    Transform* parent = pattern.transform().parent();
    GameObject& go = CreateUIObject(world(), "Cell", parent);
    go.transform().SetAsFirstSibling();  // under the arrow, which comes after the cells
    auto& cell = go.AddComponent<RewardCell>();
    cell.rectTransform = &RectTransform::Of(go);
    if (pattern.rectTransform) cell.rectTransform->sizeDelta = pattern.rectTransform->sizeDelta;
    if (pattern.image) {
        auto& image = go.AddComponent<UIImage>();
        image.sprite = pattern.image->sprite;
        image.type = pattern.image->type;
        image.sliceBorder = pattern.image->sliceBorder;
        image.raycastTarget = pattern.image->raycastTarget;
        cell.image = &image;
    }
    if (pattern.text) {
        GameObject& label = CreateUIObject(world(), "Text", &go.transform());
        RectTransform::Of(label).Stretch();
        auto& text = label.AddComponent<Text>();
        const Text& from = *pattern.text;
        text.font = from.font;
        text.fontSize = from.fontSize;
        text.color = from.color;
        text.alignment = from.alignment;
        text.resizeTextForBestFit = from.resizeTextForBestFit;
        text.resizeTextMinSize = from.resizeTextMinSize;
        text.resizeTextMaxSize = from.resizeTextMaxSize;
        text.raycastTarget = false;
        cell.text = &text;
    }
    return cell;
}

void RewardMulBar::SetData(const std::vector<Color>& cellColors, const std::vector<float>& weights,
                           const std::vector<int>& multipliers) {
    if (cellList.empty() || !cellList.front()) {
        Log::Warning("RewardMulBar has no cell to copy; the bar stays empty");
        return;
    }
    // The shortest list decides: 3 colours, 3 weights and 2 multipliers give 2 cells, and each
    // list is cut to 2.
    const size_t count = std::min({cellColors.size(), weights.size(), multipliers.size()});
    if (count != cellColors.size() || count != weights.size() || count != multipliers.size())
        Log::Warning("RewardMulBar: " + std::to_string(cellColors.size()) + " colours, " +
                     std::to_string(weights.size()) + " weights and " + std::to_string(multipliers.size()) +
                     " multipliers; only the first " + std::to_string(count) + " cells are made");
    colors.assign(cellColors.begin(), cellColors.begin() + count);
    sizeWeights.assign(weights.begin(), weights.begin() + count);
    muls.assign(multipliers.begin(), multipliers.begin() + count);
    highlightColors.clear();
    for (Color c : colors) {
        Hsv hsv = RgbToHsv(c);
        // Brightness is capped at 1, so 0.7 becomes 0.9 but 0.9 becomes 1.
        hsv.v = std::min(1.0f, hsv.v + 0.2f);
        highlightColors.push_back(HsvToRgb(hsv, 1));
    }

    while (cellList.size() < std::max<size_t>(count, 1)) cellList.push_back(&AddCellLike(*cellList.front()));
    // The front cell survives even a count of 0, because later calls need it as the pattern. A
    // destroyed cell must not stay in currentCell, which Update dereferences to restore its
    // colour.
    while (cellList.size() > std::max<size_t>(count, 1)) {
        RewardCell* extra = cellList.back();
        cellList.pop_back();
        if (currentCell == extra) currentCell = nullptr;
        extra->gameObject().SetActive(false);  // gone from this frame's picture already
        world().Destroy(extra->gameObject());
    }
    RewardCell& first = *cellList.front();
    first.gameObject().SetActive(count > 0);
    if (count == 0) return;

    const float total = std::accumulate(sizeWeights.begin(), sizeWeights.end(), 0.0f);
    const float height = first.rectTransform ? first.rectTransform->sizeDelta.y : 0;
    const float y = first.rectTransform ? first.rectTransform->anchoredPosition.y : 0;
    // Cells lie edge to edge from the left end, with 0 at the centre. Size 600 with weights 1, 2,
    // 1 gives the extents -300 to -150, -150 to 150 and 150 to 300.
    float x = -size / 2;
    for (size_t i = 0; i < count; ++i) {
        RewardCell& cell = *cellList[i];
        // Weights that don't add up to more than 0 can't be shared out, so the cells get equal
        // widths.
        const float width = total > 0 ? size / total * sizeWeights[i] : size / count;
        cell.left = x;
        cell.right = x + width;
        if (cell.rectTransform) {
            cell.rectTransform->pivot = Vector2(0.5f);
            cell.rectTransform->anchoredPosition = Vector2(x + width / 2, y);
            cell.rectTransform->sizeDelta = Vector2(width, height);
        }
        cell.SetColor(colors[i]);
        if (cell.text) cell.text->text = "x" + std::to_string(muls[i]);
        cell.mul = muls[i];
        cell.index = static_cast<int>(i);
        x += width;
    }
}

// Both ends count as inside, so an x on a shared edge goes to the cell earlier in the list. Hidden
// cells are skipped.
RewardCell* RewardMulBar::GetCurrentCellSize(float x, bool& valid) const {
    for (RewardCell* cell : cellList)
        if (cell && cell->gameObject().activeSelf() && cell->left <= x && x <= cell->right) {
            valid = true;
            return cell;
        }
    valid = false;
    return nullptr;
}

void RewardMulBar::Update() {
    if (stop) return;
    const float arrowX = rectTransformArrow ? rectTransformArrow->anchoredPosition.x : 0;
    bool valid = false;
    RewardCell* cell = GetCurrentCellSize(arrowX, valid);
    // Acts only on entering a cell, so OnValueChanged is raised once per crossing, even if the new
    // cell carries the same multiplier.
    if (valid && cell != currentCell) {
        if (currentCell) currentCell->SetColor(colors[currentCell->index]);
        currentCell = cell;
        cell->SetColor(highlightColors[cell->index]);
        value = cell->mul;
        if (OnValueChanged) OnValueChanged(value);
    } else if (!valid && currentCell) {
        // Off the bar the last value holds, but no cell looks chosen.
        currentCell->SetColor(colors[currentCell->index]);
        currentCell = nullptr;
    }

    arrowTime +=
        world().time().deltaTime / std::max(arrowDuration, 1e-3f) * static_cast<float>(arrowDirection);
    // Ping-pong: a step past either end comes back by what it overshot.
    if (arrowTime > 1) {
        // 1.03 comes back as 0.97. The clamp catches a step longer than a whole sweep: 2.5 would
        // give -0.5 and becomes 0.
        arrowTime = std::max(0.0f, 2 - arrowTime);
        arrowDirection = -1;
    } else if (arrowTime < 0) {
        arrowTime = std::min(1.0f, -arrowTime);
        arrowDirection = 1;
    }
    PlaceArrow();
}

// With the default curve, time 0.25 evaluates to -0.5, which is -150 on a bar 600 wide.
void RewardMulBar::PlaceArrow() {
    if (rectTransformArrow)
        rectTransformArrow->anchoredPosition = Vector2(arrowCurve.Evaluate(arrowTime) * size / 2, arrowPosY);
}

}  // namespace ws
