/*
 * Draws meshes, clears, blits, copies and reads back pixels through OpenGL ES, with one static
 * State that remembers what GL was last told so that repeated settings can be skipped. SyncEpoch
 * resets that record when a different context has become current. A draw goes from DrawMesh
 * through BeginPass, which sets the program, render state and uniforms, to DrawRange. Code that
 * changes the GL program or render state directly must call InvalidateState afterwards, or a
 * setting GL has lost may be skipped as already made.
 */
#include "engine/render/graphics.h"

#include <SDL.h>
#include "engine/render/gl.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"

namespace ws::Graphics {

namespace {

// The program, applied state and scissor mirror GL and must change together with it. A null target
// means the screen surface, and where that is null too, the window's own framebuffer.
struct State {
    unsigned epoch = 0;
    std::shared_ptr<RenderTexture> target;
    std::shared_ptr<RenderTexture> screenSurface;
    Rect viewport;
    std::optional<Rect> scissor;
    GLuint program = 0;
    RenderState applied;
    MaterialPropertyBlock globals;
    float time = 0;
};

State& S() {
    static State state;
    return state;
}

// A new context starts from GL's defaults, not from what we set in the last one.
bool SyncEpoch() {
    State& s = S();
    unsigned epoch = CurrentGLEpoch();
    // With no context current, callers get false and leave before making a GL call.
    if (epoch == 0) return false;
    if (epoch != s.epoch) {
        s.epoch = epoch;
        // The recorded target was bound in the previous context; nothing of ours is bound in this
        // one yet.
        s.target = nullptr;
        InvalidateState();
    }
    return true;
}

// Off leaves the function as it was, since the callers switch GL_BLEND off themselves.
// ApplyRenderState sets it again when a blending mode returns.
void SetBlendFunc(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha:
            // Alpha accumulates too, so a transparent render texture composites correctly later.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // Colour is added in proportion to the source alpha, while the factors 0 and 1 leave
            // the target's own alpha untouched.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Premultiplied:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Off:
            break;
    }
}

// GL skips depth writes when the test is off, so "write without testing" is a test that always passes.
bool DepthEnabled(const RenderState& r) {
    return r.depthTest || r.depthWrite;
}

// Makes GL match the recorded scissor. Clears and copies change the scissor test for their own use
// and come here to put it back.
void ApplyScissor(const State& s) {
    if (!s.scissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(s.scissor->x), static_cast<GLint>(s.scissor->y),
              static_cast<GLsizei>(s.scissor->width), static_cast<GLsizei>(s.scissor->height));
}

// Sets everything without looking at the record, for when GL's real state is unknown, and then
// records it. ApplyRenderState relies on this starting point.
void ForceRenderState(const RenderState& r) {
    glFrontFace(GL_CW);  // our front faces wind clockwise on screen
    // The recorded scissor goes along with GL's, so a later clear can't bring back a rect from
    // before the reset.
    S().scissor.reset();
    glDisable(GL_SCISSOR_TEST);
    r.blend == BlendMode::Off ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    SetBlendFunc(r.blend);
    DepthEnabled(r) ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glDepthFunc(r.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(r.depthWrite ? GL_TRUE : GL_FALSE);
    r.cull == CullMode::Off ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glCullFace(r.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    S().applied = r;
}

// Makes only the GL calls whose values differ from the recorded state, so it is right only while
// that record matches GL.
void ApplyRenderState(const RenderState& r) {
    State& s = S();
    const RenderState was = s.applied;
    if (r == was) return;
    if (r.blend != was.blend) {
        if (r.blend == BlendMode::Off) glDisable(GL_BLEND);
        if (was.blend == BlendMode::Off) glEnable(GL_BLEND);
        SetBlendFunc(r.blend);
    }
    // Compares the combined flag, not the test alone: going from test and write to test only
    // leaves GL_DEPTH_TEST on and changes just the mask.
    if (DepthEnabled(r) != DepthEnabled(was))
        DepthEnabled(r) ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    if (r.depthTest != was.depthTest) glDepthFunc(r.depthTest ? GL_LEQUAL : GL_ALWAYS);
    if (r.depthWrite != was.depthWrite) glDepthMask(r.depthWrite ? GL_TRUE : GL_FALSE);
    if (r.cull != was.cull) {
        if (r.cull == CullMode::Off) glDisable(GL_CULL_FACE);
        if (was.cull == CullMode::Off) glEnable(GL_CULL_FACE);
        // Set again on each change to a culling mode, so going from Front through Off to Back
        // doesn't keep the old face.
        if (r.cull != CullMode::Off) glCullFace(r.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    s.applied = r;
}

// A property that is missing, isn't a texture, holds null or has no GL name gives the white
// texture. A shader that multiplies by the sample then keeps its colour unchanged.
GLuint TextureId(const PropertyValue* v) {
    const std::shared_ptr<Texture>* t = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr;
    if (t && *t) {
        if (GLuint id = (*t)->glId()) return id;
    }
    return whiteTexture()->glId();
}

// Each case gives PropertyAs a default of its own kind: the uniform's fallback for numbers, the
// identity for matrices. The value is null when BeginPass found the property nowhere.
void SetUniform(const ShaderUniform& u, const PropertyValue* v) {
    Vector4 fallback(u.fallback[0], u.fallback[1], u.fallback[2], u.fallback[3]);
    switch (u.type) {
        case GL_FLOAT:
            glUniform1f(u.location, PropertyAs(v, fallback.x));
            break;
        case GL_FLOAT_VEC2: {
            // Shorter vectors are read as four components too, and the extra ones are left out of
            // the upload.
            Vector4 x = PropertyAs(v, fallback);
            glUniform2f(u.location, x.x, x.y);
            break;
        }
        case GL_FLOAT_VEC3: {
            Vector4 x = PropertyAs(v, fallback);
            glUniform3f(u.location, x.x, x.y, x.z);
            break;
        }
        case GL_FLOAT_VEC4:
            glUniform4fv(u.location, 1, glm::value_ptr(PropertyAs(v, fallback)));
            break;
        case GL_INT:
        case GL_BOOL:
            glUniform1i(u.location, PropertyAs(v, static_cast<int>(fallback.x)));
            break;
        case GL_FLOAT_MAT3: {
            // Keeps the upper-left 3x3 part, which drops the translation.
            glm::mat3 m(PropertyAs(v, Matrix4x4(1)));
            glUniformMatrix3fv(u.location, 1, GL_FALSE, glm::value_ptr(m));
            break;
        }
        case GL_FLOAT_MAT4:
            glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(PropertyAs(v, Matrix4x4(1))));
            break;
        case GL_SAMPLER_2D: {
            GLuint id = TextureId(v);
            // The bind goes to whichever unit is active, so the unit is chosen first. BeginPass
            // returns to unit 0 once the uniforms are done.
            glActiveTexture(GL_TEXTURE0 + u.textureUnit);
            glBindTexture(GL_TEXTURE_2D, id);
            break;
        }
        default:
            break;  // kinds no material sets (arrays of structs, 3D samplers, ...)
    }
}

void SetMatrix(const ShaderUniform& u, const Matrix4x4& m) {
    glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(m));
}

// The corners lie at -1 and 1, so with Blit's identity matrices the quad spans the whole viewport.
// The uv (0, 0) sits at the lower left, where GL textures start.
Mesh& BlitQuad() {
    static Mesh quad = [] {
        Mesh m;
        m.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        m.uv0() = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        m.indices = {0, 1, 2, 0, 2, 3};  // clockwise on screen
        m.RecalculateBounds();
        return m;
    }();
    return quad;
}

void DrawRange(const Mesh& mesh, const SubMesh& sm) {
    GLenum mode = sm.topology == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES;
    // A mesh without indices is drawn straight from its vertices, so the range then counts
    // vertices.
    uint32_t total =
        static_cast<uint32_t>(mesh.indices.empty() ? mesh.positions.size() : mesh.indices.size());
    // Must come before the subtraction below: it is unsigned, and a start past the end would wrap
    // round to a huge count.
    if (sm.indexStart >= total) return;
    // A range running over the end is cut short: start 30 and count 12 in a mesh of 36 indices
    // draws 6.
    GLsizei count = static_cast<GLsizei>(std::min(sm.indexCount, total - sm.indexStart));
    if (count <= 0) return;
    // An indexed draw takes its start as a byte offset into the bound index buffer, so index 30
    // becomes 120.
    if (mesh.indices.empty())
        glDrawArrays(mode, static_cast<GLint>(sm.indexStart), count);
    else
        glDrawElements(
            mode, count, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<uintptr_t>(sm.indexStart) * sizeof(uint32_t)));
}

// Rounds outward to whole pixels and keeps the result inside the size: x 2.3 with width 4 covers
// pixels 2 to 7. The far edges are clamped from the near ones up, so a rect wholly outside comes
// out empty and not negative.
Rect Clip(const Rect& r, Vector2Int size) {
    float x0 = std::clamp(std::floor(r.x), 0.0f, static_cast<float>(size.x));
    float y0 = std::clamp(std::floor(r.y), 0.0f, static_cast<float>(size.y));
    float x1 = std::clamp(std::ceil(r.x + r.width), x0, static_cast<float>(size.x));
    float y1 = std::clamp(std::ceil(r.y + r.height), y0, static_cast<float>(size.y));
    return Rect::MinMax({x0, y0}, {x1, y1});
}

}  // namespace

// Brings GL and the record back to a known start: no program, the default render state and no
// scissor. The target and viewport stay as they are, and without a current context nothing
// happens.
void InvalidateState() {
    State& s = S();
    if (CurrentGLEpoch() == 0) return;
    s.program = 0;
    glUseProgram(0);
    ForceRenderState(RenderState{});
}

std::shared_ptr<Texture2D> whiteTexture() {
    static std::shared_ptr<Texture2D> white = Texture2D::Create(1, 1, Colors::White);
    return white;
}

std::shared_ptr<Texture2D> clearTexture() {
    static std::shared_ptr<Texture2D> clear = Texture2D::Create(1, 1, Colors::Clear);
    return clear;
}

MaterialPropertyBlock& globals() {
    return S().globals;
}
void SetTime(float seconds) {
    S().time = seconds;
}

// Only records the surface. Its framebuffer is bound by the next SetRenderTarget with a null
// target, so set the surface before that call.
void SetScreenSurface(std::shared_ptr<RenderTexture> surface) {
    S().screenSurface = std::move(surface);
}

// Null selects the screen surface, or framebuffer 0 without one. The viewport is reset to the full
// target, while a scissor set earlier stays in force.
void SetRenderTarget(std::shared_ptr<RenderTexture> target) {
    if (!SyncEpoch()) return;
    State& s = S();
    GLuint fbo = target ? target->framebuffer() : s.screenSurface ? s.screenSurface->framebuffer() : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // Marked when bound, as the draws and clears that follow don't mark it themselves.
    if (target) target->MarkContentChanged();
    // Stored before targetSize is asked, which reads the active target; otherwise the viewport
    // would get the size of the previous one.
    s.target = std::move(target);
    Vector2Int size = targetSize();
    SetViewport({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
}

const std::shared_ptr<RenderTexture>& activeRenderTarget() {
    return S().target;
}

// The size is 0 by 0 when there is neither a target, a screen surface nor a current window.
Vector2Int targetSize() {
    State& s = S();
    if (s.target) return {s.target->width(), s.target->height()};
    if (s.screenSurface) return {s.screenSurface->width(), s.screenSurface->height()};
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

void SetViewport(const Rect& pixels) {
    if (!SyncEpoch()) return;
    // Kept as given, so Blit can put back exactly what was set; only the values handed to GL are
    // rounded to the nearest pixel.
    S().viewport = pixels;
    glViewport(static_cast<GLint>(std::lround(pixels.x)), static_cast<GLint>(std::lround(pixels.y)),
               static_cast<GLsizei>(std::lround(pixels.width)),
               static_cast<GLsizei>(std::lround(pixels.height)));
}

Rect viewport() {
    return S().viewport;
}

namespace {
// glClear ignores the viewport but obeys the scissor. A viewport smaller than the target therefore
// becomes a scissor for the length of the clear, and a scissor set by the caller doesn't limit it.
void ClearBits(GLbitfield bits, Color color) {
    if (!SyncEpoch()) return;
    State& s = S();
    Vector2Int size = targetSize();
    const Rect& v = s.viewport;
    // For a 200 by 100 target, a viewport over the left half has width 100, which is less than
    // 200, so the clear is confined to that half.
    bool partial = v.x > 0 || v.y > 0 || v.width < size.x || v.height < size.y;
    if (partial) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(v.x), static_cast<GLint>(v.y), static_cast<GLsizei>(v.width),
                  static_cast<GLsizei>(v.height));
    } else if (s.scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    if (bits & GL_COLOR_BUFFER_BIT) glClearColor(color.r, color.g, color.b, color.a);
    if ((bits & GL_DEPTH_BUFFER_BIT) && !s.applied.depthWrite) {
        // A depth clear obeys the depth mask. Writing now counts as depth on (see DepthEnabled), so
        // the test is switched on too: the recorded state must stay the GL state, or the next
        // opaque draw would find nothing to change and run with no depth test at all.
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        s.applied.depthWrite = true;
    }
    glClear(bits);
    // Puts back the caller's scissor, or switches the test off if there was none.
    if (partial || s.scissor) ApplyScissor(s);
}
}  // namespace

void Clear(Color color, bool clearDepth) {
    ClearBits(GL_COLOR_BUFFER_BIT | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0), color);
}

void ClearDepth() {
    // The colour goes unused, as the colour bit isn't set.
    ClearBits(GL_DEPTH_BUFFER_BIT, Colors::Clear);
}

// Readies GL for one pass of the material; the mesh itself is bound by DrawMesh. False means there
// is no context or no program for this pass and keyword set, and the caller must not draw.
bool BeginPass(const Material& material, int pass, const MaterialPropertyBlock* block,
               const Matrix4x4& objectToWorld, const Matrix4x4& view, const Matrix4x4& projection) {
    if (!SyncEpoch()) return false;
    State& s = S();
    Shader& shader = *material.shader();
    const ShaderProgram* program = shader.Program(pass, material.keywordKey());
    if (!program) return false;
    if (program->id != s.program) {
        glUseProgram(program->id);
        s.program = program->id;
    }
    ApplyRenderState(shader.renderState(pass));
    using E = ShaderUniform::Engine;
    // Uniforms are set on each call even if the program stayed the same, since matrices and
    // properties can differ from one draw to the next.
    for (const ShaderUniform& u : program->uniforms) {
        switch (u.engine) {
            case E::ObjectToWorld:
                SetMatrix(u, objectToWorld);
                break;
            case E::WorldToObject:
                SetMatrix(u, glm::inverse(objectToWorld));
                break;
            case E::MatrixV:
                SetMatrix(u, view);
                break;
            case E::MatrixP:
                SetMatrix(u, projection);
                break;
            case E::MatrixVP:
                // Matrices act on column vectors, so the view applies first and the projection
                // second.
                SetMatrix(u, projection * view);
                break;
            case E::CameraPos: {
                // The inverse of the view is the camera-to-world matrix, and its fourth column
                // holds the camera's position.
                Vector3 p = glm::inverse(view)[3];
                glUniform3f(u.location, p.x, p.y, p.z);
                break;
            }
            case E::Time:
                glUniform1f(u.location, s.time);
                break;
            case E::None: {
                // The first hit wins: the draw's own block, then the material, then the globals. A
                // colour set in both block and material thus comes from the block.
                const PropertyValue* v = block ? block->Find(u.propertyId) : nullptr;
                if (!v) v = material.properties.Find(u.propertyId);
                if (!v) v = s.globals.Find(u.propertyId);
                SetUniform(u, v);
                break;
            }
        }
    }
    // Leaves unit 0 active, so a texture bound later doesn't replace the one on the last sampler's
    // unit.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void DrawMesh(const Mesh& mesh, const Matrix4x4& objectToWorld, const Material& material, int pass,
              const Matrix4x4& view, const Matrix4x4& projection, int submesh,
              const MaterialPropertyBlock* block) {
    if (!SyncEpoch()) return;
    SubMesh range = mesh.GetSubMesh(submesh);
    if (range.indexCount == 0 || !mesh.Bind()) return;
    // A negative pass stands for all passes in order: with three passes, -1 runs 0 to 2, while 1
    // runs only 1.
    int first = pass < 0 ? 0 : pass, last = pass < 0 ? material.passCount() - 1 : pass;
    for (int p = first; p <= last; ++p) {
        // A pass that can't be readied is skipped, and the ones after it still get their turn.
        if (BeginPass(material, p, block, objectToWorld, view, projection)) DrawRange(mesh, range);
    }
    // Unbound, so stray buffer binds elsewhere can't rewire this mesh's vertex array.
    glBindVertexArray(0);
}

void DrawMesh(const Mesh& mesh, const Matrix4x4& objectToWorld, const Material& material, int pass,
              const Camera& camera, int submesh, const MaterialPropertyBlock* block) {
    // The projection takes its aspect from the camera's own target and rect, not from the viewport
    // set here, so the two should agree or the picture is stretched.
    DrawMesh(mesh, objectToWorld, material, pass, camera.worldToCameraMatrix(), camera.projectionMatrix(),
             submesh, block);
}

// Draws the source over the whole destination, or the screen if that is null, then puts the
// earlier target and viewport back. A scissor in force still limits it.
void Blit(std::shared_ptr<Texture> src, std::shared_ptr<RenderTexture> dst, const Material* material,
          int pass) {
    if (!SyncEpoch()) return;
    // GL leaves the result undefined when a draw samples the texture it writes to.
    if (src && src == dst) {
        Log::Warning("Blit from a render texture into itself does nothing");
        return;
    }
    State& s = S();
    // A shared pointer of its own keeps the old target alive, as SetRenderTarget replaces the one
    // in the state.
    std::shared_ptr<RenderTexture> previousTarget = s.target;
    Rect previousViewport = s.viewport;
    SetRenderTarget(std::move(dst));
    MaterialPropertyBlock block;
    block.SetTexture("_MainTex", std::move(src));
    const Matrix4x4 identity(1);
    if (material) {
        DrawMesh(BlitQuad(), identity, *material, pass, identity, identity, 0, &block);
    } else {
        Material copy(Shader::Find("blit"));
        DrawMesh(BlitQuad(), identity, copy, pass, identity, identity, 0, &block);
    }
    SetRenderTarget(std::move(previousTarget));
    // Comes after the target, because SetRenderTarget has just reset the viewport to the full
    // size.
    SetViewport(previousViewport);
}

// An empty optional switches the scissor off. The rect lasts across target changes until it is set
// again, InvalidateState runs or the context changes.
void SetScissor(std::optional<Rect> pixels) {
    if (!SyncEpoch()) return;
    State& s = S();
    s.scissor = pixels;
    ApplyScissor(s);
}

// Copies a rect, or everything without one, to the same place in a texture of equal size. It
// leaves the active target, viewport and scissor as they were.
void CopyTexture(const std::shared_ptr<RenderTexture>& src, const std::shared_ptr<RenderTexture>& dst,
                 std::optional<Rect> rect) {
    if (!SyncEpoch() || !src || !dst) return;
    if (src == dst) return;
    if (src->width() != dst->width() || src->height() != dst->height()) {
        Log::Warning("A texture copy between sizes that differ does nothing");
        return;
    }
    const GLuint from = src->framebuffer(), to = dst->framebuffer();
    if (!from || !to) return;
    // Read and draw framebuffers can be bound separately, so each is saved and restored by itself;
    // the recorded target then still matches GL.
    GLint previousRead = 0, previousDraw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Blits obey the scissor; a copy is the whole rect it was asked for.
    if (S().scissor) glDisable(GL_SCISSOR_TEST);
    const Rect r = rect ? Clip(*rect, {src->width(), src->height()})
                        : Rect{0, 0, static_cast<float>(src->width()), static_cast<float>(src->height())};
    const GLint x0 = static_cast<GLint>(r.x), y0 = static_cast<GLint>(r.y);
    const GLint x1 = static_cast<GLint>(r.x + r.width), y1 = static_cast<GLint>(r.y + r.height);
    // After clipping, a rect outside the textures has equal edges and nothing is copied.
    if (x1 > x0 && y1 > y0)
        glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    dst->MarkContentChanged();
    if (S().scissor) ApplyScissor(S());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw));
}

