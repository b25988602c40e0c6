#include "engine/ui/pointer_dispatcher.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"

namespace ws {

namespace {

template <class H>
std::vector<std::pair<H*, LifeToken>> HandlersOn(const GameObject& go) {
    std::vector<std::pair<H*, LifeToken>> out;
    for (auto& c : go.components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) out.push_back({h, c->lifeToken()});
    return out;
}

// The first object from `go` up that has a live handler of this kind.
template <class H>
GameObject* FindHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

// Calls every live handler on `go`; false if it has none. A handler may destroy its neighbours.
template <class H, class Call>
bool Send(GameObject* go, Call call) {
    if (!go) return false;
    auto handlers = HandlersOn<H>(*go);
    for (auto& [h, life] : handlers)
        if (IsAlive(life)) call(*h);
    return !handlers.empty();
}

GameObject* Alive(GameObject* go, const LifeToken& life) {
    return go && IsAlive(life) ? go : nullptr;
}

}  // namespace

const PointerEventData* PointerDispatcher::Find(int fingerId) const {
    auto it = fingers_.find(fingerId);
    return it == fingers_.end() ? nullptr : &it->second.data;
}

void PointerDispatcher::Process(const Input& input) {
    for (auto& [id, f] : fingers_) f.seen = false;
    for (const Touch& t : input.touches()) {
        auto it = fingers_.find(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            // A finger we still hold was lost without an up: let it go first.
            if (it != fingers_.end()) Release(it->second, t, false);
            Finger& f = fingers_[t.fingerId];
            f = Finger{};
            f.seen = true;
            Press(f, t);
            continue;
        }
        if (it == fingers_.end()) continue;
        Finger& f = it->second;
        f.seen = true;
        switch (t.phase) {
            case TouchPhase::Moved:
                Move(f, t);
                break;
            case TouchPhase::Ended:
                Move(f, t);
                Release(f, t, true);
                break;
            case TouchPhase::Canceled:
                Release(f, t, false);
                break;
            default:
                f.data.delta = Vector2(0);
                break;
        }
    }
    // Fingers released this frame (Release unmarks them) or gone from the input are forgotten.
    std::erase_if(fingers_, [](const auto& kv) { return !kv.second.seen; });
}

void PointerDispatcher::Press(Finger& f, const Touch& t) {
    PointerEventData& d = f.data;
    d.fingerId = t.fingerId;
    d.position = d.pressPosition = t.position;
    d.delta = Vector2(0);
    d.hit = raycast_(t.position);
    d.dragging = false;
    GameObject* press = FindHandler<IPointerDownHandler>(d.hit);
    GameObject* drag = FindHandler<IDragHandler>(d.hit);
    d.pointerDrag = drag;
    f.dragLife = drag ? drag->lifeToken() : LifeToken{};
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Something that only takes clicks still owns the press.
    if (!press) press = FindHandler<IPointerClickHandler>(d.hit);
    d.pointerPress = press;
    f.pressLife = press ? press->lifeToken() : LifeToken{};
    f.eligibleForClick = press != nullptr;
    Send<IInitializePotentialDragHandler>(
        Alive(drag, f.dragLife), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void PointerDispatcher::DropFreedTargets(Finger& f) {
    // Handlers read these pointers: never hand them an object that has been freed since.
    f.data.pointerPress = Alive(f.data.pointerPress, f.pressLife);
    f.data.pointerDrag = Alive(f.data.pointerDrag, f.dragLife);
}

void PointerDispatcher::Move(Finger& f, const Touch& t) {
    PointerEventData& d = f.data;
    DropFreedTargets(f);
    d.delta = t.deltaPosition;
    d.position = t.position;
    d.hit = raycast_(t.position);
    GameObject* drag = d.pointerDrag;
    if (!drag) return;
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
        d.dragging = true;
        f.eligibleForClick = false;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A button under a scrolling list lets go as the list takes over.
        GameObject* press = d.pointerPress;
        if (press && press != drag) {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
        }
    }
    if (d.dragging && d.delta != Vector2(0)) Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void PointerDispatcher::Release(Finger& f, const Touch& t, bool allowClick) {
    PointerEventData& d = f.data;
    DropFreedTargets(f);
    d.position = t.position;
    d.hit = raycast_(t.position);
    GameObject* press = d.pointerPress;
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (allowClick && f.eligibleForClick && press && FindHandler<IPointerClickHandler>(d.hit) == press)
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    // The up handler may have freed the drag target.
    GameObject* drag = Alive(d.pointerDrag, f.dragLife);
    if (d.dragging && drag) Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerPress = d.pointerDrag = nullptr;
    f.seen = false;
}

}  // namespace ws
