#include "app/autoplay/lathe_cut_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "woodturning/chisel/chisel.h"

namespace ws {

namespace {

// How much nearer a waypoint counts as getting on.
constexpr float kProgress = 0.01f;

}  // namespace

bool LatheCutDriver::Begin(World& world) {
    Chisel* chisel = world.FindObjectOfType<Chisel>();
    if (!chisel || !chisel->viewCamera()) return false;
    EdgeCollider2D* border = nullptr;
    for (EdgeCollider2D* edge : world.FindObjectsOfType<EdgeCollider2D>())
        if (edge->gameObject().tag == Chisel::kPatternBoundTag) border = edge;
    if (!border || border->points().size() < 2) return false;

    // The border's two axis ends bound the target; the points between them are its outline.
    const Transform& t = border->transform();
    const float axisY = t.position().y;
    float minX = std::numeric_limits<float>::max(), maxX = -minX;
    outline_.clear();
    for (Vector2 p : border->points()) {
        Vector3 w = t.TransformPoint({p.x, p.y, 0});
        if (w.y > axisY + 1e-4f) continue;  // the side above the axis
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        if (w.y < axisY - 1e-4f) outline_.push_back({w.x, w.y});
    }
    if (outline_.size() < 2) return false;
    std::sort(outline_.begin(), outline_.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });

    // Where the wood reaches along the axis (the spin about the axis leaves x as it is).
    float woodMinX = minX, woodMaxX = maxX;
    for (ChainCollider2D* chain : world.FindObjectsOfType<ChainCollider2D>()) {
        if (chain->gameObject().tag != Chisel::kWoodBoundTag) continue;
        for (Vector2 p : chain->points()) {
            const float x = chain->transform().TransformPoint({p.x, p.y, 0}).x;
            woodMinX = std::min(woodMinX, x);
            woodMaxX = std::max(woodMaxX, x);
        }
    }

    // The chisel's top edge, and how far its sides reach from it.
    tipOffset_ = Vector2(0, -1e9f);
    std::vector<Vector2> shape;
    for (PolygonCollider2D* piece : chisel->cuttingPieces()) {
        if (!piece) continue;
        for (int i = 0; i < piece->pathCount(); ++i)
            for (Vector2 p : piece->GetPath(i)) {
                Vector3 w = piece->transform().TransformPoint({p.x, p.y, 0}) - chisel->transform().position();
                shape.push_back({w.x, w.y});
                if (w.y > tipOffset_.y) tipOffset_ = Vector2(w.x, w.y);
            }
    }
    if (tipOffset_.y < -1e8f) tipOffset_ = Vector2(0);
    chiselLeft_ = chiselRight_ = 0;
    for (Vector2 p : shape) {
        chiselLeft_ = std::max(chiselLeft_, tipOffset_.x - p.x);
        chiselRight_ = std::max(chiselRight_, p.x - tipOffset_.x);
    }

    chisel_ = chisel;
    camera_ = chisel->viewCamera();
    planeZ_ = chisel->transform().position().z;
    minX_ = minX;
    maxX_ = maxX;
    PlanPath(axisY, woodMinX, woodMaxX);
    next_ = 0;
    pass_ = 0;
    nearest_ = std::numeric_limits<float>::max();
    stalled_ = 0;
    fingerDown_ = finished_ = false;
    inFlight_ = Vector2(0);
    stopped_.clear();
    return true;
}

float LatheCutDriver::OutlineYAt(float x) const {
    // Finds the first point at or beyond x and interpolates from the one before; outside the
    // outline the end heights hold. Between (0, -1) and (2, -2), x = 0.5 gives t = 0.25 and y =
    // -1.25.
    auto after =
        std::lower_bound(outline_.begin(), outline_.end(), x, [](Vector2 p, float v) { return p.x < v; });
    if (after == outline_.begin()) return after->y;
    if (after == outline_.end()) return outline_.back().y;
    Vector2 a = *(after - 1), b = *after;
    float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
    return a.y + (b.y - a.y) * t;
}

// One pass kPassMargins[pass] below the outline, from one end of it to the other.
void LatheCutDriver::AddPass(int pass, bool leftToRight) {
    const float from = outline_.front().x, to = outline_.back().x;
    const int count = std::max(2, static_cast<int>((to - from) / kStepX) + 1);
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / (count - 1);
        if (!leftToRight) t = 1 - t;
        const float x = from + (to - from) * t;
        path_.push_back({{x, OutlineYAt(x) - kPassMargins[pass]}, i == count - 1});
    }
}

// Out along the end's height to `x`, up through the axis and back down: what lies beyond flies off.
void LatheCutDriver::PartOff(float x, float fromY, float axisY) {
    path_.push_back({{x, fromY}});
    path_.push_back({{x, axisY + kPartOffOvershoot}, false, kPartOffReached});
    path_.push_back({{x, fromY}});
}

