/*
 * Looks up three fixed catalogue items and puts them on the level: the board item's textures go
 * into materials the scene already uses, while the sander and lathe items become templates that
 * the clean and cut steps spawn. The three updates don't depend on one another, so a missing item,
 * material or step skips only its own part.
 */
#include "carving/wood_carve_skin_customization.h"

#include "carving/clean/sander_tool.h"
#include "carving/clean/wood_carve_clean_step.h"
#include "carving/cut/carving_machine.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "core/catalogue/item_data_collection.h"
#include "engine/render/material.h"

namespace ws {

void WoodCarveSkinCustomization::UpdateSkin() {
    UpdateWoodBoard();
    UpdateSander();
    UpdateLathe();
}

void WoodCarveSkinCustomization::UpdateWoodBoard() {
    const ItemDataWoodBoard* item = ItemDataCollection::Instance(world()).GetWoodBoard(kWoodBoardId);
    if (!item) return;
    if (woodBarkMaterial) {
        woodBarkMaterial->SetTexture("_BarkTex", item->barkTexture.Get());
        woodBarkMaterial->SetTexture("_WoodTex", item->woodTexture.Get());
        woodBarkMaterial->SetTexture("_BarkNormalTex", item->barkNormalMap.Get());
        woodBarkMaterial->SetTexture("_WoodNormalTex", item->woodNormalMap.Get());
    }
    // The braced list copies the shared pointers, not the materials, so the textures land on the
    // very materials the board was given.
    for (const auto& material : {woodSurfaceMaterial, woodEdgeMaterial}) {
        if (!material) continue;
        material->SetTexture("_MainTex", item->woodTexture.Get());
        material->SetTexture("_NormalTex", item->woodNormalMap.Get());
    }
    // The rough layer takes only the bark's colour texture; its normal map is left alone.
    for (const auto& material : {roughLayerMaterial, roughEdgeMaterial})
        if (material) material->SetTexture("_MainTex", item->barkTexture.Get());
}

void WoodCarveSkinCustomization::UpdateSander() {
    const ItemDataSander* item = ItemDataCollection::Instance(world()).GetSander(kSanderId);
    if (item && cleanStep) cleanStep->SpawnSander(MakeSanderTemplate(item));
}

void WoodCarveSkinCustomization::UpdateLathe() {
    const ItemDataLathe* item = ItemDataCollection::Instance(world()).GetLathe(kLatheId);
    if (item && cutStep) cutStep->SpawnLathe(MakeCarvingMachineTemplate(item));
}

}  // namespace ws
