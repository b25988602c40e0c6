#pragma once
// The spray can that paints through the stencil paper: its colour runs through a gradient over a
// cycle, its brush material places the splat quad by a matrix, its mist takes the paint's colour,
// it pops when it gets a new paint and swings a little while it waits, and it buzzes the phone
// while it sprays. It knows nothing of the board or the mode that holds it.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/context.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace ws {

class AudioSource;
class Material;
class PFXGroup;
class SprayCanSkin;
class Texture;
class Transform;

// What every spray can shares, one per context: seconds until the next buzz.
struct SprayPainterShared {
    float vibrationResetTime = -1;
};

class SprayPainterController : public Component {
public:
    static constexpr const char* shaderId_Color = "_Color";
    static constexpr const char* shaderId_Texture = "_MainTex";
    static constexpr const char* shaderId_Matrix = "_Matrix";
    static constexpr float kParticleBrightening = 1.04f;
    static constexpr float kSwingDegrees = -12;
    static constexpr float kScaleDownSeconds = 0.1f;
    static constexpr float kScaleUpSeconds = 0.25f;

    Transform* sprayPoint = nullptr;
    std::shared_ptr<Material> material;  // the brush
    std::vector<std::shared_ptr<Material>> particleMaterials;
    PFXGroup* sprayPFX = nullptr;
    AudioSource* spraySfx = nullptr;
    SprayCanSkin* sprayCanSkin = nullptr;
    AnimationCurve gradientEvaluateCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float gradientDuration = 1;
    Color color{1};
    Gradient gradient;
    float time = 0;
    Transform* bodyPivot = nullptr;
    AnimationCurve swingCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float swingDuration = 1;
    bool isPainting = false;
    // Kept with the can's values; nothing reads it.
    static inline const std::vector<long long> vibratePatterns{0, 1, 1, 1, 1};
    static constexpr ContextValue<SprayPainterShared, &SprayPainterShared::vibrationResetTime> vibrationResetTime{};

    void SetSprayActive(bool flag);
    // Before the caller draws its brush quad: the colour moves on and the brush pass is bound.
    void OnPreDraw(const Matrix4x4& matrix);
    void UpdateColor();
    void SetColor(const Gradient& newGradient);
    void SetColor(Color newColor);
    void SetTexture(std::shared_ptr<Texture> texture);
    // A little pop: down to nothing and back, so a new colour reads as a new can.
    void Scale();
    void Swing();
    void Vibrate();

protected:
    void Update() override;

private:
    Tween scaleTween_, swingTween_;
};

}  // namespace ws
