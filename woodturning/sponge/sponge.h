#pragma once
// The sanding block. The player drags it under the spinning log with one finger; it is a dynamic
// 2D body, so the log's outline collider stops it, and wherever its rectangle covers part of the
// half-profile that stretch is simplified and its corners rounded, so the chisel's ridges go soft.
//
// Touches are read each frame (Update) and collected; the body moves by velocity in the physics
// step (FixedUpdate), which is also where the sanding passes run. The sanding itself is a pure
// function over a point list and a rectangle (SandingPass), so it is tested and measured without
// physics or drawing.
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/physics/physics_types2d.h"
#include "geometry/polygon/bounding_box.h"
#include "geometry/polygon/float_range.h"

namespace ws {

class AudioSource;
class BoxCollider2D;
class Camera;
class EdgeCollider2D;
class MeshRenderer;
class ParticleSystem;
class Rigidbody2D;
class WoodShapeController;

// How a sanded run is smoothed.
struct SandingSettings {
    float simplifyTolerance = 0.015f;
    float smoothTolerance = 0.03f;  // corner rounding radius
    int smoothSegment = 4;          // segments per rounded corner
};

struct SandingPassResult {
    // A polyline point lay inside the rectangle.
    bool hit = false;
    // A run was replaced and `edge` holds the new profile edge.
    bool replaced = false;
};

class Sponge : public Component, public CollisionListener2D {
public:
    // Sanding feel.
    static constexpr float kStretchBack = 0.1f;     // a run reaches this far along its outside segments
    static constexpr float kBoundBias = 0.05f;      // the rectangle is this much larger than the mesh
    static constexpr float kPassDistance = 0.15f;   // sponge travel between two passes
    static constexpr float kSpinUp = 20000;         // degrees per second² while sanding
    static constexpr float kSpinDown = -8000;       // ... and while touching nothing
    static constexpr float kMaxRotateSpeed = 1800;  // degrees per second
    static constexpr float kAxisClearance = 0.01f;  // how far the box's top may rise past the axis

    // --- scene values
    WoodShapeController* woodShapeController = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    EdgeCollider2D* targetCollider = nullptr;  // not read
    ParticleSystem* particleSystem = nullptr;
    Rigidbody2D* rigidbody2D = nullptr;
    BoxCollider2D* boxCollider2D = nullptr;
    AudioSource* audioSource = nullptr;
    // The gameplay camera; falls back to the main camera at Initialize.
    Camera* camera = nullptr;

    float dragRadius = 1;  // not read
    float simplifyTolerance = 0.015f;
    float smoothTolerance = 0.03f;
    int smoothSegment = 4;
    float maxWidth = 1;      // width at 100 %
    float minWidth = 0.25f;  // width at 0 %
    float stdWidth = 0.8f;   // the mesh's width at stdScale

    // --- state
    std::vector<Vector2> points;  // the profile edge capped by its two axis points
    BoundingBox bound;            // the sanding rectangle, in profile coordinates
    float stdScale = 1;
    float cameraDepth = 0;
    bool touched = false;
    Vector2 previousTouchPoint{0};
    Vector2 size{0};
    Vector3 particleOffset{0};  // not read after Initialize
    float boxColliderEdgeOffset = 0;
    FloatRange clampPositionX{-1e9f, 1e9f};
    FloatRange clampPositionY{-1e9f, 1e9f};
    float vibrateResetTime = -1;
    static constexpr int64_t vibratePatterns[] = {0, 1, 1, 1, 1};  // not read
    Vector2 move{0};
    bool clearMove = false;
    float rotateSpeed = 0;
    float rotateAcceleration = 0;
    float moveAccumulation = 0;
    int32_t isContact = 0;

    // Measures the sponge and the screen; the step calls it once, after the references are set.
    void Initialize();
    // Rebuilds `points` from the profile; an empty or missing edge leaves them as they are.
    void Prepare();
    // The sanding rectangle for the sponge at `origin` (world x-y, the axis on y = 0).
    void UpdatePoints(Vector2 origin);
    void SetSizePercent(float percent);
    void SetSize(float width);
    // One sanding pass over `points`; writes the profile when a run was replaced.
    void ExecuteSpongeClipping();
    void SpongeSegment(std::vector<Vector2>& localPoints, bool includeFirst, bool includeLast) const;
    void Vibrate();
    SandingSettings settings() const { return {simplifyTolerance, smoothTolerance, smoothSegment}; }

    // Simplifies and rounds one run of points, replacing the list: each interior corner becomes a
    // quadratic arc from a point on the previous side to one on the next. With `includeFirst` /
    // `includeLast` the run's end points are kept.
    static void SpongeSegment(std::vector<Vector2>& localPoints, bool includeFirst, bool includeLast,
                              const SandingSettings& settings);
    // One pass over `points` (an edge with its two axis caps): the first run of points inside
    // `bound` is smoothed in place. When it was, `edge` receives the new profile edge (caps and
    // repeated points dropped). A run still inside at the end of the polyline is left alone.
    static SandingPassResult SandingPass(std::vector<Vector2>& points, const BoundingBox& bound,
                                         const SandingSettings& settings, std::vector<Vector2>& edge);

    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void ReadTouch();
    Vector2 ScreenToPlane(Vector2 screen) const;
    Vector3 MeshWorldSize() const;

    bool initialized_ = false;
    std::vector<Vector2> edgeScratch_;
};

}  // namespace ws
