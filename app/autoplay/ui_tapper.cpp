/*
 * Turns a button's name into a press and a release on the input queue. Tap finds the point through
 * TapPoint and FindTappable and queues the press, then Update counts frames down to the release.
 * Until that release, busy() holds back further taps.
 */
#include "app/autoplay/ui_tapper.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace ws {

Button* UITapper::FindTappable(const std::string& name) const {
    for (Button* b : world_.FindObjectsOfType<Button>()) {
        if (b->gameObject().name() != name || !b->isActiveAndEnabled() || !b->IsInteractable()) continue;
        auto* rt = b->GetComponent<RectTransform>();
        if (!rt) continue;
        auto corners = rt->GetWorldCorners();
        Vector2 centre = Vector2(corners[0] + corners[2]) * 0.5f;
        Graphic* top = world_.Get<UISystem>().Raycast(centre);
        // The topmost hit may be a label or icon inside the button, hence the child test.
        if (top && top->transform().IsChildOf(b->transform())) return b;
    }
    return nullptr;
}

std::optional<Vector2> UITapper::TapPoint(const std::string& name) const {
    Button* b = FindTappable(name);
    if (!b) return std::nullopt;
    auto corners = b->GetComponent<RectTransform>()->GetWorldCorners();
    return Vector2(corners[0] + corners[2]) * 0.5f;
}

bool UITapper::Tap(const std::string& name, int holdFrames) {
    if (busy()) return false;
    auto p = TapPoint(name);
    if (!p) return false;
    point_ = *p;
    world_.input().Queue({PointerAction::Down, 0, point_});
    releaseIn_ = holdFrames;
    return true;
}

void UITapper::Update() {
    if (releaseIn_ < 0) return;
    // With holdFrames 2 the calls see 2, 1 and 0; the third queues the release and leaves -1,
    // which means idle.
    if (releaseIn_-- == 0) world_.input().Queue({PointerAction::Up, 0, point_});
}

}  // namespace ws
