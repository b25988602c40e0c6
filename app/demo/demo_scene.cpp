/*
 * Builds a small interactive scene that runs 3D rendering, a sprite, particles, tweens, audio and
 * UI side by side. BuildDemoScene creates the objects in one pass and leaves their motion to
 * endless tweens, so nothing here runs per frame. After that the one input is the button, whose
 * handler ties the parts together: it counts the tap, throws sawdust from the block, plays a chime
 * and restarts the block's tweens.
 */
#include "app/demo/demo_scene.h"

#include "app/art/wood_texture.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sounds.h"
#include "engine/math/random.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"

namespace ws {

namespace {

std::shared_ptr<Sprite> CoinSprite() {
    const int n = 128;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples at pixel centres, mapped to -1..1: x = 0 gives -0.992 and x = 127 gives
            // 0.992, so the disc is symmetric.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1) continue;
            float rim = d > 0.8f ? 0.8f : 1.0f;
            float shine = 0.85f + 0.15f * (dy - dx) * 0.5f;
            // Alpha is full up to d = 0.975 and falls to 0 at the edge, about 1.6 pixels of
            // smoothing; d = 0.99 gives 0.4.
            img.SetPixel(x, y,
                         Color(1.0f * rim * shine, 0.78f * rim * shine, 0.2f * rim, Clamp01((1 - d) * 40)));
        }
    return Sprite::FromTexture(Texture2D::FromImage(std::move(img)), 128);
}

// Nothing comes out by itself: play on awake is off and the rate is 0, so the dust waits for the
// Emit call in the tap handler.
void AddSawdust(GameObject& go) {
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.looping = false;
    ps.main.duration = 0.5f;
    ps.main.startLifetime = MinMaxFloat(0.6f, 1.1f);
    ps.main.startSpeed = MinMaxFloat(2.0f, 4.0f);
    ps.main.startSize = MinMaxFloat(0.06f, 0.14f);
    ps.main.startColor = MinMaxColor(Color(0.95f, 0.8f, 0.55f, 1), Color(0.75f, 0.55f, 0.32f, 1));
    ps.main.gravityModifier = 0.6f;
    ps.emission.rateOverTime = 0;
    ps.shape.type = ParticleShapeType::Sphere;
    ps.shape.radius = 0.6f;
    // The colour key stays white; alpha holds at 1 for the first 70% of a grain's life and then
    // fades to 0, so a grain living 1 second starts to vanish at 0.7.
    Gradient fade({{Vector3(1), 0}}, {{1, 0}, {1, 0.7f}, {0, 1}});
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = fade;
    go.AddComponent<ParticleRenderer>().sortingOrder = 5;
}

Text& AddText(World& world, Transform* parent, const std::string& s, int size, TextAnchor align) {
    GameObject& go = CreateUIObject(world, "Text", parent);
    RectTransform::Of(go).Stretch();
    auto& t = go.AddComponent<Text>();
    t.text = s;
    t.fontSize = size;
    t.alignment = align;
    t.raycastTarget = false;
    return t;
}

// A line of centred text across the screen, `fromTop` reference units below the top edge.
Text& TopLine(World& world, Transform* root, const char* name, float height, float fromTop,
              const std::string& s, int size) {
    GameObject& box = CreateUIObject(world, name, root);
    auto& rect = RectTransform::Of(box);
    // Anchored to both top corners with the pivot on the top edge, so a width delta of 0 means the
    // parent's full width and y counts down from the top: the title covers 120 to 380.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, height};
    rect.anchoredPosition = {0, -fromTop};
    return AddText(world, &box.transform(), s, size, TextAnchor::MiddleCenter);
}

}  // namespace

