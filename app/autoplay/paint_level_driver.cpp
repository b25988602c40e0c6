/*
 * Paints a board area by area through a cycle of phases: pick a colour, sweep, let the paint dry,
 * measure, press NEXT. Drive() does at most one phase a frame, and a running stroke or a pending
 * wait comes before any phase. SweepPath() plans the stroke in the step's plane, and Drive() turns
 * it into world points for the finger. A failed tap leaves its reason in stopped_, while the
 * measured shares gather in covered_ for Report().
 */
#include "app/autoplay/paint_level_driver.h"

#include <algorithm>

#include "engine/world.h"
#include "painting/color_polygon.h"
#include "painting/wood_paint_coloring_step.h"
#include "painting/wood_paint_level_handler.h"

namespace ws {

namespace {

// The leftmost and rightmost outline crossings of the band around height `y`, if any.
bool RowSpan(const ColorPolygon& area, float y, float halfBand, float& from, float& to) {
    // Starting the wrong way round makes the final comparison false when no outline crosses the
    // band.
    from = 1e30f, to = -1e30f;
    for (int k = 0; k <= 4; ++k) {
        // Five heights from the band's lower edge to its upper one: for y 1 and a half band of
        // 0.35 they are 0.65, 0.825, 1, 1.175 and 1.35.
        const float py = y - halfBand + 2 * halfBand * static_cast<float>(k) / 4;
        for (const std::vector<Vector2>& path : area.outlines())
            for (size_t i = 0, n = path.size(), j = n - 1; i < n; j = i++) {
                const Vector2 a = path[i], b = path[j];
                // Skips edges that don't cross this height. Level edges go too, so the division
                // below can't be by zero.
                if ((a.y > py) == (b.y > py)) continue;
                const float x = a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x);
                from = std::min(from, x), to = std::max(to, x);
            }
    }
    return from <= to;
}

}  // namespace

// Sweeps back and forth from the top down. For an area between y 0 and 2 the margins widen it to
// -0.3 and 2.3, and the rows lie at 1.95, 1.25, 0.55 and -0.15.
std::vector<Vector2> PaintLevelDriver::SweepPath(const ColorPolygon& area, Vector2 brush) {
    std::vector<Vector2> path{brush};
    const float top = area.upperPoint.y + kMargin, bottom = area.lowerPoint.y - kMargin;
    bool rightward = true;
    for (float y = top - kRowPitch / 2; y > bottom - kRowPitch / 2; y -= kRowPitch) {
        float from = 0, to = 0;
        // A row that misses the area adds no points and doesn't turn the direction, so the next
        // row still starts on the side where the last one ended.
        if (!RowSpan(area, y, kRowPitch / 2, from, to)) continue;
        from -= kMargin, to += kMargin;
        path.emplace_back(rightward ? from : to, y);
        path.emplace_back(rightward ? to : from, y);
        rightward = !rightward;
    }
    return path;
}

void PaintLevelDriver::OnLevelStarted(LevelHandler& handler) {
    phase_ = Phase::PickColor;
    area_ = 0;
    wait_ = kSettleFrames;
    covered_.clear();
    auto* paint = dynamic_cast<WoodPaintLevelHandler*>(&handler);
    if (!paint || !paint->stepColorPaint) {
        stopped_ = "the painting level has no colouring step";
        return;
    }
    board_ = paint->levelProperty ? paint->levelProperty->name : "";
    tapper_ = std::make_unique<UITapper>(paint->world());
}

// True while the bot must hold still: first until the tap's release is out, then for the settle
// frames, one less on each call.
bool PaintLevelDriver::Wait() {
    if (tapper_) tapper_->Update();
    if (tapper_ && tapper_->busy()) return true;
    if (wait_ > 0) return --wait_, true;
    return false;
}

bool PaintLevelDriver::Drive(World& world, LevelHandler& handler) {
    auto* paint = dynamic_cast<WoodPaintLevelHandler*>(&handler);
    if (!paint || !paint->stepColorPaint || !tapper_) return false;
    WoodPaintColoringStep& step = *paint->stepColorPaint;
    if (finger_.active()) {
        finger_.Step(world.input(), world.time().deltaTime);
        return false;
    }
    if (Wait()) return false;
    // The step's own completion ends the work from whatever phase it is in.
    if (phase_ == Phase::Finished || step.isCompleted) {
        phase_ = Phase::Finished;
        return true;
    }
    total_ = static_cast<int>(step.colorPolygons.size());
    ColorPolygon* area = step.currentArea();
    if (!area || !step.camera) return false;
    switch (phase_) {
        case Phase::PickColor:
            // The colour buttons repeat after eight: area_ 9 takes button 1.
            if (!tapper_->Tap("Button Color " + std::to_string(area_ % 8))) {
                stopped_ = "the colour strip can't be tapped";
                return false;
            }
            wait_ = kSettleFrames;
            phase_ = Phase::Paint;
            break;
        case Phase::Paint: {
            const Vector3 brush = step.brushPosition();
            // The sweep is planned in the step's plane, where the outlines are, so the brush goes
            // into that space first and the points come back out through StepToWorld().
            const Vector3 local = step.transform().InverseTransformPoint(brush);
            std::vector<Vector3> points;
            for (const Vector2& p : SweepPath(*area, Vector2(local))) points.push_back(step.StepToWorld(p));
            points.front() = brush;  // down on the brush itself, so it follows the finger exactly
            finger_.Start(*step.camera, std::move(points), kSpeed);
            dried_ = 0;
            phase_ = Phase::Dry;
            break;
        }
        case Phase::Dry:
            dried_ += world.time().deltaTime;
            // Both must hold: the time has passed and no dot is still spreading, otherwise the
            // share would be read too early.
            if (dried_ >= kDrySeconds && step.spreadPaintDots().empty()) phase_ = Phase::Measure;
            break;
        case Phase::Measure:
            // Taken before NEXT is tapped, while the step is still on the area just painted.
            covered_.push_back(step.AreaCovered(step.polygonIndex));
            phase_ = Phase::Next;
            break;
        case Phase::Next:
            if (!tapper_->Tap("Button Next")) {
                stopped_ = "NEXT can't be tapped";
                return false;
            }
            wait_ = kSettleFrames;
            ++area_;
            phase_ = Phase::PickColor;
            break;
        case Phase::Finished:
            break;
    }
    return false;
}

void PaintLevelDriver::Report(nlohmann::json& entry) const {
    int painted = 0;
    // An area counts as painted with any share above zero: shares of 0.9, 0 and 0.4 on a board of
    // three give [2, 3].
    for (float share : covered_) painted += share > 0 ? 1 : 0;
    entry["board"] = board_;
    entry["areas"] = {painted, total_};
    entry["covered"] = covered_;
}

}  // namespace ws
