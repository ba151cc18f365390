/*
 * Describes each effect as a list of particle styles and turns such a list into particle systems
 * on an object. The helpers at the top make the basic kinds (one swelling picture, scattered bits,
 * rising bits) and adapt them, and the functions in `looks` combine these with sizes, colours and
 * times. AddLook then makes one system for each style, in the order of the list, which is why the
 * order matters: the first system sits on the object itself and is the one returned. MakeRunEffect
 * prepares the root of effects that belong to a run.
 */
#include "content/effects/looks.h"

#include "board/effects/run_scoped.h"
#include "content/kit/stage.h"

namespace {

constexpr Color kFlame = Color::Hex(0xff8a3d);
constexpr Color kVenom = Color::Hex(0xd95ce0);
constexpr Color kFrost = Color::Hex(0xbdf3ff);
constexpr Color kSmoke = Color::Hex(0x5b4a6b);

// One picture that grows from a share of its size and fades.
ParticleStyle Swell(Sprite sprite, float size, float seconds, float from = 0.4f, Color color = kWhite) {
    // The picture reaches full size at 45% of its life. The one in Blast starts at 0.4 * 176,
    // about 70 pixels, and is 176 wide after some 0.13 s of its 0.28 s.
    return {.sprite = sprite,
            .burst = 1,
            .life = {seconds},
            .size = {size},
            .from = color,
            .growth = {{0, from}, {0.45f, 1, Ease::OutQuad}}};
}

// Bits that fly out in all directions, slow down and shrink.
ParticleStyle Scatter(Sprite sprite, int count, float size, float speed, Color from, Color to) {
    // `size` and `speed` are upper limits; the lower ones are 60% and 70% of them. Sparks(8, 1000)
    // thus gives eight bits of 17 to 28 pixels at speeds of 700 to 1000. They keep their size for
    // the first 30% of their life and end at 30% of it.
    return {.sprite = sprite,
            .burst = count,
            .life = {0.25f, 0.42f},
            .size = {size * 0.6f, size},
            .speed = {speed * 0.7f, speed},
            .drag = 8,
            .from = from,
            .to = to,
            .growth = {{0.3f, 1}, {1, 0.3f}}};
}

// Bits that well up all over the card.
ParticleStyle Rising(Sprite sprite, int count, float size, Color color) {
    // Directions are in degrees with 90 pointing up, so the bits rise with a slight spread of 5
    // degrees to either side.
    return {.sprite = sprite,
            .burst = count,
            .life = {0.5f, 0.8f},
            .size = {size * 0.6f, size},
            .speed = {35, 70},
            .direction = {85, 95},
            .area = {86, 56},
            .from = color,
            .growth = {{0, 0.3f}, {0.25f, 1, Ease::OutQuad}}};
}

// The same bits in every one of so many sectors, so that they never clump on one side.
Look AllAround(ParticleStyle style, int sectors) {
    // The style's burst counts for each sector, so a burst of 1 in 7 sectors makes 7 bits. Each
    // sector is then about 51.4 degrees wide and uses its first 60%: 0 to 30.9, then 51.4 to 82.3,
    // and so on. The unused rest keeps neighbours apart. There must be at least one sector, or the
    // look comes out empty.
    const float width = 360 / static_cast<float>(sectors);
    Look look;
    for (int sector = 0; sector < sectors; ++sector) {
        style.direction = {width * static_cast<float>(sector), width * (static_cast<float>(sector) + 0.6f)};
        look.push_back(style);
    }
    return look;
}

// Appends the second look to a copy of the first, so the first style of `look` stays the first of
// the result.
Look With(Look look, const Look& above) {
    look.insert(look.end(), above.begin(), above.end());
    return look;
}

// Keeps emitting at this rate after the opening burst, for an effect that stays on as long as its
// status does.
ParticleStyle Lasting(ParticleStyle style, float rate) {
    style.rate = rate;
    return style;
}

// Stretches the life and weakens the drag by the same factor, while the starting speed stays. With
// 2.2, the lives of Scatter become 0.55 to 0.92 s and its drag of 8 drops to about 3.6. The factor
// must be above 0, since the drag is divided by it.
ParticleStyle Slowed(ParticleStyle style, float factor) {
    style.life = {style.life.lowest * factor, style.life.highest * factor};
    style.drag /= factor;
    return style;
}

ParticleStyle Sparks(int count, float speed) {
    return Scatter("effects/spark", count, 28, speed, kWhite, kit::kGold);
}

}  // namespace