void BuildDemoScene(World& world) {
    GameObject& cameraGo = world.CreateGameObject("Main Camera");
    cameraGo.tag = "MainCamera";
    cameraGo.transform().SetPosition({0, 0.6f, -6});
    cameraGo.transform().SetEulerAngles({6, 0, 0});
    auto& camera = cameraGo.AddComponent<Camera>();
    camera.backgroundColor = Color(0.16f, 0.2f, 0.24f, 1);
    camera.fieldOfView = 55;

    GameObject& lightGo = world.CreateGameObject("Sun");
    lightGo.transform().SetEulerAngles({45, -35, 0});
    lightGo.AddComponent<Light>().intensity = 1.1f;

    GameObject& block = world.CreateGameObject("Wood Block");
    block.transform().SetPosition({0, 0.4f, 0});
    block.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Box({2, 1.2f, 1.2f})));
    auto material = std::make_shared<Material>("lit");
    material->SetTexture("_MainTex", MakeWoodTexture());
    block.AddComponent<MeshRenderer>(material);
    block.transform().SetEulerAngles({20, 30, 0});
    // Linear easing keeps a steady 45 degrees a second; with a slowdown at the ends the endless
    // turn would hesitate at each join.
    Tweens::RotateBy(block.transform(), {0, 360, 0}, 8.0f, Space::World)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    AddSawdust(block);

    GameObject& coin = world.CreateGameObject("Coin");
    coin.transform().SetPosition({1.05f, -1.6f, 0});
    coin.AddComponent<SpriteRenderer>(CoinSprite()).sortingOrder = 1;
    Tweens::LocalMoveY(coin.transform(), -1.35f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    auto& music = world.CreateGameObject("Music").AddComponent<AudioSource>();
    music.clip = Sounds::WorkshopTune();
    music.output = AudioGroup::Music;
    music.loop = true;
    music.volume = 0.5f;
    music.Play();

    GameObject& canvasGo = CreateUIObject(world, "Canvas", nullptr);
    canvasGo.AddComponent<Canvas>();
    Transform* root = &canvasGo.transform();

    TopLine(world, root, "Title", 260, 120, "Woodshop", 110).color = Color(1, 0.93f, 0.8f, 1);
    Text& counter = TopLine(world, root, "Counter", 120, 360, "Tap the button", 56);
    counter.color = Color(0.85f, 0.9f, 0.95f, 1);

    GameObject& buttonGo = CreateUIObject(world, "Button", root);
    auto& buttonRect = RectTransform::Of(buttonGo);
    buttonRect.anchorMin = buttonRect.anchorMax = {0.5f, 0};
    buttonRect.pivot = {0.5f, 0};
    buttonRect.sizeDelta = {620, 200};
    buttonRect.anchoredPosition = {0, 180};
    auto& face = buttonGo.AddComponent<UIImage>();
    face.color = Color(0.93f, 0.55f, 0.18f, 1);
    auto& button = buttonGo.AddComponent<Button>();
    button.targetGraphic = &face;
    AddText(world, &buttonGo.transform(), "SAW!", 84, TextAnchor::MiddleCenter);

    auto sawdust = block.GetComponent<ParticleSystem>();
    auto chime = Sounds::CoinChime();
    // Held by shared_ptr so that copies of the handler count on the same number.
    auto taps = std::make_shared<int>(0);
    LifeToken counterAlive = counter.lifeToken();
    button.onClick.Add([&world, &block, sawdust, chime, &counter, counterAlive, taps] {
        // The counter is captured by reference, so its life token is checked before the text is
        // touched.
        if (counterAlive.expired()) return;
        ++*taps;
        counter.text = std::to_string(*taps) + (*taps == 1 ? " cut" : " cuts");
        sawdust->Emit(60);
        world.Get<AudioSystem>().PlayOneShot(chime, 0.7f);
        // Stops the spin and any punch still running from a quick earlier tap. The scale then goes
        // back to 1, or the new punch would start from a half-finished size. The spin was killed
        // as well, so it is started again below.
        Tweens::Kill(block.transform());
        block.transform().SetLocalScale(Vector3(1));
        Tweens::PunchScale(block.transform(), Vector3(0.25f), 0.4f);
        Tweens::RotateBy(block.transform(), {0, 360, 0}, 8.0f, Space::World)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
    });
}

}  // namespace ws
