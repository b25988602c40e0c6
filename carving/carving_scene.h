#pragma once
// The carving set's scene values, from assets/scenes/carving.json: the bench, the light, the
// cutter and what it throws off, the machine's push button, the camera and the flight of the
// pieces. The file spells out every value; one that can't be used (missing, not JSON, a member
// left out or of the wrong kind) is refused whole with one error naming the file and the fault,
// and the built-in values below are used.
//
// Where the board lies, where the camera's pivot stands and how the button slides are the cut
// step's own constants; the bench top sits just under the board's underside (y 3.25 less half its
// thickness), and the machine waits far enough behind the board that a tall phone, whose camera
// stands further back, never sees it under the coin counter.
#include <string>

#include "carving/carve_camera.h"
#include "core/data/scene_records.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace ws {

struct CarvingSceneValues {
    // --- the bench the machine stands on
    float benchTop = 2.2f;
    Vector3 benchSize{120, 1, 160};
    float benchCenterZ = 20;
    Color benchColor{0.42f, 0.3f, 0.22f, 1};
    SceneLight light{{55, 30, 0}, 0.95f};

    // --- the cutter: the groove's width and the roundness of its capsule
    float cutterDiameter = 1.2f;
    int cutterSegments = 10;
    ParticleLook shavings{{0.3f, 0.7f}, {3, 8}, {0.15f, 0.35f}, 2.0f, {Color(0.95f, 0.88f, 0.74f, 1)},
                          35,           0.3f};
    LoopSound sound{1.0f, 7, 0.5f};

    // --- the machine's push button, standing on the bench in front of the board
    Vector3 buttonBaseSize{5, 1.6f, 4};
    Color buttonBaseColor{0.22f, 0.22f, 0.25f, 1};
    float buttonCapRadius = 1.4f;
    float buttonCapHeight = 1.2f;
    Color buttonCapColor{0.9f, 0.2f, 0.15f, 1};
    Vector3 machineHiddenPosition{0, 0, 130};

    // --- the camera: it looks at the board's middle from the near side, down at `cameraDownAngle`
    // before the step tilts the rig
    float cameraDownAngle = 62;
    CarveView camera;

    // --- a piece rises quickly, then drifts off sideways gathering speed
    AnimationCurve pieceLiftVertical{{{0, 0, 0, 2.5f}, {0.45f, 1, 0, 0}, {1, 1, 0, 0}}};
    AnimationCurve pieceLiftHorizontal{{{0, 0, 0, 0}, {0.25f, 0.03f, 0.4f, 0.4f}, {1, 1, 2, 0}}};
};

// The values in `path`, or the built-in ones (logged) when the file can't be used.
CarvingSceneValues LoadCarvingScene(const std::string& path);
// What the game reads: assets/scenes/carving.json.
const CarvingSceneValues& CarvingScene();

}  // namespace ws
