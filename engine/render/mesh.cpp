/*
 * Keeps a mesh's vectors mirrored in GPU buffers and derives normals and bounds from them. Marking
 * a mesh dirty uploads nothing by itself: Bind, run before a draw, sees the flags and refills
 * either everything or the indices alone, after Validate has judged the data. The mutable gpu_
 * record pairs the GL names with the context epoch they were made in, so Bind drops them when the
 * context changes. Optional arrays of the wrong length stay out of the buffer, and Bind supplies
 * constants instead.
 */
#include "engine/render/mesh.h"

#include "engine/render/gl.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/render/gl_context.h"

namespace ws {

// The GPU record, dirty flags and revision keep their defaults, so the copy owns no GL names and
// uploads at its first Bind. A new array member has to be added both here and in operator=.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      colors(other.colors),
      uv(other.uv),
      indices(other.indices),
      submeshes(other.submeshes),
      topology(other.topology),
      bounds(other.bounds) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    positions = other.positions;
    normals = other.normals;
    colors = other.colors;
    uv = other.uv;
    indices = other.indices;
    submeshes = other.submeshes;
    topology = other.topology;
    bounds = other.bounds;
    MarkDirty();
    return *this;
}

Mesh::~Mesh() = default;

// Deletes only while the context that made the names is current; in a later context the same
// numbers may belong to other objects.
Mesh::Gpu::~Gpu() {
    if (epoch && epoch == CurrentGLEpoch()) Release();
}

void Mesh::Gpu::Release() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ebo) glDeleteBuffers(1, &ebo);
    vao = vbo = ebo = 0;
    vboCapacity = eboCapacity = 0;
}

// An index out of range gives an empty run. With no submeshes listed, index 0 covers everything: 4
// positions with 6 indices give {0, 6, topology}, and without indices {0, 4, topology}.
SubMesh Mesh::GetSubMesh(int index) const {
    if (!submeshes.empty()) {
        if (index < 0 || index >= static_cast<int>(submeshes.size())) return {0, 0, topology};
        return submeshes[index];
    }
    uint32_t count = static_cast<uint32_t>(indices.empty() ? positions.size() : indices.size());
    return {0, index == 0 ? count : 0, topology};
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    for (auto& set : uv) set.clear();
    indices.clear();
    submeshes.clear();
    bounds = Bounds();
    MarkDirty();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3(0));
    auto face = [&](uint32_t a, uint32_t b, uint32_t c) {
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) return;
        // Clockwise as seen from the front: this cross product points at the viewer, and its
        // length (twice the area) weights big faces more.
        Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    };
    if (indices.empty()) {
        // Adding to i, not subtracting from size(), keeps tiny arrays from wrapping below zero.
        // With 7 positions, faces start at 0 and 3 and the last position is left over.
        for (uint32_t i = 0; i + 2 < positions.size(); i += 3) face(i, i + 1, i + 2);
    } else {
        for (int s = 0; s < subMeshCount(); ++s) {
            SubMesh sm = GetSubMesh(s);
            if (sm.topology != MeshTopology::Triangles) continue;
            uint32_t end = std::min<uint32_t>(sm.indexStart + sm.indexCount, indices.size());
            for (uint32_t i = sm.indexStart; i + 2 < end; i += 3)
                face(indices[i], indices[i + 1], indices[i + 2]);
        }
    }
    // Unused vertices, or faces that cancel out, sum to about zero, and dividing by that length
    // would give NaN. They get the same normal Bind uses for meshes without any.
    for (auto& n : normals) {
        float len = glm::length(n);
        n = len > 1e-20f ? n / len : Vector3(0, 0, -1);
    }
    MarkDirty();
}

// Leaves the mesh's dirty flags alone, because bounds are never uploaded.
void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = Bounds();
        return;
    }
    Vector3 lo = positions[0], hi = positions[0];
    for (const Vector3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds.SetMinMax(lo, hi);
}

// False means nothing can be drawn: no positions, or an index past the last one (with 4 positions,
// 3 is the highest allowed). A wrong-sized optional array only warns. The warned flag is never
// reset, so a mesh logs one problem, not one per frame.
bool Mesh::Validate() const {
    size_t n = positions.size();
    if (n == 0) return false;
    if (!indices.empty()) {
        uint32_t top = *std::max_element(indices.begin(), indices.end());
        if (top >= n) {
            if (!gpu_.warned)
                Log::Error("Mesh with " + std::to_string(n) + " vertices has index " + std::to_string(top) +
                           "; not drawing it");
            gpu_.warned = true;
            return false;
        }
    }
    auto check = [&](size_t size, const char* what) {
        if (size != 0 && size != n && !gpu_.warned) {
            Log::Warning("Mesh with " + std::to_string(n) + " vertices has " + std::to_string(size) + " " +
                         what + "; ignoring them");
            gpu_.warned = true;
        }
    };
    check(normals.size(), "normals");
    check(colors.size(), "colours");
    for (const auto& set : uv) check(set.size(), "texture coordinates");
    return true;
}

