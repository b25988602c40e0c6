#pragma once
// Turns a log towards its target the way a player does: one finger held on the lathe and dragged
// so that the chisel's top edge follows the target's outline, pass after pass, each a little
// closer, lifted and put down again whenever it nears the screen's edge (a drag moves the chisel by
// the finger's travel, not to the finger). Each end beyond the target is parted off (cut through
// to the axis, so it flies away), as a player does. It only reads what a player sees (where the
// chisel, the wood and the outline are) and only acts through touches queued on the input.
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace ws {

class Camera;
class Chisel;
class Input;
class World;

class LatheCutDriver {
public:
    // How far outside the outline each pass runs, in log units; the last one rests on the
    // protected border, which the chisel can't cut through.
    static constexpr float kPassMargins[] = {1.0f, 0.4f, 0.1f, 0.0f};
    static constexpr float kStepX = 0.12f;    // between waypoints along the axis
    static constexpr float kFingerSpeed = 3;  // log units a second, well inside the chisel's limit
    static constexpr float kReached = 0.04f;  // close enough to a waypoint
    // Parting off: the chisel's side stays this far off the target's end, and its top goes this
    // far past the axis, just short of where the chisel stops (0.05), and is held to it closely: a
    // sweep that ends short of the axis turns the end down to a needle instead of parting it off.
    static constexpr float kPartOffClearance = 0.02f;
    static constexpr float kPartOffOvershoot = 0.045f;
    static constexpr float kPartOffReached = 0.005f;
    // Seconds the chisel's edge may go without getting nearer its next waypoint.
    static constexpr float kStallSeconds = 5;

    // Finds the chisel, its camera and the target's border in the world. False when the cut isn't
    // ready yet (no chisel, no outline); call again on a later frame.
    bool Begin(World& world);
    // One frame: queues this frame's touch. True once the whole path is done and the finger is up,
    // or once the bot gave up (see stopped()).
    bool Step(World& world, float dt);
    bool active() const { return chisel_ != nullptr; }
    // Passes along the outline done so far.
    int pass() const { return pass_; }
    // Why the bot gave up on the cut; empty while it goes on or once it is done.
    const std::string& stopped() const { return stopped_; }

private:
    struct Waypoint {
        Vector2 at;
        bool endsPass = false;
        float reached = kReached;  // how close the edge has to come
    };

    void PlanPath(float axisY, float woodMinX, float woodMaxX);
    void AddPass(int pass, bool leftToRight);
    void PartOff(float x, float fromY, float axisY);
    Vector2 TipWorld() const;
    float OutlineYAt(float x) const;
    bool Passed(size_t index, Vector2 tip) const;
    bool ScreenPointFree(World& world, Vector2 screen) const;
    Vector2 ToScreen(Vector2 planePoint) const;
    void Lift(Input& input);

    Chisel* chisel_ = nullptr;
    Camera* camera_ = nullptr;
    float planeZ_ = 0;
    Vector2 tipOffset_{0};          // the chisel's top edge from its origin
    std::vector<Vector2> outline_;  // the target's border below the axis, world x-y, by x
    float minX_ = 0, maxX_ = 0;     // the target's ends on the axis
    float chiselLeft_ = 0, chiselRight_ = 0;  // how far the chisel reaches to each side of its edge
    std::vector<Waypoint> path_;    // where the chisel's edge goes, in order
    size_t next_ = 0;               // the first waypoint not yet reached
    int pass_ = 0;
    float nearest_ = 0, stalled_ = 0;  // closest the edge came to the next waypoint, and since when
    bool fingerDown_ = false;
    Vector2 finger_{0};    // where the finger is, on the chisel's plane
    Vector2 inFlight_{0};  // the finger's last move, which the chisel has yet to take
    bool finished_ = false;
    std::string stopped_;
};

}  // namespace ws
