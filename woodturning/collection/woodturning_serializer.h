#pragma once
// Keeps finished lathe pieces and puts them back on a lathe object. A kept piece is a record in the
// profile (its target's id, the log's skin and the profile edge) plus its painting as a 512 x 512
// RGBA PNG beside the preferences, "woodturning_<id>.png" in the data folder. The profile is
// written by its own save; the picture is encoded and written atomically on a worker,
// so keeping a piece costs the frame only the read-back.
//
// Ids come from stored profiles, which anyone can edit, and become file names: an id that could
// leave the data folder or carries anything but letters, digits, '_' and '-' is refused.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace ws {

class ItemDataCollection;
class RenderTexture;
class Texture;
class Texture2D;
class WoodShapeController;
class World;
struct WoodturningProductData;

class WoodturningSerializer {
public:
    // The painting of every kept piece has this size; a picture of any other size is not ours.
    static constexpr int kPaintSize = 512;
    // The analytics event of a kept piece.
    static constexpr const char* kKeepItemEvent = "keep_item";

    // Letters, digits, '_' and '-' only, and not empty.
    static bool IsSafeProductId(std::string_view id);
    // The picture's full path in the shared data folder (whatever the id; check it first).
    static std::string GetTexturePath(const std::string& id);

    // Reads the whole render texture into a new CPU texture of the same size, no mip-maps.
    static std::shared_ptr<Texture2D> toTexture2D(const std::shared_ptr<RenderTexture>& rTex);

    // Stores the piece on `shapeController` as product `id`: the record (one per id, a later piece
    // replaces the earlier) and its painting, read back from the log's "_PaintTex", which goes to
    // disk a moment later (a write that fails is logged). False, with a log line, for an unsafe id,
    // a clear log, or no data folder.
    static bool Save(WoodShapeController& shapeController, const std::string& id);
    // Returns once every picture kept so far is on disk.
    static void WaitForPictures();
    // Save, then the "keep_item" analytics event for a piece that was kept.
    static bool Keep(World& world, WoodShapeController& shapeController, const std::string& id);

    // Puts the record on `shapeController`: its edge (the mesh follows), the log item's wood
    // ("log_" + skinId) and its painting as this renderer's own "_PaintTex". The picture is read
    // the first time only and kept in productData.paintTexture. False (logged, nothing changed)
    // for an unsafe id or an edge of fewer than 2 points.
    static bool Load(WoodShapeController& shapeController, WoodturningProductData& productData,
                     const ItemDataCollection& catalogue);

    // The stored painting of `id`, with "reload <path>" logged. A missing, broken or wrong-sized
    // picture gives unpainted wood (every texel clear) and a log line saying which it was.
    static Image LoadPaintImage(const std::string& id);
};

}  // namespace ws
