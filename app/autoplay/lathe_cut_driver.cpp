#include "app/autoplay/lathe_cut_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "woodturning/chisel/chisel.h"

namespace ws {

bool LatheCutDriver::Begin(World& world) {
    Chisel* chisel = world.FindObjectOfType<Chisel>();
    if (!chisel || !chisel->viewCamera()) return false;
    EdgeCollider2D* border = nullptr;
    for (EdgeCollider2D* edge : world.FindObjectsOfType<EdgeCollider2D>())
        if (edge->gameObject().tag == Chisel::kPatternBoundTag) border = edge;
    if (!border || border->points().size() < 2) return false;

    outline_.clear();
    const Transform& t = border->transform();
    for (Vector2 p : border->points()) {
        Vector3 w = t.TransformPoint({p.x, p.y, 0});
        if (w.y <= t.position().y + 1e-4f) outline_.push_back({w.x, w.y});  // the side below the axis
    }
    if (outline_.size() < 2) return false;
    std::sort(outline_.begin(), outline_.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    minX_ = outline_.front().x;
    maxX_ = outline_.back().x;

    tipOffset_ = Vector2(0, -1e9f);
    for (PolygonCollider2D* piece : chisel->cuttingPieces()) {
        if (!piece) continue;
        for (int i = 0; i < piece->pathCount(); ++i)
            for (Vector2 p : piece->GetPath(i)) {
                Vector3 w = piece->transform().TransformPoint({p.x, p.y, 0}) - chisel->transform().position();
                if (w.y > tipOffset_.y) tipOffset_ = Vector2(w.x, w.y);
            }
    }
    if (tipOffset_.y < -1e8f) tipOffset_ = Vector2(0);

    chisel_ = chisel;
    camera_ = chisel->viewCamera();
    planeZ_ = chisel->transform().position().z;
    pass_ = waypoint_ = 0;
    waypointCount_ = std::max(2, static_cast<int>((maxX_ - minX_) / kStepX) + 1);
    fingerDown_ = finished_ = false;
    return true;
}

float LatheCutDriver::OutlineYAt(float x) const {
    auto after =
        std::lower_bound(outline_.begin(), outline_.end(), x, [](Vector2 p, float v) { return p.x < v; });
    if (after == outline_.begin()) return after->y;
    if (after == outline_.end()) return outline_.back().y;
    Vector2 a = *(after - 1), b = *after;
    float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
    return a.y + (b.y - a.y) * t;
}

// Passes run alternately left to right and back, each kPassMargins[pass] below the outline.
Vector2 LatheCutDriver::Waypoint(int index) const {
    float t = static_cast<float>(index) / (waypointCount_ - 1);
    if (pass_ % 2 == 1) t = 1 - t;
    float x = minX_ + (maxX_ - minX_) * t;
    return Vector2(x, OutlineYAt(x) - kPassMargins[pass_]);
}

Vector2 LatheCutDriver::TipWorld() const {
    Vector3 p = chisel_->transform().position();
    return Vector2(p.x, p.y) + tipOffset_;
}

Vector2 LatheCutDriver::ToScreen(Vector2 planePoint) const {
    Vector3 s = camera_->WorldToScreenPoint({planePoint.x, planePoint.y, planeZ_});
    return Vector2(s.x, s.y);
}

bool LatheCutDriver::ScreenPointFree(World& world, Vector2 screen) const {
    Vector2 size = world.input().screenSize;
    const float edge = 0.08f;
    if (screen.x < size.x * edge || screen.x > size.x * (1 - edge) || screen.y < size.y * edge ||
        screen.y > size.y * (1 - edge))
        return false;
    return world.Get<UISystem>().Raycast(screen) == nullptr;
}

bool LatheCutDriver::Step(World& world, float dt) {
    if (!chisel_ || finished_) return finished_;
    Input& input = world.input();
    if (pass_ >= static_cast<int>(std::size(kPassMargins))) {
        if (fingerDown_) input.Queue({PointerAction::Up, 0, ToScreen(finger_)});
        fingerDown_ = false;
        finished_ = true;
        return true;
    }
    // Where the chisel's edge should go next: the waypoint, approached at a steady pace.
    Vector2 target = Waypoint(waypoint_);
    Vector2 towards = target - TipWorld();
    if (glm::length(towards) < kReached) {
        if (++waypoint_ >= waypointCount_) {
            waypoint_ = 0;
            ++pass_;
        }
        return false;
    }
    Vector2 step = towards;
    float most = kFingerSpeed * dt;
    if (glm::length(step) > most) step = glm::normalize(step) * most;

    if (!fingerDown_) {
        // Put the finger down on open wood-side screen, away from buttons and edges.
        for (Vector2 viewport : {Vector2(0.5f, 0.5f), Vector2(0.5f, 0.35f), Vector2(0.3f, 0.45f),
                                 Vector2(0.7f, 0.45f), Vector2(0.5f, 0.6f)}) {
            Vector2 screen = viewport * input.screenSize;
            if (!ScreenPointFree(world, screen)) continue;
            Vector3 w = camera_->ScreenToWorldPoint(
                {screen.x, screen.y, camera_->WorldToScreenPoint({0, 0, planeZ_}).z});
            finger_ = Vector2(w.x, w.y);
            input.Queue({PointerAction::Down, 0, screen});
            fingerDown_ = true;
            return false;
        }
        return false;  // nowhere free this frame
    }
    Vector2 next = finger_ + step;
    if (!ScreenPointFree(world, ToScreen(next))) {
        // Near the edge or over a button: lift, and land again elsewhere next frame.
        input.Queue({PointerAction::Up, 0, ToScreen(finger_)});
        fingerDown_ = false;
        return false;
    }
    finger_ = next;
    input.Queue({PointerAction::Move, 0, ToScreen(finger_)});
    return false;
}

}  // namespace ws
