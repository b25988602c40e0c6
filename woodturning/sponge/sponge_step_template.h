#pragma once
// Builds the lathe level's sanding step: the sponge under the log (a sanding block with its pad,
// a dynamic body whose box the log's outline stops, the dust and the scrubbing sound), one look
// per catalogue sponge, and the step's screen with the size slider and the row of sponges.
#include <functional>

#include "engine/world.h"

namespace ws {

struct LatheSet;
class WoodturningSpongeStep;

// Names the template gives, for whoever looks the parts up.
namespace SpongeStepNames {
inline constexpr const char* kStep = "stepSponge";
inline constexpr const char* kSponge = "Sponge";
inline constexpr const char* kMesh = "Sponge Mesh";
inline constexpr const char* kPad = "Sponge Pad";
inline constexpr const char* kScreen = "Sponge Screen";
inline constexpr const char* kSlider = "Sponge Size";
inline constexpr const char* kButtons = "Sponge Buttons";
}  // namespace SpongeStepNames

// `onNext` and `onReset` are the screen's DONE and RESET. The sponge starts under the log, at the
// chisel's parking height of the scene values.
WoodturningSpongeStep& MakeSpongeStep(World& world, Transform* root, const LatheSet& set,
                                      std::function<void()> onNext, std::function<void()> onReset);

}  // namespace ws
