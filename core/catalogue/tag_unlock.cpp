/*
 * Builds the tags that tell a player how a locked item is unlocked, and fills them in for a given
 * item. One generic template makes the pill and its label for the four tag types, which differ in
 * name, authored text and the field that holds the label. The spawner picks a template by the
 * item's currency, instantiates it, writes the amount through the tag's own setter, then applies
 * its shared colour, position, width and scale. Label text goes through Localize, both when
 * authored and when a number replaces it.
 */
#include "core/catalogue/tag_unlock.h"

#include "core/catalogue/item_data.h"
#include "core/locale/text_localize.h"
#include "core/locale/texts.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace ws {

namespace {

// A pill of `Tag` with one bold line, the text wired into the field `text`.
template <class Tag>
Template MakeTagTemplate(const char* name, TextKey authoredText, Text* Tag::*text) {
    // The name is captured as a bare pointer, so it must outlive the template; the callers here
    // pass string literals.
    return [name, authoredText, text](World& world, Transform* parent) -> GameObject& {
        GameObject& go = CreateUIObject(world, name, parent);
        RectTransform& rt = *go.GetComponent<RectTransform>();
        rt.sizeDelta = Vector2(150, 50);
        UIImage& background = go.AddComponent<UIImage>();
        background.raycastTarget = false;  // the button under it takes the tap
        GameObject& labelGo = CreateUIObject(world, "Text", &go.transform());
        RectTransform::Of(labelGo).Stretch(Vector2(8, 2), Vector2(8, 2));
        Text& label = labelGo.AddComponent<Text>();
        label.font = "DejaVuSans-Bold";
        label.fontSize = 32;
        label.alignment = TextAnchor::MiddleCenter;
        label.raycastTarget = false;
        // Best fit picks a size between 12 and 32 for the stretched label, so a long price or
        // translation shrinks to stay inside the pill.
        label.resizeTextForBestFit = true;
        label.resizeTextMinSize = 12;
        label.resizeTextMaxSize = 32;
        Localize(label, authoredText);
        Tag& tag = go.AddComponent<Tag>();
        tag.rectTransform = &rt;
        tag.backgroundImage = &background;
        // The member pointer lets one template body fill textCoin, textAds, textDay or textLevel,
        // whichever the tag type declares.
        tag.*text = &label;
        return go;
    };
}

// The tag's label stays bound to a key even for a bare number, so a change of language never
// brings back the word it was authored with.
void SetText(Text* text, const std::string& value) {
    if (text) Localize(*text, Texts::kValue, {value});
}

// The number is handed over as an argument of the key's text, so the wording around it can differ
// by language.
void SetText(Text* text, TextKey key, int number) {
    if (text) Localize(*text, key, {std::to_string(number)});
}

}  // namespace

void TagUnlockByCoin::SetCoin(int coin) {
    SetText(textCoin, std::to_string(coin));
}

void TagUnlockByAd::SetAds(int current, int amount) {
    // SetAds(1, 3) shows "1/3"; with an amount below 2 nothing is written and the label keeps what
    // it last held.
    if (amount >= 2) SetText(textAds, std::to_string(current) + "/" + std::to_string(amount));
}

void TagUnlockByDay::SetDay(int day) {
    SetText(textDay, Texts::kDayN, day);
}

void TagUnlockByLevel::SetLevel(int level) {
    SetText(textLevel, Texts::kLevelN, level);
}

Template MakeTagUnlockByCoinTemplate() {
    return MakeTagTemplate<TagUnlockByCoin>("TagUnlockByCoin", TextKey{"", "0"},  // a number in every language
                                            &TagUnlockByCoin::textCoin);
}
Template MakeTagUnlockByAdTemplate() {
    return MakeTagTemplate<TagUnlockByAd>("TagUnlockByAd", Texts::kAd, &TagUnlockByAd::textAds);
}
Template MakeTagUnlockByDayTemplate() {
    return MakeTagTemplate<TagUnlockByDay>("TagUnlockByDay", Texts::kDay, &TagUnlockByDay::textDay);
}
Template MakeTagUnlockByLevelTemplate() {
    return MakeTagTemplate<TagUnlockByLevel>("TagUnlockByLevel", Texts::kLevel, &TagUnlockByLevel::textLevel);
}

