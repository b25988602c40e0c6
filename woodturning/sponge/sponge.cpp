/*
 * Turns finger drags into movement of a physics body, and that movement into smoothing passes over
 * the log's half-profile. Update collects touch travel in `move`; FixedUpdate clamps it, spends it
 * as velocity, places the sanding rectangle and runs a pass once enough travel has added up. A
 * pass edits `points`, the edge with its two axis caps, and hands the uncapped result to the log,
 * so both stay in step between passes. Initialize has to come before resizing or moving, and
 * Prepare has to refill `points` when the profile changes by other means than a pass.
 */
#include "woodturning/sponge/sponge.h"

#include <algorithm>
#include <cmath>

#include "core/profile/option_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/device/haptics.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "geometry/camera/touch_utility.h"
#include "geometry/polygon/math_extension.h"
#include "geometry/polygon/vector_extension.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

namespace {

using VectorExtension::LimitLength;
using VectorExtension::ToVector2;

// Too short a side has no direction: its corner gets no arc on that side.
Vector2 UnitOrZero(Vector2 v) {
    // Dividing by the length of two coinciding points would put NaN into the edge; a zero vector
    // leaves the arc's end on the corner instead.
    float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector2(0);
}

// Appends the rounded form of corner C between P and N.
void RoundCorner(Vector2 P, Vector2 C, Vector2 N, const SandingSettings& s, std::vector<Vector2>& out) {
    // With a tolerance of 0.03, a previous side 0.2 long is cut 0.03 from the corner, while one
    // 0.1 long fails the quarter test (0.025) and is cut at its middle, 0.05.
    const float t = s.smoothTolerance;
    const float lp = glm::length(P - C), ln = glm::length(N - C);
    // The previous side is tested on a quarter of its length: a side shared by two corners is
    // never rounded past its middle from this end.
    const float dp = lp / 4 > t ? t : lp / 2;
    // Whenever this picks the midpoint, the next corner's stricter quarter test picks it too, so
    // the two arcs meet there without a gap.
    const float dn = ln / 2 > t ? t : ln / 2;
    const Vector2 e = C + dp * UnitOrZero(P - C);
    const Vector2 g = C + dn * UnitOrZero(N - C);
    out.push_back(e);
    // Starts at 1 because u = 0 would repeat e. With 4 segments the inner points lie at u = 0.25,
    // 0.5 and 0.75, the middle one being e/4 + C/2 + g/4; with 1 segment the corner becomes a
    // plain chamfer.
    for (int m = 1; m < s.smoothSegment; ++m) {
        const float u = static_cast<float>(m) / static_cast<float>(s.smoothSegment);
        out.push_back((1 - u) * (1 - u) * e + 2 * u * (1 - u) * C + u * u * g);
    }
    // Otherwise g is the side's midpoint, which the next corner brings as its own start.
    if (ln / 2 > t) out.push_back(g);
}

}  // namespace

void Sponge::SpongeSegment(std::vector<Vector2>& localPoints, bool includeFirst, bool includeLast,
                           const SandingSettings& settings) {
    // Simplifying comes first so that small ridges are dropped rather than rounded one by one. It
    // may shorten the list, so the count is taken afterwards.
    MathExtension::Simplify(localPoints, settings.simplifyTolerance);
    const size_t n = localPoints.size();
    std::vector<Vector2> out;
    // A corner yields at most smoothSegment + 1 points: e, the inner ones and g. The max keeps a
    // negative setting from turning into a huge unsigned size.
    out.reserve(n * static_cast<size_t>(std::max(settings.smoothSegment, 1) + 1) + 2);
    if (includeFirst && n > 0) out.push_back(localPoints.front());
    // Written as k + 1 < n because n - 1 would wrap round for an empty list.
    for (size_t k = 1; k + 1 < n; ++k)
        RoundCorner(localPoints[k - 1], localPoints[k], localPoints[k + 1], settings, out);
    if (includeLast && n > 0) out.push_back(localPoints.back());
    localPoints = std::move(out);
}

void Sponge::SpongeSegment(std::vector<Vector2>& localPoints, bool includeFirst, bool includeLast) const {
    SpongeSegment(localPoints, includeFirst, includeLast, settings());
}

