#include "woodturning/chisel/chisel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/profile/option_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/device/haptics.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "geometry/camera/touch_utility.h"
#include "geometry/polygon/clipper_extension.h"
#include "geometry/polygon/vector_extension.h"
#include "woodturning/chisel/chisel_feel.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {
namespace {

using VectorExtension::LimitLength;
using VectorExtension::ToVector2;

// Never asserts on a range turned inside out (a screen too short for the lathe): min wins.
float ClampInto(float v, FloatRange r) {
    return std::max(r.min, std::min(v, r.max));
}

// The longest run of cutting sound and peels after the last move against the wood.
constexpr float kContactEffectTime = 0.5f;
// How fast the cutting sound swells to its full volume, in volume per second.
constexpr float kSoundFadeRate = 1.8f;

bool HasTag(const Collider2D& c, const char* tag) {
    return c.gameObject().tag == tag;
}

}  // namespace

void Chisel::Initiate() {
    if (!mainCamera) mainCamera = Camera::main(world());
    if (!mainCamera) Log::Error("Chisel " + id + ": no camera, so touches cannot reach it");
    if (!subject) Log::Error("Chisel " + id + ": no wood to cut");
    cameraDepth_ = mainCamera ? -mainCamera->transform().localPosition().z : 0;
    rigidbody2D_ = GetComponent<Rigidbody2D>();
    // Made now rather than inside a contact callback, which runs while the world walks its
    // subsystems: one added there would move the list under that walk.
    world().Get<TweenManager>();
    world().Get<Haptics>();

    chiselClipPolygons_.clear();
    float maxY = -std::numeric_limits<float>::max();
    std::vector<Vector2> local;
    for (PolygonCollider2D* collider : polygonCollider2DSet) {
        if (!collider) continue;
        // A piece on a child sits at that child's place; one on the chisel itself at its origin.
        Vector2 shift = collider->offset;
        if (&collider->gameObject() != &gameObject())
            shift += ToVector2(collider->transform().localPosition());
        for (int i = 0; i < collider->pathCount(); ++i) {
            local.clear();
            for (Vector2 p : collider->GetPath(i)) local.push_back(p + shift);
            // A piece without area sweeps nothing and would only trouble the clipping library.
            if (local.size() < 3 || std::abs(SignedArea2(local)) < 1e-6f) {
                Log::Warning("Chisel " + id + ": a piece of its cutting shape has no area, left out");
                continue;
            }
            for (Vector2 p : local) maxY = std::max(maxY, p.y);
            chiselClipPolygons_.emplace_back().SetBasePolygon(local);
        }
    }
    if (chiselClipPolygons_.empty()) Log::Error("Chisel " + id + ": no cutting shape, it cannot cut");

    // The chisel stays above the bottom eighth of the screen and its top reaches just past the axis.
    if (mainCamera) {
        Vector2Int screen = mainCamera->targetSize();
        Vector3 l = mainCamera->ScreenToWorldPoint({0, 0.125f * static_cast<float>(screen.y), cameraDepth_});
        Vector3 r = mainCamera->ScreenToWorldPoint({static_cast<float>(screen.x), 0, cameraDepth_});
        clampPositionX_ = {l.x, r.x};
        float top = subject && !chiselClipPolygons_.empty() ? subject->transform().position().y - maxY + 0.05f
                                                            : std::numeric_limits<float>::max();
        clampPositionY_ = {l.y + 1, top};
    }

    currentPitch_ = targetPitch_ = minPitch;
    previousPosition_ = ToVector2(transform().position());
    initiated_ = true;
}

void Chisel::Teleport(Vector3 position) {
    previousPosition_ = ToVector2(position);
    transform().SetPosition(position);
    if (rigidbody2D_) rigidbody2D_->SetPosition(previousPosition_);
}

void Chisel::SlideIn(Vector3 parking) {
    Tweens::Kill(transform());
    // Parked at the start of the slide, so nothing is swept from wherever the chisel was.
    transform().SetLocalPosition(parking - Vector3(0, kSlideInDistance, 0));
    Teleport(transform().position());
    Tweens::LocalMove(transform(), parking, kSlideInDuration).OnComplete([this] {
        Teleport(transform().position());
    });
}

