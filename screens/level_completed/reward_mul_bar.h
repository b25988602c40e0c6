#pragma once
// The multiplier bar of the completion screen: coloured cells marked x2, x3 ... and an arrow that
// sweeps back and forth over them. Whatever cell the arrow is over when the player claims is what
// the reward is multiplied by.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace ws {

class RectTransform;
class Text;
class UIImage;

class RewardCell : public Component {
public:
    RectTransform* rectTransform = nullptr;
    UIImage* image = nullptr;
    Text* text = nullptr;
    int mul = 0;
    // The cell's extent along the bar, in the bar's units from its centre.
    float left = 0;
    float right = 0;
    int index = 0;

    void SetColor(Color color);
};

class RewardMulBar : public Component {
public:
    RectTransform* rectTransform = nullptr;
    // The bar's two ends: their distance is the width the cells share.
    RectTransform* anchorLeft = nullptr;
    RectTransform* anchorRight = nullptr;
    RectTransform* rectTransformArrow = nullptr;
    // From the sweep parameter (0..1) to the arrow's place in half-widths (-1..1).
    AnimationCurve arrowCurve = AnimationCurve::Linear(0, -1, 1, 1);
    float arrowDuration = 2;  // seconds per sweep
    int arrowDirection = 1;
    float arrowTime = 0;
    float arrowPosY = 0;
    float size = 0;
    // The first cell is the pattern the others are made from.
    std::vector<RewardCell*> cellList;
    std::vector<Color> colors;
    std::vector<Color> highlightColors;
    std::vector<float> sizeWeights;
    std::vector<int> muls;
    RewardCell* currentCell = nullptr;
    std::function<void(int)> OnValueChanged;
    // The multiplier under the arrow; 0 until the arrow has been over a cell.
    int value = 0;
    bool stop = false;

    // Measures the bar and lays out the cells from colors, sizeWeights and muls. Runs by itself
    // before the first frame; a builder that wants the layout at once calls it.
    void Initialize();
    // Makes one cell per colour, widths in proportion to the weights, left to right.
    void SetData(const std::vector<Color>& cellColors, const std::vector<float>& weights,
                 const std::vector<int>& multipliers);
    void Stop(bool flag) { stop = flag; }
    // The first cell whose extent holds x, with `valid` saying whether there was one.
    RewardCell* GetCurrentCellSize(float x, bool& valid) const;

    bool initialized() const { return initialized_; }

protected:
    void Start() override;
    void Update() override;

private:
    RewardCell& AddCellLike(const RewardCell& pattern);
    void PlaceArrow();

    bool initialized_ = false;
};

}  // namespace ws
