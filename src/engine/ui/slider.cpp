/*
 * Clamps the value to 0 to 1 and passes it to the image.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/image.h"

Slider::Slider(Image& fill) : fill(fill) {
    SetValue(0);
}

void Slider::SetValue(float newValue) {
    value = std::clamp(newValue, 0.f, 1.f);
    fill->fillAmount = value;
}
