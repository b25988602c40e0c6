#pragma once
// The turned log on screen: the profile edge swept around the lathe axis into a closed mesh with
// two end caps, rebuilt once a frame when the edge changed, with as many rings and segments as its
// size on screen needs (TurningDetail) and only the rings a cut moved rewritten. Its texture layout is fixed, because the
// spray, pattern and decal steps paint into the log's texture in that space:
//
//   turned surface   u 0.1 .. 0.9 along the axis (0.8 per blank-log length, from the first edge
//                    point), v 0 .. 0.8 once round the ring
//   left end face    disc of radius 0.09 around (0.1, 0.9), polar by ring angle
//   right end face   disc of radius 0.09 around (0.9, 0.9)
//
// The second texture set carries the remaining radius as a fraction of the blank's in y (1 on
// untouched wood, less where it was cut), for shaders that darken fresh cuts.
#include <memory>
#include <span>

#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"
#include "woodturning/lathe/turning_detail.h"

namespace ws {

class Mesh;
class WoodShapeController;

// The side normal of one edge point, in (axis, radial) components: unit length, or zero where the
// edge has no length at all.
struct EdgeVertexProp {
    Vector2 baseNormal{0};
    int edgeIndex = 0;
};

// What a turned mesh was last built from, so the next build rewrites only the rings a cut moved
// and those whose normals reach them.
struct TurningRings {
    std::vector<Vector2> points;   // the edge points that are rings
    std::vector<Vector2> normals;  // each ring's side normal
    TurningDetail detail;
    Vector2 basePos{0};
    float width = 0, height = 0;
    int rewritten = 0;  // rings the last build wrote
    std::vector<Vector2> scratch;
};

class TurningMeshBuilder : public Component {
public:
    WoodShapeController* controller = nullptr;
    std::shared_ptr<Mesh> mesh;
    float width = 1;   // blank log length
    float height = 1;  // blank log radius
    int circumferenceSegmentCount = 50;
    // Screen pixels a log unit covers where the piece shows largest, set before Initiate; 0 keeps
    // a ring at every edge point and circumferenceSegmentCount round.
    float pixelsPerUnit = 0;

    // How far along the edge (log units) a point's normal looks for the slope, each way, and the
    // turn between segments beyond which the edge counts as a corner and is not averaged across.
    static constexpr float kNormalReach = 0.2f;
    static constexpr float kCreaseAngle = 50;

    // Finds the profile on this object, takes the blank's sizes from it and puts a fresh mesh on
    // the mesh filter, which follows the profile from then on: rebuilt at the end of a frame in
    // which the shape changed, however many cuts the frame had.
    void Initiate();
    // Rebuilds now, for whoever needs the mesh before the frame ends.
    void UpdateMesh();
    // Rebuilds since Initiate.
    int rebuildCount() const { return rebuildCount_; }
    // How finely the mesh samples the profile, from pixelsPerUnit at Initiate.
    const TurningDetail& detail() const { return detail_; }
    // The rings of the mesh as last built, and how many of them that build wrote.
    const TurningRings& rings() const { return rings_; }

    // Refills `mesh` from `edge` (the profile's edge in mirrored form) for a log whose local
    // position is `basePos`. The edge lives in profile space, where the lathe axis is the line
    // y = -basePos.y, so an edge point's radius is edge.y + basePos.y wherever the log stands.
    // Fewer than 2 points leave the mesh empty. m edge points and n segments give m(n + 1) +
    // 2(n + 2) vertices and 6mn indices; the arrays keep their capacity from one rebuild to the next.
    static void BuildMesh(Mesh& mesh, std::span<const Vector2> edge, Vector2 basePos, float width,
                          float height, int circumferenceSegmentCount);
    // The same with the rings SelectRings picks for `detail`, rebuilding in place what changed
    // since `rings` (which follows): the rings that moved and those within kNormalReach of them,
    // when the mesh was built from `rings` with the same detail and placement; else all of it.
    // The result equals a build from nothing.
    static void BuildMesh(Mesh& mesh, std::span<const Vector2> edge, Vector2 basePos, float width,
                          float height, const TurningDetail& detail, TurningRings& rings);
    // Normals point away from the axis for an edge running towards +x: the segments' normals
    // within kNormalReach either side, weighted by how near they are, up to a corner sharper than
    // kCreaseAngle.
    static EdgeVertexProp EdgeProp(std::span<const Vector2> edge, int k);

protected:
    void LateUpdate() override;

private:
    LifeToken controllerLife_;
    TurningDetail detail_;
    TurningRings rings_;
    int builtRevision_ = -1;
    int rebuildCount_ = 0;
};

}  // namespace ws
