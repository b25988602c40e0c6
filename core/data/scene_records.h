#pragma once
// What more than one scene file holds (a set's light, a looping cut sound, a particle effect's
// look), how a file spells it, and how it dresses the set. The behaviour around them (when an
// effect plays, whether it loops) stays with the set that uses them.
//
//   light:     {"euler": [x, y, z], "intensity": 1}
//   sound:     {"seconds": 1, "seed": 7, "volume": 0.5}   a synthesised wood-cutting loop
//   particles: {"lifetime": [min, max], "speed": [min, max], "size": [min, max], "gravity": 2,
//               "colors": [colour] or [colour, colour], "coneAngle": 35, "coneRadius": 0.3}
#include <string>

#include "core/catalogue/catalogue_fields.h"
#include "engine/math/math.h"
#include "engine/particles/particle_settings.h"

namespace ws {

class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
class World;

struct SceneLight {
    Vector3 euler{50, 0, 0};  // the way it shines, in world degrees
    float intensity = 1;
};

struct LoopSound {
    float seconds = 1.2f;
    int seed = 3;
    float volume = 1;
};

struct ParticleLook {
    MinMaxFloat lifetime{1};
    MinMaxFloat speed{1};
    MinMaxFloat size{1};
    float gravity = 0;
    MinMaxColor color{Color(1)};
    float coneAngle = 25;
    float coneRadius = 1;
};

// A size of `f`: [x, y] or [x, y, z], positive every way.
void ReadSize(EntryFields& f, const char* name, Vector2& out);
void ReadSize(EntryFields& f, const char* name, Vector3& out);
// Each reads the nested object `name` of `f`.
void ReadLight(EntryFields& f, const char* name, SceneLight& out);
void ReadLoopSound(EntryFields& f, const char* name, LoopSound& out);
void ReadParticleLook(EntryFields& f, const char* name, ParticleLook& out);

GameObject& MakeSceneLight(World& world, Transform* parent, const std::string& name, const SceneLight& light);
// A looping source of the sound.
void ApplyLoopSound(AudioSource& source, const LoopSound& sound);
// The look only: a cone-shaped emitter's start values and shape.
void ApplyParticleLook(ParticleSystem& system, const ParticleLook& look);

}  // namespace ws
