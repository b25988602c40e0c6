#pragma once
// The last painting step of a lathe level: the piece spins and every tap stamps the chosen decal
// onto the spot under the finger, in the decal's own colours. Decals pile up over the spray and
// pattern paint; a reset takes them all off, back to the pattern step's snapshot. Holding or
// dragging the finger adds nothing: one tap, one decal.
#include <memory>

#include "core/level/step_base.h"
#include "engine/math/math.h"
#include "engine/sequence/sequence_runner.h"
#include "woodturning/painting/uv_space_painter.h"

namespace ws {

class AudioSource;
class Camera;
class GameObject;
class Mesh;
class MeshRenderer;
class Painter;

class WoodturningDecalPaintStep : public StepBase {
public:
    UVSpacePainter stamper;  // its textures are the level's paint
    std::shared_ptr<Mesh> mesh;
    MeshRenderer* subjectRenderer = nullptr;  // the log
    Painter* painter = nullptr;               // the decal brush: its size and image
    // The decal's width as a share of the screen's width, so a decal is as big on every phone;
    // the brush's size in pixels is set from it at each stamp.
    float brushSizeOfScreenWidth = 0.22f;
    float rotateSpeed = 80;  // degrees per second
    GameObject* gameObjectUI = nullptr;
    AudioSource* audioSourceDecal = nullptr;
    Camera* camera = nullptr;
    Vector3 subjectRight{1, 0, 0};

    void Initialize() override;
    void Release() override {}
    void StartLevel() override { isCompleted = false; }
    void ClearLevel() override;
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    // Back to the paint as the pattern step left it.
    void ResetState();
    void SetTexture(std::shared_ptr<RenderTexture> main, std::shared_ptr<RenderTexture> temp,
                    std::shared_ptr<RenderTexture> cached);
    // Decals stamped since the level started.
    int decalCount() const { return decalCount_; }
    Camera* viewCamera() const { return camera; }

private:
    void StopSound();

    SequenceHandle panelDelay_;
    int decalCount_ = 0;
};

}  // namespace ws
