/*
 * Looks up the board and laser ids held by the current profile in the world's item catalogue, and
 * pushes what it finds into objects wired from outside. Each target pointer is tested on its own,
 * so a scene with only some of them set still gets those updated.
 */
#include "laser/wood_laser_skin_customization.h"

#include "carving/spray/spray_painter_controller.h"
#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/render/material.h"
#include "laser/laser_template.h"
#include "laser/wood_laser_cut_step.h"

namespace ws {

namespace {

// Hands back a reference, so the case with no profile needs a static string that outlives the
// call.
const std::string& ProfileId(std::string UserData::*field) {
    static const std::string none;
    return UserData::current ? (*UserData::current).*field : none;
}

}  // namespace

void WoodLaserSkinCustomization::UpdateSkin() {
    UpdateWoodBoard();
    UpdateLaser();
}

void WoodLaserSkinCustomization::UpdateWoodBoard() {
    const ItemDataWoodBoard* item =
        ItemDataCollection::Instance(world()).GetWoodBoard(ProfileId(&UserData::currentWoodBoardId));
    if (!item) return;
    // The shared materials are changed in place, so whatever else draws with them changes too.
    for (const auto& material : {woodSurfaceMaterial, woodEdgeMaterial}) {
        if (!material) continue;
        material->SetTexture("_MainTex", item->woodTexture.Get());
        material->SetTexture("_NormalTex", item->woodNormalMap.Get());
    }
}

void WoodLaserSkinCustomization::UpdateLaser() {
    const ItemDataLaser* item =
        ItemDataCollection::Instance(world()).GetLaser(ProfileId(&UserData::currentLaserId));
    if (item && cutStep) cutStep->SpawnLaser(MakeLaserTemplate(*item));
}

void WoodLaserSkinCustomization::UpdateColor(Color color) {
    if (sprayer) sprayer->SetColor(color);
}

void WoodLaserSkinCustomization::UpdateGradient(const Gradient& gradient) {
    if (sprayer) sprayer->SetColor(gradient);
}

}  // namespace ws
