#include "woodturning/sponge/sponge_size_view.h"

#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "woodturning/sponge/sponge.h"

namespace ws {

void SpongeSizeView::SetPercent(float percent) {
    if (!slider) {
        OnSliderChanged(percent);
        return;
    }
    // A slider already at that value sends no notification, yet the sponge must still take it.
    slider->SetValueWithoutNotify(percent);
    OnSliderChanged(slider->value());
}

void SpongeSizeView::OnSliderChanged(float value) {
    if (sponge) sponge->SetSizePercent(value);
    if (progressImage) progressImage->fillAmount = value;
}

}  // namespace ws
