#pragma once
// A card in the shop's colour and decal tabs: a set sold whole for 1500 coins, or for a rewarded
// advertisement once the player can't afford it. The card says which of the two it takes, and
// every card of the tab asks again whenever one of them is bought.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace ws {

class Button;
class GameObject;
class Text;
class UIImage;

class PackCardView : public Component {
public:
    Text* textName = nullptr;
    Text* textCash = nullptr;
    std::vector<UIImage*> images;
    Button* buttonUnlockAds = nullptr;
    Button* buttonUnlockCash = nullptr;
    // Shown once the set is the player's.
    GameObject* unlockedBadge = nullptr;
    std::function<void()> OnUnlocked;
    bool isUnlocked = false;

    // A locked card takes coins when the player has enough, otherwise an advertisement.
    void UpdateButtons();
    // Too few coins says so; enough pays and hands the set over.
    void UnlockWithCash();
    void UnlockWithAds();

protected:
    virtual int Price() const = 0;
    virtual const char* Placement() const = 0;
    // Gives the player what the card sells.
    virtual void Grant() = 0;

    // Name upper-cased, the price as a whole number, and the badge or the buttons: by the
    // player's coins, or the coin button alone when `cashFirst`.
    void ShowCard(const std::string& name, bool cashFirst);
    void Unlock();
};

}  // namespace ws
