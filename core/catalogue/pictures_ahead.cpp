#include "core/catalogue/pictures_ahead.h"

#include "core/catalogue/item_data_collection.h"

namespace ws {

std::vector<GeneratedTexture> PicturesAhead::StampPictures(const ItemDataCollection& catalogue) {
    std::vector<GeneratedTexture> pictures;
    for (const auto& decal : catalogue.itemDataDecals) pictures.push_back(decal->decalSprite);
    for (const auto& pattern : catalogue.itemDataPatterns) pictures.push_back(pattern->texture);
    return pictures;
}

void PicturesAhead::Update() {
#if defined(__EMSCRIPTEN__)
    const size_t perFrame = 1;  // drawn here, on the game's thread
#else
    const size_t perFrame = pictures_.size();  // only handed to the worker
#endif
    for (size_t drawn = 0; drawn < perFrame && next_ < pictures_.size(); ++drawn) pictures_[next_++].DrawAhead();
    if (next_ == pictures_.size()) SetEnabled(false);
}

}  // namespace ws
