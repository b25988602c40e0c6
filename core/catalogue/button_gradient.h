#pragma once
// The swatch inside a colour button: a plain image for one colour, or a strip drawn from the
// gradient's colour keys, left to right, for a gradient.
#include "engine/math/gradient.h"
#include "engine/ui/ui_image.h"

namespace ws {

class ButtonGradient : public UIImage {
public:
    Gradient gradient;
    bool gradientSingleColor = true;

    // Two keys of the same colour count as one colour: the image takes it and draws plainly.
    void SetGradient(const Gradient& grad);
    // A plain colour again.
    void SetSingleColor(Color c);

    // Whether two colour keys show one colour: their red, green, blue and alpha match to 1e-5.
    static bool IsSingleColor(const Gradient& grad);

    void PopulateMesh(UIMeshWriter& writer) override;
};

}  // namespace ws
