#pragma once
// Immediate drawing into the active render target. There is one GL context, so these are plain
// functions over one set of state: the active target and viewport, the render state last applied
// (GL is only told what changed), the global shader properties and the frame's time.
//
// Everything here needs a current GL context; with none, draws do nothing.
#include <memory>
#include <optional>

#include "engine/math/math.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace ws {

class Camera;

namespace Graphics {

// Null draws into the game's screen: the window's back buffer at its drawable size, or the screen
// surface when one is set. Either way the viewport becomes the whole target.
void SetRenderTarget(std::shared_ptr<RenderTexture> target);
// Where "the screen" is drawn when it isn't the window itself (the app lays a portrait game out in
// a wider window this way); null goes back to the window's back buffer.
void SetScreenSurface(std::shared_ptr<RenderTexture> surface);
const std::shared_ptr<RenderTexture>& activeRenderTarget();
Vector2Int targetSize();
// In pixels from the lower-left corner of the active target.
void SetViewport(const Rect& pixels);
Rect viewport();

// Clears the viewport only, so a camera with a partial viewport leaves the rest alone.
void Clear(Color color, bool clearDepth = true);
void ClearDepth();

// Draws `material` over all of `dst` (null: the back buffer) with `src` as "_MainTex"; with no
// material, a plain copy. The active target and viewport are restored afterwards.
void Blit(std::shared_ptr<Texture> src, std::shared_ptr<RenderTexture> dst,
          const Material* material = nullptr, int pass = 0);

// Copies the texels of `src` (all of them, or those in `rect`, pixels from the lower left) into the
// same place of `dst`, unfiltered and byte-equal, through a framebuffer blit, since GLES 3.0 has
// no image copy. Sizes that differ are refused with a warning; the active target is left as it was.
void CopyTexture(const std::shared_ptr<RenderTexture>& src, const std::shared_ptr<RenderTexture>& dst,
                 std::optional<Rect> rect = std::nullopt);
// Draws land only inside `pixels` of the target until the scissor is cleared with nullopt. Clears
// and copies ignore it.
void SetScissor(std::optional<Rect> pixels);

// Draws one submesh now. `pass` -1 draws every pass of the material in order.
void DrawMesh(const Mesh& mesh, const Matrix4x4& objectToWorld, const Material& material, int pass,
              const Matrix4x4& view, const Matrix4x4& projection, int submesh = 0,
              const MaterialPropertyBlock* block = nullptr);
// With the camera's view and projection as they are (its aspect from its own target).
void DrawMesh(const Mesh& mesh, const Matrix4x4& objectToWorld, const Material& material, int pass,
              const Camera& camera, int submesh = 0, const MaterialPropertyBlock* block = nullptr);

// Reads pixels back, rows bottom-up as Image keeps them; the rect is clipped to the target.
Image ReadPixels(const std::shared_ptr<RenderTexture>& source, const Rect& rect);
Image ReadPixels(const std::shared_ptr<RenderTexture>& source);
// From the active target.
Image ReadPixels(const Rect& rect);
// The active target (the window, after a frame) as a screenshot: every pixel opaque, since what
// blending leaves in the window's alpha means nothing.
Image ReadScreenshot(Vector2Int size);
// Copies a render texture into a CPU texture (uploaded again at its next use).
void ReadPixels(const std::shared_ptr<RenderTexture>& source, Texture2D& into);

// Values every draw falls back to when neither the renderer's block nor the material has them
// (the render system keeps the light here).
MaterialPropertyBlock& globals();
inline void SetGlobalFloat(std::string_view name, float v) {
    globals().SetFloat(name, v);
}
inline void SetGlobalColor(std::string_view name, Color c) {
    globals().SetColor(name, c);
}
inline void SetGlobalVector(std::string_view name, Vector4 v) {
    globals().SetVector(name, v);
}
inline void SetGlobalMatrix(std::string_view name, const Matrix4x4& m) {
    globals().SetMatrix(name, m);
}
inline void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> t) {
    globals().SetTexture(name, t);
}
// What ws_Time reads.
void SetTime(float seconds);

// Binds the program of a pass, applies its render state and feeds every uniform. False when the
// pass can't draw (no context, or not even the error shader is there). For drawers that own
// their vertex buffers, such as the UI pass.
bool BeginPass(const Material& material, int pass, const MaterialPropertyBlock* block,
               const Matrix4x4& objectToWorld, const Matrix4x4& view, const Matrix4x4& projection);
// Forget what we think GL's state is, after code that talks to GL directly.
void InvalidateState();

// A white texel; samplers with no texture read it.
std::shared_ptr<Texture2D> whiteTexture();
// A transparent black texel, for overlays that should show nothing.
std::shared_ptr<Texture2D> clearTexture();

}  // namespace Graphics
}  // namespace ws
