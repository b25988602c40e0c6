/*
 * Exports turned pieces and reads the results back with separate parsers, so the exporter is
 * judged by its output alone. A profile goes through BuildSolidOfRevolution and EncodeBinaryStl,
 * then ParseBinaryStl recovers the triangles, which Closed checks for gaps and winding and Volume
 * measures against RevolvedVolume of the same profile. The OBJ, MTL and PNG go to a temporary
 * folder, where their names, pixels and indices must agree. Refused pieces must leave that folder
 * empty.
 */
#include "woodturning/collection/piece_export.h"

#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <tuple>

#include "core/profile/user_data.h"
#include "engine/storage/file_io.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

struct ReadStl {
    std::vector<std::array<Vector3, 3>> triangles;
};

// A binary STL is an 80-byte header, a 4-byte count and 50 bytes per triangle, so two triangles
// make 84 + 100 = 184 bytes. The input must hold at least the first 84.
ReadStl ParseBinaryStl(const std::vector<uint8_t>& bytes) {
    ReadStl stl;
    uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    EXPECT_EQ(bytes.size(), 84 + 50 * static_cast<size_t>(count));
    for (uint32_t t = 0; t < count; ++t) {
        float v[12];
        // Twelve floats fill 48 of the 50 bytes; v[0] to v[2] are the facet normal, which is
        // passed over. Records can start at offsets such as 134 that aren't aligned for float,
        // hence the memcpy.
        std::memcpy(v, bytes.data() + 84 + 50 * t, sizeof v);
        stl.triangles.push_back(
            {Vector3(v[3], v[4], v[5]), Vector3(v[6], v[7], v[8]), Vector3(v[9], v[10], v[11])});
    }
    return stl;
}

// Every undirected edge by its corners' exact positions, counted per triangle; and whether each
// appears once each way round, as in a consistently wound closed surface.
::testing::AssertionResult Closed(const ReadStl& stl) {
    using Key = std::tuple<float, float, float, float, float, float>;
    // Exact floats as keys mean that corners which are merely close count as a gap. A triangle
    // wound the wrong way runs along its neighbours' edges in their direction, which gives a count
    // of 2.
    std::map<Key, int> directed;
    auto key = [](Vector3 a, Vector3 b) { return Key{a.x, a.y, a.z, b.x, b.y, b.z}; };
    for (const auto& t : stl.triangles)
        for (int i = 0; i < 3; ++i) ++directed[key(t[i], t[(i + 1) % 3])];
    for (const auto& [k, n] : directed) {
        const auto& [ax, ay, az, bx, by, bz] = k;
        auto back = directed.find(Key{bx, by, bz, ax, ay, az});
        if (n != 1 || back == directed.end() || back->second != 1)
            return ::testing::AssertionFailure()
                   << "edge (" << ax << ", " << ay << ", " << az << ") -> (" << bx << ", " << by << ", " << bz
                   << ") used " << n << " times this way";
    }
    return ::testing::AssertionSuccess();
}

// Adds up signed tetrahedra from the origin to each triangle; on a closed mesh the parts outside
// the solid cancel. Inward winding would give the same size with a minus sign.
double Volume(const ReadStl& stl) {
    double v = 0;
    for (const auto& t : stl.triangles)
        v += glm::dot(glm::dvec3(t[0]), glm::cross(glm::dvec3(t[1]), glm::dvec3(t[2]))) / 6.0;
    return v;
}

// The solid of revolution of the edge, as frusta between its points: integral of pi r^2 dx.
double RevolvedVolume(const std::vector<Vector2>& edge, double scale) {
    double v = 0;
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        // The absolute values allow an edge on either side of the axis, drawn in either direction.
        // The blank log at scale 10 has r1 = r2 = 40 and h = 100, so pi * 100 * 4800 / 3, about
        // 502,655 cubic mm. A doubled point has h = 0 and adds nothing.
        const double r1 = std::abs(edge[i].y) * scale, r2 = std::abs(edge[i + 1].y) * scale;
        const double h = std::abs(edge[i + 1].x - edge[i].x) * scale;
        v += kPi * h * (r1 * r1 + r1 * r2 + r2 * r2) / 3.0;
    }
    return v;
}

std::vector<Vector2> Wave(int n, float base, float amplitude) {
    std::vector<Vector2> edge;
    for (int i = 0; i <= n; ++i) {
        const float x = -5 + 10.0f * i / n;
        edge.push_back({x, base + amplitude * std::sin(x * 1.3f)});
    }
    return edge;
}

