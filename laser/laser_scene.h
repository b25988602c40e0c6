#pragma once
// The laser set's scene values, from assets/scenes/laser.json: the work table, the light, the
// glowing guide line's colour, the camera, the cut's width, the sparks and hum of the burn and the
// flight of the pieces. The file spells out every value; one that can't be used (missing, not
// JSON, a member left out or of the wrong kind) is refused whole with one error naming the file
// and the fault, and the built-in values below are used.
//
// Where the board lies, where the camera's pivot stands, the guide line's width and how the laser
// moves are the cut step's own constants. The table is wide enough that a tall phone, looking far
// across it, never sees past its far edge.
#include <string>

#include "core/data/scene_records.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "laser/laser_camera.h"

namespace ws {

struct LaserSceneValues {
    float tableSize = 400;
    Color tableColor{0.36f, 0.33f, 0.31f, 1};
    SceneLight light{{55, 20, 0}, 1.1f};
    Color guideColor{0.25f, 0.85f, 1.0f, 1};
    LaserView camera;

    // --- the cut: its width is the clipper's diameter
    float cutDiameter = 0.5f;
    int cutSegments = 10;
    ParticleLook sparks{
        {0.2f, 0.5f}, {3, 8}, {0.1f, 0.25f}, 1.2f, {Color(1, 0.95f, 0.6f, 1), Color(1, 0.45f, 0.1f, 1)},
        55,           0.1f};
    float sparksRate = 90;  // a second, while the laser burns wood
    LoopSound hum{0.9f, 11, 0.35f};

    // --- a piece rises quickly, then drifts out while it still climbs a little
    AnimationCurve pieceLiftHorizontal = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve pieceLiftVertical{{{0, 0, 0, 3}, {0.35f, 0.8f, 1, 1}, {1, 1, 0, 0}}};
};

// The values in `path`, or the built-in ones (logged) when the file can't be used.
LaserSceneValues LoadLaserScene(const std::string& path);
// What the game reads: assets/scenes/laser.json.
const LaserSceneValues& LaserScene();

}  // namespace ws
