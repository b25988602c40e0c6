/*
 * Keeps the board's material as a grid of blocks, each holding polygons in scaled integer
 * coordinates, and applies cuts block by block. Initialize fills the blocks with squares, while
 * InitializeEmpty leaves them bare for AddPolygons or a snapshot. Cuts, additions and restores all
 * go through RebuildBlock, which regenerates the block's geometry, raises geometryVersion_ and
 * queues the block if its walls changed, until ClearRebuiltBlocks empties the queue. The two
 * Concatenate methods join the per-block buffers into one mesh each.
 */
#include "carving/board/board_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "geometry/polygon/clipper_extension.h"

namespace ws {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

// Integer box of a path, to skip blocks a cut cannot reach however the shape's own test answers.
struct IntBox {
    cInt minX, minY, maxX, maxY;
};

IntBox BoxOf(const Path& path) {
    // Seeded from the first point, so the path must not be empty; ExecuteClip checks this before
    // calling.
    IntBox box{path[0].X, path[0].Y, path[0].X, path[0].Y};
    for (const IntPoint& p : path) {
        box.minX = std::min(box.minX, p.X);
        box.maxX = std::max(box.maxX, p.X);
        box.minY = std::min(box.minY, p.Y);
        box.maxY = std::max(box.maxY, p.Y);
    }
    return box;
}

// Grid cell of a bound, truncated towards zero; held inside int range.
int CellOf(float coordinate, float blockSize) {
    // With block size 0.5, a bound at -0.3 gives -0.6 and so cell 0, not -1. On the low side the
    // board test in ExecuteClip is therefore loose by up to one block, which only costs some extra
    // checking.
    return static_cast<int>(std::clamp(coordinate / blockSize, -1.0e6f, 1.0e6f));
}

// Indexes b by the size of a, so the caller must first make sure both hold the same number of
// paths.
bool SameVertexCounts(const Paths& a, const Paths& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].size() != b[i].size()) return false;
    return true;
}

}  // namespace

void BoardGrid::InitializeEmpty(const BoardGridSettings& settings) {
    settings_ = settings;
    settings_.resolutionX = std::max(settings_.resolutionX, 1);
    settings_.resolutionY = std::max(settings_.resolutionY, 1);
    // Block corners are whole multiples of this one integer, so neighbours agree exactly on their
    // shared corners, as the equality tests in GetMask require.
    blockSizeScaled_ = static_cast<cInt>(settings_.blockSize * ClipperExtension::float2int64);
    epsilon_ = BlockSimplification::EpsilonFor(settings_.simplifyEpsilonPercent, settings_.blockSize);
    const int count = settings_.resolutionX * settings_.resolutionY;
    blocks_.assign(static_cast<size_t>(count), DestructibleBlock{});
    for (int y = 0; y < settings_.resolutionY; ++y)
        for (int x = 0; x < settings_.resolutionX; ++x) {
            DestructibleBlock& block = blocks_[static_cast<size_t>(x + settings_.resolutionX * y)];
            block.x = x;
            block.y = y;
            // Row by row: on a board 4 blocks wide, x 1 and y 2 give index 9.
            block.index = x + settings_.resolutionX * y;
        }
    visibleCount_ = 0;
    currentRegionCount_ = 0;
    rebuilt_.clear();
    rebuiltFlag_.assign(static_cast<size_t>(count), 0);
}

void BoardGrid::Initialize(const BoardGridSettings& settings) {
    InitializeEmpty(settings);
    const cInt s = blockSizeScaled_;
    Paths square(1);
    for (DestructibleBlock& block : blocks_) {
        const cInt x = block.x, y = block.y;
        // Upper left, lower left, lower right, upper right: counter-clockwise with Y upwards,
        // which ClipperLib::Area counts as positive.
        square[0] = {{x * s, (y + 1) * s}, {x * s, y * s}, {(x + 1) * s, y * s}, {(x + 1) * s, (y + 1) * s}};
        RebuildBlock(block, square);
    }
    visibleCount_ = static_cast<int>(blocks_.size());
}

