#pragma once
// The lathe's cutting tool. The player drags it with one finger in the plane of the profile
// (world x-y, z = 0); it follows the finger under a speed limit that collapses when it touches the
// wood and depends on the direction of push when it touches the target's protected border, so
// cutting feels like working against resistance. Whenever it has moved far enough, the area it
// swept since its last cut is cut out of the wood's profile.
//
// Set-up, as the cut step does it: build the object (its convex pieces as trigger
// PolygonCollider2Ds, a kinematic Rigidbody2D), fill `subject`, `mainCamera`, `particlePeel` and
// `audioSource`, then Initiate(). Contacts come from the 2D physics by the colliders' object tags:
// the wood's outline is tagged "WoodBound", the target's border "PatternBound".
//
// Touches are read from the world's Input through TouchUtility in Update, so a synthetic touch
// queued on the Input moves the chisel exactly as a finger does.
#include <string>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/component.h"
#include "engine/context.h"
#include "engine/math/math.h"
#include "engine/physics/physics_types2d.h"
#include "geometry/polygon/float_range.h"
#include "woodturning/chisel/chisel_clip_polygon.h"
#include "woodturning/profile/wood_profile.h"

namespace ws {

class AudioSource;
class Camera;
class ParticleSystem;
class PolygonCollider2D;
class Rigidbody2D;
class WoodShapeController;

// What every chisel shares, one set per context.
struct ChiselShared {
    float maxSpeedMultiplier = 1.0f;
    float maxSoundVolume = 0.75f;
};

class Chisel : public Component, public TriggerListener2D {
public:
    static constexpr const char* kWoodBoundTag = "WoodBound";
    static constexpr const char* kPatternBoundTag = "PatternBound";

    // Shared by all chisels. The cut step replaces maxSoundVolume by its cutting sound's volume.
    static constexpr ContextValue<ChiselShared, &ChiselShared::maxSpeedMultiplier> maxSpeedMultiplier{};
    static constexpr ContextValue<ChiselShared, &ChiselShared::maxSoundVolume> maxSoundVolume{};
    static constexpr float minPitch = 2.5f;
    static constexpr float maxPitch = 3.0f;
    // The parking place is below this; a chisel down there never cuts.
    static constexpr float kNoCutBelowY = -6.3f;
    // The slide up to the parking place when a chisel is chosen.
    static constexpr float kSlideInDistance = 10.0f;
    static constexpr float kSlideInDuration = 0.4f;

    // --- template and cut-step values
    // The cut step does not respawn a chisel with the same id.
    std::string id;
    // The cutting shape as convex pieces, in the chisel's own coordinates.
    std::vector<PolygonCollider2D*> polygonCollider2DSet;
    WoodShapeController* subject = nullptr;
    // Least travel in x or in y since the last cut before the next one.
    Vector2 minClipRange{0.03f, 0.03f};
    Camera* mainCamera = nullptr;
    ParticleSystem* particlePeel = nullptr;
    AudioSource* audioSource = nullptr;

    // Prepares the sweep pieces, the movement bounds and the pitch; call after the references
    // above are set. Logs and leaves the chisel unable to cut when something is missing.
    void Initiate();
    // Moves the chisel to `position` (x-y; z is the chisel plane, 0) without cutting the jump:
    // the next sweep starts here.
    void Teleport(Vector3 position);
    // Teleports the chisel kSlideInDistance below `parking` (local), slides it up over
    // kSlideInDuration and teleports it there. A chisel destroyed meanwhile takes its slide along.
    void SlideIn(Vector3 parking);

    // The swept area of the last cut, as handed to the wood.
    const ClipperLib::Path& Polygon() const { return clipPolygon_; }

    // One frame of touch handling and cutting; Update calls it after the speed model.
    void ExecuteTouch(float dt);

    // --- state, read by the cut step, the bot and tests
    bool touched() const { return touched_; }
    bool isContactWood() const { return isContactWood_; }
    bool isContactPattern() const { return isContactPattern_; }
    bool isEffectActive() const { return isEffectActive_; }
    float currentSpeed() const { return currentSpeed_; }
    float targetSpeed() const { return targetSpeed_; }
    float currentPitch() const { return currentPitch_; }
    float targetPitch() const { return targetPitch_; }
    float contactWoodFriction() const { return contactWoodFriction_; }
    float overCutTime() const { return overCutTime_; }
    Vector2 previousPosition() const { return previousPosition_; }
    FloatRange clampPositionX() const { return clampPositionX_; }
    FloatRange clampPositionY() const { return clampPositionY_; }
    const std::vector<ChiselClipPolygon>& chiselClipPolygons() const { return chiselClipPolygons_; }
    // Cuts handed to the wood since Initiate.
    int cutCount() const { return cutCount_; }
    Camera* viewCamera() const { return mainCamera; }
    const std::vector<PolygonCollider2D*>& cuttingPieces() const { return polygonCollider2DSet; }

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateEffects(float dt);
    void UpdateContact();
    void UpdateSpeed(float dt);
    void ReadTouch(float dt);
    // Builds clipPolygon_ from previousPosition_ to `to`; false when there is nothing to cut with.
    bool BuildSweep(Vector2 to);
    // Clips the sweep to `to` out of the wood; the caller hands the result on.
    ClipResult Cut(Vector2 to);
    void AfterMove(Vector2 to);
    Vector2 ScreenToPlane(Vector2 screen) const;
    void StartEffects();
    void StopEffects();

    float cameraDepth_ = 0;
    Rigidbody2D* rigidbody2D_ = nullptr;
    FloatRange clampPositionX_{-1e9f, 1e9f};
    FloatRange clampPositionY_{-1e9f, 1e9f};
    std::vector<ChiselClipPolygon> chiselClipPolygons_;
    ClipperLib::Path clipPolygon_;
    ClipperLib::Paths sweeps_;
    ClipperLib::Paths united_;

    bool initiated_ = false;
    bool touched_ = false;
    Vector2 previousTouchPoint_{0};
    Vector2 move_{0};
    bool checkCollision_ = false;
    Vector2 previousPosition_{0};
    int cutCount_ = 0;

    bool isContactWood_ = false;
    bool isContactPattern_ = false;
    // Colliders of this chisel overlapping each outline, so one piece leaving while another still
    // touches does not end the contact.
    int woodContacts_ = 0;
    int patternContacts_ = 0;
    float contactEffectTime_ = 0;
    bool isEffectActive_ = false;
    float currentSpeed_ = 1;
    float targetSpeed_ = 1;
    float speedLerpParam_ = 40;
    float contactWoodFriction_ = 0;
    float overCutTime_ = 0;
    float currentPitch_ = minPitch;
    float targetPitch_ = minPitch;
    float vibrateResetTime_ = 0;
};

}  // namespace ws