// Callers may replace any template or layout field afterwards, since SpawnTagUnlock reads them
// afresh on each call.
TagUnlockSpawner TagUnlockSpawner::Default() {
    TagUnlockSpawner spawner;
    spawner.unlockByAdPrefab = MakeTagUnlockByAdTemplate();
    spawner.unlockByCoinPrefab = MakeTagUnlockByCoinTemplate();
    spawner.unlockByDayPrefab = MakeTagUnlockByDayTemplate();
    spawner.unlockByLevelPrefab = MakeTagUnlockByLevelTemplate();
    return spawner;
}

// Works in two passes over the currency: the first chooses the template, the second writes the
// amount into the tag it made. Every early return comes before the tag is styled, and none leaves
// an object behind.
TagUnlockBase* TagUnlockSpawner::SpawnTagUnlock(World& world, const ItemData* itemData,
                                                RectTransform* parent) const {
    if (!itemData) return nullptr;
    const Template* prefab = nullptr;
    switch (itemData->currencyType) {
        case UnlockCurrency::Cash:
            prefab = &unlockByCoinPrefab;
            break;
        case UnlockCurrency::Ads:
            prefab = &unlockByAdPrefab;
            break;
        case UnlockCurrency::Day:
            prefab = &unlockByDayPrefab;
            break;
        case UnlockCurrency::Level:
            prefab = &unlockByLevelPrefab;
            break;
        default:
            return nullptr;
    }
    // A spawner whose template for this currency was never set stops here, before anything is
    // instantiated.
    if (!*prefab) {
        Log::Warning(std::string("No ") + ToString(itemData->currencyType) + " tag template; '" +
                     itemData->id + "' shows no tag");
        return nullptr;
    }
    GameObject& go = world.Instantiate(*prefab, parent ? &parent->transform() : nullptr);
    TagUnlockBase* tag = go.GetComponent<TagUnlockBase>();
    if (!tag) {
        Log::Warning(std::string("The ") + ToString(itemData->currencyType) + " tag template made no tag; '" +
                     itemData->id + "' shows none");
        // The object already hangs under the button, so it is destroyed rather than left there as
        // a pill nobody can reach through a tag pointer.
        world.Destroy(go);
        return nullptr;
    }
    // The casts allow for a template that makes another kind of tag: it is still placed and
    // coloured, but keeps its own text. An advertisement tag falls to the default and keeps its
    // authored text as well.
    switch (itemData->currencyType) {
        case UnlockCurrency::Cash:
            if (auto* coin = dynamic_cast<TagUnlockByCoin*>(tag)) coin->SetCoin(itemData->amount);
            break;
        case UnlockCurrency::Day:
            if (auto* day = dynamic_cast<TagUnlockByDay*>(tag)) day->SetDay(itemData->amount);
            break;
        case UnlockCurrency::Level:
            if (auto* level = dynamic_cast<TagUnlockByLevel*>(tag)) level->SetLevel(itemData->amount);
            break;
        default:
            break;
    }
    // A template from elsewhere may leave these fields unset, so each is checked before use.
    if (tag->backgroundImage) tag->backgroundImage->color = color;
    if (tag->rectTransform) tag->rectTransform->anchoredPosition = anchoredPosition;
    // Divided by the scale because the local scale set below multiplies the width again: a 200
    // wide parent, a share of 0.9 and a scale of 1.5 give 120, which shows as 180. The check on
    // scale also keeps the division away from zero.
    if (tag->rectTransform && parent && widthOfButton > 0 && scale > 0)
        tag->rectTransform->sizeDelta.x = parent->rect().width * widthOfButton / scale;
    go.transform().SetLocalScale(Vector3(scale, scale, 1));
    return tag;
}

}  // namespace ws