void BoardGrid::AddPolygons(const std::vector<BlockPolygonData>& polygons) {
    // Grouped by block first, so a block that receives several polygons is rebuilt once. Entries
    // with an index outside the board are dropped.
    std::vector<Paths> added(blocks_.size());
    for (const BlockPolygonData& entry : polygons) {
        if (entry.index < 0 || entry.index >= static_cast<int>(blocks_.size())) continue;
        added[static_cast<size_t>(entry.index)].push_back(entry.polygon);
    }
    for (DestructibleBlock& block : blocks_) {
        Paths& more = added[static_cast<size_t>(block.index)];
        if (more.empty()) continue;
        Paths all = block.polygons;
        all.insert(all.end(), more.begin(), more.end());
        RebuildBlock(block, all);
    }
}

BlockSimplification BoardGrid::SimplificationFor(int x, int y) const {
    const cInt s = blockSizeScaled_;
    BlockSimplification simplification;
    simplification.epsilon = epsilon_;
    // On the board's rim the bound moves one block outwards, so rim points get no border bit for
    // that side and the rim receives walls, unlike the seams between blocks. With 4 blocks across,
    // the last one's upper X is 5s although its square ends at 4s.
    simplification.currentLowerPoint = {x == 0 ? -s : s * x, y == 0 ? -s : s * y};
    simplification.currentUpperPoint = {
        x + 1 == settings_.resolutionX ? s * (settings_.resolutionX + 1) : s * (x + 1),
        y + 1 == settings_.resolutionY ? s * (settings_.resolutionY + 1) : s * (y + 1)};
    return simplification;
}

void BoardGrid::RebuildBlock(DestructibleBlock& block, const Paths& polygons) {
    block.UpdateGeometry(polygons, settings_.depth, SimplificationFor(block.x, block.y));
    ++geometryVersion_;
    // The flag keeps a block from being listed twice when it is rebuilt several times between two
    // clears.
    if (block.wallsChanged && !rebuiltFlag_[static_cast<size_t>(block.index)]) {
        rebuiltFlag_[static_cast<size_t>(block.index)] = 1;
        rebuilt_.push_back(block.index);
    }
}

void BoardGrid::ClearRebuiltBlocks() {
    // Flags and list must be reset together: a flag left set would keep its block off the list at
    // the next rebuild.
    for (int index : rebuilt_) rebuiltFlag_[static_cast<size_t>(index)] = 0;
    rebuilt_.clear();
}

void BoardGrid::CalculateCenterBlockIndex(Vector2 centerPos) {
    centerPoint_ = centerPos;
    const float s = settings_.blockSize;
    // Non-finite values are turned away before the integer casts below, which would be undefined
    // for them. The far edges are exclusive: a point exactly at width() is outside.
    if (!std::isfinite(centerPos.x) || !std::isfinite(centerPos.y) || centerPos.x < 0 || centerPos.y < 0 ||
        centerPos.x >= width() || centerPos.y >= height()) {
        centerBlockIndex_ = -1;
        return;
    }
    // The min guards against a quotient that rounds up to the resolution just short of the far
    // edge. With block size 0.5 and 4 blocks across, (1.2, 0.6) gives x 2, y 1 and index 6.
    const int x = std::min(static_cast<int>(centerPos.x / s), settings_.resolutionX - 1);
    const int y = std::min(static_cast<int>(centerPos.y / s), settings_.resolutionY - 1);
    centerBlockIndex_ = x + settings_.resolutionX * y;
}

