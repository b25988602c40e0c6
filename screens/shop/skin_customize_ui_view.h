#pragma once
// One shop tab of skins (logs, tables, wood boards or lasers): a button per catalogue item, the
// frame on the one in use, and the tags on the locked ones. The four kinds differ only in their
// rules (where the catalogue and the profile keep them, which level counter gates them, the ad
// placement of their unlock), kept in one record each.
//
// The unlock state is worked out again every time the shop opens, against the same level counter
// a tap is judged by, so a skin whose day or level has come since shows unlocked; the skin in use
// is always usable. A choice is stored in the profile and, while a level runs, put on it through
// the level's UpdateSkin.
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/tag_unlock.h"
#include "engine/component.h"
#include "screens/shop/skin_kind.h"

namespace ws {

class ButtonUnlockBase;
class ItemDataCollection;
class RectTransform;
class UserData;
struct ItemData;

struct SkinKindRules {
    SkinKind kind = SkinKind::Log;
    const char* name = "";  // "log": the report's and the log's
    const ItemData* (*find)(const ItemDataCollection&, const std::string& id) = nullptr;
    std::vector<std::string> UserData::*unlockedIds = nullptr;
    std::string UserData::*currentId = nullptr;
    // Both the automatic day-or-level unlocks and a tap's unlock rule read this counter.
    int UserData::*level = nullptr;
    const char* placement = "";

    static const SkinKindRules& For(SkinKind kind);
};

class SkinCustomizeUIView : public Component {
public:
    std::vector<ButtonUnlockBase*> buttons;
    RectTransform* selectRectTransform = nullptr;
    // Locked buttons show their tag when set.
    std::optional<TagUnlockSpawner> tagUnlockSpawner;
    ButtonUnlockBase* selectedButton = nullptr;
    // The running level's, while one runs; empty in the menu.
    UpdateSkin updateSkin;

    const SkinKindRules& rules() const { return *rules_; }
    // The player's level on the counter this kind is gated by (1 without a profile).
    int Level() const;
    // The unlock state and the selection, from the catalogue and the profile as they are now.
    void Refresh();
    // A tap on a skin: a locked one goes through its unlock rule; an unlocked one becomes the
    // skin in use.
    void Select(ButtonUnlockBase& button);
    // The button showing `id`, or null.
    ButtonUnlockBase* FindButton(const std::string& id) const;

protected:
    explicit SkinCustomizeUIView(SkinKind kind) : rules_(&SkinKindRules::For(kind)) {}
    void Start() override;

private:
    void Wire();
    void UnlockAction(ButtonUnlockBase& button);
    void Choose(ButtonUnlockBase& button, bool apply);
    void ShowUnlocked(ButtonUnlockBase& button, bool flag, bool sfx);
    void ShowSelected(ButtonUnlockBase& button, bool flag, bool playAnim);

    const SkinKindRules* rules_;
    bool wired_ = false;
};

class LogSkinCustomizeUIView : public SkinCustomizeUIView {
public:
    LogSkinCustomizeUIView() : SkinCustomizeUIView(SkinKind::Log) {}
};
class TableSkinCustomizeUIView : public SkinCustomizeUIView {
public:
    TableSkinCustomizeUIView() : SkinCustomizeUIView(SkinKind::Table) {}
};
class WoodboardSkinCustomizeUIView : public SkinCustomizeUIView {
public:
    WoodboardSkinCustomizeUIView() : SkinCustomizeUIView(SkinKind::WoodBoard) {}
};
class LaserSkinCustomizeUIView : public SkinCustomizeUIView {
public:
    LaserSkinCustomizeUIView() : SkinCustomizeUIView(SkinKind::Laser) {}
};

}  // namespace ws
