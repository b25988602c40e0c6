#pragma once
// The colour strip under the board: a row of paint swatches, and the buttons that start the area
// over and move on to the next one.
#include <functional>
#include <vector>

#include "engine/math/math.h"
#include "screens/popup_ui.h"

namespace ws {

class Button;
class Canvas;
class Transform;
class UIImage;
class World;

class ColorPaintUIView : public PopupUI {
public:
    UIImage* imageProgress = nullptr;  // not drawn on this strip
    std::function<void()> OnClear;
    std::function<void()> OnNext;
    std::function<void(Color)> OnSelectColor;
    std::vector<Button*> colorButtons;
    Button* clearButton = nullptr;
    Button* nextButton = nullptr;

    void Clear();
    void Next();
    // Marks `button` as the paint in hand (it stands a little larger than the others).
    void MarkSelected(const Button* button);

protected:
    void Awake() override;
};

// The paints a strip offers, left to right.
const std::vector<Color>& DefaultPaintColors();

// The strip on its own canvas at `sortingOrder`, hidden until the colouring begins: swatches
// "Button Color 0" ... along the bottom, "Button Clear" and "Button Next" above them.
ColorPaintUIView& MakeColorPaintUIView(World& world, Transform* parent, int sortingOrder,
                                       const std::vector<Color>& colors = DefaultPaintColors());

}  // namespace ws
