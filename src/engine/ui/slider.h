// A bar that shows a value from 0 to 1.
#pragma once

#include "engine/scene/component.h"

class Image;

class Slider : public Component {
public:
    explicit Slider(Image& fill);

    float Value() const { return value; }
    void SetValue(float newValue);

private:
    Ref<Image> fill;
    float value = 0;
};
