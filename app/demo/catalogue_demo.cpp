/*
 * Builds a static page that sets out the loaded item catalogue as titled blocks of icon buttons.
 * Entries flattens the loader's typed lists into one common pair of item and icon, so MakeFamily
 * can lay out logs and lathes with the same code. Layout runs top down: MakeFamily returns the
 * height where it stopped, and the scene builder passes that to the next family. Entries and
 * buttons hold raw pointers into the loaded collection, which a component on the camera object
 * keeps alive.
 */
#include "app/demo/catalogue_demo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

constexpr int kPerRow = 7;
constexpr float kCell = 132;    // reference units between icon centres
constexpr float kButton = 118;  // an icon's button
constexpr float kTitle = 62;    // a family's title line

struct Entry {
    const ItemData* item;
    const GeneratedTexture* icon;
};

// Takes addresses, not copies, so the list's items must outlive the result and `icon` has to
// return a reference to something stored in the item.
template <class List, class Icon>
std::vector<Entry> Entries(const List& list, Icon icon) {
    std::vector<Entry> out;
    for (const auto& item : list) out.push_back({item.get(), &icon(*item)});
    return out;
}

// A family's title and its icons, kPerRow to a line, from `top` down; where the next one starts.
float MakeFamily(World& world, Transform* page, float top, const std::string& title,
                 const std::vector<Entry>& entries, const TagUnlockSpawner& tags) {
    RectTransform& label = UIKit::MakeRect(world, page, title, Vector2(0, top - kTitle / 2), Vector2(930, kTitle));
    UIKit::MakeLabel(world, &label.transform(), title, 40, Palette::ink, true, TextAnchor::MiddleLeft);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const int column = static_cast<int>(i) % kPerRow, line = static_cast<int>(i) / kPerRow;
        const Vector2 at(-kCell * (kPerRow - 1) / 2 + kCell * column, top - kTitle - kCell * (line + 0.5f));
        UIImage& face = UIKit::MakePanel(world, page, "Item " + e.item->GetId(), at, Vector2(kButton), Palette::paper);
        auto& button = face.gameObject().AddComponent<ButtonUnlockBase>();
        button.rectTransform = face.gameObject().GetComponent<RectTransform>();
        button.itemData = e.item;

        RectTransform& picture =
            UIKit::MakeRect(world, &face.transform(), "Icon", Vector2(0), Vector2(kButton - 12));
        auto& image = picture.gameObject().AddComponent<UIImage>();
        if (auto texture = e.icon->Get()) image.sprite = Sprite::FromTexture(texture, 100);
        // The picture lies over the button's panel, so it must let taps through.
        image.raycastTarget = false;

        // What a new player sees: free items are theirs, the rest carry their tag.
        std::vector<std::string> unlocked;
        SetUnlockStateAtStart(button, e.item->GetId(), e.item, unlocked, 1, &tags);
    }
    // Rounds up to whole lines: 7 entries give 13 / 7 = 1, 8 give 2. An empty family gives 0 and
    // still takes its title line and the 8 unit gap.
    const int lines = (static_cast<int>(entries.size()) + kPerRow - 1) / kPerRow;
    return top - kTitle - kCell * lines - 8;
}

}  // namespace

void BuildCatalogueDemoScene(World& world, const std::string& assetsDir) {
    GameObject& cameraGo = world.CreateGameObject("Main Camera");
    cameraGo.tag = "MainCamera";
    cameraGo.AddComponent<Camera>().backgroundColor = Palette::cream;

    const auto items = LoadItemDataCollection(assetsDir + "/catalogue");
    // The page's buttons point into the catalogue: it lives as long as the page.
    auto& keeper = cameraGo.AddComponent<ItemDataCollectionProxy>();
    keeper.itemDataCollection = items;

    Canvas& canvas = UIKit::MakeCanvas(world, nullptr, "Catalogue", 0);
    Transform* page = &canvas.transform();
    RectTransform& heading = UIKit::MakeRect(world, page, "Heading", Vector2(0, 900), Vector2(1000, 90));
    UIKit::MakeLabel(world, &heading.transform(), "CATALOGUE", 64, Palette::woodDark);

    TagUnlockSpawner tags = TagUnlockSpawner::Default();
    tags.scale = 0.55f;  // the tags are made for the shop's larger buttons
    tags.anchoredPosition = Vector2(0, -kButton * 0.42f);
    // The spelled-out return type matters: a plain auto would return a copy, and Entries needs the
    // address of the item's own icon.
    const auto iconSprite = [](const auto& item) -> const GeneratedTexture& { return item.iconSprite; };
    const std::vector<std::pair<std::string, std::vector<Entry>>> rows = {
        {"LOGS", Entries(items->itemDataLogs, [](const ItemDataLog& log) -> const GeneratedTexture& {
             return log.icon;
         })},
        {"TABLES", Entries(items->itemDataTables, iconSprite)},
        {"WOOD BOARDS", Entries(items->itemDataWoodBoards, iconSprite)},
        {"CHISELS", Entries(items->itemDataChisels, iconSprite)},
        {"LATHES", Entries(items->itemDataLathes, iconSprite)},
        {"LASERS", Entries(items->itemDataLasers, iconSprite)},
        {"SANDERS", Entries(items->itemDataSanders, iconSprite)},
        {"SPRAY CANS", Entries(items->itemDataSprays, iconSprite)},
    };
    float top = 850;
    for (const auto& [title, entries] : rows) top = MakeFamily(world, page, top, title, entries, tags);
}

}  // namespace ws
