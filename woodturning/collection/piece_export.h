#pragma once
// Takes a kept lathe piece home: the turned mesh as OBJ with its material and painting (to look
// at), and a closed solid of revolution as binary STL (to print). Both are in millimetres, the
// blank log 100 mm long, the lathe axis along x. OBJ is right-handed with counter-clockwise
// front faces, so the game's left-handed mesh is mirrored in z on the way out.
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/image.h"

namespace ws {

class Mesh;
struct WoodturningProductData;

// The blank the piece was turned from, as the lathe scene sets it.
struct PieceExportSize {
    float logWidth = 10;
    float logHeight = 4;
    int segments = 64;  // round the ring, for the OBJ; the STL uses kSolidSegments
};

// A closed triangle mesh: each triangle three indices, wound counter-clockwise seen from outside.
struct SolidMesh {
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices;
};

namespace PieceExport {

// Enough sides that the printed piece looks round and its volume is within 0.1 % of the true one.
constexpr int kSolidSegments = 96;
constexpr float kLogLengthMillimetres = 100;
constexpr const char* kExportsFolder = "exports";

// The profile edge (x along the axis, |y| the radius, in log units) swept round the axis and
// closed on it at both ends, scaled by `scale`. Points on the axis become single vertices, so the
// solid stays closed where the piece narrows to nothing.
SolidMesh BuildSolidOfRevolution(std::span<const Vector2> edge, int segments, float scale);
// Binary STL: 80-byte header, triangle count, then per triangle its normal, corners and 0.
std::vector<uint8_t> EncodeBinaryStl(const SolidMesh& solid, const std::string& header);
// The mesh's positions, texture coordinates and normals as OBJ text that uses `materialName`
// from `mtlFile`; positions and normals scaled by `scale` (normals only mirrored).
std::string EncodeObj(const Mesh& mesh, float scale, const std::string& mtlFile,
                      const std::string& materialName);
std::string EncodeMtl(const std::string& materialName, const std::string& textureFile);

// The files of one exported piece, full paths.
struct ExportedFiles {
    std::string obj, mtl, png, stl;
};
// Writes "woodturning_<id>" .obj, .mtl, .png and .stl into `folder` (made if missing). Nothing,
// with a log line, for an unsafe id, an edge of fewer than 2 points or a file that failed.
std::optional<ExportedFiles> ExportPiece(const WoodturningProductData& product, const Image& paint,
                                         const std::string& folder, const PieceExportSize& size);
// Every kept piece that can be shown, each with its stored painting; how many were written.
int ExportCollection(const std::deque<WoodturningProductData>& products, const std::string& folder,
                     const PieceExportSize& size);

}  // namespace PieceExport
}  // namespace ws
