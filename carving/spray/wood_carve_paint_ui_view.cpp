/*
 * Builds the carving spray's screen, a canvas that carries the peel hint, and shows or hides it as
 * a whole through its game object. The spray step switches the view and drives the hint directly.
 */
#include "carving/spray/wood_carve_paint_ui_view.h"

#include "carving/spray/tutorial_curl.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/ui_kit.h"

namespace ws {

void WoodCarvePaintUIView::Start() {
    // Measured once at the start, so a later change of the canvas does not reach `canvasSize`.
    if (rectTransformCanvas) canvasSize = rectTransformCanvas->rect().size();
}

void WoodCarvePaintUIView::Show() {
    gameObject().SetActive(true);
}

void WoodCarvePaintUIView::Hide() {
    gameObject().SetActive(false);
}

void WoodCarvePaintUIView::Finish() {
    // Calling an empty `std::function` throws, hence the check.
    if (OnFinish) OnFinish();
}

CarvePaintScreen MakeWoodCarvePaintScreen(World& world, Transform* parent, int sortingOrder) {
    Canvas& canvas = UIKit::MakeCanvas(world, parent, "Carve Paint Screen", sortingOrder);
    auto& view = canvas.gameObject().AddComponent<WoodCarvePaintUIView>();
    view.rectTransformCanvas = canvas.GetComponent<RectTransform>();
    view.tutorialCurl = &MakeTutorialCurl(world, &canvas.transform());
    canvas.gameObject().SetActive(false);
    return {&view, &canvas, view.rectTransformCanvas};
}

}  // namespace ws
