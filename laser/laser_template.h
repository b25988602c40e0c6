#pragma once
// A laser head as the cut step spawns it, modelled from its catalogue record's colours: a housing
// in the body colour with metal fins and nozzle, a lens glowing in the beam colour, the beam
// itself and a spray of sparks at the muzzle. The head's local +z is the beam's direction.
#include <string>

#include "engine/math/math.h"
#include "engine/world.h"

namespace ws {

struct ItemDataLaser;

struct LaserTemplate {
    std::string name;  // the spawned object's name, so the head's id: the skin's catalogue id
    Template build;
};

struct LaserLook {
    Color body{0.23f, 0.24f, 0.26f, 1};
    Color metal{0.75f, 0.76f, 0.78f, 1};
    Color beam{1, 0.23f, 0.12f, 1};
};

LaserTemplate MakeLaserTemplate(const std::string& name, LaserLook look);
LaserTemplate MakeLaserTemplate(const ItemDataLaser& item);

}  // namespace ws