void Chisel::Update() {
    if (!initiated_) return;
    float dt = world().time().deltaTime;
    UpdateEffects(dt);
    UpdateContact();
    UpdateSpeed(dt);
    ExecuteTouch(dt);
    vibrateResetTime_ -= dt;
}

void Chisel::OnDisable() {
    // Hidden (the cut step ends) it hears no trigger exits: let go of the wood and the border
    // here, or the cutting sound would loop on with nobody to stop it.
    if (isEffectActive_) StopEffects();
    isContactWood_ = isContactPattern_ = false;
    woodContacts_ = patternContacts_ = 0;
    touched_ = false;
}

void Chisel::OnDestroy() {
    // A chisel swapped while it slides in must not be moved or teleported by its slide afterwards.
    Tweens::Kill(transform());
    Tweens::Kill(*this);
    if (isEffectActive_) StopEffects();
}

void Chisel::UpdateEffects(float dt) {
    if (!isEffectActive_) return;
    currentPitch_ += (targetPitch_ - currentPitch_) * Clamp01(25 * dt);
    if (audioSource) {
        audioSource->volume = std::min(4 * contactEffectTime_, 1.0f) * maxSoundVolume;
        audioSource->pitch = currentPitch_;
    }
    contactEffectTime_ -= dt;
    if (contactEffectTime_ < 0) StopEffects();
}

void Chisel::UpdateContact() {
    bool clear = !subject || subject->IsClear();
    if (clear) isContactWood_ = false;
    if (isContactWood_ && !isEffectActive_ && contactEffectTime_ > 0) StartEffects();
}

void Chisel::UpdateSpeed(float dt) {
    targetSpeed_ = ChiselFeel::TargetSpeed(isContactWood_, isContactPattern_, contactWoodFriction_);
    if (isContactWood_ && isContactPattern_) overCutTime_ += dt;
    speedLerpParam_ = ChiselFeel::SpeedLerpRate(targetSpeed_, currentSpeed_);
    currentSpeed_ += (targetSpeed_ - currentSpeed_) * Clamp01(dt * speedLerpParam_);
}

void Chisel::ExecuteTouch(float dt) {
    ReadTouch(dt);
    if (move_ == Vector2(0)) return;

    Vector2 p = rigidbody2D_ ? rigidbody2D_->position() : ToVector2(transform().position());
    Vector2 to{ClampInto(p.x + move_.x, clampPositionX_), ClampInto(p.y + move_.y, clampPositionY_)};
    move_ = to - p;
    checkCollision_ = true;
    transform().SetPosition({to.x, to.y, 0});
    if (rigidbody2D_) rigidbody2D_->SetPosition(to);

    bool farEnough = std::abs(to.x - previousPosition_.x) > minClipRange.x ||
                     std::abs(to.y - previousPosition_.y) > minClipRange.y;
    ClipResult cut;
    if (to.y > kNoCutBelowY && farEnough) cut = Cut(to);
    AfterMove(to);
    // Only now, with this move done, may a listener act on the cut: one that clears the log puts
    // a fresh blank on the lathe and parks the chisel, which is where the next sweep starts.
    if (cut.accepted) subject->HandOver(cut);
}

void Chisel::ReadTouch(float dt) {
    const Input& input = world().input();
    if (!TouchUtility::Enabled() || TouchUtility::TouchCount(input) == 0) return;
    const Touch& touch = TouchUtility::GetTouch(input, 0);
    if (touch.phase == TouchPhase::Began) {
        // A finger that lands on a button stays the button's until it is lifted.
        touched_ = !TouchUtility::TouchedUI(input, touch.fingerId) && mainCamera != nullptr;
        if (touched_) previousTouchPoint_ = ScreenToPlane(touch.position);
        return;
    }
    if (!touched_) return;
    if (touch.phase == TouchPhase::Canceled) {
        touched_ = false;
        return;
    }
    Vector2 w = ScreenToPlane(touch.position);
    move_ += LimitLength(w - previousTouchPoint_, maxSpeedMultiplier * currentSpeed_ * dt);
    previousTouchPoint_ = w;
    if (touch.phase == TouchPhase::Ended) touched_ = false;
}

Vector2 Chisel::ScreenToPlane(Vector2 screen) const {
    return ToVector2(mainCamera->ScreenToWorldPoint({screen.x, screen.y, cameraDepth_}));
}