void Mesh::Upload() const {
    gpu_.valid = Validate();
    dirty_ = false;
    if (!gpu_.valid) return;
    if (!gpu_.vao) {
        glGenVertexArrays(1, &gpu_.vao);
        glGenBuffers(1, &gpu_.vbo);
        glGenBuffers(1, &gpu_.ebo);
    }
    glBindVertexArray(gpu_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu_.vbo);

    // One buffer with each attribute as its own block: refilling is a copy per array.
    struct Block {
        int location;
        int components;
        const void* data;
        size_t bytes;
    };
    size_t n = positions.size();
    Block blocks[3 + kMaxUVSets];
    int count = 0;
    blocks[count++] = {VertexAttrib::Position, 3, positions.data(), n * sizeof(Vector3)};
    if (normals.size() == n) blocks[count++] = {VertexAttrib::Normal, 3, normals.data(), n * sizeof(Vector3)};
    if (colors.size() == n) blocks[count++] = {VertexAttrib::Color, 4, colors.data(), n * sizeof(Color)};
    for (int i = 0; i < kMaxUVSets; ++i)
        if (uv[i].size() == n)
            blocks[count++] = {VertexAttrib::UV0 + i, 2, uv[i].data(), n * sizeof(Vector2)};

    size_t total = 0;
    for (int i = 0; i < count; ++i) total += blocks[i].bytes;
    // The store only grows. Reallocating discards its contents, which is fine because every block
    // is rewritten below.
    if (total > gpu_.vboCapacity) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_DYNAMIC_DRAW);
        gpu_.vboCapacity = total;
    }
    // The vertex array remembers enabled attributes, so one whose vector has since been emptied
    // would go on reading old bytes.
    for (int loc = 0; loc < 3 + kMaxUVSets; ++loc) glDisableVertexAttribArray(loc);
    size_t offset = 0;
    // Blocks lie end to end. For 4 vertices with normals and one UV set, positions start at byte
    // 0, normals at 48 and UVs at 96, 128 bytes in all.
    for (int i = 0; i < count; ++i) {
        const Block& b = blocks[i];
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(b.bytes),
                        b.data);
        glEnableVertexAttribArray(b.location);
        glVertexAttribPointer(b.location, b.components, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offset));
        offset += b.bytes;
    }

    UploadIndices();
    ++gpu_.uploads;
}

// With the vertex array bound.
void Mesh::UploadIndices() const {
    indicesDirty_ = false;
    // This binding is stored in the vertex array, so with the wrong one bound the indices would
    // attach to another mesh.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_.ebo);
    size_t indexBytes = indices.size() * sizeof(uint32_t);
    if (indexBytes > gpu_.eboCapacity) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), nullptr, GL_DYNAMIC_DRAW);
        gpu_.eboCapacity = indexBytes;
    }
    if (indexBytes)
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices.data());
}

bool Mesh::Bind() const {
    unsigned epoch = CurrentGLEpoch();
    if (epoch == 0) return false;
    if (gpu_.epoch != epoch) {
        // The old names went with their context, so they are forgotten, not deleted.
        gpu_.vao = gpu_.vbo = gpu_.ebo = 0;
        gpu_.vboCapacity = gpu_.eboCapacity = 0;
        gpu_.epoch = epoch;
        dirty_ = true;
    }
    if (dirty_) {
        Upload();
    } else if (indicesDirty_) {
        gpu_.valid = Validate();
        if (gpu_.valid) {
            glBindVertexArray(gpu_.vao);
            UploadIndices();
            ++gpu_.indexUploads;
        }
    }
    if (!gpu_.valid) return false;
    glBindVertexArray(gpu_.vao);
    // Attributes the mesh lacks read these constants: white, facing the camera, at uv 0.
    size_t n = positions.size();
    // These constants belong to the context, not to the vertex array, so they are set again on
    // each Bind.
    if (normals.size() != n) glVertexAttrib4f(VertexAttrib::Normal, 0, 0, -1, 0);
    if (colors.size() != n) glVertexAttrib4f(VertexAttrib::Color, 1, 1, 1, 1);
    for (int i = 0; i < kMaxUVSets; ++i)
        if (uv[i].size() != n) glVertexAttrib4f(VertexAttrib::UV0 + i, 0, 0, 0, 1);
    return true;
}

}  // namespace ws