// Walks the polyline by segments, collecting points from the first one inside the rectangle until
// the next one outside. `start` is the last outside point before the run and i the last inside
// point when it ends, so both outside neighbours survive the replacement. A run that never leaves
// the rectangle sets `hit` but not `replaced`.
SandingPassResult Sponge::SandingPass(std::vector<Vector2>& points, const BoundingBox& bound,
                                      const SandingSettings& settings, std::vector<Vector2>& edge) {
    SandingPassResult result;
    std::vector<Vector2> run;
    bool inRun = false, includeFirst = false;
    size_t start = 0;
    // Testing begins at the second point, so a run has a point before it to blend from; an empty
    // list falls straight through.
    for (size_t j = 1; j < points.size(); ++j) {
        const size_t i = j - 1;
        const Vector2 q = points[j];
        if (bound.PointInside(q)) {
            if (!inRun) {
                // The run starts a little way back along the segment it enters by, so the rounding
                // blends into the untouched wood; a short segment starts at its outside point.
                const Vector2 p = points[i];
                // For an outside point at x = 0 and an inside one at x = 1 the run starts at 0.9.
                // The length test also keeps normalize away from a zero vector.
                if (glm::length(p - q) > kStretchBack) {
                    run.push_back(q + kStretchBack * glm::normalize(p - q));
                    includeFirst = true;
                } else {
                    // This point is still in the list at `start`, so it serves only as a neighbour
                    // for the first corner; with includeFirst false it is not output a second
                    // time.
                    run.push_back(p);
                }
                start = i;
            }
            run.push_back(q);
            result.hit = true;
            inRun = true;
            continue;
        }
        if (!inRun) continue;

        const Vector2 p = points[i];
        bool includeLast = false;
        if (glm::length(p - q) > kStretchBack) {
            run.push_back(p + kStretchBack * glm::normalize(q - p));
            includeLast = true;
        } else {
            run.push_back(q);
        }
        SpongeSegment(run, includeFirst, includeLast, settings);
        // With start = 3 and i = 6, points 4 to 6 go and the run takes their place between 3 and
        // the old 7.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(start + 1),
                     points.begin() + static_cast<std::ptrdiff_t>(i + 1));
        points.insert(points.begin() + static_cast<std::ptrdiff_t>(start + 1), run.begin(), run.end());

        // The profile's edge has no axis caps, and no point twice in a row.
        edge.clear();
        Vector2 last(0);
        for (size_t k = 1; k + 1 < points.size(); ++k) {
            // Compared with the last point kept rather than the one just before, so a chain of
            // tiny steps collapses too. The limit is a squared length: 1e-10 means a gap of
            // 0.00001.
            const Vector2 d = points[k] - last;
            if (glm::dot(d, d) < 1e-10f) continue;
            edge.push_back(points[k]);
            last = points[k];
        }
        result.replaced = true;
        break;
    }
    return result;
}

void Sponge::Initialize() {
    if (!camera) camera = Camera::main(world());
    if (!camera) Log::Error("Sponge: no camera, so touches cannot reach it");
    if (!meshRenderer) Log::Error("Sponge: no mesh to size and spin");
    if (!woodShapeController) Log::Error("Sponge: no log to sand");
    if (!rigidbody2D) rigidbody2D = GetComponent<Rigidbody2D>();
    if (!boxCollider2D) boxCollider2D = GetComponent<BoxCollider2D>();
    // Made now rather than inside a physics step.
    world().Get<Haptics>();

    const Vector3 meshSize = MeshWorldSize();
    size = {meshSize.x, meshSize.y};
    stdScale = meshRenderer ? meshRenderer->transform().localScale().x : 1;
    // Distance from the camera to the plane z = 0, which ScreenToWorldPoint needs to land touches
    // in the sponge's plane.
    cameraDepth = camera ? -camera->transform().position().z : 0;

    const Vector2 box = boxCollider2D ? boxCollider2D->size : size;
    // The margin between mesh and box at each end, kept constant by SetSize: a 2.4 mesh with a 2.1
    // box gives 0.15, so at width 3 the box becomes 2.7.
    boxColliderEdgeOffset = size.x / 2 - box.x / 2;
    if (particleSystem)
        particleOffset =
            particleSystem->transform().position() - (transform().position() + Vector3(0, box.y / 2, 0));

    // Without a camera the limits stay at their huge defaults. The lowest position is one unit
    // above the height found an eighth of the way up the screen.
    if (camera) {
        const Vector2Int screen = camera->targetSize();
        const Vector3 a = camera->ScreenToWorldPoint({0, static_cast<float>(screen.y) * 0.125f, cameraDepth});
        const Vector3 b = camera->ScreenToWorldPoint({static_cast<float>(screen.x), 0, cameraDepth});
        clampPositionX = {a.x, b.x};
        // The box's top may rise just past the lathe axis, never over the log.
        const float axisY = woodShapeController ? woodShapeController->transform().position().y : 0;
        clampPositionY = {a.y + 1, axisY - box.y / 2 + kAxisClearance};
    }
    initialized_ = true;
}

