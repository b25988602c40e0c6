#pragma once
// The small tags on a locked selection button that say how it unlocks: a price, an advertisement,
// a day or a level. TagUnlockSpawner makes the right one for an item from its templates; the
// built-in templates are a coloured pill with one line of text.
#include <string>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/world.h"

namespace ws {

struct ItemData;
class RectTransform;
class Text;
class UIImage;

class TagUnlockBase : public Component {
public:
    RectTransform* rectTransform = nullptr;
    UIImage* backgroundImage = nullptr;
};

class TagUnlockByCoin : public TagUnlockBase {
public:
    Text* textCoin = nullptr;
    void SetCoin(int coin);
};

class TagUnlockByAd : public TagUnlockBase {
public:
    Text* textAds = nullptr;
    // "current/amount" for a many-advertisement unlock; one advertisement keeps the authored text.
    void SetAds(int current, int amount);
};

class TagUnlockByDay : public TagUnlockBase {
public:
    Text* textDay = nullptr;
    void SetDay(int day);
};

class TagUnlockByLevel : public TagUnlockBase {
public:
    Text* textLevel = nullptr;
    void SetLevel(int level);
};

// Shared by every selection screen.
struct TagUnlockSpawner {
    Template unlockByAdPrefab;
    Template unlockByCoinPrefab;
    Template unlockByDayPrefab;
    Template unlockByLevelPrefab;
    Vector2 anchoredPosition{0, -70};
    float scale = 1;
    // Above 0: the tag spans this share of its button's width instead of the template's, so its
    // label best-fits as large as the button allows.
    float widthOfButton = 0;
    Color color{0.97f, 0.56f, 0.18f, 1};  // the tag's background

    // The spawner with the built-in tag templates.
    static TagUnlockSpawner Default();

    // The tag for the item's currency under `parent`, or null for a free item, an item of another
    // currency, no item, or a template that makes no tag (logged).
    TagUnlockBase* SpawnTagUnlock(World& world, const ItemData* itemData, RectTransform* parent) const;
};

// The built-in templates, text as authored: "AD" on the advertisement tag.
Template MakeTagUnlockByCoinTemplate();
Template MakeTagUnlockByAdTemplate();
Template MakeTagUnlockByDayTemplate();
Template MakeTagUnlockByLevelTemplate();

}  // namespace ws
