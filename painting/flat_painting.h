#pragma once
// A plain brush for a flat picture: the pen keeps its distance from the finger and eases after
// it, as the colouring brush does, and paints round dabs along its track into the mask of a
// sprite (shown through the sprite material's "_MaskTex"), with no spreading.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class SpriteRenderer;
class Transform;
struct Touch;

class FlatPainting : public Component {
public:
    static constexpr int kMaskSize = 512;
    static constexpr float kFollow = 20;

    Camera* camera = nullptr;
    Transform* pen = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    std::shared_ptr<Material> drawScreenSpaceMaterial;
    float radius = 1;
    float spacing = 0.2f;

    const std::shared_ptr<RenderTexture>& renderTexture() const { return renderTexture_; }
    bool canPaint() const { return canPaint_; }
    // The dabs from `from` to `to` (the world's x and y) as quads into the mesh; how many.
    int BuildDabs(Vector2 from, Vector2 to);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Vector3 TouchPoint(const Touch& touch) const;
    void Draw();

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<RenderTexture> renderTexture_;
    bool canPaint_ = false;
    Vector3 previousTouchWorldPosition_{0};
    Vector3 pencilPreviousPosition_{0};
    Vector3 pencilCurrentPosition_{0};
    Vector3 pencilTargetPosition_{0};
    Vector3 pencilTouchOffset_{0};
};

}  // namespace ws
