#pragma once
// The colouring: the board's areas are painted one after another. The brush keeps its distance
// from the finger, eases after it and leans towards its look-at point; along its track paint dots
// are laid that grow for a second and then settle. Growing dots are drawn into the current area's
// texture every frame over the settled paint (the "bridge" texture); settled ones are drawn into
// the bridge once. The colour strip picks the paint (starting the area over), clears the area and
// moves on; Next on the last area ends the step.
#include <functional>
#include <memory>
#include <vector>

#include "core/level/step_base.h"
#include "engine/math/math.h"
#include "painting/paint_dots.h"
#include "painting/wood_paint_level_property.h"

namespace ws {

class Camera;
class ColorPaintUIView;
class ColorPolygon;
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class RawImage;
class RenderTexture;
class Transform;
struct Touch;

class WoodPaintColoringStep : public StepBase {
public:
    static constexpr int kBridgeSize = 1024;
    static constexpr float kDotStep = 0.025f;  // brush travel between two laid segments
    static constexpr float kFollow = 20;       // the brush's ease after its target, a second
    static constexpr float kSpreadSpeed = PaintDots::kGrowSpeed;

    // Scene values.
    RawImage* img1 = nullptr;
    RawImage* img2 = nullptr;
    ColorPaintUIView* colorPaintView = nullptr;
    std::shared_ptr<const WoodPaintLevelProperty> level;  // set by the handler
    Camera* camera = nullptr;
    // Makes one area's object (a MeshFilter, a MeshRenderer with the area material and a
    // ColorPolygon) under `parent`.
    std::function<GameObject&(Transform* parent)> colorPolygonSample;
    GameObject* colorPainter = nullptr;
    std::shared_ptr<Material> drawScreenSpaceMaterial;
    Transform* colorPainterLookAtPoint = nullptr;
    MeshFilter* dynamicMeshFilter = nullptr;
    // The brush's tip, which shows the paint in hand.
    std::shared_ptr<Material> colorPainterTipMaterial;

    std::vector<ColorPolygon*> colorPolygons;
    int polygonIndex = 0;
    float dotRadius = 0.26f;  // kept with the scene; the dots have their own sizes

    void Initialize() override;
    void Release() override {}
    void StartLevel() override;
    void ClearLevel() override;
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    // Starts the current area over: its texture, the settled paint and the dots still growing.
    void ClearTexture();
    // The next area, or the end of the step after the last.
    void NextStep();
    // The paint in hand (keeping the material's alpha); the current area starts over.
    void OnSelectColor(Color color);
    void AppendPaintDot(Vector3 startWorldPosition, Vector3 endWorldPosition);
    void ConstructSpreadDotsMesh(float speed, float dt);
    void ConstructStaticDotsMesh();
    void Paint();
    void SetPainterTransformation(Vector3 postiion);
    // The brush's rotation at `postiion`: its up axis towards the look-at point, its forward axis
    // (1, 0, 0) x up.
    Quaternion StrokePainterRotationFromPositon(Vector3 postiion) const;

    // What the bot and the tests read.
    bool canPaint() const { return canPaint_; }
    Vector3 brushPosition() const { return pencilCurrentPosition_; }
    const std::vector<PaintDot>& spreadPaintDots() const { return spreadPaintDots_; }
    const std::shared_ptr<RenderTexture>& bridgeRenderTexture() const { return bridgeRenderTexture_; }
    ColorPolygon* currentArea() const;
    // The painted share of area `index`'s texels, read back from its texture.
    float AreaCovered(int index) const;
    // Where a point of the step's plane (x, y) lies in the world.
    Vector3 StepToWorld(Vector2 local) const;

private:
    void ReadTouch();
    void OnTouch(const Touch& touch);
    // The "_TS" that maps area `area`'s bounds onto its texture's clip space.
    Vector4 AreaTransform(const ColorPolygon& area) const;
    void DrawIntoTexture(const Mesh& mesh, const std::shared_ptr<RenderTexture>& target, const ColorPolygon& area);
    void ShowCurrentArea();

    std::shared_ptr<Mesh> mesh_;         // the dots that settle this frame
    std::shared_ptr<Mesh> dynamicMesh_;  // the growing dots
    std::vector<PaintDot> spreadPaintDots_;
    std::vector<PaintDot> staticPaintDots_;
    std::shared_ptr<RenderTexture> bridgeRenderTexture_;
    Transform* colorPainterTransform_ = nullptr;

    bool canPaint_ = false;
    int touchFinger_ = -1;  // the finger that paints, while it is down
    Vector3 previousTouchWorldPosition_{0};
    Vector3 pencilPreviousPosition_{0};
    Vector3 pencilCurrentPosition_{0};
    Vector3 pencilTargetPosition_{0};
    Vector3 pencilTouchOffset_{0};
    // The current area's texture shows the bridge and the growing dots as they were last drawn.
    bool areaDrawn_ = false;
};

}  // namespace ws
