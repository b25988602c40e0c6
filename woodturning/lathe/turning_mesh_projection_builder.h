#pragma once
// The top view of the piece shown while cutting: the profile edge and its mirror image across
// the lathe axis, filled as one flat strip in the x-y plane.
#include <memory>
#include <span>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Mesh;
class WoodShapeController;

class TurningMeshProjectionBuilder : public Component {
public:
    WoodShapeController* controller = nullptr;  // scene reference
    std::shared_ptr<Mesh> mesh;

    // Rebuilds now; otherwise the view follows the profile at the end of every frame in which the
    // shape changed.
    void UpdateMesh();
    // Two vertices per edge point, above and below the axis (the axis of an edge in profile space
    // is y = -logPosition.y); fewer than 2 points leave the mesh empty.
    static void BuildProjection(Mesh& mesh, std::span<const Vector2> edge, Vector2 logPosition);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    LifeToken controllerLife_;
    int builtRevision_ = -1;
};

}  // namespace ws
