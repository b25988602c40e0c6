#pragma once
// A spatial index of a mesh for the brush: its triangles in runs of kRunLength, in index order (on
// a turned mesh a run is a patch a ring or two wide and a few segments round), each with the
// sphere round its corners and the cone of its normals. A stamp tests the runs and looks at the
// triangles of only those a brush can reach, instead of projecting every vertex of the mesh.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace ws {

class Mesh;

class TriangleClusters {
public:
    static constexpr int kRunLength = 32;

    struct Run {
        uint32_t firstIndex = 0, indexCount = 0;
        Vector3 center{0};
        float radius = 0;
        // The normals' mean direction and the cosine of the widest angle from it; -1 when the mesh
        // has no normals, so every run may face the brush.
        Vector3 axis{0};
        float spreadCos = -1;
    };

    // Rebuilds when `mesh` is another or changed since (by its revision); cheap when it did not.
    void Update(const Mesh& mesh);
    const std::vector<Run>& runs() const { return runs_; }

    // Whether any triangle of `run` can show in the brush's square `clamp` (xmin, ymin, xmax, ymax
    // of the lens's 0..1 view) through `modelView` and `projection`, facing it. Conservative: a
    // run partly behind the lens, or seen through a scaling that is not the same on every axis
    // (for the facing), counts as reachable.
    static bool MayReach(const Run& run, const Matrix4x4& modelView, const Matrix4x4& projection,
                         Vector4 clamp);

private:
    std::vector<Run> runs_;
    const Mesh* mesh_ = nullptr;
    unsigned revision_ = 0;
    size_t indexCount_ = 0;
};

}  // namespace ws
