/*
 * Runs the laser cutting step, from the board sliding in to the head leaving. Initialize builds
 * the physics helpers and saves the uncut board, StartLevel lays out the level's outline on it,
 * and Begin starts the intro, which ends in ShowLaser and opens touch. From then on OnUpdate turns
 * finger motion into a short segment in clip space, and Clip burns that segment through the board.
 * SetClipperPos keeps the clipper, its trigger, the sparks and the head together. End closes touch
 * and sends the head away, and isCompleted turns true once that ride is over.
 */
#include "laser/wood_laser_cut_step.h"

#include <algorithm>
#include <cmath>

#include "carving/board/collider2d_trigger.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/piece_flight.h"
#include "carving/board/terrain_clipper.h"
#include "carving/board/wood_board_detached_piece.h"
#include "core/profile/option_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/device/haptics.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/simplify.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "geometry/camera/camera_pivot.h"
#include "geometry/camera/touch_utility.h"
#include "geometry/mesh/mesh_utility.h"
#include "geometry/polygon/clipper_extension.h"
#include "laser/guide_line.h"
#include "laser/laser_controller.h"
#include "laser/laser_steering.h"
#include "laser/laser_template.h"
#include "screens/tutorial_swipe.h"
#include "laser/wood_laser_cut_view.h"

