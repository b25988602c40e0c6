#pragma once
// Which GL context our GL objects belong to. Tests and benchmarks make and drop windows freely, and
// game code keeps meshes, textures and shaders across them, so every GL name is stamped with the
// epoch it was made in: a name from another epoch is dead and is made again, never deleted.
namespace ws {

// A number unique to the context current on this thread, or 0 when none is current.
unsigned CurrentGLEpoch();

}  // namespace ws
