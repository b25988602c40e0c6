#pragma once
// The colour a brush lays down: one colour, or a gradient it runs through while the player paints.
// The finger brush and the spray can share the rule: every stamp asks for its colour and moves the
// gradient on by the frame's time, one cycle per `gradientDuration` seconds, jumping back to the
// start at the end of a cycle.
#include <optional>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"

namespace ws {

struct BrushColor {
    Color colorBrush = Colors::White;
    std::optional<Gradient> colorBrushGradient;
    // Maps the position in the cycle (0 to 1) to a position along the gradient.
    AnimationCurve gradientTimeEvaluator = AnimationCurve::Linear(0, 0, 1, 1);
    float gradientDuration = 1;  // seconds per cycle
    float paintTime = 0;         // position in the cycle, 0 to 1

    void SetColor(const Gradient& gradient) { colorBrushGradient = gradient; }
    void SetColor(Color color) {
        colorBrush = color;
        colorBrushGradient.reset();
    }
    // The colour of the next stamp. A cycle that takes no time can't run: it is refused with a
    // warning and the gradient holds where it is.
    Color GetColorGradient(float frameTime);
};

}  // namespace ws
