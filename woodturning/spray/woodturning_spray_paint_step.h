#pragma once
// The third step of a lathe level: the turned piece stands up in front of the camera and keeps
// spinning while the player colours it, with the spray can (the default: it hovers where the
// finger points and sprays from there) or straight under the finger. Both lay paint into the
// piece's texture; a reset wipes it all and DONE keeps it for the steps after.
#include <memory>
#include <vector>

#include "core/level/step_base.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"
#include "engine/physics/plane.h"
#include "engine/tween/tween.h"
#include "woodturning/painting/uv_space_painter.h"
#include "woodturning/spray/spray_proxy_mesh.h"

namespace ws {

class AudioSource;
class ButtonSpraySwitch;
class Camera;
class ColorPainter;
class GameObject;
class Mesh;
class MeshCollider3D;
class Painter;
class RectTransform;
class RenderTexture;
class SinCosTable;
class Transform;
class UIImage;
class WoodShapeController;

// Where the can hovers and how it is turned.
struct PainterPose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
};

class WoodturningSprayPaintStep : public StepBase {
public:
    static constexpr int meshRaycastCircumferenceSegmentCount = SprayProxyShape::kCircumferenceSegmentCount;
    static constexpr float kStandUpSeconds = 1;
    static constexpr float kRaycastLength = 1000;
    // The can eases this much of the way to its target per second (clamped to all of it).
    static constexpr float kPainterFollowRate = 5;
    static constexpr float kSwingAfterStroke = 2;
    static constexpr float kSwingInterval = 5;

    std::shared_ptr<RenderTexture> mainTexture, tempTexture, cachedTexture;
    // The stamp and its material (uvSpace.uvSpaceMaterial); its textures follow SetTexture.
    UVSpacePainter uvSpace;
    std::shared_ptr<Mesh> mesh;
    WoodShapeController* woodShapeController = nullptr;
    Transform* woodTransform = nullptr;
    Vector3 targetPosition{0, -1, -6};
    // The can's distances (1.5 to 2.5 from the spot) in this scene's units: 1 for a piece a couple
    // of units long; our blank is 10 long, and the can and its spray are built to match.
    float painterDistanceScale = 1;
    float rotateSpeed = 80;
    GameObject* gameObjectUI = nullptr;
    AudioSource* audioSourceSpray = nullptr;
    Camera* cameraGame = nullptr;
    Vector3 subjectRight{1, 0, 0};
    ButtonSpraySwitch* buttonSwitch = nullptr;
    Painter* fingerPainter = nullptr;
    ColorPainter* sprayPainter = nullptr;
    MeshCollider3D* meshColliderRaycast = nullptr;
    Transform* painterStartPointLeft = nullptr;
    Transform* painterStartPointRight = nullptr;
    UIImage* sprayTargetImage = nullptr;
    RectTransform* canvasRectTransform = nullptr;
    Transform* sprayPainterTransform = nullptr;
    Vector3 centerPoint{0};
    Vector3 painterTargetPosition{0};
    Quaternion painterTargetRotation{1, 0, 0, 0};
    Vector2 targetOffset{0};
    Vector2 canvasSize{0};
    Vector2 screenSize{0};
    bool canvasSizeCalculated = false;
    Color sprayTargetImageColorDisabled{1, 1, 1, 0};
    Color sprayTargetImageColorEnabled{1, 1, 1, 0.8f};
    bool isUsingFinger = false;
    Vector2 touchPosition{0};
    bool isSpraying = false;
    bool isRaycastHit = false;
    Plane secondRaycastPlane;
    float painterSwingTimer = 0;
    float vibrationResetTime = -1;
    const SinCosTable* sinCosTable = nullptr;

    void Initialize() override;
    void Release() override {}
    void StartLevel() override { isCompleted = false; }
    // Wipes the paint's colour.
    void ClearLevel() override;
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    void SetTexture(std::shared_ptr<RenderTexture> main, std::shared_ptr<RenderTexture> temp,
                    std::shared_ptr<RenderTexture> cached);
    // All paint gone: the level handler's reset.
    void ResetState() { ClearLevel(); }
    void SwitchMode() { SetSwitchMode(!isUsingFinger); }
    void SetSwitchMode(bool useFinger);
    // The colour panel's choice, for both tools alike.
    void SetColor(Color color);
    void SetColor(const Gradient& gradient);
    void Vibrate();

    // The proxy of the current profile, placed where the piece stands, and the middle of its axis.
    void InitiateSprayer();
    // The can `distance` 1.5 to 2.5 (times `scale`) from the spot, looking at it half along the
    // surface normal and half toward the middle of the piece's axis. Zero or parallel directions
    // turn it safely.
    static PainterPose CalculatePainterTransform(Vector3 hitPoint, Vector3 hitNormal, Vector3 centerPoint,
                                                 Vector3 targetPosition, float scale = 1);
    PainterPose CalculatePainterTransform(Vector3 hitPoint, Vector3 hitNormal) const {
        return CalculatePainterTransform(hitPoint, hitNormal, centerPoint, targetPosition,
                                         painterDistanceScale);
    }
    // The rest pose on the side of the screen the can is on now.
    PainterPose RestPose() const;
    const RaycastProxyMesh& proxyMesh() const { return proxyMesh_; }
    Camera* viewCamera() const { return cameraGame; }
    // The colour screen is up (it comes once the piece has stood up).
    bool panelShown() const;

private:
    void UpdateWithSprayPainter(float dt);
    void UpdateWithFingerPainter(float dt);
    void CalculateCanvasSize();
    // Queues the can's stamp where it stands now; the frame's stamps go down together at its end.
    void StampFromCan();
    void FlushStamps();
    // The stroke is over, however it ended: no puff, hiss or buzz, the can heads for its rest.
    void EndCanStroke();
    void EndFingerStroke();
    void SetTargetPose(const PainterPose& pose);
    void SetMarkerColor(Color c);

    RaycastProxyMesh proxyMesh_;
    std::vector<ProjectorBrush> frameStamps_;
    Tween standUpTween_, moveTween_;
    float standUpAngle_ = 0;
    bool fingerStroke_ = false;
};

}  // namespace ws
