/*
 * Stands the turned piece upright, spins it and paints it with either the spray can or the finger.
 * Begin starts the stand-up motion and readies the proxy; when the motion ends, the panel appears
 * and the can becomes the tool in hand. Each update spins the piece, lets the current tool read
 * the first touch, and then flushes the can's queued stamps onto the piece's texture. The can
 * chases a target pose that touches set and idle frames return to rest, and it stamps from where
 * it really is. End closes both strokes before it copies the painted texture to the cached one.
 */
#include "woodturning/spray/woodturning_spray_paint_step.h"

#include <algorithm>
#include <cmath>

#include "core/profile/option_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/device/haptics.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/mesh_collider3d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "geometry/camera/touch_utility.h"
#include "geometry/polygon/sin_cos_table.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/painting/color_painter.h"
#include "woodturning/painting/painter.h"
#include "woodturning/spray/button_spray_switch.h"
#include "woodturning/spray/spray_brush.h"

namespace ws {

namespace {

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Gives zero for a vector that is not finite or is too short to have a direction, so no division
// by zero spreads NaN into the can's pose.
Vector3 SafeUnit(Vector3 v) {
    const float length = glm::length(v);
    return Finite(v) && length > 0.00001f ? v / length : Vector3(0);
}

bool IsUp(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

bool WoodturningSprayPaintStep::panelShown() const {
    return gameObjectUI && gameObjectUI->activeSelf();
}

void WoodturningSprayPaintStep::Initialize() {
    ClearLevel();
    if (!woodShapeController) {
        Log::Error("Spray step has no piece to paint; the step sprays nothing");
    } else {
        woodTransform = &woodShapeController->transform();
        if (auto* filter = woodShapeController->GetComponent<MeshFilter>()) mesh = filter->mesh;
    }
    if (sprayPainter) sprayPainterTransform = &sprayPainter->transform();
    // The table is built for the same segment count InitiateSprayer passes to the proxy builder.
    sinCosTable = &SinCosTable::Calculate(meshRaycastCircumferenceSegmentCount);
    // The backdrop is the plane z = -1 facing the player. A stroke that slides off the piece aims
    // at it.
    secondRaycastPlane = Plane(Vector3(0, 0, -1), Vector3(0, 0, -1));
}

void WoodturningSprayPaintStep::SetTexture(std::shared_ptr<RenderTexture> main,
                                           std::shared_ptr<RenderTexture> temp,
                                           std::shared_ptr<RenderTexture> cached) {
    mainTexture = std::move(main);
    tempTexture = std::move(temp);
    cachedTexture = std::move(cached);
    // The painter in UV space holds its own references to the three textures, so they are replaced
    // together with the members; otherwise stamps would land in the old set.
    uvSpace.textures = {mainTexture, tempTexture, cachedTexture};
}

void WoodturningSprayPaintStep::ClearLevel() {
    UVSpacePainter::ClearColor(mainTexture);
}

void WoodturningSprayPaintStep::CalculateCanvasSize() {
    canvasSizeCalculated = true;
    if (canvasRectTransform) canvasSize = canvasRectTransform->rect().size();
    screenSize = world().input().screenSize;
    // With a zero offset the can's aim ray goes through the touch point itself.
    targetOffset = Vector2(0);
}

void WoodturningSprayPaintStep::Begin() {
    SetActive(gameObjectUI, false);
    ClearLevel();
    if (sprayPainter) sprayPainter->gameObject().SetActive(false);
    isSpraying = false;
    isRaycastHit = false;
    painterSwingTimer = 0;

    if (woodTransform) {
        // The mesh filter may have been given a fresh mesh since Initialize.
        if (auto* filter = woodShapeController->GetComponent<MeshFilter>()) mesh = filter->mesh;
        // The spin in OnUpdate turns about this axis, so it is refreshed at every step of the
        // stand-up.
        subjectRight = woodTransform->right();
        standUpTween_.Kill();
        moveTween_.Kill();
        standUpAngle_ = 0;
        standUpTween_ = Tweens::To<float>(
                            world(), [this] { return standUpAngle_; },
                            [this](float angle) {
                                // Only the difference since the last step is applied, because
                                // OnUpdate spins the piece at the same time and setting an
                                // absolute rotation would wipe that spin out. Going from 30 to 33
                                // degrees turns it by 3, and the steps add up to 90.
                                const float step = angle - standUpAngle_;
                                standUpAngle_ = angle;
                                woodTransform->Rotate(Vector3(0, 0, step), Space::World);
                                subjectRight = woodTransform->right();
                            },
                            90.0f, kStandUpSeconds)
                            .SetTarget(*this)
                            .OnComplete([this] {
                                // The panel and the can wait for the piece to stand, and each
                                // Begin starts again with the can rather than the finger.
                                SetActive(gameObjectUI, true);
                                SetSwitchMode(false);
                            });
        moveTween_ = Tweens::LocalMove(*woodTransform, targetPosition, kStandUpSeconds);
    }
    InitiateSprayer();
}

void WoodturningSprayPaintStep::InitiateSprayer() {
    if (!canvasSizeCalculated) CalculateCanvasSize();
    if (!woodShapeController) return;
    const std::vector<Vector2>& edge = woodShapeController->Edge();
    if (meshColliderRaycast) {
        Transform& proxy = meshColliderRaycast->transform();
        // The proxy takes the pose the piece will have after standing up, not the one it has now.
        // It does not spin with the wood: it is only half a shell, and its open side would turn
        // toward the player.
        proxy.SetPosition(targetPosition);
        proxy.SetEulerAngles({0, -90, 90});
        meshColliderRaycast->gameObject().SetActive(true);
        // A failed build leaves proxyMesh_ with its former contents, so the collider is cleared
        // rather than given the shape of an earlier piece.
        if (BuildMeshForRaycast(proxyMesh_, edge, Vector2(0), meshRaycastCircumferenceSegmentCount))
            meshColliderRaycast->SetMesh(proxyMesh_.positions, proxyMesh_.indices);
        else
            meshColliderRaycast->ClearMesh();
    }
    // The profile's axis points up once the piece stands, so its middle is added to y. Ends at 0
    // and 10 with a target y of -1.7 put the centre at 3.3. An empty profile uses the target
    // itself.
    const float middle = edge.empty() ? 0 : (edge.front().x + edge.back().x) / 2;
    centerPoint = {targetPosition.x, targetPosition.y + middle, targetPosition.z};
}

void WoodturningSprayPaintStep::End() {
    standUpTween_.Kill();
    SetActive(gameObjectUI, false);
    if (meshColliderRaycast) meshColliderRaycast->gameObject().SetActive(false);
    if (sprayTargetImage) sprayTargetImage->gameObject().SetActive(false);
    // The stroke is ended while the can is still active, and only then is the can hidden.
    EndCanStroke();
    if (sprayPainter) sprayPainter->gameObject().SetActive(false);
    EndFingerStroke();
    // OnUpdate flushes its stamps before it returns, so the main texture already holds the whole
    // painting when it is copied.
    if (mainTexture && cachedTexture) Graphics::CopyTexture(mainTexture, cachedTexture);
    isCompleted = true;
}

void WoodturningSprayPaintStep::OnUpdate(float dt) {
    if (woodTransform) {
        // Turning the piece about its own long axis leaves that axis where it is, so subjectRight
        // stays valid between stand-up steps.
        const Quaternion spin = Quat::AngleAxis(rotateSpeed * dt, subjectRight);
        woodTransform->SetLocalRotation(spin * woodTransform->localRotation());
    }
    if (isUsingFinger)
        UpdateWithFingerPainter(dt);
    else
        UpdateWithSprayPainter(dt);
    // The flush comes after the spin and the tool's update, so the stamps meet the piece as it
    // stands in this frame.
    FlushStamps();
}

PainterPose WoodturningSprayPaintStep::CalculatePainterTransform(Vector3 hitPoint, Vector3 hitNormal,
                                                                 Vector3 centerPoint, Vector3 targetPosition,
                                                                 float scale) {
    const Vector3 up(0, 1, 0);
    // A normal straight up or down (the end faces) has no turn about up; LookRotation picks one.
    const Quaternion a = Quat::LookRotation(-SafeUnit(hitNormal), up);
    // One rotation looks straight into the surface, the other at the middle of the piece. The
    // halfway turn between them keeps the can from swinging wildly where the normals change fast,
    // yet still follows the shape.
    const Quaternion b = Quat::LookRotation(SafeUnit(centerPoint - hitPoint), up);
    PainterPose pose;
    pose.rotation = Quat::Slerp(a, b, 0.5f);
    const float dx = hitPoint.x - targetPosition.x, dz = hitPoint.z - targetPosition.z;
    // The distance counts only sideways and in depth, not height, and is capped at 1. With scale 3
    // and a hit 0.9 from the axis it is 0.9 / 9 = 0.1, so the can stands 3 * (0.1 + 1.5) = 4.8
    // away. The range is 1.5 to 2.5 times the scale, and a value that is not finite counts as the
    // far end.
    const float away = std::sqrt(dx * dx + dz * dz) / (3 * scale);
    const float distance = scale * ((std::isfinite(away) ? std::min(away, 1.0f) : 1.0f) + 1.5f);
    // The can sprays along its own +z, so stepping back along that direction keeps the hit point
    // in the middle of the spray.
    pose.position = hitPoint - distance * (pose.rotation * Vector3(0, 0, 1));
    return pose;
}

PainterPose WoodturningSprayPaintStep::RestPose() const {
    // The can goes to rest on the side it is already on; x = 0 counts as left. If that side has no
    // rest point the other one serves, and with neither the default pose is returned.
    const bool right = sprayPainterTransform && sprayPainterTransform->position().x > 0;
    const Transform* rest = right ? painterStartPointRight : painterStartPointLeft;
    if (!rest) rest = painterStartPointRight ? painterStartPointRight : painterStartPointLeft;
    if (!rest) return {};
    return {rest->position(), rest->rotation()};
}

void WoodturningSprayPaintStep::SetTargetPose(const PainterPose& pose) {
    painterTargetPosition = pose.position;
    painterTargetRotation = pose.rotation;
}

void WoodturningSprayPaintStep::SetMarkerColor(Color c) {
    if (sprayTargetImage) sprayTargetImage->color = c;
}

void WoodturningSprayPaintStep::StampFromCan() {
    if (!sprayPainter || !woodTransform || !mesh) return;
    // The projector is taken from the can's present pose, not its target, so the paint lands where
    // the visible can points while it is still catching up with the finger.
    frameStamps_.push_back({sprayPainter->ProjectorWorldToLocal(), sprayPainter->GetColorGradient()});
}

void WoodturningSprayPaintStep::FlushStamps() {
    if (!frameStamps_.empty() && sprayPainter && woodTransform && mesh) {
        // The reach is known only for the standard soft brush, whose rim fades out inside the
        // image. Another texture may have paint up to its border, so it is stamped without a
        // limit.
        const std::optional<float> reach =
            sprayPainter->brushTexture == SprayBrush::Texture() ? std::optional(SprayBrush::kReach) : std::nullopt;
        uvSpace.StampProjectors(*mesh, woodTransform->localToWorldMatrix(), frameStamps_, sprayPainter->brushTexture,
                                reach);
    }
    // The queue is emptied even when nothing could be stamped, so old stamps never pile up for a
    // later frame.
    frameStamps_.clear();
}

void WoodturningSprayPaintStep::EndCanStroke() {
    isSpraying = false;
    if (sprayPainter) sprayPainter->SetIsPainting(false);
    SetTargetPose(RestPose());
    SetMarkerColor(sprayTargetImageColorDisabled);
}

// Only the first touch steers the can. Stamps are queued before the can moves at the end of the
// method, so each one uses the pose the can reached in the frame before.
void WoodturningSprayPaintStep::UpdateWithSprayPainter(float dt) {
    const Input& input = world().input();
    if (TouchUtility::Enabled() && TouchUtility::TouchCount(input) > 0) {
        const Touch& touch = TouchUtility::GetTouch(input, 0);
        touchPosition = touch.position;
        if (TouchUtility::TouchedUI(input, touch.fingerId)) {
            // A stroke that slides onto the panel is over; the panel's touches are not the can's.
            if (isSpraying) EndCanStroke();
            // Returning here also skips the follow motion below, so the can holds its place while
            // the finger is on the panel.
            return;
        }
        if (IsUp(touch.phase)) {
            EndCanStroke();
        } else if (cameraGame && meshColliderRaycast &&
                   meshColliderRaycast->gameObject().activeInHierarchy()) {
            const Ray ray = cameraGame->ScreenPointToRay(touch.position + targetOffset);
            if (std::optional<RaycastHit3D> hit = meshColliderRaycast->Raycast(ray, kRaycastLength)) {
                isRaycastHit = true;
                if (sprayPainter) sprayPainter->SetIsPainting(true);
                SetTargetPose(CalculatePainterTransform(hit->point, hit->normal));
                StampFromCan();
                isSpraying = true;
                // The timer stands still during a stroke, so the first wobble comes this long
                // after the stroke ends.
                painterSwingTimer = kSwingAfterStroke;
            } else {
                isRaycastHit = false;
                // A stroke has to start on the piece: a touch that has not hit the proxy yet
                // sprays nothing, while one that has may run over the edge.
                if (isSpraying) {
                    // Off the piece mid-stroke: keep spraying toward the backdrop until the finger lifts.
                    float enter = 0;
                    secondRaycastPlane.Raycast(ray, enter);
                    SetTargetPose(CalculatePainterTransform(ray.GetPoint(enter), secondRaycastPlane.normal));
                    StampFromCan();
                }
            }
        }
    } else if (isSpraying) {
        // The touch went without an end we saw, or the gate closed under it: the stroke is over.
        EndCanStroke();
    }
    if (!isSpraying) {
        if (sprayPainter) sprayPainter->SetIsPainting(false);
        SetTargetPose(RestPose());
        painterSwingTimer -= dt;
        // Begin sets the timer to 0, so the first idle frame that counts it down is already due
        // for a wobble. A hidden can skips the wobble, but the timer starts over all the same.
        if (painterSwingTimer < 0) {
            if (sprayPainter && sprayPainter->gameObject().activeInHierarchy()) sprayPainter->Swing();
            painterSwingTimer = kSwingInterval;
        }
    }
    if (sprayPainterTransform) {
        // The can covers a share of the remaining way each frame, fast at first and slower near
        // the target. The clamp stops a long frame from carrying it past the target: at 1 it lands
        // exactly there.
        const float t = std::clamp(kPainterFollowRate * dt, 0.0f, 1.0f);
        const Vector3 at = sprayPainterTransform->position();
        sprayPainterTransform->SetPositionAndRotation(
            at + t * (painterTargetPosition - at),
            Quat::Slerp(sprayPainterTransform->rotation(), painterTargetRotation, t));
    }
}

void WoodturningSprayPaintStep::EndFingerStroke() {
    fingerStroke_ = false;
    if (audioSourceSpray && audioSourceSpray->isPlaying()) audioSourceSpray->Stop();
}

void WoodturningSprayPaintStep::UpdateWithFingerPainter(float dt) {
    const Input& input = world().input();
    if (TouchUtility::Enabled() && TouchUtility::TouchCount(input) > 0) {
        const Touch& touch = TouchUtility::GetTouch(input, 0);
        touchPosition = touch.position;
        if (TouchUtility::TouchedUI(input, touch.fingerId)) {
            EndFingerStroke();
            return;
        }
        // Paint is laid only while the finger moves, so a touch held still adds none, though its
        // hiss has been playing since the touch began.
        if (touch.phase == TouchPhase::Moved && fingerPainter && cameraGame && woodTransform && mesh)
            uvSpace.StampScreenBrush(*mesh, woodTransform->localToWorldMatrix(), *cameraGame, touch.position,
                                     fingerPainter->brushSize, screenSize, fingerPainter->brushTexture,
                                     fingerPainter->GetColorGradient());
        if (touch.phase == TouchPhase::Began) {
            fingerStroke_ = true;
            if (audioSourceSpray) audioSourceSpray->Play();
        } else if (IsUp(touch.phase)) {
            EndFingerStroke();
        }
        // The countdown also runs in frames without a touch, so after a pause the next touch
        // buzzes at once, while a held one buzzes at the set interval.
        if (vibrationResetTime <= 0) {
            Vibrate();
            vibrationResetTime = OptionSetting::sprayVibrationInterval;
        }
    } else if (fingerStroke_) {
        // The touch went without an end we saw (the gate closed): the hiss goes with it.
        EndFingerStroke();
    }
    vibrationResetTime -= dt;
}

void WoodturningSprayPaintStep::SetSwitchMode(bool useFinger) {
    isUsingFinger = useFinger;
    if (buttonSwitch) buttonSwitch->SetMode(useFinger);
    if (!sprayPainter) return;
    if (useFinger) {
        // The stroke must end before the can is hidden, or its spray state would still be on when
        // it comes back.
        EndCanStroke();
        sprayPainter->gameObject().SetActive(false);
        return;
    }
    EndFingerStroke();
    sprayPainter->gameObject().SetActive(true);
    if (painterStartPointRight) {
        const PainterPose rest{painterStartPointRight->position(), painterStartPointRight->rotation()};
        sprayPainter->transform().SetPositionAndRotation(rest.position, rest.rotation);
        // The target is set along with the can's position; otherwise the next update would pull
        // the can toward a target left from earlier.
        SetTargetPose(rest);
    }
}

// Both tools take each colour, whichever is in hand, so switching tools keeps the player's choice.
void WoodturningSprayPaintStep::SetColor(Color color) {
    if (fingerPainter) fingerPainter->SetColor(color);
    if (sprayPainter) sprayPainter->SetColor(color);
}

void WoodturningSprayPaintStep::SetColor(const Gradient& gradient) {
    if (fingerPainter) fingerPainter->SetColor(gradient);
    if (sprayPainter) sprayPainter->SetColor(gradient);
}

void WoodturningSprayPaintStep::Vibrate() {
    if (OptionSetting::vibrateEnabled)
        world().Get<Haptics>().Vibrate(OptionSetting::sprayVibrationMilliseconds);
}

}  // namespace ws
