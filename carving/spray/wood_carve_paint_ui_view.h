#pragma once
// The carving spray step's screen: nothing to press, only the peel hint over the paper's corner.
#include <functional>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/world.h"

namespace ws {

class Canvas;
class RectTransform;
class TutorialCurl;

class WoodCarvePaintUIView : public Component {
public:
    TutorialCurl* tutorialCurl = nullptr;
    RectTransform* rectTransformCanvas = nullptr;
    std::function<void()> OnFinish;  // nothing sets it in the carving level
    Vector2 canvasSize{0};

    void Show();
    void Hide();
    void Finish();

protected:
    void Start() override;
};

struct CarvePaintScreen {
    WoodCarvePaintUIView* view = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
};

// The screen on its own canvas under `parent`, hidden until the step begins.
CarvePaintScreen MakeWoodCarvePaintScreen(World& world, Transform* parent, int sortingOrder = 10);

}  // namespace ws
