#pragma once
// Puts the player's chosen looks on the lathe level: the chisel every level starts with, the log's
// wood and shavings, the table and the lathe. An id the catalogue doesn't know leaves the current
// look (or chisel) as it is.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"

namespace ws {

class ColorPainter;
class LatheSkinController;
class MeshRenderer;
class Painter;
class ParticleSystem;
class TableSkinController;
class Texture;
class WoodturningCutStep;

class WoodturningSkinCustomization : public Component {
public:
    static constexpr const char* kStartChiselId = "rnd_big";
    // The log's shader: the wood, lit, with the player's paint over it.
    static constexpr const char* kTurnedWoodShader = "turned_wood";

    WoodturningCutStep* cutStep = nullptr;
    MeshRenderer* logMeshRenderer = nullptr;
    std::vector<ParticleSystem*> peelVfxs;
    TableSkinController* tableSkinController = nullptr;
    LatheSkinController* latheSkinController = nullptr;
    // The spray step's two tools, which always carry the same paint.
    Painter* painter = nullptr;
    ColorPainter* sprayer = nullptr;
    // The painting shown on the log; each new log material carries it as "_PaintTex".
    std::shared_ptr<Texture> paintTexture;

    // The paint the log shows from now on, on its current material too; null shows none (a
    // transparent texture, never one handed back to the pool).
    void SetPaintTexture(std::shared_ptr<Texture> texture);

    // The start chisel, the log, the table and the lathe of the profile.
    void UpdateSkin();
    void UpdateChisel(const std::string& id);
    void UpdateLog();
    void UpdateTable();
    void UpdateLathe();
    // The spray panel's choice, on the fingertip and the can alike.
    void UpdateColor(Color color);
    void UpdateGradient(const Gradient& gradient);
};

}  // namespace ws