namespace ws {

namespace {

// Limits of the visible stretch of the guide strip, in the strip's length units: the lower one
// stays 0, and Intro raises the upper one from 0 to lineMeshTotalLength.
const char* const kLowerBound = "_LowerBound";
const char* const kUpperBound = "_UpperBound";

// Shorter than this, a cut is a spot: a capsule of no length has no direction to build from.
constexpr float kSpotLength = 1e-4f;

// Switches the whole game object and accepts null, so scene parts may be left out. LaserController
// has a SetActive of its own, used where the head must stay in place with its beam off.
void SetActive(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

}  // namespace

// Fits the larger side of the sprite to kShapeSize and keeps its proportions: a sprite of 5.5 by
// 2.75 gives 27.5 / 5.5 = 5, so the outline spans 27.5 by 13.75. Without a level, or with a size
// of zero, the scale is 1 and nothing is divided by zero.
float WoodLaserCutStep::ShapeScale() const {
    if (!levelProperty) return 1;
    const float larger = std::max(levelProperty->spriteSize.x, levelProperty->spriteSize.y);
    return larger > 0 ? kShapeSize / larger : 1;
}

void WoodLaserCutStep::Initialize() {
    // The flag is set after the check for board and clipper, so a failed call leaves it false and
    // StartLevel stops early instead of using null pointers.
    if (initialized_) return;
    if (!wood || !clipper) {
        Log::Error("Laser cut step has no board or no clipper; the level plays without cutting");
        return;
    }
    initialized_ = true;
    laserTransform = laser ? &laser->transform() : nullptr;
    woodTransform = &wood->transform();
    Physics2D& physics = world().Get<Physics2D>();
    woodLayerMask = physics.GetMask({"Wood"});
    raycastPlane = Plane(Vector3(0, 1, 0), Vector3(0));

    wood->Initialize();

    // The board's corners are rounded off once; every reset goes back to this shape.
    const Vector3 size = wood->GetSize();
    // Half the board: shape coordinates have their origin in the board's middle, clip space at its
    // corner, and adding this goes from the first to the second. On a board of 30 by 30, shape
    // point (0, 0) is clip point (15, 15).
    offset = {size.x / 2, size.y / 2};
    std::vector<Vector2> outline =
        ClipperExtension::GenerateBoardVertices(0.75f * size.x, 0.75f * size.y, 0.125f * size.x, 8);
    for (Vector2& p : outline) p += offset;
    wood->ClipEveryBlock(ClipperExtension::ToPolygon(outline, false, false), ClipType::Intersection);
    beginPolygonData = wood->GetPolygonData();

    Transform* space = clipSpace ? clipSpace : &transform();
    GameObject& guide = world().CreateGameObject("COL", space);
    edgeCollider2D = &guide.AddComponent<EdgeCollider2D>();

    GameObject& point = world().CreateGameObject("Clipper2D", space);
    point.layer = physics.LayerToIndex("WoodTrigger");
    clipperRigidbody2D = &point.AddComponent<Rigidbody2D>();
    // Kinematic, since SetClipperPos places the body directly and no force may move it.
    clipperRigidbody2D->SetBodyType(RigidbodyType2D::Kinematic);
    auto& circle = point.AddComponent<CircleCollider2D>();
    circle.isTrigger = true;
    // Half the clipper's diameter, so the contact test covers the same width as the burn.
    circle.radius = clipper->diameter * 0.5f;
    clipperTrigger = &point.AddComponent<Collider2DTrigger>();

    if (cutView) {
        // Both callbacks hold a bare pointer to this step, so the view must not call them once the
        // step is gone.
        cutView->OnFinish = [this] { OnFinish(); };
        cutView->OnReset = [this] { OnReset(); };
    }
}

// Runs for each level on the objects Initialize made. The flags and the travel are reset even if
// there is no board to cut.
void WoodLaserCutStep::StartLevel() {
    isCompleted = false;
    snapModeMoveDistance = 0;
    touchEnabled = false;
    isTouchClipper = false;
    if (!initialized_) return;
    woodTransform->SetLocalPosition({-15, kBoardSurface, -15});
    // The quarter turn about x lays the board flat: clip x runs along world x, and clip y along
    // world z. If the parents add no transform, laserStartPosition (0, 0, -17) is clip point (15,
    // -2), just outside the board's lower edge.
    woodTransform->SetLocalEulerAngles({90, 0, 0});
    if (cameraPivot) {
        cameraPivot->transform().SetLocalPosition({0, -5.7f, -5.5f});
        cameraPivot->SetAngles(-7, 0);
    }
    SetActive(contactSfx, true);
    SetActive(peerVfx, true);
    SetActive(laser, true);

    // The outline in board units, through the clipping library's integers as every board shape.
    const float s = ShapeScale();
    const Vector3 size = wood->GetSize();
    ClipperLib::Path path;
    if (levelProperty) {
        for (const Vector2& p : levelProperty->points) path.push_back(ClipperExtension::ToVector2i(s * p));
        wood->CalculateCenterBlockIndex(
            {size.x / 2 + s * levelProperty->center.x, size.y / 2 + s * levelProperty->center.y});
    }
    // Simplifying comes before closing the outline, so the repeated first point is added to the
    // final list. An empty outline stays empty, as front() needs at least one point.
    shapePoints = Simplify(ClipperExtension::ToVector2List(path, false, true), kShapeTolerance);
    if (!shapePoints.empty()) shapePoints.push_back(shapePoints.front());

    const std::vector<Vector2> external = CalculateExternalLine(shapePoints, kGuideBias, 1);
    // The guide is a loop: its last edge runs back to the first point, or the snap would miss it.
    std::vector<Vector2> loop = external;
    if (!loop.empty()) loop.push_back(loop.front());
    if (edgeCollider2D) {
        edgeCollider2D->SetPoints(loop);
        edgeCollider2D->transform().SetLocalPosition({offset.x, offset.y, 0});
    }
    // The same loop as the collider's, but with the offset added to the points themselves, because
    // ClosestPositionToShape compares them directly with clip positions.
    guidePoints_.clear();
    for (const Vector2& p : loop) guidePoints_.push_back(p + offset);

    if (lineMeshRenderer) {
        lineMeshRenderer->gameObject().SetActive(true);
        // The strip is in shape coordinates: its origin is the board's middle, a hair over the face.
        lineMeshRenderer->transform().SetLocalPosition({offset.x, offset.y, -0.02f});
        // The filter and lineMesh share this one mesh, so the strip built below reaches the
        // renderer without another assignment. Building it also sets lineMeshTotalLength, from
        // which Intro works out its drawing time.
        lineMesh = std::make_shared<Mesh>();
        if (auto* filter = lineMeshRenderer->GetComponent<MeshFilter>()) filter->mesh = lineMesh;
        MeshUtility::CreateLineMeshFromPoints(*lineMesh, external, kGuideWidth, lineMeshTotalLength);
        lineMaterial = lineMeshRenderer->material();
        if (lineMaterial) {
            // With both bounds at 0 the visible stretch has no length, so the line stays hidden
            // until Intro draws it.
            lineMaterial->SetFloat(kLowerBound, 0);
            lineMaterial->SetFloat(kUpperBound, 0);
        }
    }
    ResetWoodShape();
}

std::vector<Vector2> WoodLaserCutStep::CalculateExternalLine(const std::vector<Vector2>& points, float bias,
                                                             int pointsLoop) {
    // The ws:: is needed: the bare name would find this member first and call itself without end.
    return ws::CalculateExternalLine(points, bias, pointsLoop);
}

float WoodLaserCutStep::lineUpperBound() const {
    return lineMaterial ? lineMaterial->GetFloat(kUpperBound) : 0;
}

Transform* WoodLaserCutStep::clipperTransform() const {
    return clipper ? &clipper->transform() : nullptr;
}

// --- the intro

namespace {

// Shows the hint one time, and not while a finger is down: a player who is already dragging after
// the first second sees it on letting go. The next touch hides it for good.
Sequence SwipeHint(WoodLaserCutStep& step, TutorialSwipe* hint) {
    if (!hint) co_return;
    hint->Hide(false);
    co_await WaitSeconds(1);
    co_await WaitWhile([&step] { return step.isTouchClipper; });
    hint->Show(true);
    co_await WaitUntil([&step] { return step.isTouchClipper; });
    hint->Hide(true);
}

Sequence Intro(WoodLaserCutStep& step) {
    // Placed while the board is still at home, because clip positions are measured through the
    // board's transform and would be 60 units off once it is shifted.
    step.SetClipperPos(step.WorldToClipSpace(step.laserHiddenPosition));
    if (step.woodTransform) {
        Transform& board = *step.woodTransform;
        const Vector3 home = board.localPosition();
        // Starts 60 units along the board's own x axis, so a home x of -15 begins at 45.
        board.SetLocalPosition(home + board.localRotation() * Vector3(60, 0, 0));
        Tweens::LocalMove(board, home, 1);
    }
    // Outlasts the one-second slide, so the board is at rest before the line is drawn and before
    // ShowLaser converts positions through it.
    co_await WaitSeconds(1.25f);

    const float length = step.lineMeshTotalLength;
    if (std::shared_ptr<Material> line = step.lineMaterial) {
        // The lambdas hold the material by shared pointer, so it lives as long as the tween. The
        // duration follows the length: 100 units at 20 a second take 5 seconds.
        Tweens::To<float>(
            step.world(), [line] { return line->GetFloat(kUpperBound); },
            [line](float v) { line->SetFloat(kUpperBound, v); }, length,
            length / WoodLaserCutStep::kGuideDrawSpeed)
            .SetTarget(step);
    }
    // The tween is not awaited, so its duration is worked out again here, plus a quarter second of
    // rest.
    co_await WaitSeconds(length / WoodLaserCutStep::kGuideDrawSpeed + 0.25f);
    step.ShowLaser();
}

}  // namespace

void WoodLaserCutStep::Begin() {
    gameObject().SetActive(true);
    if (cutView) {
        cutView->Show();
        cutView->SetFinishButtonEnabled(false);
    }
    StartSequence(*this, Intro(*this));
}

// Brings the head in with its beam off. Touch opens in the completion callback, so Steer can't
// pull at the head while the tween is still moving it.
void WoodLaserCutStep::ShowLaser() {
    if (laser) laser->SetActive(false);
    // Shared between the getter and the setter, which both run after this function has returned.
    auto point = std::make_shared<Vector3>(laserHiddenPosition);
    Tweens::To<Vector3>(
        world(), [point] { return *point; },
        [this, point](Vector3 p) {
            *point = p;
            SetClipperPos(WorldToClipSpace(p));
        },
        laserStartPosition, 1)
        .SetTarget(*this)
        .OnComplete([this] {
            if (laser) laser->SetActive(true);
            SetClipperPos(WorldToClipSpace(laserStartPosition));
            touchEnabled = true;
            StartSequence(*this, SwipeHint(*this, cutView ? cutView->tutorialSwipe : nullptr));
        });
}

// --- spaces and placing

Vector2 WoodLaserCutStep::WorldToClipSpace(Vector3 pos) const {
    if (!woodTransform) return {pos.x, pos.y};
    // Dropping local z drops the height over the board, so a point on the ground plane and the
    // board point straight above it give the same clip position.
    const Vector3 local = woodTransform->InverseTransformPoint(pos);
    return {local.x, local.y};
}

Vector3 WoodLaserCutStep::ClipToWorldSpace(Vector2 pos) const {
    Vector3 w = woodTransform ? woodTransform->TransformPoint({pos.x, pos.y, 0}) : Vector3(pos, 0);
    // The board's face lies at kBoardSurface while the laser's positions lie on y = 0, so the
    // height is flattened here. Clip point (15, -2) comes back as (0, 0, -17), not at height 3.25.
    w.y = 0;
    return w;
}

void WoodLaserCutStep::SetClipPosFromWorld(Vector3 worldPos) {
    SetClipperPos(WorldToClipSpace(worldPos));
}

// The order matters: UpdateLaserLength reads the clipper position set just above it, and
// SetLaserTargetPosition uses the length that gives.
void WoodLaserCutStep::SetClipperPos(Vector2 pos) {
    if (clipperRigidbody2D) clipperRigidbody2D->SetPosition(pos);
    const Vector3 w = ClipToWorldSpace(pos);
    if (clipper) clipper->transform().SetLocalPosition(w);
    if (peerVfx) peerVfx->transform().SetLocalPosition({w.x, 3, w.z});
    UpdateLaserLength();
    SetLaserTargetPosition(w);
}

void WoodLaserCutStep::UpdateLaserLength() {
    const float z = clipper ? clipper->transform().localPosition().z : 0;
    // The beam shortens as the cut moves along z: 20 at z = -20 or less, 8 at z = 20 or more. At
    // the start, z = -17, it is 20 - 12 * 3 / 40 = 19.1.
    laserLength = 20 - 12 * std::clamp((z + 20) / 40, 0.0f, 1.0f);
}

void WoodLaserCutStep::SetLaserTargetPosition(Vector3 pos) {
    if (!laser) return;
    const float tilt = kLaserTilt * kDeg2Rad;
    // Goes back up the leaning beam from the cut. With a length of 20 and a tilt of 20 degrees the
    // head sits about 18.8 above the board's face and 6.8 further along z. The surface height is
    // added because pos lies on the ground plane.
    laser->transform().SetLocalPosition(pos + Vector3(0, kBoardSurface, 0) +
                                        laserLength * Vector3(0, std::cos(tilt), std::sin(tilt)));
    laser->SetLength(laserLength);
}

Vector2 WoodLaserCutStep::ClosestPositionToShape(Vector2 pos) const {
    return ClosestPointOnPolyline(guidePoints_, pos);
}

// --- cutting

bool WoodLaserCutStep::Clip(Vector2 start, Vector2 end) {
    if (!wood || !clipper) return false;
    if (glm::length(end - start) < kSpotLength)
        clipper->BuildVertices(end);
    else
        clipper->BuildVertices(start, end);
    const BoardClipResult cut = wood->ExecuteClip(*clipper, ClipType::Difference);
    // The contact count and the snapping ray ask the physics, so the colliders must follow the new
    // shape.
    wood->SyncColliders();
    for (WoodBoardDetachedPiece* piece : wood->SpawnPieces(cut)) OnSpawnWoodDetachPiece(*piece);
    // A piece that split off just now is young too: this burn goes through it as well.
    for (WoodBoardDetachedPiece* piece : detachedPieces) piece->ExecuteClip(*clipper, ClipType::Difference);
    // Speaks for the board alone: burning just a loose piece neither adds to the finish travel nor
    // vibrates.
    return cut.changed;
}

void WoodLaserCutStep::ResetWoodShape() {
    if (wood) wood->SetPolygonData(beginPolygonData);
}

// Steering comes first, so the contact effects see this frame's position and cut. The vibration
// timer runs down even while nothing burns, so the first burning frame after a long enough pause
// vibrates at once.
void WoodLaserCutStep::OnUpdate(float dt) {
    bool cutting = false;
    if (touchEnabled) Steer(dt, cutting);
    UpdateContactEffects();
    vibrateResetTime -= dt;
    if (vibrateResetTime <= 0 && cutting) {
        Vibrate();
        vibrateResetTime = OptionSetting::turningNormalVibrationInterval;
    }
}

void WoodLaserCutStep::Steer(float dt, bool& cutting) {
    const Touch* touch = TouchUtility::ToolTouch(world().input());
    if (!touch) {
        isTouchClipper = false;
        return;
    }
    isTouchClipper = true;
    if (touch->phase == TouchPhase::Began) {
        // The first contact just sets the anchor, so touching down far from the laser doesn't make
        // it jump.
        previousTouchPosition = currentTouchPosition = touch->position;
        return;
    }
    currentTouchPosition = touch->position;
    if (!gameCamera || !clipper) return;

    const Vector3 p0 = clipper->transform().localPosition();
    // The finger's motion is added to the laser's own screen position. With the laser at (500,
    // 800), a drag from (200, 300) to (230, 340) aims at (530, 840).
    const Vector2 s1 =
        Vector2(gameCamera->WorldToScreenPoint(p0)) + (currentTouchPosition - previousTouchPosition);
    const Ray ray = gameCamera->ScreenPointToRay(s1);
    float enter = 0;
    const Vector3 p1 = raycastPlane.Raycast(ray, enter) ? ray.GetPoint(enter) : ray.origin;
    const LaserStep step = StepLaserTowards(p0, p1, dt);
    if (!step.moves) return;  // the finger's motion keeps adding up from the same start
    previousTouchPosition = currentTouchPosition;

    const Vector2 a = WorldToClipSpace(p0);
    Vector2 b = WorldToClipSpace(step.to);
    const Vector2 q = ClosestPositionToShape(b);
    if (glm::length(q - b) < kSnapDistance) {
        // Onto the line only with wood on the way there: over a cut-away gap the laser runs free.
        const Vector2 toLine = q - a;
        // Dividing by this length gives the ray's direction, so a length near zero is left out and
        // b stays as it was. The ray runs kSnapRayExtra past the line, so wood just behind it
        // counts too.
        const float length = glm::length(toLine);
        if (length > kSpotLength &&
            world().Get<Physics2D>().Raycast(a, toLine / length, length + kSnapRayExtra, woodLayerMask))
            b = q;
    }
    // Moves the head even where nothing burns; the cut then runs from the old position to the
    // possibly snapped new one.
    SetClipperPos(b);
    if (Clip(a, b)) {
        // Counts the travel of steps that burned the board, and stops at the limit so the button
        // is switched on by the step that crosses it: 9.8 plus a step of 0.3 gives 10.1 and shows
        // it.
        if (snapModeMoveDistance < kFinishTravel) {
            snapModeMoveDistance += step.distance;
            if (snapModeMoveDistance >= kFinishTravel && cutView) cutView->SetFinishButtonEnabled(true);
        }
        cutting = true;
    }
}

void WoodLaserCutStep::UpdateContactEffects() {
    // Asked of the physics, not counted from events: a cut re-creates the board's colliders within
    // the frame, and the counted enters only come back a step later.
    const int touching = clipperTrigger ? clipperTrigger->TouchingCount(woodLayerMask) : 0;
    if (touching <= 0) {
        if (peerVfx && peerVfx->isPlaying()) peerVfx->Stop();
        // Over a hole the beam reaches further down. This has to follow Steer, because
        // SetClipperPos sets the plain laserLength again on each move.
        if (laser) laser->SetLength(laserLength + kBeamThroughHole);
    } else if (peerVfx && !peerVfx->isPlaying()) {
        peerVfx->Play();
    }
}

void WoodLaserCutStep::Vibrate() {
    if (OptionSetting::vibrateEnabled)
        world().Get<Haptics>().Vibrate(OptionSetting::turningNormalVibrationMilliseconds);
}

// --- finishing and reset

void WoodLaserCutStep::OnFinish() {
    End();
}

void WoodLaserCutStep::OnReset() {
    // Jumping back burns nothing, since SetClipperPos only places things and Clip is not called.
    SetClipperPos(WorldToClipSpace(laserStartPosition));
    ResetWoodShape();
    snapModeMoveDistance = 0;
}

// Touch closes first so that Steer can't fight the exit tween, and the sequences stop before the
// hint is hidden so that SwipeHint can't show it again.
void WoodLaserCutStep::End() {
    touchEnabled = false;
    isTouchClipper = false;
    StopAllSequences(*this);
    if (cutView) {
        if (cutView->tutorialSwipe) cutView->tutorialSwipe->Hide(false);
        cutView->Hide();
    }
    SetActive(lineMeshRenderer, false);
    SetActive(contactSfx, false);
    SetActive(peerVfx, false);
    if (laser) laser->SetActive(false);
    const Vector3 from = ClipToWorldSpace(clipperRigidbody2D ? clipperRigidbody2D->position() : Vector2(0));
    auto point = std::make_shared<Vector3>(from);
    Tweens::To<Vector3>(
        world(), [point] { return *point; },
        [this, point](Vector3 p) {
            *point = p;
            SetClipperPos(WorldToClipSpace(p));
        },
        Vector3(laserHiddenPosition.x, from.y, from.z), 1)
        .SetTarget(*this)
        .OnComplete([this] {
            // The beam went off above, but the head stays visible for its ride; its object is
            // switched off here, and the step reports completion after that.
            SetActive(laser, false);
            isCompleted = true;
        });
}

// --- pieces

void WoodLaserCutStep::OnSpawnWoodDetachPiece(WoodBoardDetachedPiece& pieceInstance) {
    // Listed so that Clip burns through the piece as well, until the callback given to FlyAway
    // removes it.
    detachedPieces.push_back(&pieceInstance);
    LiftDetachedPiece(pieceInstance);
}

void WoodLaserCutStep::LiftDetachedPiece(WoodBoardDetachedPiece& piece) {
    // Away from the table's middle, the way the piece lies from it.
    const Vector3 c = piece.transform().TransformPoint(piece.center);
    const Vector2 flat(c.x, c.z);
    const float length = glm::length(flat);
    // A piece centred at x = 3, z = 4 has length 5 and direction (0.6, 0.8), so its flight offset
    // is (36, 15, 48). One right at the middle has no direction and gets height alone.
    const Vector2 h = length > 0.00001f ? flat / length : Vector2(0);
    // The piece leaves the step's objects, and the flight goes with the piece, so a piece cut off
    // just before DONE still flies once the step has switched itself off.
    piece.transform().SetParent(transform().parent(), true);
    FlyAway(piece, {60 * h.x, 15, 60 * h.y},
            {kPieceYoungSeconds, kPieceFlightSeconds, pieceLiftHorizontalCurve, pieceLiftVerticalCurve},
            [this, &piece, life = lifeToken()] {
                // The piece no longer belongs to the step and can outlive it; the expired token
                // then keeps this from touching a list that is gone.
                if (!life.expired()) std::erase(detachedPieces, &piece);
            });
}

// --- skins

void WoodLaserCutStep::SpawnLaser(const LaserTemplate& laserPrefab) {
    // A template that can't build, or one whose name is the current head's id, leaves the head as
    // it is.
    if (!laserPrefab.build) return;
    if (laser && laser->GetId() == laserPrefab.name) return;
    GameObject& go = world().Instantiate(laserPrefab.build, &transform());
    go.SetName(laserPrefab.name);
    auto* spawned = go.GetComponent<LaserController>();
    // Checked before the old head is touched, so a bad template costs nothing but its own object.
    if (!spawned) {
        Log::Error("Laser template '" + laserPrefab.name + "' makes no laser head");
        world().Destroy(go);
        return;
    }
    if (laser) {
        // The beam state and pose are read before the old head is destroyed. The first head has
        // nothing to copy; SetClipperPos places it.
        spawned->SetActive(laser->IsActive());
        go.transform().SetPositionAndRotation(laser->transform().position(), laser->transform().rotation());
        world().Destroy(laser->gameObject());
    }
    // Both pointers change together, as the old ones belong to the destroyed head.
    laser = spawned;
    laserTransform = &go.transform();
}

}  // namespace ws
