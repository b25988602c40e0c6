/*
 * Uploads a UI draw list into one shared vertex and index buffer pair, then walks its commands in
 * order, drawing an indexed range of triangles for each usable one. The buffers outlive the call
 * and are rebuilt when the GL context changes. The scissor test and viewport are put back after
 * the loop, even when it stops early.
 */
#include "engine/render/ui_pass.h"

#include "engine/render/gl.h"

#include <cstddef>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"

namespace ws {

namespace {

// One vertex and index buffer for the whole UI, grown when a frame needs more and reused after.
struct UIBuffers {
    unsigned epoch = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    size_t vboCapacity = 0, eboCapacity = 0;

    void Bind() {
        unsigned e = CurrentGLEpoch();
        // Names from another context mean nothing here, so they are dropped without being deleted.
        // The capacities return to 0 with them, which makes Fill allocate storage again.
        if (e != epoch) *this = UIBuffers{e};
        if (!vao) {
            glGenVertexArrays(1, &vao);
            glGenBuffers(1, &vbo);
            glGenBuffers(1, &ebo);
            glBindVertexArray(vao);
            glBindBuffer(GL_ARRAY_BUFFER, vbo);
            // The vertex array remembers this binding, so binding the array later brings the index
            // buffer back. It does not remember GL_ARRAY_BUFFER, hence the separate bind at the
            // end.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
            auto attrib = [](int location, int components, size_t offset) {
                glEnableVertexAttribArray(location);
                glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                                      reinterpret_cast<const void*>(offset));
            };
            attrib(VertexAttrib::Position, 2, offsetof(UIVertex, position));
            attrib(VertexAttrib::UV0, 2, offsetof(UIVertex, uv));
            attrib(VertexAttrib::Color, 4, offsetof(UIVertex, color));
        }
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
    }

    static void Fill(GLenum target, size_t& capacity, const void* data, size_t bytes) {
        // From empty, 1000 bytes allocate 1500; a later 1400 fits, while 1600 grows the store to
        // 2400.
        if (bytes > capacity) {
            // Grow with headroom so a UI that gains a few widgets doesn't reallocate every frame.
            capacity = bytes + bytes / 2;
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
};

UIBuffers& Buffers() {
    static UIBuffers buffers;
    return buffers;
}

}  // namespace

void DrawUIList(const UIDrawList& list, Vector2Int targetSize) {
    if (list.commands.empty() || list.vertices.empty() || list.indices.empty() || CurrentGLEpoch() == 0)
        return;
    Material material(Shader::Find("ui"));
    Rect previousViewport = Graphics::viewport();
    Graphics::SetViewport({0, 0, static_cast<float>(targetSize.x), static_cast<float>(targetSize.y)});

    UIBuffers& b = Buffers();
    b.Bind();
    UIBuffers::Fill(GL_ARRAY_BUFFER, b.vboCapacity, list.vertices.data(),
                    list.vertices.size() * sizeof(UIVertex));
    UIBuffers::Fill(GL_ELEMENT_ARRAY_BUFFER, b.eboCapacity, list.indices.data(),
                    list.indices.size() * sizeof(uint32_t));

    const Matrix4x4 identity(1);
    Matrix4x4 projection = glm::ortho(0.0f, static_cast<float>(targetSize.x), 0.0f,
                                      static_cast<float>(targetSize.y), -1.0f, 1.0f);
    MaterialPropertyBlock block;
    bool scissor = false;
    bool reported = false;
    for (const UIDrawCommand& c : list.commands) {
        if (c.indexCount == 0) continue;
        // With 12 indices, a command at 6 for 6 just fits; one at 9 for 6 would end at 15 and is
        // skipped.
        if (static_cast<size_t>(c.firstIndex) + c.indexCount > list.indices.size()) {
            if (!reported) Log::Error("UI draw command runs past the index list; skipped");
            reported = true;
            continue;
        }
        block.SetTexture("_MainTex", c.texture);
        // Leaves the loop rather than the function, so the state is still restored below.
        if (!Graphics::BeginPass(material, 0, &block, identity, identity, projection)) break;
        // The test is switched just when clipping changes between drawn commands, but the
        // rectangle is set for every clipped one, since neighbours may clip differently.
        if (c.clip != scissor) {
            c.clip ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
            scissor = c.clip;
        }
        if (c.clip) {
            glScissor(static_cast<GLint>(c.clipRect.x), static_cast<GLint>(c.clipRect.y),
                      static_cast<GLsizei>(std::max(c.clipRect.width, 0.0f)),
                      static_cast<GLsizei>(std::max(c.clipRect.height, 0.0f)));
        }
        // With an index buffer bound, the last argument is a byte offset: first index 6 becomes
        // 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
    }
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    Graphics::SetViewport(previousViewport);
}

}  // namespace ws
