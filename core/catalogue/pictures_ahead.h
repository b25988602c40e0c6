#pragma once
// Draws the pictures a level builds on its first frame while the menu and the lathe's offers show,
// so that frame only uploads them: the stamps (decals and patterns), the looks of the board, log
// and table the player has chosen, and the item icons of the panels. With threads they are all
// handed to the picture worker at once; in a browser one is drawn per frame, each well inside a
// frame's budget.
#include <string>
#include <vector>

#include "core/catalogue/generated_texture.h"
#include "engine/component.h"

namespace ws {

class ItemDataCollection;

class PicturesAhead : public Component {
public:
    PicturesAhead() = default;
    explicit PicturesAhead(std::vector<GeneratedTexture> pictures) : pictures_(std::move(pictures)) {}

    // What the next level will show, the likeliest first: every stamp, the chosen skins' looks
    // (by item id; an unknown id adds nothing), then every item's icon.
    static std::vector<GeneratedTexture> LevelPictures(const ItemDataCollection& catalogue,
                                                       const std::string& boardId, const std::string& logId,
                                                       const std::string& tableId);

protected:
    void Update() override;

private:
    std::vector<GeneratedTexture> pictures_;
    size_t next_ = 0;
};

}  // namespace ws
