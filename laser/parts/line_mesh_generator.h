#pragma once
// Builds a flat strip of a set width along a closed run of points, its u counting length.
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Mesh;

class LineMeshGenerator : public Component {
public:
    float width = 0.1f;

    // `totalLength` gets the strip's length as its texture coordinate counts it.
    void Construct(Mesh& mesh, const std::vector<Vector2>& points, float& totalLength) const;
};

}  // namespace ws
