#pragma once
// A painter that carries everything itself: colour spraying and decal stamping on one piece, with
// paint textures of its own, for a scene that paints a turned piece without the lathe level's
// steps. It paints with the finger brush only: in colour mode a moving finger sprays the brush's
// colour (or cycling gradient), in decal mode a tap stamps the brush's image in its own colours.
// Switching to decals keeps the colours as they are, so a reset there takes only the decals off.
#include <memory>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "woodturning/painting/uv_space_painter.h"

namespace ws {

class AudioSource;
class Camera;
class GameObject;
class Mesh;
class MeshRenderer;
class Painter;
class Texture;

enum class PaintingMode { Color = 0, Decal = 1 };

class PaintingController : public Component {
public:
    PaintingMode paintingMode = PaintingMode::Color;
    int textureSize = 1024;
    std::shared_ptr<Mesh> mesh;
    MeshRenderer* subjectRenderer = nullptr;  // the piece
    Painter* painter = nullptr;
    std::shared_ptr<Texture> colorBrushTexture;
    Color decalBrushColor = Colors::White;
    Vector3 targetPosition{0, -1, -6};
    float rotateSpeed = 80;              // degrees per second
    GameObject* gameObjectUI = nullptr;  // its first child holds the colour and the decal panels
    AudioSource* audioSourceSpray = nullptr;
    AudioSource* audioSourceDecal = nullptr;
    GameObject* gameObjectUI_ColorMode = nullptr;
    GameObject* gameObjectUI_DecalMode = nullptr;
    Camera* camera = nullptr;
    Vector3 subjectRight{1, 0, 0};
    bool isPainting = false;

    // The paint the piece shows, the scratch target of a stamp, and the colours kept for decal mode.
    const std::shared_ptr<RenderTexture>& mainTexture() const { return stamper_.textures.mainTexture; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return stamper_.textures.tempTexture; }
    const std::shared_ptr<RenderTexture>& colorTexture() const { return stamper_.textures.cachedTexture; }

    void Initialize();
    // Colour mode, no paint, and the piece turned upright and brought to `targetPosition`.
    void StartLevel();
    void ToDecalMode();
    // Decal mode: back to the colours; colour mode: no paint at all.
    void ResetState();
    void Clear();
    int stampCount() const { return stamper_.stampCount(); }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopSounds();

    UVSpacePainter stamper_;
    LifeToken subjectLife_;  // the piece may go before us when a scene is torn down
    Tween standUp_, move_;
    float standUpAngle_ = 0;
};

}  // namespace ws
