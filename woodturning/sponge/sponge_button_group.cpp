/*
 * Turns taps on a row of buttons into a chosen sponge look. Start wires the buttons to
 * SelectSpongeButton, which applies index 0 straight away and puts other indices behind a rewarded
 * advertisement. Both routes end in Select, which recolours the buttons, records the choice and
 * hands the button object's name to the controller.
 */
#include "woodturning/sponge/sponge_button_group.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "services/ad_placements.h"
#include "services/ads_manager.h"

namespace ws {

namespace {

// The icon sits this much lower once its lock badge is gone.
constexpr Vector2 kUnlockedIconPosition{0, -16};

Graphic* ImageOf(Button* button) {
    if (!button) return nullptr;
    return button->targetGraphic ? button->targetGraphic : button->GetComponent<Graphic>();
}

}  // namespace

void SpongeButtonGroup::Start() {
    for (size_t i = 0; i < spongeButtons.size(); ++i)
        if (spongeButtons[i])
            spongeButtons[i]->onClick.Add([this, i] { SelectSpongeButton(static_cast<int>(i)); });
    // selectedButton is normally still null here, so the check for index 0 lets this through and
    // the controller gets its first look.
    SelectSpongeButton(0);
}

std::string SpongeButtonGroup::GetId(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(spongeButtons.size()) || !spongeButtons[idx]) return {};
    return spongeButtons[idx]->gameObject().name();
}

void SpongeButtonGroup::SelectSpongeButton(int idx) {
    if (idx < 0 || idx >= static_cast<int>(spongeButtons.size())) return;
    if (idx == 0) {
        if (selectedButton == spongeButtons[0]) return;
        Select(0);
        return;
    }
    // Paid for by the advertisement; one skipped or failed leaves the choice as it was.
    LifeToken life = gameObject().lifeToken();
    AdsManager::Instance(world()).ShowRewardAds(AdPlacements::Placement_UnlockSponge, [this, life, idx] {
        // The callback may run after this component's object has gone, so the token is tested
        // before any member is touched.
        if (life.expired()) return;
        Select(idx);
    });
}

void SpongeButtonGroup::Select(int idx) {
    Button* button = spongeButtons[idx];
    // The old button is reset before the new one is tinted; choosing the same button again
    // therefore still ends in the selected colour.
    if (Graphic* previous = ImageOf(selectedButton)) previous->color = buttonDeselectedColor;
    selectedButton = button;
    if (Graphic* image = ImageOf(button)) image->color = buttonSelectedColor;
    if (idx != 0 && button) SetButtonUnlocked(*button);
    if (spongeController) spongeController->SelectSponge(GetId(idx));
}

void SpongeButtonGroup::SetButtonUnlocked(Button& button) {
    Transform& t = button.transform();
    if (t.childCount() > 0) {
        GameObject& icon = t.GetChild(0)->gameObject();
        if (auto* image = icon.GetComponent<Graphic>()) image->color = Colors::White;
        if (auto* rect = icon.GetComponent<RectTransform>()) rect->anchoredPosition = kUnlockedIconPosition;
    }
    if (t.childCount() > 1) t.GetChild(1)->gameObject().SetActive(false);
}

}  // namespace ws
