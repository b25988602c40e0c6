#pragma once
// The spray can: it hovers in front of the piece, projects its brush from where it stands and
// shows what it is doing with a puff of particles, a hiss and a buzz. Its label shows the paint.
#include <memory>

#include "engine/component.h"
#include "engine/context.h"
#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "woodturning/painting/brush_color.h"

namespace ws {

class AudioSource;
class ParticleSystem;
class SprayCanSkin;
class Transform;

// What every can shares, one per context.
struct SprayCanShared {
    float vibrationResetTime = -1;
};

class ColorPainter : public Component {
public:
    std::shared_ptr<Texture> brushTexture;
    SprayCanSkin* canSkin = nullptr;
    ParticleSystem* sprayParticleSystem = nullptr;
    AudioSource* sfx = nullptr;  // may be absent
    BrushColor color;
    bool isPainting = false;
    // Its "_Color" follows the paint, so the puff looks like what lands on the wood.
    std::shared_ptr<Material> sprayParticleMaterial;
    Transform* bodyPivot = nullptr;
    // Over one swing, as a share of the swing's turn: out and back to rest.
    AnimationCurve swingCurve = DefaultSwingCurve();
    float swingDuration = 1;
    // The can's lens, fixed from the start.
    const Matrix4x4 projectionMatrix;
    bool isReady = false;
    // Shared by every can: seconds until the next buzz.
    static constexpr ContextValue<SprayCanShared, &SprayCanShared::vibrationResetTime> vibrationResetTime{};

    static constexpr float kSwingDegrees = -12;
    static constexpr float kScaleDownSeconds = 0.1f;
    static constexpr float kScaleUpSeconds = 0.25f;

    ColorPainter();

    void SetColor(const Gradient& gradient);
    void SetColor(Color c);
    void SetTexture(std::shared_ptr<Texture> texture) { brushTexture = std::move(texture); }
    // The colour of the next stamp; the puff takes it too.
    Color GetColorGradient();
    void SetIsPainting(bool flag);
    void Vibrate();
    // A little pop: down to nothing and back, so a new colour reads as a new can.
    void Scale();
    // The idle wobble of the body.
    void Swing();

    // World to the can's own space from its position and turn alone: the pop scales the can to
    // nothing, and a lens must not shrink with it.
    Matrix4x4 ProjectorWorldToLocal() const;

    static AnimationCurve DefaultSwingCurve();

protected:
    void Update() override;

private:
    Tween scaleTween_, swingTween_;
};

}  // namespace ws
