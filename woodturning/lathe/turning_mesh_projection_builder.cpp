/*
 * Builds a flat mesh of the log's profile and keeps it current by comparing shape revisions once a
 * frame. The controller is a raw pointer, so the life token taken in Start is checked before each
 * later use of it.
 */
#include "woodturning/lathe/turning_mesh_projection_builder.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

void TurningMeshProjectionBuilder::Start() {
    mesh = std::make_shared<Mesh>();
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<MeshFilter>();
    filter->mesh = mesh;
    if (!controller) {
        Log::Warning("TurningMeshProjectionBuilder on '" + gameObject().name() + "' has no profile to show");
        return;
    }
    controllerLife_ = controller->lifeToken();
    UpdateMesh();
}

void TurningMeshProjectionBuilder::LateUpdate() {
    if (controller && !controllerLife_.expired() && controller->shapeRevision() != builtRevision_)
        UpdateMesh();
}

void TurningMeshProjectionBuilder::UpdateMesh() {
    if (!mesh || !controller || controllerLife_.expired()) return;
    Vector3 local = controller->transform().localPosition();
    BuildProjection(*mesh, controller->Edge(), {local.x, local.y});
    // Stored after the build, so LateUpdate stays idle until the revision moves; the initial -1
    // differs from a new controller's 0.
    builtRevision_ = controller->shapeRevision();
}

}  // namespace ws
