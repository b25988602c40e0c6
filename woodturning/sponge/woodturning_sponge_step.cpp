/*
 * Spins the log under the sponge and brings the sponge and its panel in and out. Initialize finds
 * the log, notes the sponge's starting place and fills the table of looks that SelectSponge reads.
 * Begin copies the log's profile, ResetState hands that copy back to the log, and End empties it,
 * so a reset belongs between Begin and End. This code never cuts the profile itself.
 */
#include "woodturning/sponge/woodturning_sponge_step.h"

#include <algorithm>
#include <cctype>

#include "core/delayed_activation.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/sponge/sponge.h"
#include "woodturning/sponge/sponge_size_view.h"

namespace ws {

namespace {

constexpr float kStartSizePercent = 0.3f;

}  // namespace

std::optional<std::string> WoodturningSpongeStep::SpongeKey(const std::string& materialName) {
    const size_t first = materialName.find('_');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = materialName.find('_', first + 1);
    // With "sponge_Yellow_2" the underscores sit at 6 and 13, so 13 - 6 - 1 = 6 characters from
    // index 7 give "Yellow". Without a second underscore the rest of the name is taken;
    // "sponge__x" gives an empty piece and so no key.
    std::string key =
        materialName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (key.empty()) return std::nullopt;
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII letters,
    // so the lambda takes an unsigned char.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

void WoodturningSpongeStep::Initialize() {
    rightDirection = {1, 0, 0};
    cachedEdge.emplace();
    if (woodShapeController)
        woodTransform = &woodShapeController->transform();
    else
        Log::Error("Sponge step has no log to sand");
    if (sponge) {
        sponge->Initialize();
        sponge->gameObject().SetActive(false);
        // Begin and ResetState both put the sponge back here, however far it was dragged.
        spongeStartPosition = sponge->transform().localPosition();
    } else {
        Log::Error("Sponge step has no sponge");
    }
    if (spongeSizeView) spongeSizeView->SetPercent(kStartSizePercent);
    spongeMaterials.clear();
    for (const SpongeMaterial& m : materials) {
        std::optional<std::string> key = SpongeKey(m.name);
        if (!key) {
            Log::Warning("Sponge material '" + m.name + "' has no \"_\" in its name; left out of the looks");
            continue;
        }
        // When two materials yield the same key, the later one in the list wins.
        spongeMaterials[*key] = m.material;
    }
}

void WoodturningSpongeStep::Release() {
    cachedEdge.reset();
}

void WoodturningSpongeStep::StartLevel() {
    isCompleted = false;
}

void WoodturningSpongeStep::Begin() {
    if (woodShapeController && cachedEdge)
        cachedEdge->assign(woodShapeController->Edge().begin(), woodShapeController->Edge().end());
    if (gameObjectUI) panelDelay_ = GameUtility::SetActiveDelay(*this, *gameObjectUI, kPanelDelay, true);
    if (sponge) {
        sponge->gameObject().SetActive(true);
        sponge->transform().SetLocalPosition(spongeStartPosition);
        sponge->Prepare();
    }
}

void WoodturningSpongeStep::End() {
    if (sponge) sponge->gameObject().SetActive(false);
    if (cachedEdge) cachedEdge->clear();
    // A panel still waiting for its delay must not come up over the next step.
    StopSequence(panelDelay_);
    if (gameObjectUI) gameObjectUI->SetActive(false);
    isCompleted = true;
}

void WoodturningSpongeStep::OnUpdate(float /*dt*/) {
    if (!woodTransform) return;
    // The engine's frame time, as the spin of every lathe step.
    const float degrees = kSpinSpeed * world().time().deltaTime;
    // Multiplying from the left turns the log about its parent's x axis, whatever its own
    // rotation. A frame of 1/60 s adds 1200 / 60 = 20 degrees.
    woodLocalRotation = Quat::AngleAxis(degrees, rightDirection) * woodTransform->localRotation();
    woodTransform->SetLocalRotation(woodLocalRotation);
}

void WoodturningSpongeStep::ResetState() {
    if (woodShapeController && cachedEdge) woodShapeController->SetEdge(*cachedEdge);
    if (sponge) {
        sponge->transform().SetLocalPosition(spongeStartPosition);
        sponge->Prepare();
    }
}

MeshRenderer* WoodturningSpongeStep::PadRenderer() const {
    if (!sponge || !sponge->meshRenderer) return nullptr;
    const Transform& mesh = sponge->meshRenderer->transform();
    // The pad is child index 1, so a mesh with fewer than two children has none.
    if (mesh.childCount() < 2) return nullptr;
    return mesh.GetChild(1)->gameObject().GetComponent<MeshRenderer>();
}

void WoodturningSpongeStep::SelectSponge(const std::string& id) {
    auto found = spongeMaterials.find(id);
    if (found == spongeMaterials.end()) return;
    if (MeshRenderer* pad = PadRenderer()) pad->SetMaterial(found->second);
}

Camera* WoodturningSpongeStep::viewCamera() const {
    return sponge ? sponge->camera : nullptr;
}

Vector3 WoodturningSpongeStep::spongePosition() const {
    return sponge ? sponge->transform().position() : Vector3(0);
}

}  // namespace ws
