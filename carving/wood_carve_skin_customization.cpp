/*
 * Looks up the level's fixed catalogue items and applies them to objects that the level template
 * has already built. The board's textures are written into the shared materials in place, while
 * the lathe item becomes a template from which the cut step spawns its machine. The three updates
 * do not depend on each other's results.
 */
#include "carving/wood_carve_skin_customization.h"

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
    // Surface and edge are plain wood and take the same two textures; only the bark material above
    // blends in a bark pair.
    for (const auto& material : {woodSurfaceMaterial, woodEdgeMaterial}) {
        if (!material) continue;
        material->SetTexture("_MainTex", item->woodTexture.Get());
        material->SetTexture("_NormalTex", item->woodNormalMap.Get());
    }
}

void WoodCarveSkinCustomization::UpdateSander() {
    // The clean step is still a stand-in with no sander to spawn: the sander item waits for it.
    (void)ItemDataCollection::Instance(world()).GetSander(kSanderId);
}

void WoodCarveSkinCustomization::UpdateLathe() {
    const ItemDataLathe* item = ItemDataCollection::Instance(world()).GetLathe(kLatheId);
    // SpawnLathe replaces the step's current machine, so pointers to the old one should not be
    // kept across this call.
    if (item && cutStep) cutStep->SpawnLathe(MakeCarvingMachineTemplate(item));
}

}  // namespace ws
