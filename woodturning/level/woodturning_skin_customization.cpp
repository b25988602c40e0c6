/*
 * Looks up items in the world's catalogue and applies each to the level objects it was given.
 * UpdateSkin runs the four item updates, and each can also be called alone after one choice
 * changes. The log, table and lathe ids come from the current profile, while the chisel's id is
 * passed in. The paint texture is kept here so that it survives the log's material being replaced.
 */
#include "woodturning/level/woodturning_skin_customization.h"

#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/world.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/chisel_template.h"
#include "woodturning/level/skin_controllers.h"
#include "woodturning/level/woodturning_cut_step.h"
#include "woodturning/painting/color_painter.h"
#include "woodturning/painting/painter.h"

namespace ws {

namespace {

const std::string& ProfileId(std::string UserData::*field) {
    // Static, because the function returns a reference that has to outlive the call when there is
    // no current profile.
    static const std::string none;
    return UserData::current ? (*UserData::current).*field : none;
}

}  // namespace

void WoodturningSkinCustomization::UpdateSkin() {
    UpdateChisel(kStartChiselId);
    UpdateLog();
    UpdateTable();
    UpdateLathe();
}

void WoodturningSkinCustomization::UpdateChisel(const std::string& id) {
    const ItemDataChisel* item = ItemDataCollection::Instance(world()).GetChisel(id);
    if (!item) {
        Log::Warning("No chisel '" + id + "' in the catalogue; keeping the chisel in use");
        return;
    }
    // SpawnChisel ignores the id already in use, so repeating UpdateSkin doesn't make the chisel
    // slide in again.
    if (cutStep) cutStep->SpawnChisel(MakeChiselTemplate(*item));
}

void WoodturningSkinCustomization::UpdateLog() {
    const ItemDataLog* item =
        ItemDataCollection::Instance(world()).GetLog(ProfileId(&UserData::currentLogId));
    if (!item) return;
    if (logMeshRenderer) {
        // Kept pieces remember the wood they were turned from.
        if (auto* wood = logMeshRenderer->GetComponent<WoodShapeController>())
            wood->skinName = item->SkinId();
        // A new material starts without the player's paint, so the paint texture has to be set
        // again below.
        auto material = std::make_shared<Material>(kTurnedWoodShader);
        material->SetMainTexture(item->mainTexture.Get());
        material->SetTexture("_PaintTex", paintTexture ? paintTexture : Graphics::clearTexture());
        logMeshRenderer->SetMaterial(material);
    }
    for (ParticleSystem* peel : peelVfxs)
        if (peel) peel->main.startColor = item->peelColor;
}

void WoodturningSkinCustomization::SetPaintTexture(std::shared_ptr<Texture> texture) {
    // Stored before the renderer is checked: if there is no material yet, the next UpdateLog picks
    // the paint up.
    paintTexture = std::move(texture);
    if (logMeshRenderer && logMeshRenderer->material())
        logMeshRenderer->material()->SetTexture("_PaintTex",
                                                paintTexture ? paintTexture : Graphics::clearTexture());
}

void WoodturningSkinCustomization::UpdateTable() {
    const ItemDataTable* item =
        ItemDataCollection::Instance(world()).GetTable(ProfileId(&UserData::currentTableId));
    if (item && tableSkinController) tableSkinController->SetSkin(*item);
}

void WoodturningSkinCustomization::UpdateLathe() {
    const ItemDataLathe* item =
        ItemDataCollection::Instance(world()).GetLathe(ProfileId(&UserData::currentLatheId));
    if (item && latheSkinController) latheSkinController->SetSkin(*item);
}

// A plain colour also ends any gradient the tools were running.
void WoodturningSkinCustomization::UpdateColor(Color color) {
    if (painter) painter->SetColor(color);
    if (sprayer) sprayer->SetColor(color);
}

// Each tool keeps its own place in the cycle, so the two can be at different colours of one
// gradient.
void WoodturningSkinCustomization::UpdateGradient(const Gradient& gradient) {
    if (painter) painter->SetColor(gradient);
    if (sprayer) sprayer->SetColor(gradient);
}

}  // namespace ws
