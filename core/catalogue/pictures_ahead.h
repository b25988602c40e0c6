#pragma once
// Draws the stamp pictures (decals and patterns) while the menu and the lathe's offers show, so the
// lathe level that builds its stamp panels on its first frame only uploads them. With threads they
// are all handed to the picture worker at once; in a browser one is drawn per frame, each well
// inside a frame's budget.
#include <vector>

#include "core/catalogue/generated_texture.h"
#include "engine/component.h"

namespace ws {

class ItemDataCollection;

class PicturesAhead : public Component {
public:
    PicturesAhead() = default;
    explicit PicturesAhead(std::vector<GeneratedTexture> pictures) : pictures_(std::move(pictures)) {}

    // Every decal and pattern picture of the catalogue.
    static std::vector<GeneratedTexture> StampPictures(const ItemDataCollection& catalogue);

protected:
    void Update() override;

private:
    std::vector<GeneratedTexture> pictures_;
    size_t next_ = 0;
};

}  // namespace ws
