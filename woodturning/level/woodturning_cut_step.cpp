/*
 * Runs the cutting stage from set-up to tear-down. Initialize caches the log's transform, which
 * StartLevel, ClearLevel, Begin and OnUpdate test before use, so it has to come first for the log
 * to turn. Begin makes the collider border and the drawn outlines from the target's points,
 * OnUpdate spins the log, and End removes the outlines and hides the tools. The chisel arrives
 * separately through SpawnChisel and is wired to the same log, sound and peel that the step holds.
 */
#include "woodturning/level/woodturning_cut_step.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "woodturning/chisel/chisel.h"
#include "woodturning/lathe/detached_piece.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/turning_mesh_projection_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

namespace {

// Where the particles of the peel sit on the chisel: at its cutting edge, in front of the wood.
constexpr Vector3 kPeelOnChisel{0, 3, 0.75f};
// The top view sits this much lower per unit of unsafe screen (a notch eats into the top).
constexpr float kProjectionSafeAreaShift = 12;
// The share of the screen's height a notch or rounded corner takes off the top. Our windows have
// none; a phone build would measure it from the platform's safe area once and cache it.
float UnsafeAreaRatio() {
    return 0;
}

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void WoodturningCutStep::Initialize() {
    if (!woodShapeController) {
        Log::Error("Cut step has no log to turn; the level plays without cutting");
        return;
    }
    woodTransform = &woodShapeController->transform();
    right = {1, 0, 0};
    // Shifted once only: the offset is taken from the current position, so a second Initialize
    // would add it again.
    if (projectionBuilder && !projectionShifted_) {
        Transform& t = projectionBuilder->transform();
        t.SetLocalPosition(t.localPosition() - Vector3(0, kProjectionSafeAreaShift * UnsafeAreaRatio(), 0));
        projectionShifted_ = true;
    }
    if (turningAudioSource) Chisel::maxSoundVolume = turningAudioSource->volume;
    if (auto* builder = woodShapeController->GetComponent<TurningMeshBuilder>()) builder->Initiate();
    woodShapeController->ClearEvent.Add([this] { ResetState(); });
}

void WoodturningCutStep::StartLevel() {
    isCompleted = false;
    if (woodTransform) {
        woodTransform->SetLocalPosition({0, 0, 0});
        woodTransform->SetLocalRotation(Quat::Identity());
    }
    // OnUpdate writes the transform from this member, so resetting the transform alone would bring
    // the old angle back on the next frame.
    woodLocalRotation_ = Quat::Identity();
    ResetState();
}

void WoodturningCutStep::ClearLevel() {
    // Detached pieces are looked for beside the log, under its parent, where the outline over the
    // log also hangs; the DetachedPiece component tells them apart.
    if (!woodTransform || !woodTransform->parent()) return;
    for (Transform* child : woodTransform->parent()->children())
        if (child->gameObject().GetComponent<DetachedPiece>()) world().Destroy(child->gameObject());
}

void WoodturningCutStep::ResetState() {
    if (woodShapeController) woodShapeController->InitOrResetState();
    if (currentChisel_) currentChisel_->Teleport(chiselStartPosition);
}

std::vector<Vector2> WoodturningCutStep::GetPatternColliderPoints(const std::vector<Vector2>& sourcePoints,
                                                                  float radius) {
    const size_t n = sourcePoints.size();
    std::vector<Vector2> out(sourcePoints);
    if (n < 3) return out;
    // The two points next to the axis ends stand on the log's end faces: they only go up.
    out[1] = sourcePoints[1] + Vector2(0, radius);
    // With n = 3 this is the same point as out[1]; both lines read the source, so it rises by one
    // radius, not two.
    out[n - 2] = sourcePoints[n - 2] + Vector2(0, radius);
    for (size_t i = 2; i + 3 <= n; ++i) {
        // The direction at a point is taken from its two neighbours. A difference of (3, 4) has
        // length 5, gives t = (0.6, 0.8) and, at radius 0.03, moves the point by (-0.024, 0.018).
        Vector2 d = sourcePoints[i + 1] - sourcePoints[i - 1];
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Neighbours that coincide give no direction; the zero vector leaves the point in place
        // instead of dividing by zero.
        Vector2 t = length > 0.00001f ? d / length : Vector2(0);
        out[i] = sourcePoints[i] + radius * Vector2(-t.y, t.x);
    }
    return out;
}

void WoodturningCutStep::Begin() {
    SetActive(gameObjectUI, true);
    if (patternCollider) {
        if (patternConstructorPrefab)
            patternCollider->SetPoints(GetPatternColliderPoints(
                patternConstructorPrefab->EdgeColliderPoints(), kPatternBorderRadius));
        SetActive(&patternCollider->gameObject(), true);
    }
    if (woodShapeController) woodShapeController->gameObject().SetActive(true);
    if (projectionBuilder) projectionBuilder->gameObject().SetActive(showTopProjection);
    if (currentChisel_) currentChisel_->gameObject().SetActive(true);

    // If Begin runs again without End, clearing first keeps the old outlines from being orphaned
    // when the pointers are overwritten.
    DestroyTargets();
    if (!patternConstructorPrefab) {
        Log::Warning("Cut step begins without a target; nothing to draw over the log");
        return;
    }
    // The outline hangs on the log's parent, because as a child of the log it would spin with it.
    Transform* frame = woodTransform ? woodTransform->parent() : &transform();
    patternConstructor_Mid = &MakeTargetOutline(world(), frame, patternConstructorPrefab, outlineLook);
    if (showTopProjection && projectionBuilder) {
        const Transform& projection = projectionBuilder->transform();
        patternConstructor_Top =
            &MakeTargetOutline(world(), projection.parent(), patternConstructorPrefab, outlineLook);
        Transform& top = patternConstructor_Top->transform();
        // A quarter turn stands the outline up: an end at (5, 0) goes to (0, 5), or 1.35 high at a
        // scale of 0.27.
        top.SetLocalEulerAngles({0, 0, 90});
        top.SetLocalScale(projection.localScale());
        top.SetLocalPosition({projection.localPosition().x, projection.localPosition().y, -0.01f});
        patternConstructor_Top->SetLook(materialPatternTop ? materialPatternTop : MakeOutlineMaterial(), 5);
    }
}

void WoodturningCutStep::OnUpdate(float dt) {
    // The angle builds up in the member, not in the transform: at 4000 degrees per second a frame
    // of 1/60 s adds about 67 degrees.
    woodLocalRotation_ = Quat::AngleAxis(rotateSpeed * dt, right) * woodLocalRotation_;
    if (woodTransform) woodTransform->SetLocalRotation(woodLocalRotation_);
}

void WoodturningCutStep::End() {
    DestroyTargets();
    if (currentChisel_) currentChisel_->gameObject().SetActive(false);
    if (projectionBuilder) projectionBuilder->gameObject().SetActive(false);
    SetActive(gameObjectUI, false);
    if (patternCollider) patternCollider->gameObject().SetActive(false);
    isCompleted = true;
}

void WoodturningCutStep::SpawnChisel(const ChiselTemplate& chiselTemplate) {
    if (!chiselTemplate.build) return;
    if (currentChisel_ && currentChisel_->id == chiselTemplate.id) return;
    if (currentChisel_) {
        // The peel belongs to the step; it only rides on the chisel.
        if (particlePeel) particlePeel->transform().SetParent(nullptr);
        world().Destroy(currentChisel_->gameObject());
        // Null from here until the new chisel is complete, so a template that fails leaves no
        // dangling pointer and its id can be tried again.
        currentChisel_ = nullptr;
    }
    GameObject& go = world().Instantiate(chiselTemplate.build, &transform());
    Chisel* chisel = go.GetComponent<Chisel>();
    if (!chisel) {
        Log::Error("Chisel template '" + chiselTemplate.id + "' makes no chisel");
        world().Destroy(go);
        return;
    }
    chisel->particlePeel = particlePeel;
    chisel->audioSource = turningAudioSource;
    chisel->subject = woodShapeController;
    chisel->mainCamera = mainCamera;
    chisel->Initiate();
    chisel->SlideIn(chiselStartPosition);
    if (particlePeel) {
        particlePeel->transform().SetParent(&go.transform(), false);
        particlePeel->transform().SetLocalPosition(kPeelOnChisel);
    }
    currentChisel_ = chisel;
}

void WoodturningCutStep::Hack() {
    if (!woodShapeController || !patternConstructorPrefab) return;
    std::vector<Vector2> edge;
    // The target is drawn above the axis and the profile edge lies below it, so (1, 2.5) becomes
    // (1, -2.5).
    for (const Vector2& p : patternConstructorPrefab->EdgeColliderPoints()) edge.emplace_back(p.x, -p.y);
    woodShapeController->SetEdge(edge);
}

void WoodturningCutStep::DestroyTargets() {
    // Walks over the addresses of the members so that each can be nulled, which makes a repeated
    // call do nothing.
    for (TargetOutline** target : {&patternConstructor_Mid, &patternConstructor_Top}) {
        if (*target) world().Destroy((*target)->gameObject());
        *target = nullptr;
    }
}

}  // namespace ws
