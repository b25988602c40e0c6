/*
 * Moves a piece between a lathe controller and its profile record, with the painting held in a
 * separate PNG. Save fills the record and its in-memory texture at once and leaves encoding and
 * writing to the file queue; LoadPaintImage waits for that queue before it reads. Load works the
 * other way, setting the edge and collider points, then the wood, then the painting, and updating
 * the mesh last. Save, Load and LoadPaintImage each test the id before it is used in a file name,
 * and a painting that can't be used turns into a clear one instead of a failure.
 */
#include "woodturning/collection/woodturning_serializer.h"

#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/log.h"
#include "engine/platform/work_queue.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"
#include "engine/storage/save_sync.h"
#include "services/analytics_manager.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/woodturning_skin_customization.h"

namespace ws {

namespace {

// The material's clear default, the renderer's override and the lookup when saving share this
// name; if they differed, a painting could be shown but not kept.
constexpr const char* kPaintProperty = "_PaintTex";

// Returns true when the id may be used, and false, after a warning, when it is refused; callers
// negate the result.
bool RefuseUnsafe(const std::string& id, const char* what) {
    if (WoodturningSerializer::IsSafeProductId(id)) return true;
    Log::Warning(std::string(what) + ": product id '" + id + "' is not a safe file name; ignored");
    return false;
}

// The painting the log shows: its own override first (a piece on the turntable), else its material's.
std::shared_ptr<Texture> ShownPaint(WoodShapeController& shape) {
    // Load puts a painting in the property block and gives a new material only a clear texture, so
    // asking the material first could keep a painted piece as bare wood.
    if (auto* renderer = shape.GetComponent<MeshRenderer>())
        if (auto own = renderer->propertyBlock.GetTexture(kPaintProperty)) return own;
    return shape.GetPaintTexture();
}

Image ReadPaint(const std::shared_ptr<Texture>& paint, const std::string& id) {
    const int size = WoodturningSerializer::kPaintSize;
    Image image;
    // A render texture has to be read back, while a Texture2D already holds its image. A null
    // pointer fails both casts and leaves the image empty.
    if (auto rt = std::dynamic_pointer_cast<RenderTexture>(paint))
        image = Graphics::ReadPixels(rt);
    else if (auto cpu = std::dynamic_pointer_cast<Texture2D>(paint))
        image = cpu->image();
    // Pictures are never scaled: one of 256 x 256 is logged and replaced by a clear 512 x 512 one.
    if (image.width == size && image.height == size) return image;
    // The log with no paint texture yet shows a one-texel clear stand-in: nothing was painted.
    if (!image.empty() && image.width * image.height > 1)
        Log::Warning("Keeping '" + id + "': its paint is " + std::to_string(image.width) + " x " +
                     std::to_string(image.height) + ", not " + std::to_string(size) + "; kept unpainted");
    return Image(size, size, Colors::Clear);
}

}  // namespace

bool WoodturningSerializer::IsSafeProductId(std::string_view id) {
    // The loop below would accept an empty id, as it has no character to reject.
    if (id.empty()) return false;
    for (char c : id) {
        // Plain ASCII ranges, so the answer does not depend on the locale. Dots and slashes fail,
        // which stops "../a" at its first character, and so do the bytes of accented letters.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string WoodturningSerializer::GetTexturePath(const std::string& id) {
    return DataFolder::Shared().path() + "/woodturning_" + id + ".png";
}

// A null rTex gives a texture made from an empty image.
std::shared_ptr<Texture2D> WoodturningSerializer::toTexture2D(const std::shared_ptr<RenderTexture>& rTex) {
    // ReadPixels binds the texture's own framebuffer and puts the active target back.
    auto texture = Texture2D::FromImage(rTex ? Graphics::ReadPixels(rTex) : Image());
    texture->filterMode = FilterMode::Bilinear;
    return texture;
}

// The four refusals come before the record is fetched, so a false result leaves the profile as it
// was. True means the record is filled and the picture queued; a write that fails later shows only
// in the log.
bool WoodturningSerializer::Save(WoodShapeController& shapeController, const std::string& id) {
    if (!RefuseUnsafe(id, "Keeping a piece")) return false;
    const std::vector<Vector2>& edge = shapeController.Edge();
    if (edge.size() < 2) {
        Log::Warning("Keeping '" + id + "': the log is clear; nothing kept");
        return false;
    }
    if (!UserData::current) {
        Log::Error("Keeping '" + id + "': no profile loaded");
        return false;
    }
    if (!DataFolder::Shared().ok()) {
        Log::Error("Keeping '" + id + "': no data folder to keep its painting in");
        return false;
    }
    Image paint = ReadPaint(ShownPaint(shapeController), id);
    WoodturningProductData& record = UserData::current->GetWoodturningProductData(id);
    record.skinId = shapeController.GetSkinId();
    // The record takes its own copy of the points, so turning the log further does not alter the
    // kept piece.
    record.edges.assign(edge.begin(), edge.end());
    // What was just kept is what the collection shows next, never an older copy of it.
    auto texture = Texture2D::FromImage(paint);
    // The texture is made while paint still holds the pixels; the job posted below moves them
    // away.
    texture->filterMode = FilterMode::Bilinear;
    record.paintTexture = std::move(texture);
    // The picture is encoded and written off the frame. Killed before it lands, the game finds the
    // record with the picture it had before, or none (bare wood): never a torn file.
    WorkQueue::Files().Post([path = GetTexturePath(id), paint = std::move(paint)] {
        // The job owns its path and pixels and touches neither the controller nor the record, so
        // both may change or go while it runs.
        const std::vector<uint8_t> png = paint.EncodePng();
        // An empty encoding counts as a failure and is not written, so it can't replace an earlier
        // good picture.
        if (png.empty() || !WriteFileAtomic(path, png))
            Log::Error("Keeping a piece: could not write " + path);
        SyncSavedFiles();
    });
    return true;
}

void WoodturningSerializer::WaitForPictures() {
    // This waits on the shared file queue, not on one picture, so the caller stalls until the
    // queue is done.
    WorkQueue::Files().Wait();
}

bool WoodturningSerializer::Keep(World& world, WoodShapeController& shapeController, const std::string& id) {
    // A refused piece returns here, so the event counts only pieces that were kept.
    if (!Save(shapeController, id)) return false;
    AnalyticsManager::Instance(world).LogEvent(kKeepItemEvent);
    return true;
}

Image WoodturningSerializer::LoadPaintImage(const std::string& id) {
    // Each early return gives this full-size clear picture, so callers get 512 x 512 whatever
    // happens and need no check for an empty image.
    const Image blank(kPaintSize, kPaintSize, Colors::Clear);
    if (!RefuseUnsafe(id, "Showing a piece")) return blank;
    if (!DataFolder::Shared().ok()) return blank;
    WaitForPictures();  // a piece kept a moment ago may still be on its way to disk
    const std::string path = GetTexturePath(id);
    std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes) {
        // Only an info line, because a record without its file is an expected state: the game may
        // have stopped before the first write landed.
        Log::Info("No painting at " + path + "; the piece shows bare wood");
        return blank;
    }
    std::optional<Image> image = Image::DecodePng(*bytes);
    if (!image) {
        Log::Warning(path + " is not a PNG picture; the piece shows bare wood");
        return blank;
    }
    if (image->width != kPaintSize || image->height != kPaintSize) {
        Log::Warning(path + " is " + std::to_string(image->width) + " x " + std::to_string(image->height) +
                     ", not " + std::to_string(kPaintSize) + "; the piece shows bare wood");
        return blank;
    }
    Log::Info("reload " + path);
    return std::move(*image);
}

bool WoodturningSerializer::Load(WoodShapeController& shapeController, WoodturningProductData& productData,
                                 const ItemDataCollection& catalogue) {
    // Both refusals come before the controller is touched, so a failed call leaves the piece
    // already on it in place.
    if (!RefuseUnsafe(productData.id, "Showing a piece")) return false;
    if (productData.edges.size() < 2) {
        Log::Warning("Kept piece '" + productData.id + "' has no profile to show; skipped");
        return false;
    }
    // The collider points are built from the edge just set, so these two calls keep this order.
    shapeController.SetEdge(productData.edges);
    shapeController.BuildColliderPoints();

    auto* renderer = shapeController.GetComponent<MeshRenderer>();
    // A record with skinId "oak" looks for the item "log_oak".
    if (const ItemDataLog* log = catalogue.GetLog("log_" + productData.skinId)) {
        // Paging between two pieces of the same wood keeps the material it has.
        if (renderer && (!renderer->material() || shapeController.skinName != log->SkinId())) {
            // A new material is made instead of retexturing the present one, which other renderers
            // may also be using.
            auto material = std::make_shared<Material>(WoodturningSkinCustomization::kTurnedWoodShader);
            material->SetMainTexture(log->mainTexture.Get());
            material->SetTexture(kPaintProperty, Graphics::clearTexture());
            renderer->SetMaterial(material);
        }
        // Recorded even when the material was kept, since the next Load compares against it to
        // decide whether the wood has changed.
        shapeController.skinName = log->SkinId();
    } else {
        // An unknown skin is not a failure: the edge and painting still go on, and the result is
        // true.
        Log::Warning("Kept piece '" + productData.id + "': no log 'log_" + productData.skinId +
                     "' in the catalogue; shown in the wood it has");
    }

    // Whatever is loaded stays on the record, including the clear picture given for a missing
    // file, so the disk is not asked again while the texture is there. Only this first showing can
    // wait on the file queue.
    if (!productData.paintTexture) {
        auto texture = Texture2D::FromImage(LoadPaintImage(productData.id));
        texture->filterMode = FilterMode::Bilinear;
        productData.paintTexture = std::move(texture);
    }
    // This renderer's own value: the material may be shared with other logs.
    if (renderer) renderer->propertyBlock.SetTexture(kPaintProperty, productData.paintTexture);
    // The update comes after the new edge is in place, so the mesh is not built from the previous
    // piece's outline.
    if (auto* builder = shapeController.GetComponent<TurningMeshBuilder>()) builder->UpdateMesh();
    return true;
}

}  // namespace ws
