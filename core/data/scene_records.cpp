/*
 * Moves shared scene settings in two steps: the Read functions copy members of a scene file into
 * plain records, and the Make and Apply functions put those records onto engine objects. Faults
 * are reported through the EntryFields passed in, not through a return value, so whoever reads the
 * file has to test for them before using the records.
 */
#include "core/data/scene_records.h"

#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace ws {

namespace {

void ReadRange(EntryFields& f, const char* name, MinMaxFloat& out, float min, float max) {
    // Starts from the current range, and `out` is assigned only after the checks pass, so a
    // refused range leaves it as it was.
    Vector2 range(out.min, out.max);
    if (!f.Vector(name, range)) return;
    // With the ends in order, testing the lower against `min` and the upper against `max` bounds
    // both. For a lifetime limited to 0.01 to 60, [0.5, 70] fails on its upper end and [3, 2] on
    // its order.
    if (range.x < min || range.y > max || range.x > range.y)
        f.Fail(std::string("'") + name + "' should be [min, max], the smaller first and both in range");
    else
        out = {range.x, range.y};
}

template <class V>
void ReadPositive(EntryFields& f, const char* name, V& out) {
    // Works on a copy, so a size with one bad side never reaches `out` in part. V::length() lets
    // the same loop serve two and three sides.
    V size = out;
    if (!f.Vector(name, size)) return;
    for (int i = 0; i < V::length(); ++i)
        if (size[i] <= 0) {
            f.Fail(std::string("'") + name + "' should be positive every way");
            return;
        }
    out = size;
}

}  // namespace

void ReadSize(EntryFields& f, const char* name, Vector2& out) {
    ReadPositive(f, name, out);
}

void ReadSize(EntryFields& f, const char* name, Vector3& out) {
    ReadPositive(f, name, out);
}

void ReadLight(EntryFields& f, const char* name, SceneLight& out) {
    EntryFields light = f.Object(name);
    light.Vector("euler", out.euler);
    light.Float("intensity", out.intensity, 0, 10);
}

void ReadLoopSound(EntryFields& f, const char* name, LoopSound& out) {
    EntryFields sound = f.Object(name);
    sound.Float("seconds", out.seconds, 0.1f, 30);
    // The lower limit of 0 matters to ApplyLoopSound, which casts the seed to an unsigned type: a
    // negative one would wrap to a huge number.
    sound.Int("seed", out.seed, 0, std::numeric_limits<int>::max());
    sound.Float("volume", out.volume, 0, 1);
}

void ReadParticleLook(EntryFields& f, const char* name, ParticleLook& out) {
    EntryFields look = f.Object(name);
    ReadRange(look, "lifetime", out.lifetime, 0.01f, 60);
    ReadRange(look, "speed", out.speed, 0, 1000);
    ReadRange(look, "size", out.size, 0, 100);
    look.Float("gravity", out.gravity, -100, 100);
    // Seeded with both ends of the current colour, so the list starts out in the same form as one
    // read from a file.
    std::vector<Color> colors{out.color.min, out.color.max};
    if (look.Colors("colors", colors)) {
        if (colors.size() > 2)
            look.Fail("'colors' should hold one colour or the two a particle's colour is picked between");
        else
            out.color = {colors.front(), colors.back()};
    }
    look.Float("coneAngle", out.coneAngle, 0, 90);
    look.Float("coneRadius", out.coneRadius, 0, 100);
}

GameObject& MakeSceneLight(World& world, Transform* parent, const std::string& name,
                           const SceneLight& light) {
    GameObject& go = world.CreateGameObject(name, parent);
    go.transform().SetEulerAngles(light.euler);
    go.AddComponent<Light>().intensity = light.intensity;
    return go;
}

void ApplyLoopSound(AudioSource& source, const LoopSound& sound) {
    // This only sets the source up and makes no call to play it; starting the sound is left to the
    // caller.
    source.clip = Sounds::WoodCutLoop(sound.seconds, static_cast<uint32_t>(sound.seed));
    source.loop = true;
    source.volume = sound.volume;
}

void ApplyParticleLook(ParticleSystem& system, const ParticleLook& look) {
    system.main.startLifetime = look.lifetime;
    system.main.startSpeed = look.speed;
    system.main.startSize = look.size;
    system.main.gravityModifier = look.gravity;
    system.main.startColor = look.color;
    system.shape.type = ParticleShapeType::Cone;
    system.shape.angle = look.coneAngle;
    system.shape.radius = look.coneRadius;
}

}  // namespace ws