Vector3 Sponge::MeshWorldSize() const {
    if (!meshRenderer) return Vector3(0);
    auto* filter = meshRenderer->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return Vector3(0);
    // Measured unturned: the spin about x must not change the sanding rectangle.
    return filter->mesh->bounds.size() * glm::abs(meshRenderer->transform().lossyScale());
}

// The caps lie at radius 0 under the first and last edge points, which makes those two points
// interior corners that can be rounded like the rest.
void Sponge::Prepare() {
    if (!woodShapeController) return;
    const std::vector<Vector2>& edge = woodShapeController->Edge();
    if (edge.empty()) return;
    points.clear();
    points.reserve(edge.size() + 2);
    points.emplace_back(edge.front().x, 0.0f);
    points.insert(points.end(), edge.begin(), edge.end());
    points.emplace_back(edge.back().x, 0.0f);
}

// For a 2.4 by 1.35 sponge at (2, -4) the rectangle spans x 0.8 to 3.2 and y 3.325 to 4.675,
// before the bias is added.
void Sponge::UpdatePoints(Vector2 origin) {
    const float w = size.x, h = size.y;
    // Mirrored in y: the sponge works below the axis, the profile counts radii upwards.
    bound.SetPoints({origin.x - w / 2, -origin.y - h / 2}, {origin.x + w / 2, h / 2 - origin.y}, kBoundBias);
}

// Takes a fraction from 0 to 1 and does not clamp it; widths of 0.75 and 3 give 1.875 at 0.5.
void Sponge::SetSizePercent(float percent) {
    SetSize((1 - percent) * minWidth + percent * maxWidth);
}

void Sponge::SetSize(float width) {
    if (meshRenderer) {
        Transform& mesh = meshRenderer->transform();
        Vector3 scale = mesh.localScale();
        scale.x = width / stdWidth * stdScale;
        mesh.SetLocalScale(scale);
    }
    const Vector3 meshSize = MeshWorldSize();
    size = {meshSize.x, meshSize.y};
    if (boxCollider2D) boxCollider2D->size = {size.x - 2 * boxColliderEdgeOffset, boxCollider2D->size.y};
    UpdatePoints(ToVector2(transform().localPosition()));
}

// Writing the edge rebuilds the collider and notifies listeners, so it is done only when a run was
// replaced. Spin and dust follow `hit` instead, which is also set when the run reaches the end of
// the list.
void Sponge::ExecuteSpongeClipping() {
    const SandingPassResult pass = SandingPass(points, bound, settings(), edgeScratch_);
    if (pass.replaced && woodShapeController) woodShapeController->SetEdge(edgeScratch_);
    if (pass.hit) {
        rotateAcceleration = kSpinUp;
        if (particleSystem && !particleSystem->isPlaying()) particleSystem->Play();
    } else {
        rotateAcceleration = kSpinDown;
        if (particleSystem && particleSystem->isPlaying()) particleSystem->Stop();
    }
}

void Sponge::Vibrate() {
    if (!OptionSetting::vibrateEnabled) return;
    world().Get<Haptics>().Vibrate(OptionSetting::spongeVibrationMilliseconds);
}

void Sponge::Update() {
    if (!initialized_) return;
    const Input& input = world().input();
    if (TouchUtility::Enabled() && TouchUtility::TouchCount(input) > 0) {
        const Touch& touch = TouchUtility::GetTouch(input, 0);
        if (touch.phase == TouchPhase::Began && TouchUtility::TouchedUI(input, touch.fingerId)) {
            // A finger that lands on the panel is the panel's; nothing else moves this frame.
            touched = false;
            return;
        }
        ReadTouch();
    }
    const float dt = world().time().deltaTime;
    // From rest, full speed takes 0.09 seconds at kSpinUp, and kSpinDown stops it in 0.225. The
    // lower bound keeps the braking from turning the block backwards.
    rotateSpeed = std::clamp(rotateSpeed + dt * rotateAcceleration, 0.0f, kMaxRotateSpeed);
    if (rotateSpeed > 0 && meshRenderer)
        meshRenderer->transform().Rotate({dt * rotateSpeed, 0, 0}, Space::Self);
    vibrateResetTime -= dt;
}

