#pragma once
// The laser level's spray can as a scene object: the nozzle at the object's origin spraying along
// its +z, the body hanging below on a pivot that wobbles while the can waits, a label that shows
// the paint, the mist and the hiss. The can object itself stays at scale 1 between pops, so its
// size lives on a child.
#include "engine/math/math.h"
#include "engine/world.h"

namespace ws {

class SprayPainterController;

// `aim` is the direction the can sprays in (the world's, since it stands under an unturned parent).
SprayPainterController& MakeLaserSprayCan(World& world, Transform* parent, Vector3 aim);

}  // namespace ws
