/*
 * Runs the cut: while a finger is held down the cutter advances along a path worked out from the
 * level's outline, and each advance clips the board. Path points have the board's centre as
 * origin; adding `offset` gives board space, where cutting and the 2D body work, and
 * ClipToWorldSpace leads on to the machine. StartLevel restores board and machine, Begin builds
 * the path and glides the cutter to its start, and OnUpdate cuts until the path is done. End then
 * sends the machine away and lifts the detached pieces.
 */
#include "carving/cut/wood_carve_cut_step.h"

#include <cmath>

#include "carving/board/collider2d_trigger.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/piece_flight.h"
#include "carving/board/terrain_clipper.h"
#include "carving/board/wood_board_detached_piece.h"
#include "carving/cut/carve_path.h"
#include "carving/cut/lathe_button.h"
#include "carving/cut/lathe_machine.h"
#include "carving/cut/wood_carve_cut_ui_view.h"
#include "core/profile/option_setting.h"
#include "engine/device/haptics.h"
#include "engine/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/wiring.h"
#include "geometry/camera/camera_pivot.h"
#include "geometry/camera/touch_utility.h"

namespace ws {

void WoodCarveCutStep::Initialize() {
    if (!wood || !clipper) {
        WiringFault("The carving cut step has no board or no cutter");
        return;
    }
    woodTransform = &wood->transform();
    if (peerVfx) peerTransform = &peerVfx->transform();
    // Comes before the size and outline are read below; that outline is what every reset puts
    // back.
    wood->Initialize();
    if (latheMachine) latheMachine->Initiate();
    const Vector3 size = wood->GetSize();
    // Half the board's size: on a 30 by 30 board the path point (0, 0) becomes the board point
    // (15, 15).
    offset = {size.x / 2, size.y / 2};
    beginPolygonData = wood->GetPolygonData();

    // The cutter in the 2D world, where the board's walls are: its trigger tells when it touches
    // wood. It lies in board space, as the board's colliders do.
    GameObject& body = world().CreateGameObject("Clipper2D", &transform());
    body.layer = world().Get<Physics2D>().LayerToIndex("WoodTrigger");
    clipperRigidbody2D = &body.AddComponent<Rigidbody2D>();
    clipperRigidbody2D->SetBodyType(RigidbodyType2D::Kinematic);
    auto& circle = body.AddComponent<CircleCollider2D>();
    circle.isTrigger = true;
    circle.radius = clipper->diameter / 2;
    clipperTrigger = &body.AddComponent<Collider2DTrigger>();

    if (cutView) {
        cutView->OnFinish = [this] { OnFinish(); };
        cutView->OnReset = [this] { OnReset(); };
    }
    initialized_ = true;
}

void WoodCarveCutStep::StartLevel() {
    isCompleted = false;
    if (!initialized_) return;
    woodTransform->SetLocalPosition(kBoardLocalPosition);
    woodTransform->SetLocalEulerAngles(kBoardLocalEuler);
    if (cameraPivot) {
        cameraPivot->transform().SetLocalPosition(kCameraPivotPosition);
        cameraPivot->SetAngles(0, 0);
    }
    if (contactSfx) contactSfx->SetActive(true);
    if (peerVfx) peerVfx->gameObject().SetActive(true);

    const Vector3 size = wood->GetSize();
    if (levelProperty) {
        shapePoints = CarvePath::BuildShapePoints(*levelProperty);
        const float s = CarvePath::ShapeScale(*levelProperty);
        // The level's centre is scaled like its outline and shifted into board space: on a 30 by
        // 30 board with scale 0.02, centre (100, -50) gives (17, 14).
        wood->CalculateCenterBlockIndex(
            {size.x / 2 + s * levelProperty->center.x, size.y / 2 + s * levelProperty->center.y});
    } else {
        shapePoints.clear();
    }
    if (latheMachine) latheMachine->SetLathePosition(latheHiddenPos);
    ResetWoodShape();
}

void WoodCarveCutStep::Begin() {
    if (!initialized_) return;
    ending_ = false;
    if (cameraPivot) cameraPivot->RotatePitch(kCameraPitch, 1, Ease::InOutSine);
    gameObject().SetActive(true);
    if (cutView) {
        cutView->Show();
        cutView->SetFinishButtonEnabled(false);
    }
    // Puts the cutter at the machine's hiding place, so that the first glide sets out from there.
    SetClipperPos(WorldToClipSpace(latheHiddenPos));
    touchEnabled = true;

    pathStack.clear();
    pathStack.emplace_back(CarvePath::BuildCutPath(shapePoints, wood->GetSize().x));
    // Copied before StartNewPath moves the path out of the stack, because OnReset needs it whole.
    pathStackFull = pathStack;
    StartNewPath();
    if (latheButton) latheButton->SetActive(false, false);
    SetLatheButtonVisible(true, 1.5f);
}

void WoodCarveCutStep::StartNewPath() {
    if (pathStack.empty()) return;
    touchEnabled = false;
    currentPath_ = std::make_unique<MoveAlongPath>(std::move(pathStack.back()));
    pathStack.pop_back();
    // Sets the path's current position, which the glide below takes as its goal.
    currentPath_->SetAsStartPoint();
    SetClipperPos(clipperPos_);
    // The cutter glides to the start of the path above the wood; cutting begins once it is there.
    glide_.Kill();
    // Shared by the tween's callbacks, which go on running after this method has returned.
    auto target = std::make_shared<Vector2>(clipperPos_);
    glide_ = Tweens::To<Vector2>(
                 world(), [target] { return *target; }, [target](Vector2 v) { *target = v; },
                 currentPath_->currentPosition + offset, kGlideDuration)
                 .SetDelay(kGlideDelay)
                 .SetTarget(*this)
                 .OnUpdate([this, target] { SetClipperPos(*target); })
                 .OnComplete([this] { touchEnabled = true; });
}

void WoodCarveCutStep::OnUpdate(float dt) {
    if (!initialized_ || !currentPath_) return;
    bool moving = false;
    const Input& input = world().input();
    if (touchEnabled && TouchUtility::Enabled() && TouchUtility::TouchCount(input) > 0) {
        const Touch& touch = TouchUtility::GetTouch(input, 0);
        bool moves = false;
        if (touch.phase == TouchPhase::Began) {
            // A touch that starts on a button belongs to the button for as long as it lasts.
            firstTouchValid = !TouchUtility::TouchedUI(input, touch.fingerId);
            moves = firstTouchValid;
        } else {
            moves = firstTouchValid;
        }
        if (moves) {
            // Only the hold counts and not where the finger is: the step is time times speed, and
            // the stretch from `prev` to `cur` is what gets cut.
            const Vector2 prev = currentPath_->currentPosition + offset;
            const float step = dt * latheMoveSpeed;
            currentPath_->Move(step);
            const Vector2 cur = currentPath_->currentPosition + offset;
            SetClipperPos(cur);
            const bool changed = Clip(prev, cur);

            if (peerTransform) {
                const Vector3 a = ClipToWorldSpace(prev, kShavingsHeight);
                const Vector3 b = ClipToWorldSpace(cur, kShavingsHeight);
                peerTransform->SetLocalPosition(b);
                // With no movement there is no direction to look in, so the old rotation stays. `a
                // - b` points back along the travel, so the shavings fly out behind the cutter.
                if (glm::length(a - b) > 1e-6f)
                    peerTransform->SetLocalRotation(Quat::Slerp(peerTransform->localRotation(),
                                                                Quat::LookRotation(a - b),
                                                                std::min(1.0f, dt * kShavingsTurnRate)));
            }
            if (currentPath_->isCompleted) {
                if (!pathStack.empty())
                    StartNewPath();
                else
                    End();
            }
            if (changed && OptionSetting::vibrateEnabled) {
                // The pattern starts once; further cuts only renew the hold time and don't restart
                // it.
                if (!isVibrating) {
                    isVibrating = true;
                    Vibrate();
                }
                vibrateResetTime = kVibrateHoldSeconds;
            }
            if (step > 0) {
                // Asked of the physics now: a cut rebuilds the board's colliders within the frame,
                // so the trigger's running count can read 0 while the cutter sits in the wood.
                if (peerVfx && clipperTrigger && clipperTrigger->TouchingCount() > 0)
                    peerVfx->Emit(static_cast<int>(std::trunc(step * kShavingsPerUnit)));
                moving = true;
            }
        }
    }
    // Skipped only when the cutter moved last frame and still does, so a long hold presses the
    // button once and doesn't restart its tween every frame.
    if (!(moving && isTouching)) {
        isTouching = moving;
        if (latheButton) latheButton->SetActive(moving, true);
    }
    // Stands outside the touch branch, so the vibration also runs out after the finger lifts or
    // the path ends.
    if (isVibrating) {
        vibrateResetTime -= dt;
        if (vibrateResetTime < 0) {
            Cancel();
            isVibrating = false;
        }
    }
}

void WoodCarveCutStep::End() {
    // Asked for every frame once the path is done, and by the finish button: the closing
    // sequence runs once, or every piece would be lifted and destroyed again.
    if (ending_ || isCompleted) return;
    ending_ = true;
    StartSequence(*this, EndSequence());
}

Sequence WoodCarveCutStep::EndSequence() {
    // Vibration and touch are shut off before the first wait, so nothing more is cut while the
    // sequence runs.
    Cancel();
    isVibrating = false;
    touchEnabled = false;
    if (cutView) cutView->Hide();
    co_await WaitSeconds(kEndPause);

    if (contactSfx) contactSfx->SetActive(false);
    if (peerVfx) peerVfx->gameObject().SetActive(false);
    SetLatheButtonVisible(false, kLeaveDuration);
    // The machine carries the cutter back out of sight.
    auto w = std::make_shared<Vector3>(ClipToWorldSpace(clipperPos_, 0));
    leave_.Kill();
    leave_ = Tweens::To<Vector3>(
                 world(), [w] { return *w; }, [w](Vector3 v) { *w = v; },
                 Vector3(w->x, w->y, latheHiddenPos.z), kLeaveDuration)
                 .SetTarget(*this)
                 .OnUpdate([this, w] { SetClipPosFromWorld(*w); });
    // Waits as long as the tween lasts, so the pieces lift only after the machine has gone.
    co_await WaitSeconds(kLeaveDuration);

    // Copied: each flight takes its piece off the list when it sets off.
    const std::vector<WoodBoardDetachedPiece*> pieces = detachedPieces;
    for (WoodBoardDetachedPiece* piece : pieces)
        if (piece) LiftDetachedPiece(*piece);
    // Set once the flights are started, without waiting for them to end.
    isCompleted = true;
}

// Cuts the board along the capsule from `start` to `end`, refreshes its colliders and turns what
// came loose into pieces. The result speaks of the board alone: a stroke that only trims loose
// pieces returns false and causes no vibration.
bool WoodCarveCutStep::Clip(Vector2 start, Vector2 end) {
    clipper->BuildVertices(start, end);
    const BoardClipResult cut = wood->ExecuteClip(*clipper, ClipType::Difference);
    wood->SyncColliders();
    for (WoodBoardDetachedPiece* piece : wood->SpawnPieces(cut)) OnSpawnWoodDetachPiece(*piece);
    // The pieces that split off just now lie in the same capsule's way as the older ones.
    for (WoodBoardDetachedPiece* piece : detachedPieces)
        if (piece) piece->ExecuteClip(*clipper, ClipType::Difference);
    return cut.changed;
}

// Keeps the 2D body, the clipper and the machine together, so the cutter should be moved through
// here. The body takes the board point and the other two the world point, with height 0 because
// the tip's own height is built into the machine. Setting world points as local positions holds
// only while the parents sit unturned and unscaled at the world's origin.
void WoodCarveCutStep::SetClipperPos(Vector2 pos) {
    clipperPos_ = pos;
    if (clipperRigidbody2D) clipperRigidbody2D->SetPosition(pos);
    const Vector3 w = ClipToWorldSpace(pos, 0);
    if (clipper) clipper->transform().SetLocalPosition(w);
    if (latheMachine) latheMachine->SetLathePosition(w);
}

Vector3 WoodCarveCutStep::ClipToWorldSpace(Vector2 pos, float h) const {
    Vector3 w = woodTransform ? woodTransform->TransformPoint({pos.x, pos.y, 0}) : Vector3(pos, 0);
    // The board's own height is replaced by `h`; only x and z come from the board point.
    w.y = h;
    return w;
}

// Drops the depth through the board, so points above and below the same spot give the same result.
Vector2 WoodCarveCutStep::WorldToClipSpace(Vector3 pos) const {
    const Vector3 local = woodTransform ? woodTransform->InverseTransformPoint(pos) : pos;
    return {local.x, local.y};
}

// Starts the path over without a glide: the cutter jumps to the start and the board is restored.
// Before the first Begin there is no stored path and nothing happens. The stack is copied, so the
// next reset finds it whole.
void WoodCarveCutStep::OnReset() {
    if (pathStackFull.empty()) return;
    pathStack = pathStackFull;
    currentPath_ = std::make_unique<MoveAlongPath>(std::move(pathStack.back()));
    pathStack.pop_back();
    currentPath_->SetAsStartPoint();
    SetClipperPos(currentPath_->currentPosition + offset);
    ResetWoodShape();
}

void WoodCarveCutStep::ResetWoodShape() {
    if (wood) wood->SetPolygonData(beginPolygonData);
    // The restored board holds what split off; left lying, the pieces would be wood twice.
    for (WoodBoardDetachedPiece* piece : detachedPieces)
        if (piece) world().Destroy(piece->gameObject());
    detachedPieces.clear();
}

void WoodCarveCutStep::OnSpawnWoodDetachPiece(WoodBoardDetachedPiece& piece) {
    detachedPieces.push_back(&piece);
}

void WoodCarveCutStep::LiftDetachedPiece(WoodBoardDetachedPiece& piece) {
    FlyAway(piece, kLiftDelta, {kLiftDelay, kLiftDuration, pieceLiftHorizontalCurve, pieceLiftVerticalCurve},
            [this, &piece, life = lifeToken()] {
                // The flight may outlast this step, so the life token is checked before the list
                // is touched. The piece is used only as an address to find its entry.
                if (!life.expired()) std::erase(detachedPieces, &piece);
            });
}

// Builds the new machine before the old one goes, so that its pose can be copied and a template
// that makes no machine leaves the old one in place.
void WoodCarveCutStep::SpawnLathe(const Template& machineTemplate) {
    if (!machineTemplate) return;
    GameObject& go = world().Instantiate(machineTemplate, &transform());
    auto* machine = go.GetComponent<LatheMachine>();
    if (!machine) {
        WiringFault("The carving machine's template makes no machine");
        world().Destroy(go);
        return;
    }
    // Must come before the slides are copied, or the defaults would be wherever the old machine
    // had travelled to and not where the slides were built.
    machine->Initiate();
    if (latheMachine) {
        go.transform().SetLocalPosition(latheMachine->transform().localPosition());
        auto take = [](Transform* to, Transform* from) {
            if (to && from) to->SetLocalPosition(from->localPosition());
        };
        take(machine->translatorZ, latheMachine->translatorZ);
        take(machine->translatorX, latheMachine->translatorX);
        take(machine->translatorY, latheMachine->translatorY);
        world().Destroy(latheMachine->gameObject());
    }
    latheMachine = machine;
}

void WoodCarveCutStep::SetLatheButtonVisible(bool flag, float duration) {
    if (!latheButton) return;
    GameObject& go = latheButton->gameObject();
    Transform& t = go.transform();
    go.SetActive(true);
    // Killed before either branch, so that an earlier hide can't go on to switch off a button that
    // is being shown.
    buttonSlide_.Kill();
    if (flag) {
        // Both directions jump to their starting end first, so the slide runs its full length even
        // if the last one was cut short.
        t.SetLocalPosition({0, 0, kButtonHiddenZ});
        buttonSlide_ = Tweens::LocalMove(t, {0, 0, kButtonShownZ}, duration);
    } else {
        t.SetLocalPosition({0, 0, kButtonShownZ});
        buttonSlide_ =
            Tweens::LocalMove(t, {0, 0, kButtonHiddenZ}, duration).OnComplete([&go] { go.SetActive(false); });
    }
}

void WoodCarveCutStep::Vibrate() {
    world().Get<Haptics>().Vibrate(vibratePatterns, 0);
}

void WoodCarveCutStep::Cancel() {
    world().Get<Haptics>().Cancel();
}

}  // namespace ws
