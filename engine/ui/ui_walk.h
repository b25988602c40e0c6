#pragma once
// The one order the UI is drawn and hit-tested in: canvases by sortingOrder, then each tree depth
// first with a parent before its children and siblings in order. What is visited last is on top.
#include <functional>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_mesh_writer.h"

namespace ws {

class Canvas;
class Graphic;
class Transform;

using GraphicVisitor = std::function<void(Graphic&, const GroupState&, const UIClip&)>;

// Every live graphic on active objects under `canvases` (already in drawing order), with the
// canvas groups and clips that apply to it.
void ForEachGraphic(const std::vector<Canvas*>& canvases, const GraphicVisitor& visit);

// Where a screen point falls on a transform's plane, in its local space; false when the plane is
// seen edge-on. Uses the matrix as it stands.
bool ScreenPointToLocal(const Transform& t, Vector2 screenPoint, Vector2& localPoint);

// The axis-aligned box of a rect's corners in drawable pixels, from the matrix as it stands.
Rect PixelBounds(const Transform& t, const Rect& local);

}  // namespace ws
