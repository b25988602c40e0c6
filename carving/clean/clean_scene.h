#pragma once
// The clean step's scene values, from assets/scenes/carving_clean.json: the rough layer over the
// board, the sander's circle, the check grid, the plane the sander glides in, the dust and the
// sanding sound. Like every scene file it spells out every value; one that can't be used is
// refused whole with one error, and the built-in values below are used.
//
// The board lies with its face at y 3.25 and its lower-left corner at world (-15, -15) in x-z (the
// cut step's constants): the layer lies on that face, and `clipOffset` turns the sander's x and z
// into board points.
#include <string>

#include "core/data/scene_records.h"
#include "engine/math/math.h"

namespace ws {

struct CleanSceneValues {
    // --- the rough layer, a thin board on the board's face
    float surfaceDepth = 0.12f;
    Color surfaceColor{0.8f, 0.74f, 0.66f, 1};
    Color surfaceEdgeColor{0.62f, 0.55f, 0.47f, 1};

    // --- the circle the sander takes out, and the grid of points that says the layer is off
    float clipRadius = 2.2f;
    int clipSegments = 20;
    int gridResolution = 10;
    Vector2 gridOffset{1.5f, 1.5f};
    float gridPadding = 3;

    // --- where the sander glides: the height of its disc's underside, and its x-z to board
    float planeHeight = 3.37f;
    Vector2 clipOffset{15, 15};

    // --- sawdust at the disc, settling on the board's face
    ParticleLook dust{{0.5f, 1.1f}, {2, 5}, {0.25f, 0.55f}, 1.5f,
                      {Color(0.98f, 0.92f, 0.8f, 1), Color(0.8f, 0.68f, 0.52f, 1)}, 70, 1.6f};
    float dustRate = 160;  // particles a second while it runs
    float dustFloor = 3.3f;
    LoopSound sound{0.8f, 11, 0.45f};
};

// The values in `path`, or the built-in ones (logged) when the file can't be used.
CleanSceneValues LoadCleanScene(const std::string& path);
// What the game reads: assets/scenes/carving_clean.json.
const CleanSceneValues& CleanScene();

}  // namespace ws
