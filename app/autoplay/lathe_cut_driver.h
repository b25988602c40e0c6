#pragma once
// Turns a log towards its target the way a player does: one finger held on the lathe and dragged
// so that the chisel's top edge follows the target's outline, pass after pass, each a little
// closer, lifted and put down again whenever it nears the screen's edge (a drag moves the chisel by
// the finger's travel, not to the finger). It only reads what a player sees (where the chisel
// and the outline are) and only acts through touches queued on the input.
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

    // Finds the chisel, its camera and the target's border in the world. False when the cut isn't
    // ready yet (no chisel, no outline); call again on a later frame.
    bool Begin(World& world);
    // One frame: queues this frame's touch. True once every pass is done and the finger is up.
    bool Step(World& world, float dt);
    bool active() const { return chisel_ != nullptr; }
    int pass() const { return pass_; }

private:
    Vector2 TipWorld() const;
    Vector2 Waypoint(int index) const;
    float OutlineYAt(float x) const;
    bool ScreenPointFree(World& world, Vector2 screen) const;
    Vector2 ToScreen(Vector2 planePoint) const;

    Chisel* chisel_ = nullptr;
    Camera* camera_ = nullptr;
    float planeZ_ = 0;
    Vector2 tipOffset_{0};          // the chisel's top edge from its origin
    std::vector<Vector2> outline_;  // the target's border below the axis, world x-y, by x
    float minX_ = 0, maxX_ = 0;
    int pass_ = 0, waypoint_ = 0, waypointCount_ = 0;
    bool fingerDown_ = false;
    Vector2 finger_{0};  // where the finger is, on the chisel's plane
    bool finished_ = false;
};

}  // namespace ws
