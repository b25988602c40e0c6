#pragma once
// The laser level's set: the work table, the board lying over it, the glowing guide line on the
// board, the camera rig, the burning sparks and hum of the cut, the capsule clipper, and the
// frame the 2D physics works in.
#include <memory>

#include "engine/math/curve.h"
#include "engine/world.h"

namespace ws {

class AudioSource;
class CameraPivot;
class DestructibleTerrain;
class LaserCamera;
class Material;
class MeshRenderer;
class ParticleSystem;
class TerrainClipper;

struct LaserSet {
    GameObject* root = nullptr;
    DestructibleTerrain* board = nullptr;
    std::shared_ptr<Material> boardFace, boardEdge;
    TerrainClipper* clipper = nullptr;
    MeshRenderer* guideLine = nullptr;
    CameraPivot* cameraPivot = nullptr;
    LaserCamera* camera = nullptr;
    ParticleSystem* sparks = nullptr;
    AudioSource* hum = nullptr;
    // World space as it is: the 2D physics objects live under it, whose x-y is clip space.
    Transform* clipSpace = nullptr;
    AnimationCurve liftHorizontal, liftVertical;
};

LaserSet BuildLaserSet(World& world, Transform* parent);

}  // namespace ws
