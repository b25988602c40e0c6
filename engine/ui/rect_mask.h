#pragma once
// Clips everything drawn below this element (and touches on it) to this element's rect, as a
// scroll view's viewport does. The clip is the rect's axis-aligned box in drawable pixels.
#include "engine/component.h"

namespace ws {

class RectMask : public Component {};

}  // namespace ws
