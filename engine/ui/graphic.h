#pragma once
// Something the UI draws inside its RectTransform: a picture, a texture or a text. Graphics draw
// in hierarchy order, so later siblings and children sit on top and take touches first.
#include <memory>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class RectTransform;
class Texture;
class UIMeshWriter;

class Graphic : public Component {
public:
    Color color = Colors::White;
    // Whether touches stop here (and bubble up from here) or pass through to what lies below.
    bool raycastTarget = true;
    // Buttons and toggles multiply their pressed and disabled looks in here, so `color` stays the
    // designer's.
    Color stateTint = Colors::White;

    Color drawColor() const { return color * stateTint; }
    RectTransform& rectTransform() const;

    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    // Called on every visible graphic before any is drawn in a frame; texts bake their glyphs
    // here so a growing font atlas never leaves stale coordinates behind in the list.
    virtual void Prepare() {}
    // Appends this graphic in local units; the writer is already set to its matrix and texture.
    virtual void PopulateMesh(UIMeshWriter& writer) = 0;

protected:
    void Awake() override;
};

}  // namespace ws
