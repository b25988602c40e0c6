#pragma once
// The lathe level's scene values, from assets/scenes/woodturning.json: sizes, colours and places
// a level designer tunes without a rebuild. Every member is optional; a member that is present
// must be of the right kind and in range. A file that can't be used (missing, not JSON, a bad
// member) is refused whole with one error naming the file and the fault, and the built-in values
// below are used, so the lathe always plays.
//
// The log is 10 long and 4 in radius because the target patterns are drawn for that blank, and
// the chisel parks at y -6.65, below the log (whose wood reaches y -4) and below the height at
// which the chisel cuts at all (-6.3).
#include <string>

#include "engine/math/math.h"

namespace ws {

struct WoodturningSceneValues {
    // --- the blank log
    float logWidth = 10;
    float logHeight = 4;
    int logSegments = 64;

    // --- the cut step
    float rotateSpeed = 4000;  // degrees per second
    bool showTopProjection = true;
    Vector2 chiselStartPosition{0, -6.65f};
    float turningVolume = 0.75f;

    // --- the camera: it looks along +z at the profile plane from straight in front, far enough
    // that at least `viewWidth` x `viewHeight` units of the plane around `viewCenter` show.
    float fieldOfView = 30;
    float viewWidth = 13.5f;
    float viewHeight = 22;
    Vector2 viewCenter{0, -2.2f};
    Color background{0.2f, 0.16f, 0.13f, 1};

    // --- the target outline over the log
    Color outlineColor{1, 1, 1, 0.85f};
    float outlineWidth = 0.07f;

    // --- the top view: the piece standing up, small, above the lathe
    Vector2 projectionPosition{0, 5.6f};
    float projectionScale = 0.27f;
    Color projectionColor{0.93f, 0.78f, 0.55f, 1};
    Color projectionOutlineColor{0.35f, 0.2f, 0.1f, 1};

    // --- the bench: the table top lies this far behind the profile plane, its skin tinted so the
    // log stands out, and darkened by `tableVignette` towards an ellipse of half-axes
    // `tableVignetteSize` round the view's centre.
    float tableDepth = 6.5f;
    Color tableTint{0.5f, 0.55f, 0.62f, 1};
    float tableVignette = 0.6f;
    Vector2 tableVignetteSize{9, 15};
};

// The values in `path`, or the built-in ones (logged) when the file can't be used.
WoodturningSceneValues LoadWoodturningScene(const std::string& path);
// What the game reads: assets/scenes/woodturning.json.
const WoodturningSceneValues& WoodturningScene();

}  // namespace ws
