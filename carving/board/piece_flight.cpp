/*
 * Drives a piece's flight with one linear tween from 0 to 1, whose value two curves turn into a
 * share of the displacement. The callbacks share the progress and start position through shared
 * pointers, because they run after FlyAway has returned.
 */
#include "carving/board/piece_flight.h"

#include <memory>

#include "carving/board/wood_board_detached_piece.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"

namespace ws {

void FlyAway(WoodBoardDetachedPiece& piece, Vector3 delta, const PieceFlight& flight,
             std::function<void()> onTakeOff) {
    Transform& t = piece.transform();
    auto start = std::make_shared<Vector3>(0);
    auto progress = std::make_shared<float>(0);
    World& world = piece.world();
    // In world terms, so the piece heads where it is told however its parent lies.
    Tweens::To<float>(
        world, [progress] { return *progress; }, [progress](float v) { *progress = v; }, 1.0f,
        flight.duration)
        .SetDelay(flight.delay)
        .SetEase(Ease::Linear)
        .SetTarget(piece)
        .OnStart([&t, start, onTakeOff = std::move(onTakeOff)] {
            *start = t.position();
            // Called once the start is recorded, so moving the piece in here does not shift the
            // flight path.
            if (onTakeOff) onTakeOff();
        })
        .OnUpdate([&t, start, progress, delta, horizontal = flight.horizontal, vertical = flight.vertical] {
            // Depth follows the horizontal curve too: h 0.5 and v 0.2 turn a delta of (4, -10, 2)
            // into an offset of (2, -2, 1).
            const float h = horizontal.Evaluate(*progress), v = vertical.Evaluate(*progress);
            t.SetPosition(*start + Vector3(h * delta.x, v * delta.y, h * delta.z));
        })
        .OnComplete([&world, &piece] { world.Destroy(piece.gameObject()); });
}

}  // namespace ws