// The passes run alternately left to right and back, each closer than the one before. The last
// two passes each end by parting off the end they reach, so the chisel never crosses the target
// to get there; an end with no wood beyond the target is left alone.
void LatheCutDriver::PlanPath(float axisY, float woodMinX, float woodMaxX) {
    path_.clear();
    const int passes = static_cast<int>(std::size(kPassMargins));
    for (int pass = 0; pass < passes; ++pass) {
        const bool leftToRight = pass % 2 == 0;
        AddPass(pass, leftToRight);
        if (pass < passes - 2) continue;
        const float endY = path_.back().at.y;
        if (leftToRight && woodMaxX > maxX_ + kPartOffClearance)
            PartOff(maxX_ + chiselLeft_ + kPartOffClearance, endY, axisY);
        else if (!leftToRight && woodMinX < minX_ - kPartOffClearance)
            PartOff(minX_ - chiselRight_ - kPartOffClearance, endY, axisY);
    }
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
    // On a screen 1000 wide, x must lie between 80 and 920.
    if (screen.x < size.x * edge || screen.x > size.x * (1 - edge) || screen.y < size.y * edge ||
        screen.y > size.y * (1 - edge))
        return false;
    return world.Get<UISystem>().Raycast(screen) == nullptr;
}

void LatheCutDriver::Lift(Input& input) {
    if (fingerDown_) input.Queue({PointerAction::Up, 0, ToScreen(finger_)});
    fingerDown_ = false;
}

// Reached, or left behind on the way to the next one where the path runs on rather than turns
// back: a chisel that lags behind the finger may pass a waypoint a little to the side.
bool LatheCutDriver::Passed(size_t index, Vector2 tip) const {
    const Vector2 at = path_[index].at;
    const float off = glm::length(tip - at);
    if (off < path_[index].reached) return true;
    if (index == 0 || index + 1 >= path_.size() || off > 2 * kStepX) return false;
    const Vector2 in = at - path_[index - 1].at, ahead = path_[index + 1].at - at;
    return glm::dot(in, ahead) > 0 && glm::dot(tip - at, ahead) > 0 &&
           glm::dot(tip - path_[index + 1].at, -ahead) > 0;
}

bool LatheCutDriver::Step(World& world, float dt) {
    if (!chisel_ || finished_) return finished_;
    Input& input = world.input();
    // The chisel takes a touch on the frame after it was queued: the finger's last move is still
    // to come, and a bot that ignored it would overshoot by a frame's travel and swing about every
    // waypoint it must stop at.
    const Vector2 tip = TipWorld() + inFlight_;
    inFlight_ = Vector2(0);
    // Only where the chisel really is counts as getting there.
    while (next_ < path_.size() && Passed(next_, TipWorld())) {
        if (path_[next_].endsPass) ++pass_;
        ++next_;
        nearest_ = std::numeric_limits<float>::max();
        stalled_ = 0;
    }
    if (next_ >= path_.size()) {
        Lift(input);
        finished_ = true;
        return true;
    }
    // A chisel that gets no nearer its next waypoint (held at the edge of its reach, or by
    // something the bot cannot see) is given up on rather than pushed for ever.
    const float off = glm::length(path_[next_].at - tip);
    if (off < nearest_ - kProgress) {
        nearest_ = off;
        stalled_ = 0;
    } else if ((stalled_ += dt) > kStallSeconds) {
        Lift(input);
        finished_ = true;
        const Vector2 at = path_[next_].at;
        stopped_ = "the chisel got no nearer (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                   ") in pass " + std::to_string(pass_ + 1) + " for " + std::to_string(kStallSeconds) + " s";
        return true;
    }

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
    // This frame's travel runs on along the path from where the edge is, through as many
    // waypoints as it reaches (a long frame must not stop short at the first), but not round a
    // turn back: there the edge has to get to the waypoint itself.
    Vector2 aim = tip;
    float travel = kFingerSpeed * dt;
    for (size_t i = next_; i < path_.size() && travel > 0; ++i) {
        const Vector2 towards = path_[i].at - aim;
        const float length = glm::length(towards);
        if (length > travel) {
            aim += towards * (travel / length);
            break;
        }
        aim = path_[i].at;
        travel -= length;
        if (i + 1 < path_.size() && glm::dot(towards, path_[i + 1].at - path_[i].at) <= 0) break;
    }
    Vector2 next = finger_ + (aim - tip);
    if (!ScreenPointFree(world, ToScreen(next))) {
        // Near the edge or over a button: lift, and land again elsewhere next frame.
        Lift(input);
        return false;
    }
    finger_ = next;
    inFlight_ = aim - tip;
    input.Queue({PointerAction::Move, 0, ToScreen(finger_)});
    return false;
}

}  // namespace ws