void Sponge::ReadTouch() {
    const Touch& touch = TouchUtility::GetTouch(world().input(), 0);
    if (!camera) return;
    if (touch.phase == TouchPhase::Began) {
        previousTouchPoint = ScreenToPlane(touch.position);
        touched = true;
        return;
    }
    // A drag that did not begin on the sponge's side of the screen controls stays ignored until a
    // new touch begins.
    if (!touched) return;
    if (touch.phase == TouchPhase::Canceled) {
        touched = false;
        return;
    }
    if (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Ended) return;
    const Vector2 p = ScreenToPlane(touch.position);
    // Added up because several frames may pass between two physics steps. What exceeds the limit
    // is lost rather than caught up, since the reference point still jumps to the finger.
    move += LimitLength(p - previousTouchPoint, 1);
    previousTouchPoint = p;
    if (touch.phase == TouchPhase::Ended) touched = false;
}

Vector2 Sponge::ScreenToPlane(Vector2 screen) const {
    return ToVector2(camera->ScreenToWorldPoint({screen.x, screen.y, cameraDepth}));
}

void Sponge::FixedUpdate() {
    if (!initialized_ || !rigidbody2D) return;
    // The body would coast on with its last velocity, so the first step without movement stops it;
    // clearMove keeps later idle steps from repeating that.
    if (move == Vector2(0)) {
        if (!clearMove) {
            rigidbody2D->SetVelocity(Vector2(0));
            clearMove = true;
        }
        return;
    }
    // Shortens the movement so that its target stays in range: at y = -0.7 with a limit of -0.665,
    // a move of 0.2 becomes 0.035.
    const Vector2 pos = rigidbody2D->position();
    if (pos.y + move.y > clampPositionY.max) move.y = clampPositionY.max - pos.y;
    if (pos.y + move.y < clampPositionY.min) move.y = clampPositionY.min - pos.y;
    if (pos.x + move.x > clampPositionX.max) move.x = clampPositionX.max - pos.x;
    if (pos.x + move.x < clampPositionX.min) move.x = clampPositionX.min - pos.x;

    if (vibrateResetTime < 0 && isContact >= 1 && OptionSetting::vibrateEnabled) {
        Vibrate();
        vibrateResetTime = OptionSetting::spongeVibrationInterval;
    }
    // The physics moves the body by `move` unless the log's outline stops it.
    rigidbody2D->SetVelocity(move / world().time().fixedDeltaTime);
    // Uses the position before this step's velocity acts, which is where the log really let the
    // body get to, not where the finger is.
    UpdatePoints(pos);
    clearMove = false;

    // Counts the requested movement after clamping, so pushing against wood that holds the body
    // back still brings on passes. At 0.06 a step, every third step runs one.
    moveAccumulation += glm::length(move);
    if (moveAccumulation > kPassDistance) {
        ExecuteSpongeClipping();
        moveAccumulation = 0;
    }
    // Spent; left in place, the same drag would be applied again in the next step.
    move = Vector2(0);
}

void Sponge::OnCollisionEnter2D(const Collision2D&) {
    if (++isContact == 1 && audioSource) {
        if (audioSource->isPlaying()) return;
        // A paused loop carries on where it stopped; a stopped one starts over.
        audioSource->UnPause();
        if (!audioSource->isPlaying()) audioSource->Play();
    }
}

// An exit arriving after OnDisable has zeroed the count is ignored, as a negative count would keep
// the next contact from starting the sound.
void Sponge::OnCollisionExit2D(const Collision2D&) {
    if (isContact == 0) return;
    if (--isContact == 0 && audioSource) audioSource->Pause();
}

void Sponge::OnDisable() {
    // Hidden, the body leaves the world without hearing its contacts end.
    if (audioSource && audioSource->isPlaying()) audioSource->Stop();
    // A stale count would make the next contact the second one, and the scrubbing loop would stay
    // silent.
    isContact = 0;
    touched = false;
    move = Vector2(0);
}

}  // namespace ws
