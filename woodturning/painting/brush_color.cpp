/*
 * Picks the colour of a stamp, moving the gradient on before it is evaluated.
 */
#include "woodturning/painting/brush_color.h"

#include "engine/context.h"
#include "engine/log.h"

namespace ws {

Color BrushColor::GetColorGradient(float frameTime) {
    if (!colorBrushGradient) return colorBrush;
    if (gradientDuration > 0) {
        paintTime += frameTime / gradientDuration;
        // The overshoot is dropped: 0.98 plus 0.03 gives 1.01, which becomes 0, not 0.01.
        if (paintTime > 1) paintTime = 0;
    } else {
        struct InstantGradient;
        if (Context::Current().FirstTime<InstantGradient>())
            Log::Warning("A brush gradient that cycles in no time holds its colour");
    }
    return colorBrushGradient->Evaluate(gradientTimeEvaluator.Evaluate(paintTime));
}

}  // namespace ws