TEST(PieceExport, SolidIsClosedWithTheVolumeOfItsProfile) {
    struct Case {
        const char* name;
        std::vector<Vector2> edge;
    };
    std::vector<Vector2> pinched = Wave(30, 2, 1);
    pinched[15].y = 0;  // turned right through to the axis in the middle
    std::vector<Vector2> pointed = Wave(30, 2, 0.5f);
    pointed.front().y = 0;  // a spindle point at each end
    pointed.back().y = 0;
    std::vector<Vector2> doubled = Wave(20, 3, 0.4f);
    doubled.insert(doubled.begin() + 5, doubled[5]);
    std::vector<Vector2> backwards = Wave(20, 2.5f, 0.8f);
    std::reverse(backwards.begin(), backwards.end());
    const Case cases[] = {
        {"blank log", {{-5, 4}, {5, 4}}}, {"wave", Wave(60, 2.5f, 1.2f)}, {"pinched to the axis", pinched},
        {"pointed ends", pointed},        {"doubled point", doubled},     {"drawn right to left", backwards},
    };
    const float scale = 10;  // a 10-unit log is 100 mm
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SolidMesh solid =
            PieceExport::BuildSolidOfRevolution(c.edge, PieceExport::kSolidSegments, scale);
        const ReadStl stl = ParseBinaryStl(PieceExport::EncodeBinaryStl(solid, "test"));
        // Closed succeeds on an empty list, so that has to be ruled out first.
        ASSERT_FALSE(stl.triangles.empty());
        EXPECT_TRUE(Closed(stl));
        const double want = RevolvedVolume(c.edge, scale);
        EXPECT_NEAR(Volume(stl), want, 0.01 * want) << "positive: wound outwards";
    }
    EXPECT_TRUE(PieceExport::BuildSolidOfRevolution(std::vector<Vector2>{{0, 1}}, 32, 1).indices.empty());
}

TEST(PieceExport, ObjReferencesItsMaterialAndPaintingInMillimetres) {
    TempFolder folder;
    WoodturningProductData piece{"vase", "pine", Wave(40, 2.5f, 1), nullptr};
    Image paint(512, 512, Color(1, 0, 0, 1));
    const auto files = PieceExport::ExportPiece(piece, paint, folder / "exports", PieceExportSize{10, 4, 24});
    ASSERT_TRUE(files);
    EXPECT_EQ(files->obj, folder / "exports/woodturning_vase.obj");

    const std::string obj = *ReadFileText(files->obj);
    EXPECT_NE(obj.find("mtllib woodturning_vase.mtl\n"), std::string::npos);
    EXPECT_NE(obj.find("usemtl vase\n"), std::string::npos);
    const std::string mtl = *ReadFileText(files->mtl);
    EXPECT_NE(mtl.find("newmtl vase\n"), std::string::npos);
    EXPECT_NE(mtl.find("map_Kd woodturning_vase.png\n"), std::string::npos);
    EXPECT_EQ(Image::LoadPng(files->png)->pixels, paint.pixels);
    EXPECT_TRUE(ReadFileBytes(files->stl));

    // Lengths in mm, the blank 100 long; every face corner names a vertex that exists.
    std::regex vertex(R"(^v (\S+) (\S+) (\S+)$)"),
        face(R"(^f (\d+)/(\d+)/(\d+) (\d+)/\d+/\d+ (\d+)/\d+/\d+$)");
    float minX = 1e9f, maxX = -1e9f, maxR = 0;
    int vertices = 0, faces = 0, highest = 0;
    std::istringstream lines(obj);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // The space after the v keeps vt and vn lines out of the vertex count.
        if (std::regex_match(line, m, vertex)) {
            ++vertices;
            const float x = std::stof(m[1]), y = std::stof(m[2]), z = std::stof(m[3]);
            minX = std::min(minX, x), maxX = std::max(maxX, x), maxR = std::max(maxR, std::hypot(y, z));
        } else if (std::regex_match(line, m, face)) {
            ++faces;
            // Groups 1, 4 and 5 are the position indices of the three corners. OBJ counts from 1,
            // so the highest may equal the number of vertices.
            for (int i : {1, 4, 5}) highest = std::max(highest, std::stoi(m[i]));
        }
    }
    EXPECT_NEAR(minX, -50, 0.01f);
    EXPECT_NEAR(maxX, 50, 0.01f);
    // The wave peaks at 2.5 + 1 = 3.5 units, or 35 mm. The nearest sampled point, x = 1.25,
    // reaches about 34.98, which the tolerance covers.
    EXPECT_NEAR(maxR, 35, 0.2f);
    EXPECT_GT(faces, 0);
    EXPECT_LE(highest, vertices);
}

TEST(PieceExport, UnshowablePiecesAreNotWritten) {
    TempFolder folder;
    const Image paint(512, 512);
    // Wave(4, 2, 0) is a plain cylinder, so only the id, which would lead out of the folder, can
    // cause this refusal. The next call has a good id and an edge too short to turn.
    EXPECT_FALSE(PieceExport::ExportPiece({"../up", "pine", Wave(4, 2, 0), nullptr}, paint, folder.path, {}));
    EXPECT_FALSE(PieceExport::ExportPiece({"short", "pine", {{0, 1}}, nullptr}, paint, folder.path, {}));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

}  // namespace
}  // namespace ws
