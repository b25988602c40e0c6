/*
 * Turns one profile edge into two separate meshes and writes them with a material and a painting.
 * ExportPiece checks the record, has TurningMeshBuilder make the textured surface for the OBJ, and
 * sweeps the same edge into a closed solid for the STL, both at one scale so that they match in
 * size. The encoders only build text or bytes in memory, and the files are written at the end, so
 * a rejected record leaves nothing on disk. ExportCollection filters the records, finds each
 * painting and runs the same path per piece. No state is kept between calls.
 */
#include "woodturning/collection/piece_export.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/profile/user_data.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/storage/file_io.h"
#include "woodturning/collection/woodturning_serializer.h"
#include "woodturning/lathe/turning_mesh_builder.h"

namespace ws::PieceExport {

namespace {

// Closer than this (in output units) two profile points are one, and a radius is the axis.
constexpr float kWeld = 1e-4f;

// Both values are already in output units. A radius of exactly 0 marks a point on the axis, which
// later becomes a single vertex.
struct ProfilePoint {
    float x, r;
};

// The edge as a closed profile: down to the axis at the first point's x, along the edge, back to
// the axis at the last point's x; doubled points removed.
std::vector<ProfilePoint> ClosedProfile(std::span<const Vector2> edge, float scale) {
    // The edge must not be empty, since front() and back() are read; BuildSolidOfRevolution
    // returns early below two points.
    std::vector<ProfilePoint> out;
    out.reserve(edge.size() + 2);
    // The radius is snapped to 0 before the comparison, so later tests for r == 0 can be exact.
    // Edge (0,0), (10,2) at scale 10 gives (0,0), (100,20), (100,0): the edge's own first point
    // repeats the opening axis point and is dropped.
    auto add = [&](float x, float r) {
        if (r < kWeld) r = 0;
        // Both x and r must match for a point to be dropped. A step straight up or down at one x
        // is kept, and the flat end faces depend on that.
        if (!out.empty() && std::abs(out.back().x - x) < kWeld && std::abs(out.back().r - r) < kWeld) return;
        out.push_back({x, r});
    };
    add(edge.front().x * scale, 0);
    for (const Vector2& p : edge) add(p.x * scale, std::abs(p.y) * scale);
    add(edge.back().x * scale, 0);
    return out;
}

// Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the parts
// outside cancel, leaving a positive volume when the triangles run counter-clockwise seen from
// outside. The corners (1,0,0), (0,1,0), (0,0,1) add 1/6. Only the sign is used by the caller.
double SignedVolume(const SolidMesh& s) {
    double v = 0;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        const glm::dvec3 a = s.positions[s.indices[i]], b = s.positions[s.indices[i + 1]],
                         c = s.positions[s.indices[i + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return v;
}

void Append(std::string& out, const char* format, auto... values) {
    char line[160];
    // snprintf returns the length the full line would have had, so the append is capped at the 159
    // characters the buffer can hold. A negative result adds nothing.
    const int n = std::snprintf(line, sizeof line, format, values...);
    if (n > 0) out.append(line, static_cast<size_t>(std::min<int>(n, sizeof line - 1)));
}

bool WriteText(const std::string& path, const std::string& text) {
    return WriteFileAtomic(path, text);
}

}  // namespace

SolidMesh BuildSolidOfRevolution(std::span<const Vector2> edge, int segments, float scale) {
    SolidMesh solid;
    if (edge.size() < 2) return solid;
    // Fewer than three sides would enclose no volume.
    const int n = std::max(segments, 3);
    const std::vector<ProfilePoint> profile = ClosedProfile(edge, scale);

    // Each profile point's first vertex; a pole has one vertex, a ring n.
    std::vector<uint32_t> first(profile.size());
    for (size_t k = 0; k < profile.size(); ++k) {
        // Taken before the point's vertices are added, so it is the index of the first of them.
        // With 96 sides, a pole, two rings and a pole start at 0, 1, 97 and 193.
        first[k] = static_cast<uint32_t>(solid.positions.size());
        const ProfilePoint p = profile[k];
        if (p.r == 0) {
            solid.positions.push_back({p.x, 0, 0});
            continue;
        }
        for (int j = 0; j < n; ++j) {
            // The angle stops one step short of a full turn, so no vertex is doubled at the seam;
            // the faces close the ring by wrapping their index.
            const float angle = 2 * kPi * static_cast<float>(j) / static_cast<float>(n);
            solid.positions.push_back({p.x, p.r * std::cos(angle), p.r * std::sin(angle)});
        }
    }
    // Neighbouring triangles run along their shared edge in opposite directions, here and across
    // bands. The whole solid is therefore either right way out or inside out, and one sign test at
    // the end can settle it.
    auto& idx = solid.indices;
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        const bool poleA = profile[k].r == 0, poleB = profile[k + 1].r == 0;
        // Two axis points in a row have only a line between them, with no surface to cover.
        if (poleA && poleB) continue;
        const uint32_t a = first[k], b = first[k + 1];
        for (uint32_t j = 0; j < static_cast<uint32_t>(n); ++j) {
            // With 96 sides, j = 95 wraps to 0 and joins the last side to the first.
            const uint32_t jn = (j + 1) % static_cast<uint32_t>(n);
            if (poleA) {
                idx.insert(idx.end(), {a, b + jn, b + j});
            } else if (poleB) {
                idx.insert(idx.end(), {a + j, a + jn, b});
            } else {
                idx.insert(idx.end(), {a + j, a + jn, b + jn});
                idx.insert(idx.end(), {a + j, b + jn, b + j});
            }
        }
    }
    // An edge drawn right to left sweeps the same solid inside out.
    if (SignedVolume(solid) < 0)
        for (size_t i = 0; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
    return solid;
}

std::vector<uint8_t> EncodeBinaryStl(const SolidMesh& solid, const std::string& header) {
    const uint32_t count = static_cast<uint32_t>(solid.indices.size() / 3);
    // 84 bytes are the 80-byte header and the 4-byte count; 50 are twelve 4-byte floats and two
    // attribute bytes. A solid of 384 triangles takes 19,284 bytes. The zero fill also covers
    // whatever the header text leaves free.
    std::vector<uint8_t> out(84 + static_cast<size_t>(count) * 50, 0);
    // A header that starts with "solid" makes some readers take the file for text.
    std::string head = "woodshop " + header;
    std::memcpy(out.data(), head.data(), std::min<size_t>(head.size(), 80));
    // STL is little-endian, and the count and floats are copied as they lie in memory, so this
    // needs a little-endian machine.
    std::memcpy(out.data() + 80, &count, 4);
    uint8_t* p = out.data() + 84;
    for (uint32_t t = 0; t < count; ++t) {
        const Vector3 a = solid.positions[solid.indices[3 * t]],
                      b = solid.positions[solid.indices[3 * t + 1]],
                      c = solid.positions[solid.indices[3 * t + 2]];
        Vector3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        // A triangle with no area has no direction; it gets a zero normal instead of a division by
        // zero.
        normal = length > 0 ? normal / length : Vector3(0);
        const float values[12] = {normal.x, normal.y, normal.z, a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z};
        std::memcpy(p, values, sizeof values);
        p += 50;  // the two attribute bytes stay 0
    }
    return out;
}

std::string EncodeObj(const Mesh& mesh, float scale, const std::string& mtlFile,
                      const std::string& materialName) {
    std::string out;
    // A rough estimate that saves regrowing the string; longer output still fits.
    out.reserve(mesh.positions.size() * 96 + mesh.indices.size() * 12);
    out += "# turned in Woodshop; millimetres, lathe axis along x\n";
    out += "mtllib " + mtlFile + "\n";
    for (const Vector3& v : mesh.positions)
        Append(out, "v %.4f %.4f %.4f\n", v.x * scale, v.y * scale, -v.z * scale);
    // Each face corner uses one index for position, texture coordinate and normal, so an array is
    // used only when it has one entry per position.
    const bool hasUv = mesh.uv[0].size() == mesh.positions.size();
    const bool hasNormals = mesh.normals.size() == mesh.positions.size();
    if (hasUv)
        for (const Vector2& t : mesh.uv[0]) Append(out, "vt %.6f %.6f\n", t.x, t.y);
    if (hasNormals)
        for (const Vector3& v : mesh.normals) Append(out, "vn %.5f %.5f %.5f\n", v.x, v.y, -v.z);
    out += "usemtl " + materialName + "\n";
    // OBJ counts from 1, so indices 0, 1, 2 become "f 1/1/1 2/2/2 3/3/3" when both extras are
    // there.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // Mirroring z turns the game's clockwise fronts into OBJ's counter-clockwise ones.
        const uint32_t a = mesh.indices[i] + 1, b = mesh.indices[i + 1] + 1, c = mesh.indices[i + 2] + 1;
        if (hasUv && hasNormals)
            Append(out, "f %u/%u/%u %u/%u/%u %u/%u/%u\n", a, a, a, b, b, b, c, c, c);
        else if (hasUv)
            Append(out, "f %u/%u %u/%u %u/%u\n", a, a, b, b, c, c);
        else
            Append(out, "f %u %u %u\n", a, b, c);
    }
    return out;
}

// The material name must equal the one after usemtl in the OBJ. ExportPiece passes the product id
// to both, and bare file names, so the files still find each other when moved together.
std::string EncodeMtl(const std::string& materialName, const std::string& textureFile) {
    // The painting's clear texels are bare wood; a viewer shows them in the wood's own colour.
    return "newmtl " + materialName +
           "\n"
           "Ka 1 1 1\nKd 0.9 0.75 0.52\nKs 0.1 0.1 0.1\nNs 20\nd 1\nillum 2\n"
           "map_Kd " +
           textureFile + "\n";
}

std::optional<ExportedFiles> ExportPiece(const WoodturningProductData& product, const Image& paint,
                                         const std::string& folder, const PieceExportSize& size) {
    // The id becomes part of four file names, so it is checked before any path is built.
    if (!WoodturningSerializer::IsSafeProductId(product.id)) {
        Log::Warning("Export: product id '" + product.id + "' is not a safe file name; skipped");
        return std::nullopt;
    }
    // One point sweeps no surface, and the STL would hold no triangles.
    if (product.edges.size() < 2) {
        Log::Warning("Export: kept piece '" + product.id + "' has no profile; skipped");
        return std::nullopt;
    }
    if (!MakeDirectories(folder)) {
        Log::Error("Export: could not make the folder " + folder);
        return std::nullopt;
    }
    // A log 10 wide gives 10 mm per unit, so a radius of 2 comes out as 20 mm. A width of zero or
    // less counts as 1, which avoids dividing by zero.
    const float scale = kLogLengthMillimetres / (size.logWidth > 0 ? size.logWidth : 1.0f);
    const std::string base = "woodturning_" + product.id;
    ExportedFiles files{folder + "/" + base + ".obj", folder + "/" + base + ".mtl",
                        folder + "/" + base + ".png", folder + "/" + base + ".stl"};

    Mesh mesh;
    TurningMeshBuilder::BuildMesh(mesh, product.edges, Vector2(0), size.logWidth, size.logHeight,
                                  size.segments);
    const SolidMesh solid = BuildSolidOfRevolution(product.edges, kSolidSegments, scale);
    // The chain stops at the first failure, and files already written stay. The painting and
    // material go first, so the OBJ is written only after the files it names.
    const bool ok = WriteFileAtomic(files.png, paint.EncodePng()) &&
                    WriteText(files.mtl, EncodeMtl(product.id, base + ".png")) &&
                    WriteText(files.obj, EncodeObj(mesh, scale, base + ".mtl", product.id)) &&
                    WriteFileAtomic(files.stl, EncodeBinaryStl(solid, product.id));
    if (!ok) {
        Log::Error("Export: could not write '" + product.id + "' into " + folder);
        return std::nullopt;
    }
    Log::Info("Exported '" + product.id + "' to " + files.obj + " and " + files.stl);
    return files;
}

int ExportCollection(const std::deque<WoodturningProductData>& products, const std::string& folder,
                     const PieceExportSize& size) {
    int written = 0;
    for (const WoodturningProductData& product : products) {
        // The same tests as in ExportPiece, made early so that such records are passed over
        // without a warning and without loading a painting.
        if (!WoodturningSerializer::IsSafeProductId(product.id) || product.edges.size() < 2) continue;
        // A painting already in memory is preferred to the stored one.
        const Image paint = product.paintTexture ? product.paintTexture->image()
                                                 : WoodturningSerializer::LoadPaintImage(product.id);
        // A piece that fails is not counted, and the rest still get their turn.
        if (ExportPiece(product, paint, folder, size)) ++written;
    }
    return written;
}

}  // namespace ws::PieceExport
