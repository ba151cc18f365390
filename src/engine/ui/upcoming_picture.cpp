#include "engine/ui/upcoming_picture.h"

void UpcomingPicture::Draw(const DrawContext& context) const {
    const Box place = context.toScreen.Apply(context.rect);
    const Box surroundings{place.min - place.Size(), place.max + place.Size()};
    if (!surroundings.Overlaps(context.clip)) return;
    // With an empty clip, none of it is seen.
    context.list.push_back(
        {SpriteShape{sprite}, context.rect, kWhite, context.toScreen, Box{}, context.layer});
}
