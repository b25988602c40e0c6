#pragma once
// Draws the pictures a level builds on its first frame while the menu and the lathe's offers show,
// so that frame only uploads them: the stamps (decals and patterns), the boards' looks (the modes
// pick their own board), the log and table the player has chosen, and the tools' icons of the
// panels. With threads they are all handed to the picture worker at once; in a browser one is
// drawn per frame, each well inside a frame's budget.
#include <string>
#include <vector>

#include "core/catalogue/generated_texture.h"
#include "engine/component.h"

namespace ws {

class ItemDataCollection;

class PicturesAhead : public Component {
public:
    // The pictures are chosen at the first update, once the catalogue and the profile are loaded.
    PicturesAhead() = default;

    // What the next level will show, the likeliest first: every stamp and board look, the chosen
    // log's and table's (by item id; an unknown id adds nothing), then every tool's icon.
    static std::vector<GeneratedTexture> LevelPictures(const ItemDataCollection& catalogue,
                                                       const std::string& logId, const std::string& tableId);

protected:
    void Update() override;

private:
    std::vector<GeneratedTexture> pictures_;
    bool chosen_ = false;
    size_t next_ = 0;
};

}  // namespace ws
