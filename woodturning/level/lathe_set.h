#pragma once
// The lathe level's set: the bench the lathe stands on, the lathe itself (headstock, tailstock,
// bed and tool rest, painted by the lathe skin), the log between its centres, the colliders the
// chisel feels, the top view, the shavings and the cutting sound.
#include "engine/world.h"

namespace ws {

class AudioSource;
class EdgeCollider2D;
class LatheSkinController;
class MeshRenderer;
class ParticleSystem;
class TableSkinController;
class TurningMeshProjectionBuilder;
class WoodShapeController;
struct WoodturningSceneValues;

struct LatheSet {
    GameObject* root = nullptr;
    WoodShapeController* wood = nullptr;
    MeshRenderer* logRenderer = nullptr;
    EdgeCollider2D* patternCollider = nullptr;
    TurningMeshProjectionBuilder* projection = nullptr;
    ParticleSystem* peel = nullptr;
    AudioSource* turningAudio = nullptr;
    TableSkinController* table = nullptr;
    LatheSkinController* latheSkin = nullptr;
};

LatheSet BuildLatheSet(World& world, Transform* parent, const WoodturningSceneValues& values);

}  // namespace ws
