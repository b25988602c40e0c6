// The pieces the selection screens are built from: lock tags, buttons and their start-up state,
// the gradient swatch and the asset cache.
#include <gtest/gtest.h>

#include "core/catalogue/assets_data_cache.h"
#include "core/catalogue/button_gradient.h"
#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/catalogue_loader.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mesh_writer.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

// Fills in just the fields the unlock rules read here; the rest of the item keeps its defaults.
ItemData Item(const char* id, UnlockCurrency currency, int amount) {
    ItemData item;
    item.id = id;
    item.currencyType = currency;
    item.amount = amount;
    return item;
}

// Gives each test its own canvas and a default spawner. Members are set up in declaration order
// after the ScreenFixture base, so MakeCanvas can already rely on that base.
struct SelectionButtons : ScreenFixture {
    Canvas& canvas = MakeCanvas();
    TagUnlockSpawner spawner = TagUnlockSpawner::Default();

    ButtonSelectLog& MakeButton(const char* name) {
        RectTransform& rt = MakeRect(canvas.transform(), Vector2(0), Vector2(200, 200), name);
        auto& button = rt.gameObject().AddComponent<ButtonSelectLog>();
        // The tests pass this pointer to the spawner as the tag's parent, so it has to be set
        // before the button is used.
        button.rectTransform = &rt;
        return button;
    }
    // Takes a null tag, or one without a Text below it, and answers with a marker, so a comparison
    // fails with a readable message instead of a crash.
    static std::string TextOf(TagUnlockBase* tag) {
        Text* text = tag ? tag->gameObject().GetComponentInChildren<Text>() : nullptr;
        return text ? text->text : "<no tag>";
    }
};

TEST_F(SelectionButtons, TheSpawnerMakesTheTagOfTheItemsCurrency) {
    // The last case casts a number outside the named currencies: an unknown currency gets no tag,
    // just as a free item does.
    struct Case {
        UnlockCurrency currency;
        int amount;
        const char* text;  // null: no tag
    } cases[] = {
        {UnlockCurrency::Cash, 250, "250"}, {UnlockCurrency::Ads, 3, "AD"},
        {UnlockCurrency::Day, 3, "DAY 3"},  {UnlockCurrency::Level, 5, "LEVEL 5"},
        {UnlockCurrency::None, 0, nullptr}, {static_cast<UnlockCurrency>(77), 1, nullptr},
    };
    // Values unlike one another, set once before the loop, so each tag can be seen to take its
    // colour, scale and position from the spawner.
    spawner.color = Color(0.1f, 0.2f, 0.3f, 1);
    spawner.scale = 0.8f;
    spawner.anchoredPosition = Vector2(40, -60);
    ButtonSelectLog& button = MakeButton("log_oak");
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.currency));
        ItemData item = Item("log_oak", c.currency, c.amount);
        // The cases share one button, so the checks go through the returned pointer and not
        // through the button's children.
        TagUnlockBase* tag = spawner.SpawnTagUnlock(world, &item, button.rectTransform);
        if (!c.text) {
            EXPECT_EQ(tag, nullptr);
            continue;
        }
        ASSERT_TRUE(tag);
        EXPECT_EQ(TextOf(tag), c.text);
        EXPECT_EQ(tag->transform().parent(), &button.transform());
        EXPECT_EQ(tag->backgroundImage->color, spawner.color);
        EXPECT_EQ(tag->rectTransform->anchoredPosition, spawner.anchoredPosition);
        // The scale applies to x and y; z stays 1.
        EXPECT_EQ(tag->transform().localScale(), Vector3(0.8f, 0.8f, 1));
    }
    EXPECT_EQ(spawner.SpawnTagUnlock(world, nullptr, button.rectTransform), nullptr);

    ItemData ad = Item("log_oak", UnlockCurrency::Ads, 1);
    auto* adTag = dynamic_cast<TagUnlockByAd*>(spawner.SpawnTagUnlock(world, &ad, button.rectTransform));
    ASSERT_TRUE(adTag);
    // The second number is the total needed. A total of 1 leaves the text alone, while 3 turns it
    // into a seen/total count.
    adTag->SetAds(0, 1);
    EXPECT_EQ(TextOf(adTag), "AD") << "one advertisement keeps the authored text";
    adTag->SetAds(0, 3);
    EXPECT_EQ(TextOf(adTag), "0/3");
}

