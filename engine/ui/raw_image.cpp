/*
 * Draws one quad over the element's rect, or nothing when either side isn't positive.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh_writer.h"

namespace ws {

void RawImage::PopulateMesh(UIMeshWriter& writer) {
    Rect r = rectTransform().rect();
    if (r.width <= 0 || r.height <= 0) return;
    writer.AddQuad(r, uvRect, drawColor());
}

}  // namespace ws