bool Chisel::BuildSweep(Vector2 to) {
    if (chiselClipPolygons_.empty()) return false;
    if (chiselClipPolygons_.size() == 1) {
        clipPolygon_ = chiselClipPolygons_[0].BuildClipPolygon(previousPosition_, to);
        return clipPolygon_.size() >= 3;
    }
    sweeps_.resize(chiselClipPolygons_.size());
    for (size_t i = 0; i < sweeps_.size(); ++i)
        sweeps_[i] = chiselClipPolygons_[i].BuildClipPolygon(previousPosition_, to);
    ClipperLib::Path first = std::move(sweeps_[0]);
    sweeps_.erase(sweeps_.begin());
    ClipperExtension::Execute(ClipperLib::ctUnion, ClipperLib::Paths{std::move(first)}, sweeps_, united_,
                              ClipperLib::pftNonZero, ClipperLib::pftNonZero, "chisel sweep");
    // Pieces of one chisel overlap, so their sweeps unite into one outline; should they not, the
    // largest outline is cut rather than whichever came first (which could be a hole).
    const ClipperLib::Path* best = nullptr;
    double bestArea = 0;
    for (const ClipperLib::Path& path : united_) {
        double area = ClipperLib::Area(path);
        if (area > bestArea) bestArea = area, best = &path;
    }
    if (!best) return false;
    clipPolygon_ = *best;
    return true;
}

ClipResult Chisel::Cut(Vector2 to) {
    if (!subject || !BuildSweep(to)) return {};
    ++cutCount_;
    ClipResult result = subject->Clip(clipPolygon_);
    previousPosition_ = to;
    return result;
}

void Chisel::AfterMove(Vector2 to) {
    if (isContactWood_) contactEffectTime_ = kContactEffectTime;
    if (move_.x != 0 || std::max(move_.y, 0.0f) != 0)
        targetPitch_ = minPitch + ChiselFeel::UpwardShare(move_) * (maxPitch - minPitch);
    contactWoodFriction_ = ChiselFeel::Friction(move_);
    move_ = Vector2(0);
    if (isEffectActive_ && audioSource) audioSource->panStereo = ChiselFeel::Pan(to.x);
}

void Chisel::StartEffects() {
    if (particlePeel) particlePeel->Play();
    if (audioSource) audioSource->Play();
    isEffectActive_ = true;
}

void Chisel::StopEffects() {
    Tweens::Kill(*this);
    if (particlePeel) particlePeel->Stop();
    if (audioSource) audioSource->Stop();
    isEffectActive_ = false;
}

void Chisel::OnTriggerEnter2D(Collider2D& other) {
    if (HasTag(other, kPatternBoundTag)) {
        ++patternContacts_;
        isContactPattern_ = true;
    }
    if (!HasTag(other, kWoodBoundTag)) return;
    // Several pieces of one chisel touch the wood one after another: only the first starts it.
    if (woodContacts_++ > 0) return;
    Tweens::Kill(*this);
    StartEffects();
    if (audioSource) {
        AudioSource* source = audioSource;
        float seconds = std::max(maxSoundVolume - source->volume, 0.0f) / kSoundFadeRate;
        Tweens::To<float>(
            world(), [source] { return source->volume; }, [source](float v) { source->volume = v; },
            maxSoundVolume, seconds)
            .SetTarget(*this);
    }
    contactEffectTime_ = kContactEffectTime;
    isContactWood_ = true;
}

void Chisel::OnTriggerStay2D(Collider2D& other) {
    if (!checkCollision_ || !HasTag(other, kWoodBoundTag)) return;
    checkCollision_ = false;
    if (vibrateResetTime_ > 0) return;
    if (OptionSetting::vibrateEnabled)
        world().Get<Haptics>().Vibrate(OptionSetting::turningNormalVibrationMilliseconds);
    vibrateResetTime_ = OptionSetting::turningNormalVibrationInterval;
}

void Chisel::OnTriggerExit2D(Collider2D& other) {
    overCutTime_ = 0;
    if (HasTag(other, kPatternBoundTag) && --patternContacts_ <= 0) {
        patternContacts_ = 0;
        isContactPattern_ = false;
    }
    if (!HasTag(other, kWoodBoundTag) || --woodContacts_ > 0) return;
    woodContacts_ = 0;
    StopEffects();
    isContactWood_ = false;
}

}  // namespace ws