TEST_F(SelectionButtons, AScreenStartsEachButtonByTheRule) {
    struct Case {
        const char* id;
        UnlockCurrency currency;
        int amount;
        bool unlocked;
        const char* tag;
    } cases[] = {
        {"log_pine", UnlockCurrency::Cash, 900, true, nullptr},   // owned already
        {"log_oak", UnlockCurrency::None, 0, true, nullptr},      // free: recorded
        {"log_ash", UnlockCurrency::Level, 5, true, nullptr},     // level 5 has come
        {"log_elm", UnlockCurrency::Level, 6, false, "LEVEL 6"},  // not yet
        {"log_yew", UnlockCurrency::Day, 3, false, "DAY 3"},
        {"log_fir", UnlockCurrency::Cash, 300, false, "300"},
    };
    // The active day comes from the profile, but the level is the literal 5 passed to
    // SetUnlockStateAtStart below. So a Day 3 item is still locked on day 2, while Level 5 opens
    // and Level 6 doesn't.
    profile().dayActive = 2;
    profile().unlockedLogIds = {"log_pine", "log_gone"};  // an item the catalogue no longer has
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ItemData item = Item(c.id, c.currency, c.amount);
        ButtonSelectLog& button = MakeButton(c.id);
        // The id list is passed in to be extended: an item found free is appended to it, and one
        // already listed counts as unlocked whatever its price, as log_pine does at 900.
        EXPECT_EQ(SetUnlockStateAtStart(button, c.id, &item, profile().unlockedLogIds, 5, &spawner),
                  c.unlocked);
        EXPECT_EQ(button.IsUnlocked(), c.unlocked);
        EXPECT_EQ(TextOf(button.tag()), c.tag ? c.tag : "<no tag>");
    }
    // Each id once, in the order the screen met them; the unknown one is the player's still.
    EXPECT_EQ(profile().unlockedLogIds,
              (std::vector<std::string>{"log_pine", "log_gone", "log_oak", "log_ash"}));
    // Writes the profile out and reads it back, to show that the unknown id keeps its place at
    // index 1 through storage too.
    ASSERT_TRUE(UserData::Save());
    UserData::Load(true);
    EXPECT_EQ(profile().unlockedLogIds.at(1), "log_gone");
}

TEST_F(SelectionButtons, UnlockingRemovesTheTag) {
    ButtonSelectLog& button = MakeButton("log_fir");
    ItemData item = Item("log_fir", UnlockCurrency::Cash, 300);
    button.UpdateUnlockedState(&item, spawner);
    button.UpdateUnlockedState(&item, spawner);  // a refresh replaces the tag, never stacks one
    // The children are counted after a frame has run, so a removal that waits for the frame to
    // finish is included.
    Frame();
    EXPECT_EQ(button.transform().childCount(), 1);
    button.SetUnlocked(true);
    Frame();
    EXPECT_EQ(button.transform().childCount(), 0);
    EXPECT_EQ(button.tag(), nullptr);
    EXPECT_EQ(button.GetId(), "log_fir") << "without an item, the button's own name";
}

