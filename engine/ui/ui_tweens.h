#pragma once
// Tween shortcuts for UI: fades, colours, fills and anchored moves. Each tween is targeted at the
// component it animates, so it dies with it and Tweens::Kill(component) stops it.
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace ws::Tweens {

Tween Fade(Graphic& g, float toAlpha, float duration);
Tween Fade(CanvasGroup& group, float toAlpha, float duration);
Tween ColorTo(Graphic& g, Color to, float duration);
Tween FillAmount(UIImage& image, float to, float duration);
Tween AnchorPos(RectTransform& rt, Vector2 to, float duration);
Tween SizeDelta(RectTransform& rt, Vector2 to, float duration);

}  // namespace ws::Tweens
