/*
 * Keeps lathe objects through the serializer and shows them again, comparing outlines, skins and
 * pictures exactly. Save puts the record into the current profile straight away, but the picture
 * reaches the disk later, so a test must call WaitForPictures before it reads the file. Load takes
 * a record and gives a log its outline and paint. A bad picture still leaves a piece to show,
 * while a bad id or outline makes both calls fail.
 */
#include "woodturning/collection/woodturning_serializer.h"

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/storage/file_io.h"
#include "tests/woodturning/collection/collection_fixture.h"

namespace ws {
namespace {

using SerializerTest = CollectionFixture;

TEST_F(SerializerTest, KeptPaintComesBackTexelForTexel) {
    const Image painted = Noise(3);
    auto rt = PaintTarget(painted);
    // Checks the upload and readback first, so that a later mismatch can be blamed on the
    // serializer and not on the helpers.
    ASSERT_EQ(Graphics::ReadPixels(rt).pixels, painted.pixels) << "the fixture's paint target";
    WoodShapeController& log = MakeLog("Log", rt);
    log.SetEdge(VaseEdge());
    ASSERT_TRUE(WoodturningSerializer::Save(log, "vase"));
    // Without this the PNG might not be there yet, or not be the finished one.
    WoodturningSerializer::WaitForPictures();

    ASSERT_EQ(UserData::current->woodturningProductDatas.size(), 1u);
    WoodturningProductData& record = UserData::current->woodturningProductDatas[0];
    // The log carries the skin's name, "Pine"; the record keeps the catalogue's id for it.
    EXPECT_EQ(record.skinId, "pine");
    EXPECT_EQ(record.edges, log.Edge());
    const std::string path = folder / "woodturning_vase.png";
    EXPECT_EQ(WoodturningSerializer::GetTexturePath("vase"), path);
    std::optional<Image> file = Image::LoadPng(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->pixels, painted.pixels);

    // A later run: nothing cached, the picture read from disk and drawn on the GPU.
    record.paintTexture = nullptr;
    // This log starts with the clear texture, so any painting found on it must have come from
    // Load.
    WoodShapeController& shown = MakeLog("Shown");
    ASSERT_TRUE(WoodturningSerializer::Load(shown, record, catalogue()));
    EXPECT_EQ(shown.Edge(), record.edges);
    auto paint = ShownPaint(shown);
    ASSERT_TRUE(paint);
    // The same one-to-one copy as in PaintTarget: smoothing could change texels and spoil the
    // exact comparison.
    paint->filterMode = FilterMode::Point;
    auto back = RenderTexture::Create(kSize, kSize);
    Graphics::Blit(paint, back);
    EXPECT_EQ(Graphics::ReadPixels(back).pixels, painted.pixels);
    EXPECT_NE(shown.GetComponent<MeshRenderer>()->material()->GetTexture("_PaintTex"), paint)
        << "the painting is this renderer's own, not written into a shared material";
    // Load must also leave a mesh built, not just an outline stored.
    EXPECT_GT(shown.GetComponent<MeshFilter>()->mesh->vertexCount(), 0);
}

TEST_F(SerializerTest, KeepingTheSameTargetAgainReplacesRecordFileAndShownPaint) {
    WoodShapeController& first = MakeLog("First", PaintTarget(Noise(1)));
    first.SetEdge(VaseEdge());
    ASSERT_TRUE(WoodturningSerializer::Save(first, "vase"));
    // This log shows the first painting before the second is kept, and is loaded again at the end,
    // so a stale picture on the renderer or in the record would be noticed.
    WoodShapeController& shown = MakeLog("Shown");
    ASSERT_TRUE(
        WoodturningSerializer::Load(shown, UserData::current->woodturningProductDatas[0], catalogue()));

    const Image second = Noise(77);
    // Paint, skin and outline all differ from the first piece, so each part of the record has to
    // be replaced for the checks to hold.
    WoodShapeController& again = MakeLog("Again", PaintTarget(second), "Walnut");
    again.SetEdge(VaseEdge(0.5f));
    ASSERT_TRUE(WoodturningSerializer::Save(again, "vase"));
    // Both saves write to the same path, so the file is read only once the writing is over.
    WoodturningSerializer::WaitForPictures();

    ASSERT_EQ(UserData::current->woodturningProductDatas.size(), 1u);
    WoodturningProductData& record = UserData::current->woodturningProductDatas[0];
    EXPECT_EQ(record.skinId, "walnut");
    EXPECT_EQ(record.edges, again.Edge());
    EXPECT_EQ(Image::LoadPng(folder / "woodturning_vase.png")->pixels, second.pixels);
    int pngs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        pngs += entry.path().extension() == ".png";
    EXPECT_EQ(pngs, 1) << "no temporary file left beside the picture";
    ASSERT_TRUE(WoodturningSerializer::Load(shown, record, catalogue()));
    EXPECT_EQ(ShownPaint(shown)->image().pixels, second.pixels) << "the earlier painting must not linger";
}

// Each record is local and has no cached texture, which forces Load to go to the disk. Load must
// still succeed, because the outline and skin are enough to show the piece, and the paint must be
// a clear image of the full size.
TEST_F(SerializerTest, BadPicturesShowBareWoodAndSaySo) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> write;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}},
        {"not a png", [](const std::string& path) { WriteFileAtomic(path, std::string("not a picture")); }},
        {"cut short",
         [](const std::string& path) {
             // Half of a real PNG: it starts as a valid file would and then ends too soon.
             std::vector<uint8_t> png = Noise(5).EncodePng();
             png.resize(png.size() / 2);
             // The last case, by contrast, decodes without trouble and fails on its size of 256
             // alone.
             WriteFileAtomic(path, png);
         }},
        {"wrong size", [](const std::string& path) { WriteFileAtomic(path, Noise(5, 256).EncodePng()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WoodturningProductData record{"vase", "pine", VaseEdge(), nullptr};
        c.write(WoodturningSerializer::GetTexturePath("vase"));
        // Info and warning are counted together, so a case may report at either level.
        const int before = Log::Count(LogLevel::Info) + Log::Count(LogLevel::Warning);
        WoodShapeController& shown = MakeLog(c.name);
        ASSERT_TRUE(WoodturningSerializer::Load(shown, record, catalogue()));
        EXPECT_GT(Log::Count(LogLevel::Info) + Log::Count(LogLevel::Warning), before);
        EXPECT_NE(Log::Last().find("bare wood"), std::string::npos) << Log::Last();
        const Image& paint = ShownPaint(shown)->image();
        ASSERT_EQ(paint.width, kSize);
        ASSERT_EQ(paint.height, kSize);
        EXPECT_EQ(paint.pixels, Image(kSize, kSize, Colors::Clear).pixels);
        // Each case must begin without the file left by the one before.
        RemoveFile(WoodturningSerializer::GetTexturePath("vase"));
    }
}

// The id becomes part of a file name, as in "woodturning_vase.png", so separators and dots could
// lead out of the folder or change the name. Letters of both cases, digits, underscore and hyphen
// pass; the refused ids include a space, a line break and bytes outside ASCII. Save and Load must
// each refuse on their own.
TEST_F(SerializerTest, UnsafeIdsAreRefused) {
    EXPECT_TRUE(WoodturningSerializer::IsSafeProductId("Vase_02-b"));
    WoodShapeController& log = MakeLog("Log", PaintTarget(Noise(2)));
    log.SetEdge(VaseEdge());
    for (const char* id :
         {"", "..", "../vase", "a/b", "a\\b", "vase.png", "vase 2", "\xc3\xa9t\xc3\xa9", "a\nb"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(WoodturningSerializer::IsSafeProductId(id));
        EXPECT_FALSE(WoodturningSerializer::Save(log, id));
        WoodturningProductData record{id, "pine", VaseEdge(), nullptr};
        EXPECT_FALSE(WoodturningSerializer::Load(log, record, catalogue()));
        EXPECT_EQ(record.paintTexture, nullptr) << "no file was looked for";
    }
    // Checked after all the refusals: a refused Save may leave neither a record nor a file.
    EXPECT_TRUE(UserData::current->woodturningProductDatas.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

TEST_F(SerializerTest, ClearLogAndShortRecordsAreNotKeptOrShown) {
    WoodShapeController& log = MakeLog("Log", PaintTarget(Noise(2)));
    // One point spans no length, so it describes no shape. The paint and the id are good, which
    // leaves the outline as the only reason to refuse.
    log.SetEdge(std::vector<Vector2>{{0, 1}});
    EXPECT_FALSE(WoodturningSerializer::Save(log, "vase"));
    EXPECT_TRUE(UserData::current->woodturningProductDatas.empty());
    // The same outline in a record made by hand, since a profile may hold one that Save would have
    // turned down.
    WoodturningProductData record{"vase", "pine", {{0, 1}}, nullptr};
    EXPECT_FALSE(WoodturningSerializer::Load(log, record, catalogue()));
}

}  // namespace
}  // namespace ws