TEST_F(SelectionButtons, TheSwatchDrawsOneColourOrTheGradientsKeys) {
    RectTransform& rt = MakeRect(canvas.transform(), Vector2(0), Vector2(200, 100), "swatch");
    auto& swatch = rt.gameObject().AddComponent<ButtonGradient>();
    // Each call draws into a fresh list, so the vertex counts belong to that call alone. The
    // identity matrix leaves positions in the swatch's own units, which lets the checks below work
    // with its width of 200.
    auto draw = [&] {
        UIDrawList list;
        UIMeshWriter writer(list);
        writer.Begin(Matrix4x4(1), nullptr, 1, UIClip{});
        swatch.PopulateMesh(writer);
        return list;
    };
    const Color teal(0, 0.5f, 0.5f, 1);
    // Two equal ends collapse to a single colour, which SetGradient also copies into the swatch's
    // own colour.
    swatch.SetGradient(Gradient::TwoColor(teal, teal));
    EXPECT_TRUE(swatch.gradientSingleColor);
    EXPECT_EQ(swatch.color, teal);
    EXPECT_EQ(draw().vertices.size(), 4u) << "a plain quad";

    // Clears the teal left by the single-colour case, so that the strip's colours can be put down
    // to its keys.
    swatch.color = Colors::White;
    swatch.SetGradient(
        Gradient({{Vector3(1, 0, 0), 0}, {Vector3(0, 1, 0), 0.25f}, {Vector3(0, 0, 1), 1}}, {}));
    EXPECT_FALSE(swatch.gradientSingleColor);
    UIDrawList strip = draw();
    // Each key gives a column of two vertices, so three keys make 6. The two quads between them
    // take six indices each, 12 in all.
    ASSERT_EQ(strip.vertices.size(), 6u);
    EXPECT_EQ(strip.indices.size(), 12u);
    // Vertices 0 and 2 start the first and second columns; the keys at 0 and 0.25 put them 0.25 *
    // 200 = 50 apart.
    EXPECT_FLOAT_EQ(strip.vertices[2].position.x - strip.vertices[0].position.x, 50)
        << "a quarter of the width";
    EXPECT_EQ(strip.vertices[3].color, Color(0, 1, 0, 1));

    // Keys that stop short of the ends hold their colour out to them.
    swatch.SetGradient(Gradient({{Vector3(1, 0, 0), 0.2f}, {Vector3(0, 0, 1), 0.6f}}, {}));
    UIDrawList held = draw();
    // Two keys and two added end columns make four columns, 8 vertices. Without the ends the strip
    // would span only (0.6 - 0.2) * 200 = 80.
    ASSERT_EQ(held.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(held.vertices.back().position.x - held.vertices.front().position.x, 200);
}

TEST_F(SelectionButtons, TheAssetCacheMirrorsTheCatalogue) {
    auto catalogue = LoadItemDataCollection(std::string(WOODSHOP_ASSETS_DIR) + "/catalogue");
    AssetsDataCache& cache = AssetsDataCache::Instance(world);
    // The cache is filled from the catalogue before the lookups below, which go by index or by id.
    cache.Fill(*catalogue);
    ASSERT_EQ(cache.colorGradients.size(), catalogue->itemDataColorGradients.size());
    const int count = static_cast<int>(cache.colorGradients.size());
    EXPECT_EQ(cache.GetColorGradient(count - 1)->id, catalogue->itemDataColorGradients.back()->id);
    // The valid indices run from 0 to count - 1; one past the end and a negative index both give
    // null, as does an unknown id further down.
    EXPECT_EQ(cache.GetColorGradient(count), nullptr);
    EXPECT_EQ(cache.GetColorGradient(-1), nullptr);
    EXPECT_EQ(cache.GetColorPalette(std::string("palette_ocean"))->name, "OCEAN");
    EXPECT_EQ(cache.GetTurningSkin(std::string("log_pine"))->id, "log_pine");
    EXPECT_EQ(cache.GetTableSkin("table_9"), nullptr);
    const DecalPack* pack = cache.GetDecalPack(0);
    ASSERT_TRUE(pack);
    // A pack carries one sprite for each decal id the catalogue lists for it.
    EXPECT_EQ(pack->sprites.size(), catalogue->decalPacks[0]->decalIds.size());
}

}  // namespace
}  // namespace ws
