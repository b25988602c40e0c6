/*
 * Runs the closing show of a finished board. Begin judges it, writes its drawing, builds its
 * underside, hangs it on the stand and starts Show, a timed sequence. Show starts the tweens for
 * camera, backdrop, lift and turn; the turn tween feeds Turn, which rotates the stand, refits the
 * backdrop and calls the mode's hook. The completion screen opens later with a request built from
 * accuracy and exportedTo, so Begin sets both first. End stops the sequence, returns the board to
 * the parent Initialize stored and frees the underside.
 */
#include "carving/evaluate/piece_show_step.h"

#include <cmath>

#include "carving/board/destructible_terrain.h"
#include "carving/evaluate/board_outline.h"
#include "carving/evaluate/piece_svg.h"
#include "carving/evaluate/set_renderer_order.h"
#include "carving/evaluate/underside_mesh.h"
#include "core/level/level_handler.h"
#include "core/locale/texts.h"
#include "core/time/wall_clock.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "geometry/camera/camera_pivot.h"
#include "screens/level_completed/completion_request.h"
#include "screens/level_completed/level_completed_ui_view.h"

namespace ws {

namespace {

// The drawing's fill when the level has no colours: the board's pale wood.
const Color kWoodColor{0.86f, 0.72f, 0.52f, 1};

}  // namespace

void PieceShowStep::Initialize() {
    if (!wood) {
        Log::Error(std::string("The ") + mode() + " evaluation has no board to show");
        return;
    }
    woodTransform = &wood->transform();
    // Must be stored before Begin hangs the board on the stand, since End puts it back under this
    // parent.
    woodCurrentParent = woodTransform->parent();
}

void PieceShowStep::StartLevel() {
    isCompleted = false;
}

void PieceShowStep::Begin() {
    accuracy = CalculateAccuracy();
    exportedTo = ExportDrawing();
    if (!camera) camera = Camera::main(world());
    if (target) {
        target->gameObject().SetActive(true);
        target->SetLocalPosition(kStandPosition);
        // The base that Turn builds each angle on, so it is read before the turn starts.
        standRotation_ = target->localRotation();
    }
    turned_ = 0;
    GenerateInvertedMesh();
    // Done after the stand is in its start position, so that from here the board rides along with
    // the lift and the turn.
    if (woodTransform && target) woodTransform->SetParent(target, true);
    if (setRendererOrder) setRendererOrder->SetOrder(15);
    show_ = StartSequence(*this, Show());
}

void PieceShowStep::End() {
    // Stopped first, so the sequence cannot open the completion screen after it has been closed
    // below.
    StopSequence(show_);
    if (levelCompleteView && levelCompleteView->isOpen()) levelCompleteView->Close();
    // Back where it lay, with the pose it has on the stand, before the stand goes.
    if (woodTransform) woodTransform->SetParent(woodCurrentParent, false);
    if (target) target->gameObject().SetActive(false);
    if (background) background->SetActive(false);
    isCompleted = true;
    if (setRendererOrder) setRendererOrder->SetOrder(0);
    DestroyInvertedMesh();
}

void PieceShowStep::ClearLevel() {
    // A level left before its screen was: the screen goes with it.
    if (levelCompleteView && levelCompleteView->isOpen()) levelCompleteView->Close();
    DestroyInvertedMesh();
}

void PieceShowStep::DestroyInvertedMesh() {
    // End and the level's clear both come here; the second finds nothing left to free.
    if (!invertedFaceMesh) return;
    // The filter is emptied only while it still holds this mesh; a different one put there stays.
    if (invertedFaceMeshFilter && invertedFaceMeshFilter->mesh == invertedFaceMesh)
        invertedFaceMeshFilter->mesh = nullptr;
    invertedFaceMesh.reset();
}

void PieceShowStep::GenerateInvertedMesh() {
    if (!wood || !wood->faceMeshFilter || !wood->faceMeshFilter->mesh) return;
    // Comes after the guard: with no face mesh to build from, an earlier underside is kept.
    DestroyInvertedMesh();
    invertedFaceMesh = MakeUndersideMesh(*wood->faceMeshFilter->mesh);
    if (invertedFaceMeshFilter) invertedFaceMeshFilter->mesh = invertedFaceMesh;
}

void PieceShowStep::ConnectCompletionScreen(LevelHandler& handler) {
    // A view that is already set wins over the handler's.
    if (!levelCompleteView) levelCompleteView = handler.levelCompleteView;
    if (!levelCompleteView) {
        Log::Warning(std::string("The ") + mode() + " level has no completion screen: its result shows nowhere");
        return;
    }
    // Both callbacks hold the handler by reference, so it has to outlive them. Retry makes the
    // same call as continue, but with 0 coins.
    levelCompleteView->OnNext = [&handler](int coins) { handler.NextLevel(coins); };
    levelCompleteView->OnRetry = [&handler] { handler.NextLevel(0); };
}

CompletionRequest PieceShowStep::MakeCompletionRequest() const {
    CompletionRequest request;
    request.mode = mode();
    // Without a stand the offset is taken from the world's origin.
    request.glowStarWorldPosition = (target ? target->position() : Vector3(0)) + kGlowStarOffset;
    request.accuracyThresholds_1 = kOneStar;
    request.accuracyThresholds_2 = kTwoStars;
    request.accuracyThresholds_3 = kThreeStars;
    request.accuracy = accuracy;
    request.rewardMultiplier = rewardMultiplier;
    request.productKept = true;
    request.claimX3 = false;
    if (!exportedTo.empty()) request.note = {Texts::kDrawingSavedTo, {exportedTo}};
    return request;
}

std::string PieceShowStep::ExportDrawing() {
    if (!wood) return {};
    const ClipperLib::Paths outline = BoardOutline(wood->GetPolygonData());
    if (outline.empty()) return {};
    const Vector3 size = wood->GetSize();
    // The first paint layer's colour fills the whole drawing, however many layers follow.
    const Color fill = level && !level->paintLayers.empty() ? level->paintLayers.front().color : kWoodColor;
    const std::string title = std::string(mode()) + " " + (level ? level->name : std::string("piece"));
    const std::string name = PieceSvg::FileName(mode(), playerLevel, WallClock::Current().Now());
    const DataFolder& folder = exportFolder ? *exportFolder : DataFolder::Shared();
    // A failed write gives an empty path, which MakeCompletionRequest takes as no drawing and
    // leaves the note out.
    return PieceSvg::Write(folder, name, PieceSvg::Encode(outline, Vector2(size), fill, title)).value_or("");
}

void PieceShowStep::Turn(float degrees) {
    turned_ = degrees;
    // Each angle is applied to the stored base and not to the last frame's rotation, so rounding
    // does not build up and 360 degrees ends in the starting pose.
    if (target) target->SetLocalRotation(standRotation_ * Quat::AngleAxis(-degrees, Vector3(0, 0, 1)));
    // The camera moves during part of the turn, so the backdrop is placed anew on every step.
    FitBackdrop();
    OnTurn(degrees);
}

void PieceShowStep::FitBackdrop() {
    if (!background || !camera) return;
    Transform& t = background->transform();
    Vector2 own(1);
    if (auto* filter = background->GetComponent<MeshFilter>(); filter && filter->mesh)
        own = Vector2(filter->mesh->bounds.size());
    // A mesh with no width or height would mean dividing by zero below. With no mesh at all, own
    // stays 1 by 1.
    if (own.x <= 0 || own.y <= 0) return;
    const Transform& eye = camera->transform();
    // Just behind where the piece turns at the top of its lift, which is above the set: the camera
    // stands nearer on a wide screen and farther on a tall one, so no one distance keeps the
    // backdrop between the two on every screen.
    const float distance = target ? glm::dot(liftTop_ - eye.position(), eye.forward()) + kBackdropBehindPiece
                                  : backgroundDistanceToCamera;
    // The height the camera sees at that distance. With the lift's top 80 ahead, distance is 96; a
    // 60 degree view then gives 2 * 96 * tan(30°), about 110.9, and an aspect of 0.5 makes it 55.4
    // wide.
    const float height = 2 * distance * std::tan(glm::radians(camera->fieldOfView) / 2);
    frameSize_ = Vector2(height * camera->aspect(), height);
    // Flat in its own plane: a zero depth scale would leave nothing to draw it with.
    t.SetLocalScale(Vector3(frameSize_.x / own.x, frameSize_.y / own.y, 1));
    t.SetPosition(eye.position() + eye.forward() * distance);
    t.SetRotation(eye.rotation());
}

// Counted from the start, the lift and turn run from 0.25 to 2.25 s, confetti starts at 0.5 s, the
// screen opens at 2 s, just before the turn ends, and the confetti goes at 4.5 s.
Sequence PieceShowStep::Show() {
    if (cameraPivot) {
        cameraPivot->RotateYaw(0, kCameraSeconds, Ease::InOutSine);
        cameraPivot->RotatePitch(cameraPitch, kCameraSeconds, Ease::InOutSine);
    }
    co_await WaitSeconds(kLead);

    if (backgroundMaterial) {
        // The fade's lambdas keep their own share of the material, so it lives as long as they do.
        std::shared_ptr<Material> material = backgroundMaterial;
        Color start = material->color();
        // Made transparent before the background is switched on, or it would show at its old alpha
        // first.
        start.a = 0;
        material->SetColor(start);
        Tweens::To<float>(
            world(), [material] { return material->color().a; },
            [material](float a) {
                Color c = material->color();
                c.a = a;
                material->SetColor(c);
            },
            1.0f, kBackdropFadeSeconds)
            .SetTarget(*this);
    }
    if (background) background->SetActive(true);
    if (target) {
        const Vector3 top = target->localPosition() + Vector3(0, kLift, kLiftBack);
        // FitBackdrop measures from the camera in world space, so the local top is converted here,
        // before the first fit.
        liftTop_ = target->parent() ? target->parent()->TransformPoint(top) : top;
        Tweens::LocalMove(*target, top, kTurnSeconds).SetEase(liftCurve);
        // Starts from turned_, which Begin set to 0.
        turn_ = Tweens::To<float>(
                    world(), [this] { return turned_; }, [this](float degrees) { Turn(degrees); }, 360.0f,
                    kTurnSeconds)
                    .SetEase(flipCurve)
                    .SetTarget(*this)
                    .OnComplete([this] {
                        OnTurnEnded();
                        // Swings between the upright pose and -8 degrees, 4 s each way, without
                        // end. It starts only once the turn is over, as both tweens set the
                        // stand's rotation.
                        Tweens::LocalRotate(*target, Vector3(0, 0, kSwingAngle), kSwingSeconds)
                            .SetEase(swingCurve)
                            .SetLoops(-1, LoopType::Yoyo);
                    });
    }
    // With no stand there is no turn to call this, so the backdrop gets its size and place here.
    FitBackdrop();
    if (cameraPivot) {
        Transform& rig = cameraPivot->transform();
        // The rig rises as far as the stand does, 18 units, but in 1 s against the stand's 2.
        Tweens::LocalMove(rig, rig.localPosition() + Vector3(0, kLift, 0), kCameraSeconds);
    }
    co_await WaitSeconds(kLead);

    ParticleSystem* confetti = confettiVfx ? confettiVfx->GetComponent<ParticleSystem>() : nullptr;
    if (confettiVfx) confettiVfx->SetActive(true);
    if (confetti) confetti->Play();
    co_await WaitSeconds(kScreenLead);

    if (levelCompleteView)
        levelCompleteView->Show(MakeCompletionRequest());
    else
        Log::Error(std::string("The ") + mode() + " evaluation has no completion screen to open");
    // Only the rest of the confetti's 4 s: 1.5 s went by before the screen opened, which leaves
    // 2.5 s.
    co_await WaitSeconds(kConfettiSeconds - kScreenLead);
    if (confettiVfx) confettiVfx->SetActive(false);
}

}  // namespace ws