// Returns true when a block that keeps material ends up with a different number of polygons or of
// vertices in one of them. Emptying a block, or moving vertices without changing their number,
// does not set it.
bool BoardGrid::ExecuteClip(IClip& clip, ClipType type, bool countVisible) {
    for (DestructibleBlock& block : blocks_) block.ResetTrackedBuffer();
    // Must be current before the first RebuildBlock, which hands it on through SimplificationFor.
    epsilon_ = BlockSimplification::EpsilonFor(settings_.simplifyEpsilonPercent, settings_.blockSize);
    const Path& vertices = clip.GetVertices();
    const ClipBounds bounds = clip.GetBounds();

    // The casts in CellOf need finite input; a NaN would pass through its clamp unchanged.
    for (float v : {bounds.lowerPoint.x, bounds.lowerPoint.y, bounds.upperPoint.x, bounds.upperPoint.y})
        if (!std::isfinite(v)) return false;
    const float s = settings_.blockSize;
    const int lowX = CellOf(bounds.lowerPoint.x, s), lowY = CellOf(bounds.lowerPoint.y, s);
    const int highX = CellOf(bounds.upperPoint.x, s), highY = CellOf(bounds.upperPoint.y, s);
    const int resX = settings_.resolutionX, resY = settings_.resolutionY;
    // The cells serve just this early exit for shapes wholly off the board. The loops below still
    // visit the whole grid and rely on the tests made for each block.
    if (std::max(lowX, 0) > resX - 1 || std::max(lowY, 0) > resY - 1 || std::min(resX - 1, highX) < 0 ||
        std::min(resY - 1, highY) < 0)
        return false;
    // Taking away nothing changes nothing.
    const bool difference = type == ClipType::Difference;
    if (difference && vertices.size() < 3) return false;

    // The zero box for an empty path is never compared: a difference with fewer than 3 vertices
    // has already returned, and other operations do not read it.
    const IntBox reach = vertices.empty() ? IntBox{} : BoxOf(vertices);
    const cInt blockScaled = blockSizeScaled_;
    Paths clipPaths{vertices};
    bool result = false;
    for (int y = 0; y < resY; ++y) {
        for (int x = 0; x < resX; ++x) {
            DestructibleBlock& block = blocks_[static_cast<size_t>(x + resX * y)];
            if (block.polygons.empty()) continue;
            if (!clip.CheckBlockOverlapping({(x + 0.5f) * s, (y + 0.5f) * s}, s)) continue;
            // The shape's test may be loose (a capsule's is against its whole line): a difference
            // whose polygon misses the block's square leaves the block as it is.
            if (difference && (reach.maxX < x * blockScaled || reach.minX > (x + 1) * blockScaled ||
                               reach.maxY < y * blockScaled || reach.minY > (y + 1) * blockScaled))
                continue;
            if (!ClipperExtension::Execute(ToClipperClipType(type), block.polygons, clipPaths,
                                           scratchSolution_, ClipperLib::pftNonZero, ClipperLib::pftNonZero,
                                           "board cut"))
                continue;  // refused: the block keeps its material
            // Blocks that were already empty were skipped above, so a block is taken off the
            // visible count once, when its last material goes.
            if (scratchSolution_.empty()) {
                if (countVisible) --visibleCount_;
            } else if (scratchSolution_.size() != block.polygons.size() ||
                       !SameVertexCounts(scratchSolution_, block.polygons)) {
                result = true;
            }
            // Runs even when the counts match, since the vertices may have moved.
            RebuildBlock(block, scratchSolution_);
        }
    }
    return result;
}

// Visits all blocks, empty ones included, with no reach test: an intersection must also empty the
// blocks its polygon misses. The visible count stays as it was.
void BoardGrid::ExecuteClip(const Path& clipVertices, ClipType type) {
    epsilon_ = BlockSimplification::EpsilonFor(settings_.simplifyEpsilonPercent, settings_.blockSize);
    Paths clipPaths{clipVertices};
    for (DestructibleBlock& block : blocks_) {
        if (!ClipperExtension::Execute(ToClipperClipType(type), block.polygons, clipPaths, scratchSolution_,
                                       ClipperLib::pftNonZero, ClipperLib::pftNonZero, "board trim"))
            continue;
        RebuildBlock(block, scratchSolution_);
    }
}

PolygonData BoardGrid::GetPolygonData() const {
    PolygonData snapshot;
    snapshot.data.reserve(blocks_.size());
    // Stored in block index order, which is how SetPolygonData finds each block's entry again.
    for (const DestructibleBlock& block : blocks_) snapshot.data.push_back(block.polygons);
    return snapshot;
}