// Reads a rect as 8-bit RGBA, with rows from the bottom up as GL delivers them. Without a source
// it takes the active target, then the screen surface, then the window's framebuffer. The rect is
// clipped, so the image can be smaller than asked for, or empty.
Image ReadPixels(const std::shared_ptr<RenderTexture>& source, const Rect& rect) {
    if (!SyncEpoch()) return {};
    Vector2Int size = source ? Vector2Int(source->width(), source->height()) : targetSize();
    GLuint fbo = 0;
    if (source) {
        fbo = source->framebuffer();
        if (!fbo) return {};
    } else if (S().target) {
        // "No source" means the screen only when it is the active target.
        fbo = S().target->framebuffer();
    } else if (S().screenSurface) {
        fbo = S().screenSurface->framebuffer();
    }
    Rect r = Clip(rect, size);
    Image image(static_cast<int>(r.width), static_cast<int>(r.height));
    if (image.empty()) return image;
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // Rows of four-byte pixels already end on a multiple of four, so GL adds no padding between
    // them.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    const RenderTexture* rt = source ? source.get() : S().target ? S().target.get() : S().screenSurface.get();
    if (rt && rt->format() == TextureFormat::RGBA16F) {
        // Float targets read back as floats; clamp them into the 8-bit picture.
        std::vector<float> floats(image.pixels.size());
        glReadPixels(static_cast<GLint>(r.x), static_cast<GLint>(r.y), image.width, image.height, GL_RGBA,
                     GL_FLOAT, floats.data());
        // Rounded to the nearest step: 0.5 gives 127.5 and is stored as 128, while 3.0 is clamped
        // to 1 and stored as 255.
        for (size_t i = 0; i < floats.size(); ++i)
            image.pixels[i] = static_cast<uint8_t>(std::lround(Clamp01(floats[i]) * 255.0f));
    } else {
        glReadPixels(static_cast<GLint>(r.x), static_cast<GLint>(r.y), image.width, image.height, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

Image ReadScreenshot(Vector2Int size) {
    Image image = ReadPixels(Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    // Index 3 is the first pixel's alpha and each pixel takes four bytes. Alpha left over from
    // blending would otherwise make parts of the saved picture see-through.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

Image ReadPixels(const std::shared_ptr<RenderTexture>& source) {
    // The huge rect is cut down to the size of whatever is read, so it stands for the whole of it.
    if (!source) return ReadPixels(Rect{0, 0, 1e9f, 1e9f});
    return ReadPixels(source,
                      Rect{0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())});
}

Image ReadPixels(const Rect& rect) {
    return ReadPixels(nullptr, rect);
}

void ReadPixels(const std::shared_ptr<RenderTexture>& source, Texture2D& into) {
    // The pixels travel through main memory, and reading them makes the game wait for the GPU to
    // finish drawing them.
    into.SetImage(ReadPixels(source));
}

}  // namespace ws::Graphics
