#pragma once
// The few widgets our own ad screens are built from (the full-screen test ads, the banner strip,
// the engagement view): flat boxes, labels and buttons on a canvas of their own above the game.
#include <string>

#include "engine/math/math.h"

namespace ws {

class Button;
class Canvas;
class RectTransform;
class Text;
class Transform;
class UIImage;
class World;

namespace ad_ui {

// Above every screen of the game, the loading cover included; the engagement view sits under a
// full-screen ad that may open over it, and the banner under both.
constexpr int kFullScreenOrder = 1000;
constexpr int kEngageOrder = 950;
constexpr int kBannerOrder = 900;

constexpr Color kBackdrop{0.10f, 0.11f, 0.14f, 0.97f};
constexpr Color kYellow{1.0f, 0.84f, 0.20f, 1};
constexpr Color kBannerColor{0.16f, 0.17f, 0.21f, 1};
constexpr Color kCloseColor{0.85f, 0.25f, 0.22f, 1};
constexpr Color kSkipColor{0.40f, 0.42f, 0.47f, 1};
constexpr Color kMutedText{0.75f, 0.77f, 0.82f, 1};

// A stretched canvas that matches the width and survives scene loads.
Canvas& MakeRootCanvas(World& world, const std::string& name, int order);
UIImage& MakeBox(World& world, Transform* parent, const std::string& name, Color color);
// Centres `image` at `center` (reference units from its parent's anchor) with `size`.
RectTransform& Place(UIImage& image, Vector2 center, Vector2 size);
// A bold label filling its parent, shrinking to fit down to a third of `size`.
Text& MakeText(World& world, Transform* parent, const std::string& text, int size, Color color);
Button& MakeAdButton(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                     Color color, const std::string& caption);

}  // namespace ad_ui
}  // namespace ws
