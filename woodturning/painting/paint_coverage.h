#pragma once
// How much of a turned piece carries paint: the share of the paint texture's texels inside the
// lathe mesh's turned-surface island (texture v up to 0.8, see turning_mesh_builder.h; the end
// faces are left out, since the piece is painted standing and they face up and down) whose alpha
// is at least half. Plain CPU work on a read-back picture.
#include "engine/render/image.h"

namespace ws {

class Mesh;

// 0 when the mesh has no turned surface or the picture is empty.
float PaintedShare(const Mesh& mesh, const Image& paint);

}  // namespace ws
