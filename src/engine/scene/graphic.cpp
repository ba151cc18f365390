/*
 * Fades and culls what graphics draw before it enters the list, and animates their separate alpha.
 */
#include "engine/scene/graphic.h"

void DrawContext::Add(decltype(DrawItem::shape) shape, const Box& box, Color color) const {
    const Color faded = color.Faded(opacity);
    const Box onScreen = toScreen.Apply(box);
    if (faded.a <= 0 || !onScreen.Overlaps(clip)) return;
    list.push_back({std::move(shape), box, faded.a > 1 ? faded.WithAlpha(1) : faded, toScreen, clip, layer});
}

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
    // The starting alpha is captured now, so a fade begun partway through another continues from
    // there.
    const auto blend = [this, from = fadeAlpha, alpha](float t) { fadeAlpha = Lerp(from, alpha, t); };
    Tween::Run(*this, Tween::Property::CrossFade, seconds, blend).SetEase(Ease::Linear).InRealTime();
}
