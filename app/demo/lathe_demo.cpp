#include "app/demo/lathe_demo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "geometry/camera/camera_size_controller.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

namespace {

constexpr float kLogLength = 2;
constexpr float kLogRadius = 0.5f;
// Off the origin on purpose: the turned mesh measures its radii from the profile's own axis.
constexpr Vector3 kLogPosition{0, 0.2f, 0};

// The shapes the demo turns, as radius along the log (x from -1 to 1).
float Baluster(float x) {
    return 0.3f + 0.09f * std::cos(x * 4.6f) + 0.05f * std::cos(x * 13.0f) - 0.06f * x;
}
float Vase(float x) {
    float bulb = std::exp(-(x + 0.25f) * (x + 0.25f) * 5.0f);
    return 0.16f + 0.27f * bulb + 0.07f * std::max(0.0f, x - 0.55f) * 6.0f;
}

// Sweeps a rounded chisel tip from one end of the log to the other, cutting the profile down to
// a target shape, holds the result a while, then starts again on a fresh blank.
class LatheSweep : public Component {
public:
    WoodShapeController* wood = nullptr;
    Transform* chisel = nullptr;

protected:
    void Start() override { Restart(); }

    void Update() override {
        if (hold_ > 0) {
            if (--hold_ == 0) Restart();
            return;
        }
        // Two cuts a frame, as a fast drag gives several contacts between frames.
        for (int i = 0; i < 2 && x_ <= kLogLength / 2 + kTip; ++i, x_ += kStep) Cut(x_);
        float r = Target(std::clamp(x_, -1.0f, 1.0f));
        Vector3 at = kLogPosition + Vector3(std::clamp(x_, -1.0f, 1.0f), r + 0.3f, 0);
        if (chisel) chisel->SetLocalPosition(at);
        if (x_ > kLogLength / 2 + kTip) {
            hold_ = kHoldFrames;
            if (chisel) chisel->SetLocalPosition(kLogPosition + Vector3(0.85f, 0.95f, 0));
        }
    }

private:
    static constexpr float kTip = 0.05f;
    static constexpr float kStep = 0.01f;
    static constexpr int kHoldFrames = 240;

    float Target(float x) const { return shape_ % 2 == 0 ? Baluster(x) : Vase(x); }

    void Restart() {
        ++shape_;
        x_ = -kLogLength / 2 - kTip;
        wood->InitOrResetState();
    }

    // The tip is a half circle of radius kTip whose lowest point rests on the target radius; its
    // shank reaches out past the blank. Profile space: the wood lies below the axis, at y = b - r.
    void Cut(float x) {
        const float b = kLogPosition.y;
        const float r = Target(std::clamp(x, -1.0f, 1.0f));
        const Vector2 centre(x, b - r - kTip);
        std::vector<Vector2> tip;
        for (int i = 0; i <= 8; ++i) {
            float a = kPi * i / 8;
            tip.push_back(centre + kTip * Vector2(std::cos(a), std::sin(a)));
        }
        tip.push_back({x - kTip, b - kLogRadius - 0.3f});
        tip.push_back({x + kTip, b - kLogRadius - 0.3f});
        wood->HandOver(wood->Clip(ClipperExtension::ToPolygon(tip, false, false)));
    }

    int shape_ = -1;
    float x_ = 0;
    int hold_ = 0;
};

// Wood drawn for the lathe's texture layout: grain running along the log on the turned surface
// (repeating exactly once round the ring, so the seam column shows no edge) and growth rings on
// the two end discs. A turned piece shows its layout at a glance.
std::shared_ptr<Texture2D> LatheWoodTexture() {
    const int size = 512;
    const Color light(0.9f, 0.72f, 0.48f, 1), dark(0.45f, 0.27f, 0.13f, 1);
    Image img(size, size);
    Random rng(7);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            float grain;
            if (v < 0.8f) {
                const float turn = v / 0.8f * 2 * kPi;
                grain = 0.5f + 0.5f * std::sin(11 * turn + 1.3f * std::sin(2 * turn) + 2.5f * u);
            } else {
                const float d = glm::distance(Vector2(u, v), Vector2(u < 0.5f ? 0.1f : 0.9f, 0.9f));
                grain = 0.5f + 0.5f * std::sin(d * 260 + 0.4f * std::sin(u * 40));
            }
            // Thin dark lines of late wood between wide light bands.
            const float line = std::pow(grain, 5.0f);
            Color c = glm::mix(light, dark, 0.1f + 0.7f * line) * (0.93f + 0.07f * rng.value());
            c.a = 1;
            img.SetPixel(x, y, c);
        }
    return Texture2D::FromImage(std::move(img));
}

std::shared_ptr<Texture2D> BackdropTexture() {
    Image img(4, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 4; ++x)
            img.SetPixel(x, y,
                         glm::mix(Color(0.1f, 0.11f, 0.13f, 1), Color(0.27f, 0.24f, 0.22f, 1), y / 63.0f));
    return Texture2D::FromImage(std::move(img));
}

}  // namespace

void BuildLatheDemoScene(World& world) {
    GameObject& cameraGo = world.CreateGameObject("Main Camera");
    cameraGo.tag = "MainCamera";
    cameraGo.transform().SetPosition({0, 1.4f, -5});
    cameraGo.transform().SetEulerAngles({14, 0, 0});
    auto& camera = cameraGo.AddComponent<Camera>();
    camera.backgroundColor = Color(0.1f, 0.11f, 0.13f, 1);

    GameObject& backdrop = world.CreateGameObject("Backdrop");
    backdrop.transform().SetPosition(cameraGo.transform().position() + cameraGo.transform().forward() * 9.0f);
    backdrop.transform().SetRotation(cameraGo.transform().rotation());
    backdrop.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Quad({1, 1})));
    auto backdropMaterial = std::make_shared<Material>("unlit");
    backdropMaterial->SetMainTexture(BackdropTexture());
    backdrop.AddComponent<MeshRenderer>(backdropMaterial);

    auto& fit = world.CreateGameObject("Camera Fit").AddComponent<CameraSizeController>();
    fit.camera = &camera;
    fit.bgTransform = &backdrop.transform();
    fit.Fit();

    GameObject& sun = world.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({40, -30, 0});
    sun.AddComponent<Light>().intensity = 1.05f;

    GameObject& log = world.CreateGameObject("Log");
    log.transform().SetLocalPosition(kLogPosition);
    auto& wood = log.AddComponent<WoodShapeController>();
    wood.Configure(kLogLength, kLogRadius, 50);
    auto material = std::make_shared<Material>("lit");
    material->SetMainTexture(LatheWoodTexture());
    log.AddComponent<MeshFilter>();
    log.AddComponent<MeshRenderer>(material);
    log.AddComponent<TurningMeshBuilder>().Initiate();
    Tweens::RotateBy(log.transform(), {360, 0, 0}, 1.6f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);

    GameObject& chisel = world.CreateGameObject("Chisel");
    chisel.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Box({0.1f, 0.5f, 0.1f})));
    auto steel = std::make_shared<Material>("lit");
    steel->SetColor(Color(0.62f, 0.66f, 0.72f, 1));
    chisel.AddComponent<MeshRenderer>(steel);

    auto& sweep = world.CreateGameObject("Sweep").AddComponent<LatheSweep>();
    sweep.wood = &wood;
    sweep.chisel = &chisel.transform();
}

}  // namespace ws