void BoardGrid::SetPolygonData(const PolygonData& snapshot) {
    // A snapshot of another size is refused before anything is touched, so the board is never half
    // restored.
    if (snapshot.data.size() != blocks_.size()) {
        Log::Warning("board restore: the snapshot has " + std::to_string(snapshot.data.size()) +
                     " blocks, the board " + std::to_string(blocks_.size()) + "; nothing was restored");
        return;
    }
    epsilon_ = BlockSimplification::EpsilonFor(settings_.simplifyEpsilonPercent, settings_.blockSize);
    // Counted afresh from a full board, less one for each empty entry, whatever the count was
    // before.
    visibleCount_ = static_cast<int>(blocks_.size());
    for (DestructibleBlock& block : blocks_) {
        const Paths& polygons = snapshot.data[static_cast<size_t>(block.index)];
        RebuildBlock(block, polygons);
        if (polygons.empty()) --visibleCount_;
    }
}

double BoardGrid::MaterialArea() const {
    double area = 0;
    // Areas are signed, so an outline wound clockwise, as Clipper winds holes, is subtracted.
    for (const DestructibleBlock& block : blocks_)
        for (const Path& polygon : block.polygons) area += ClipperLib::Area(polygon);
    // Both axes are scaled, so the area carries the factor twice: a 1 by 1 square measures 10^12
    // in integer units.
    const double scale = ClipperExtension::float2int64;
    return area / (scale * scale);
}

void BoardGrid::ConcatenateFaces(std::vector<Vector3>& positions, std::vector<Vector3>& normals,
                                 std::vector<uint32_t>& indices) const {
    size_t vertexTotal = 0, indexTotal = 0;
    // Totals come first so that each output vector is allocated at most once.
    for (const DestructibleBlock& block : blocks_) {
        vertexTotal += block.faceVertexBuffer.size();
        indexTotal += block.faceIndexBuffer.size();
    }
    positions.clear();
    normals.clear();
    indices.clear();
    positions.reserve(vertexTotal);
    normals.reserve(vertexTotal);
    indices.reserve(indexTotal);
    for (const DestructibleBlock& block : blocks_) {
        // Block indices start at 0, so they are shifted by the vertices already written: after a
        // first block of 4 vertices, the second block's index 0 becomes 4.
        const auto offset = static_cast<uint32_t>(positions.size());
        positions.insert(positions.end(), block.faceVertexBuffer.begin(), block.faceVertexBuffer.end());
        normals.insert(normals.end(), block.faceNormalBuffer.begin(), block.faceNormalBuffer.end());
        for (int i : block.faceIndexBuffer) indices.push_back(offset + static_cast<uint32_t>(i));
    }
}

void BoardGrid::ConcatenateWalls(std::vector<Vector3>& positions, std::vector<Vector3>* normals,
                                 std::vector<uint32_t>& indices) const {
    size_t vertexTotal = 0, indexTotal = 0;
    for (const DestructibleBlock& block : blocks_) {
        vertexTotal += block.edgeVertexBuffer.size();
        indexTotal += block.edgeIndexBuffer.size();
    }
    positions.clear();
    indices.clear();
    positions.reserve(vertexTotal);
    indices.reserve(indexTotal);
    // Normals are optional here; a null pointer skips them, while positions and indices come out
    // the same.
    if (normals) {
        normals->clear();
        normals->reserve(vertexTotal);
    }
    for (const DestructibleBlock& block : blocks_) {
        // Taken before this block's vertices are appended; afterwards it would point past them.
        const auto offset = static_cast<uint32_t>(positions.size());
        positions.insert(positions.end(), block.edgeVertexBuffer.begin(), block.edgeVertexBuffer.end());
        if (normals)
            normals->insert(normals->end(), block.edgeNormalBuffer.begin(), block.edgeNormalBuffer.end());
        for (int i : block.edgeIndexBuffer) indices.push_back(offset + static_cast<uint32_t>(i));
    }
}

}  // namespace ws
