/*
 * Keeps a log's mesh in step with its profile by comparing revision numbers. Initiate must come
 * first, since it finds the controller and makes the mesh; after that LateUpdate calls UpdateMesh
 * when the two revisions differ.
 */
#include "woodturning/lathe/turning_mesh_builder.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "geometry/polygon/sin_cos_table.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

void TurningMeshBuilder::Initiate() {
    controller = GetComponent<WoodShapeController>();
    if (!controller) {
        Log::Error("TurningMeshBuilder on '" + gameObject().name() +
                   "' has no WoodShapeController beside it");
        return;
    }
    width = controller->Width();
    height = controller->Height();
    circumferenceSegmentCount = controller->CircumferenceSegmentCount();
    // Radius 1 at 100 pixels per unit needs 38 segments, if the controller's count allows.
    detail_ = TurningDetail::ForScreen(pixelsPerUnit, height, circumferenceSegmentCount);
    // With no earlier rings to match, the first build writes the whole new mesh.
    rings_ = {};
    controllerLife_ = controller->lifeToken();
    builtRevision_ = -1;
    rebuildCount_ = 0;

    mesh = std::make_shared<Mesh>();
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<MeshFilter>();
    filter->mesh = mesh;
    SinCosTable::Calculate(detail_.segments);
}

void TurningMeshBuilder::UpdateMesh() {
    if (!controller || !mesh || controllerLife_.expired()) return;
    Vector3 local = transform().localPosition();
    BuildMesh(*mesh, controller->Edge(), {local.x, local.y}, width, height, detail_, rings_);
    // Recorded here so that LateUpdate skips a second build after a direct call in the same frame.
    builtRevision_ = controller->shapeRevision();
    ++rebuildCount_;
}

void TurningMeshBuilder::LateUpdate() {
    if (controller && !controllerLife_.expired() && controller->shapeRevision() != builtRevision_)
        UpdateMesh();
}

}  // namespace ws
