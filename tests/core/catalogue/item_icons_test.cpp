// The selection buttons' icons: drawn from the shipped items, each fits its square and shows
// the item it stands for.
#include "core/catalogue/item_icons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data.h"

namespace ws {
namespace {

struct Icon {
    std::string id;
    Image image;
};

std::vector<Icon> ShippedIcons(const ItemDataCollection& c) {
    std::vector<Icon> out;
    auto add = [&out](const auto& list, auto icon) {
        for (const auto& item : list) out.push_back({item->id, icon(*item).Draw()});
    };
    auto iconSprite = [](const auto& item) -> const GeneratedTexture& { return item.iconSprite; };
    add(c.itemDataLogs, [](const ItemDataLog& log) -> const GeneratedTexture& { return log.icon; });
    add(c.itemDataTables, iconSprite);
    add(c.itemDataWoodBoards, iconSprite);
    add(c.itemDataChisels, iconSprite);
    add(c.itemDataLathes, iconSprite);
    add(c.itemDataLasers, iconSprite);
    add(c.itemDataSanders, iconSprite);
    add(c.itemDataSprays, iconSprite);
    return out;
}

Color Mean(const Image& img) {
    Color sum(0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) sum += img.GetPixel(x, y);
    return sum / float(img.width * img.height);
}

float Distance(Color a, Color b) {
    return glm::length(glm::vec3(a) - glm::vec3(b)) + std::abs(a.a - b.a);
}

// Pixels of row `y` that are mostly opaque.
int SolidRun(const Image& img, int y) {
    int n = 0;
    for (int x = 0; x < img.width; ++x) n += img.GetPixel(x, y).a > 0.5f ? 1 : 0;
    return n;
}

TEST(ItemIcons, EveryShippedItemHasAnIconThatFitsItsSquare) {
    auto catalogue = LoadItemDataCollection(std::string(WOODSHOP_ASSETS_DIR) + "/catalogue");
    const std::vector<Icon> icons = ShippedIcons(*catalogue);
    ASSERT_GT(icons.size(), 40u);
    for (const Icon& icon : icons) {
        SCOPED_TRACE(icon.id);
        ASSERT_EQ(icon.image.width, kItemIconSize);
        ASSERT_EQ(icon.image.height, kItemIconSize);
        // A clear margin on every side, so no frame cuts the picture ...
        float border = 0;
        for (int i = 0; i < kItemIconSize; ++i)
            for (int edge : {0, 1, kItemIconSize - 2, kItemIconSize - 1})
                border += icon.image.GetPixel(i, edge).a + icon.image.GetPixel(edge, i).a;
        EXPECT_EQ(border, 0);
        // ... and enough of the item to read at a glance.
        int solid = 0;
        for (int y = 0; y < kItemIconSize; ++y) solid += SolidRun(icon.image, y);
        EXPECT_GT(solid, kItemIconSize * kItemIconSize / 16);
    }
    // Items that look different have icons that do: every pair of one family differs somewhere.
    for (size_t i = 0; i + 1 < icons.size(); ++i) {
        if (icons[i].id.substr(0, 4) != icons[i + 1].id.substr(0, 4)) continue;
        EXPECT_NE(icons[i].image.pixels, icons[i + 1].image.pixels) << icons[i].id << " " << icons[i + 1].id;
    }
}

TEST(ItemIcons, ALogShowsItsOwnWoodAndAMachineItsPaint) {
    WoodGrain pine{
        Color(0.91f, 0.81f, 0.62f, 1), Color(0.78f, 0.58f, 0.35f, 1), 0.09f, 0.35f, 0.35f, 0.02f, 0.06f, 11};
    WoodGrain walnut{
        Color(0.48f, 0.33f, 0.23f, 1), Color(0.29f, 0.19f, 0.13f, 1), 0.07f, 0.5f, 0.4f, 0.2f, 0.07f, 13};
    const Color light = Mean(MakeLogIcon(pine)), dark = Mean(MakeLogIcon(walnut));
    EXPECT_GT(light.r + light.g + light.b, dark.r + dark.g + dark.b + 0.15f);

    const Color red(0.85f, 0.28f, 0.17f, 1), blue(0.18f, 0.44f, 0.71f, 1), steel(0.75f, 0.76f, 0.78f, 1);
    const Color redLathe = Mean(MakeLatheIcon({red, steel})), blueLathe = Mean(MakeLatheIcon({blue, steel}));
    EXPECT_GT(redLathe.r, blueLathe.r);
    EXPECT_GT(blueLathe.b, redLathe.b);
    EXPECT_LT(Distance(Mean(MakeLatheIcon({red, steel})), redLathe), 1e-6f) << "the same every time";
}

TEST(ItemIcons, AChiselShowsItsCuttingShapeAboveItsHandle) {
    const ToolPaint paint{Color(0.55f, 0.35f, 0.17f, 1), Color(0.75f, 0.76f, 0.78f, 1)};
    auto square = [](float halfWidth) {
        return std::vector<std::vector<Vector2>>{{{-halfWidth, -1.5f}, {halfWidth, -1.5f}, {halfWidth, 0.3f},
                                                  {-halfWidth, 0.3f}}};
    };
    const Image wide = MakeChiselIcon(square(0.4f), paint), narrow = MakeChiselIcon(square(0.2f), paint);
    // Both are fitted by their height, so the blades keep their proportions.
    const int row = kItemIconSize * 3 / 4;
    EXPECT_NEAR(SolidRun(wide, row) - 2.0f, 2 * (SolidRun(narrow, row) - 2.0f), 3.0f);
    // The steel is on top, the handle in the body's paint below it.
    const Color top = wide.GetPixel(kItemIconSize / 2, row), bottom = wide.GetPixel(kItemIconSize / 2, 20);
    EXPECT_LT(Distance(bottom, paint.body), Distance(bottom, paint.metal));
    EXPECT_LT(Distance(top, paint.metal), Distance(top, paint.body));

    // With nothing to show for a blade the handle still stands there.
    const Image bare = MakeChiselIcon({{{0, 0}, {1, 1}}}, paint);
    int solid = 0;
    for (int y = 0; y < kItemIconSize; ++y) solid += SolidRun(bare, y);
    EXPECT_GT(solid, 0);
}

}  // namespace
}  // namespace ws
