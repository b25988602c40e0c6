#pragma once
// Geometry rebuilt at run time: the lathe, the carving board and the laser cut all refill these
// arrays every frame the player works, so they are plain vectors filled in place. After editing,
// call MarkDirty(); the next draw re-uploads, reusing the GPU buffers when the data still fits.
//
// Front faces wind clockwise as the camera sees them.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace ws {

// Vertex inputs the shaders read (`a_position`, `a_normal`, `a_color`, `a_uv0`..`a_uv3`), at fixed
// locations so every program agrees with every mesh.
namespace VertexAttrib {
constexpr int Position = 0, Normal = 1, Color = 2, UV0 = 3;
}

enum class MeshTopology { Triangles, Lines };

// A run of the index array drawn with one material.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
};

class Mesh {
public:
    static constexpr int kMaxUVSets = 4;

    Mesh() = default;
    // Copies the arrays; the copy makes its own GPU buffers.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;                     // empty, or one per position
    std::vector<Color> colors;                        // empty (white), or one per position
    std::array<std::vector<Vector2>, kMaxUVSets> uv;  // each empty, or one per position
    std::vector<uint32_t> indices;                    // empty draws the positions in order
    // Empty means one submesh over all the indices with `topology`.
    std::vector<SubMesh> submeshes;
    MeshTopology topology = MeshTopology::Triangles;
    Bounds bounds;

    std::vector<Vector2>& uv0() { return uv[0]; }
    std::vector<Vector2>& uv1() { return uv[1]; }
    std::vector<Vector2>& uv2() { return uv[2]; }
    std::vector<Vector2>& uv3() { return uv[3]; }

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int subMeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    // The submesh's range, or the whole index array (or all positions when unindexed).
    SubMesh GetSubMesh(int index) const;

    void MarkDirty() {
        dirty_ = true;
        ++revision_;
    }
    // Only `indices` changed: the next draw uploads them and keeps the vertex buffer, so a pass can
    // draw a changing subset of a mesh uploaded once.
    void MarkIndicesDirty() {
        indicesDirty_ = true;
        ++revision_;
    }
    // Moves on with every MarkDirty and MarkIndicesDirty: whoever keeps something worked out from the arrays (a
    // spatial index) can tell that they changed.
    unsigned revision() const { return revision_; }
    void Clear();
    // Smooth normals: face normals weighted by area, summed at shared vertices.
    void RecalculateNormals();
    void RecalculateBounds();

    // --- used by the renderer; need a current GL context.
    // Uploads if needed and binds the vertex array; false if there is nothing valid to draw.
    bool Bind() const;
    // Uploads of the whole mesh, and of its indices alone.
    int uploadCount() const { return gpu_.uploads; }
    int indexUploadCount() const { return gpu_.indexUploads; }

private:
    struct Gpu {
        Gpu() = default;
        Gpu(const Gpu&) {}
        Gpu& operator=(const Gpu&) { return *this; }
        ~Gpu();
        void Release();
        unsigned vao = 0, vbo = 0, ebo = 0;
        size_t vboCapacity = 0, eboCapacity = 0;
        unsigned epoch = 0;
        int uploads = 0, indexUploads = 0;
        bool valid = false;
        bool warned = false;
    };
    void Upload() const;
    void UploadIndices() const;
    bool Validate() const;

    mutable Gpu gpu_;
    mutable bool dirty_ = true;
    mutable bool indicesDirty_ = false;
    unsigned revision_ = 0;
};

}  // namespace ws
