#pragma once
// What the lathe's skins paint: the table under the lathe and the lathe's own body and steel.
#include <vector>

#include "engine/component.h"

namespace ws {

class MeshRenderer;
struct ItemDataLathe;
struct ItemDataTable;

class TableSkinController : public Component {
public:
    MeshRenderer* tableRenderer = nullptr;
    // Repeats of the texture across the table top at the item's own scale of 1.
    float tiling = 1;

    // The table top takes the item's texture, tiled and shifted as the item says.
    void SetSkin(const ItemDataTable& item);
};

class LatheSkinController : public Component {
public:
    std::vector<MeshRenderer*> bodyRenderers;   // the painted castings
    std::vector<MeshRenderer*> metalRenderers;  // the bare steel

    void SetSkin(const ItemDataLathe& item);
};

}  // namespace ws
