#pragma once
// The decal step's tools: one row of every decal, built once from the catalogue and the player's
// unlocks; the chosen decal becomes the brush's image. Locked decals carry their tag and unlock on
// a tap. Decal packs bought in the shop add their decals after the catalogue's, and come back with
// every new row since the profile keeps the pack. The first decal is chosen as the row is built,
// so the first tap already stamps.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "screens/steps/item_button_row.h"

namespace ws {

class ButtonSelectDecal;
class Painter;
class RectTransform;
class Texture2D;
struct TagUnlockSpawner;

class WoodturningDecalUIView : public Component {
public:
    Painter* painter = nullptr;
    ItemButtonRow row;
    const TagUnlockSpawner* tagUnlockSpawner = nullptr;
    ButtonSelectDecal* selectedButton = nullptr;
    bool initialized = false;
    int decalCount = 0;
    // The shop for decal packs, behind a "+" after the last decal; no "+" without it.
    std::function<void()> onMoreDecals;
    RectTransform* moreButton = nullptr;

    void Initialize();
    void SelectDecalButton(ButtonSelectDecal* button);
    // A decal of a bought pack, unless the row has it; the button.
    ButtonSelectDecal* AddPackDecal(const std::string& id, std::shared_ptr<Texture2D> texture);
    // Every decal of the pack `packId` (a pack the profile lists, or one just bought).
    void AddPack(const std::string& packId);
    // Sets `onMoreDecals`, with its "+" at once when the row is already built.
    void SetOnMoreDecals(std::function<void()> open);

protected:
    void OnEnable() override;

private:
    void Apply(ButtonSelectDecal& button);
    void AddMoreButton();
};

}  // namespace ws
