#pragma once
// The stencil paper laid over a board before it is sprayed: a sheet with rounded corners whose
// stencil openings come from a mask texture, peeled off by pulling one corner. The pulled corner
// (`backPoint`) follows pulls between two limit angles whole and only the nearer limit's share of
// any other; the fold is the perpendicular bisector of the pulled corner and the fixed one
// (`frontPoint`), and the faces' shaders turn the sheet over along it ("_Line"). Nothing in it
// knows which level or mode lays it.
#include <memory>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/world.h"

namespace ws {

class Material;
class MeshRenderer;
class Texture;
class Transform;

// Where the fold of a sheet pulled from `front` to `back` lies (world, seen from above).
struct PaperFold {
    Vector4 line{0};        // (a, b, c, 0): the points with a·x + b·z + c = 0
    Vector3 middle{0};      // halfway between the corners
    Vector3 maskRight{0};   // along the fold
    float backYawDegrees = 0;  // the pulled corner's turn about the vertical
};

class StencilPaperController : public Component {
public:
    static constexpr const char* shaderId_MaskTex = "_MaskTex";
    static constexpr const char* shaderId_PaintTex = "_PaintTex";
    static constexpr const char* shaderId_Line = "_Line";
    static constexpr const char* kPaintOn = "PAINT_ON";
    // Where the pulled corner rests on a fresh sheet (the sheet's own space).
    static constexpr Vector3 kCurlStart{-13.77f, 0.05f, -12.78f};
    // A fold that leaves the whole sheet flat: every point on the front side.
    static constexpr Vector4 kNoFold{0, 0, -1, 0};

    MeshRenderer* frontfaceMeshRenderer = nullptr;
    MeshRenderer* backfaceMeshRenderer = nullptr;
    Transform* frontPoint = nullptr;
    Transform* backPoint = nullptr;
    Transform* maskTransform = nullptr;
    std::shared_ptr<Material> backfaceMaterial, frontfaceMaterial;
    float offsetAngle = 0;  // kept with the sheet's values; nothing reads it
    float curlInLowerLimitAngle = 20;
    float curlInUpperLimitAngle = 75;
    Vector3 curlInLowerLimitDirection{1, 0, 0};
    Vector3 curlInUpperLimitDirection{0, 0, 1};

    // The sheet's outline (`size`, corners rounded by `roundedSize`) as both faces' mesh.
    void ConstructMesh(Vector2 size, float roundedSize);
    void SetMaskTexture(std::shared_ptr<Texture> texture);
    void SetPaintTexture(std::shared_ptr<Texture> texture);
    void SetPaintOn(bool flag);
    // Moves the pulled corner by `move`, which comes back as the corner took it.
    void Curl(Vector3& move);
    Vector3 GetCurlPosition() const;
    void ClearTexture() {}
    void PreCalculateCurlInLimit();
    // The corner back at its rest and the sheet flat again, for a new sheet.
    void ResetCurl();

    // `move` as the corner takes it between the limit angles (degrees, from +x towards +z).
    static Vector3 LimitPull(Vector3 move, float lowerAngle, float upperAngle, Vector3 lowerDirection,
                             Vector3 upperDirection);
    // False when the corners are too close to fold between.
    static bool ComputeFold(Vector3 back, Vector3 front, PaperFold& fold);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void SetLine(Vector4 line);
};

}  // namespace ws
