#pragma once
// The shop's colour and decal tabs: a column of cards, card k selling palette or pack k + 1 of the
// asset cache (the first one comes with the game), and every card asking again how it sells
// whenever one of them is bought.
#include <vector>

#include "engine/component.h"

namespace ws {

class ColorPaletteView;
class DecalPackView;
class RectTransform;
class WoodturningDecalUIView;
class WoodturningPatternUIView;
class WoodturningSprayUIView;

class ColorTabview : public Component {
public:
    RectTransform* content = nullptr;
    WoodturningSprayUIView* colorPaintButtonGroup = nullptr;
    WoodturningPatternUIView* patternColorPaintButtonGroup = nullptr;
    std::vector<ColorPaletteView*> views;
    float padding = 50;

protected:
    void Start() override;
};

class DecalTabView : public Component {
public:
    RectTransform* content = nullptr;
    WoodturningDecalUIView* decalPaintButtonGroup = nullptr;
    std::vector<DecalPackView*> views;
    float padding = 50;

protected:
    void Start() override;
};

}  // namespace ws