namespace looks {

Look Appear() {
    return {Swell("effects/shockwave", 136, 0.3f, 0.4f, kVenom),
            Scatter("effects/spark", 6, 26, 620, kWhite, kVenom)};
}

Look Disappear() {
    ParticleStyle puff = Scatter("effects/puff", 1, 56, 440, kWhite, kit::kSteel);
    // Narrows the spread of lives that Scatter gives, so that the seven puffs fade nearly
    // together.
    puff.life = {0.24f, 0.3f};
    return AllAround(puff, 7);
}

Look Blast() {
    // The ring of smoke comes first in the list, and the flash and the sparks follow it.
    return With(AllAround(Scatter("effects/puff", 1, 66, 900, kFlame, kSmoke), 7),
                {Swell("effects/blast", 176, 0.28f), Sparks(8, 1000)});
}

Look BlastHit() {
    return {Swell("effects/blast", 84, 0.24f), Scatter("effects/dot", 5, 16, 560, kit::kGold, kit::kRed)};
}

Look Slash() {
    return {Swell("effects/slash", 112, 0.24f, 0.6f), Sparks(5, 560)};
}

Look HammerBlow() {
    return {Swell("effects/shockwave", 132, 0.24f, 0.3f), Swell("effects/impact", 90, 0.22f),
            Scatter("effects/shard", 5, 24, 600, kit::kBone, kSmoke)};
}

Look SpearThrust() {
    return {Swell("effects/thrust", 136, 0.25f, 0.5f), Sparks(4, 520)};
}

Look Punch() {
    return {Swell("effects/impact", 76, 0.22f),
            Scatter("effects/star", 4, 24, 500, kit::kPaleGold, kit::kGold)};
}

Look Poison() {
    return {Lasting(Rising("effects/bubble", 4, 17, kWhite), 2.5f)};
}

Look Cure() {
    return {Swell("effects/shockwave", 124, 0.35f, 0.5f, kit::kGreen), Rising("effects/plus", 5, 24, kWhite)};
}

Look Flames() {
    return {Swell("effects/glow", 130, 0.4f, 0.5f, kFlame), Rising("effects/flame", 5, 46, kWhite)};
}

Look IceShards() {
    ParticleStyle shard = Scatter("effects/shard", 1, 34, 620, kWhite, kFrost);
    // Pulls the shards down after they have burst outwards, so they fall like solid pieces.
    shard.gravity = {0, -900};
    return AllAround(shard, 8);
}

Look SkillReady() {
    return {Swell("ui/ring", 150, 0.4f, 0.5f), Sparks(8, 760)};
}

Look Unlock() {
    // The stars live for up to 0.92 s here, close to the 0.95 s of the rays, so both end at about
    // the same time.
    return {Swell("ui/rays", 420, 0.95f, 0.2f),
            Slowed(Scatter("effects/star", 18, 34, 620, kit::kPaleGold, kit::kGold), 2.2f)};
}

Look Revival() {
    return {Swell("effects/glow", 260, 0.9f, 0.3f, kit::kPaleGold), Swell("effects/wings", 210, 0.95f, 0.3f),
            Slowed(Scatter("effects/star", 12, 26, 460, kit::kPaleGold, kit::kGold), 2)};
}

Look Sparkles() {
    return {Swell("effects/glow", 140, 0.4f, 0.3f, kit::kPaleGold),
            Slowed(Scatter("effects/star", 12, 22, 360, kit::kPaleGold, kit::kGold), 1.6f)};
}

Look JetEmbers() {
    return {Rising("effects/dot", 6, 10, kit::kGold)};
}

}  // namespace looks

ParticleSystem& AddLook(SceneObject& object, const Look& look, bool playsWhenShown) {
    // Copies each style, because the flag is set on it and it is then moved into its system; the
    // caller's look stays unchanged.
    for (ParticleStyle style : look) {
        style.playsWhenShown = playsWhenShown;
        // The first style finds no system on the object and goes there; each later one finds it
        // and gets a child. If the object already had a system, the whole look would go to
        // children and the older system would be returned.
        SceneObject& holder = object.Find<ParticleSystem>() ? object.AddChild("Particles") : object;
        holder.Add<ParticleSystem>(std::move(style));
    }
    return object.Get<ParticleSystem>();
}

void MakeRunEffect(SceneObject& root, int layer) {
    // Overwrites any scale set before, so a caller that wants another one sets it after this call.
    root.localScale = {kit::kPixel, kit::kPixel, 1};
    root.layer = layer;
    root.Add<RunScoped>();
}
