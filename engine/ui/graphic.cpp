/*
 * Creates a missing RectTransform at Awake, so rectTransform() normally just looks it up.
 */
#include "engine/ui/graphic.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace ws {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

}  // namespace ws
