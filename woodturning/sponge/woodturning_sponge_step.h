#pragma once
// The second step of a lathe level: the log keeps spinning while the player sands it with a
// sponge block dragged underneath. The step keeps the profile it began with, so RESET puts the
// wood back exactly as the chisel left it, and gives the sponge the look the player picks.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/level/step_base.h"
#include "engine/math/math.h"
#include "engine/sequence/sequence_runner.h"
#include "woodturning/sponge/sponge_button_group.h"

namespace ws {

class Camera;
class GameObject;
class Material;
class MeshRenderer;
class Sponge;
class SpongeSizeView;
class Transform;
class WoodShapeController;

// A sponge look as the catalogue names it ("sponge_yellow").
struct SpongeMaterial {
    std::string name;
    std::shared_ptr<Material> material;
};

class WoodturningSpongeStep : public StepBase, public SpongeController {
public:
    // How fast the log spins while it is sanded, in degrees per second.
    static constexpr float kSpinSpeed = 1200;
    static constexpr float kPanelDelay = 0.4f;

    std::vector<SpongeMaterial> materials;
    WoodShapeController* woodShapeController = nullptr;
    Sponge* sponge = nullptr;
    SpongeSizeView* spongeSizeView = nullptr;
    GameObject* gameObjectUI = nullptr;
    Vector3 spongeStartPosition{0};
    // The profile as the step found it; present from Initialize to Release.
    std::optional<std::vector<Vector2>> cachedEdge;
    std::map<std::string, std::shared_ptr<Material>> spongeMaterials;
    Vector3 rightDirection{1, 0, 0};
    Transform* woodTransform = nullptr;
    Quaternion woodLocalRotation{1, 0, 0, 0};

    void Initialize() override;
    void Release() override;
    void StartLevel() override;
    void ClearLevel() override {}
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    // Back to the profile of Begin, the sponge to its start.
    void ResetState();
    // The look of that id on the sponge's pad; an unknown id changes nothing.
    void SelectSponge(const std::string& id) override;

    // The key of a sponge material: the piece of its name between the first and the second "_",
    // lower-cased ("sponge_Yellow" gives "yellow"). A name without one gives nothing.
    static std::optional<std::string> SpongeKey(const std::string& materialName);
    // The renderer of the pad: the sponge mesh's second child.
    MeshRenderer* PadRenderer() const;
    // The sponge block's camera and where the block is: what a finger drags it by.
    Camera* viewCamera() const;
    Vector3 spongePosition() const;

private:
    SequenceHandle panelDelay_;
};

}  // namespace ws
