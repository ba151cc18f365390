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
    return {.sprite = sprite,
            .burst = 1,
            .life = {seconds},
            .size = {size},
            .from = color,
            .growth = {{0, from}, {0.45f, 1, Ease::OutQuad}}};
}

// Bits that fly out in all directions, slow down and shrink.
ParticleStyle Scatter(Sprite sprite, int count, float size, float speed, Color from, Color to) {
    return {.sprite = sprite,
            .burst = count,
            .life = {0.25f, 0.42f},
            .size = {size * 0.6f, size},
            .speed = {speed * 0.5f, speed},
            .drag = 5,
            .from = from,
            .to = to,
            .growth = {{0.3f, 1}, {1, 0.3f}}};
}

// Bits that well up from the card's lower half.
ParticleStyle Rising(Sprite sprite, int count, float size, Color color) {
    return {.sprite = sprite,
            .burst = count,
            .life = {0.5f, 0.8f},
            .size = {size * 0.6f, size},
            .speed = {35, 70},
            .direction = {85, 95},
            .area = {70, 50},
            .from = color,
            .growth = {{0, 0.3f}, {0.25f, 1, Ease::OutQuad}}};
}

ParticleStyle Lasting(ParticleStyle style, float rate) {
    style.rate = rate;
    return style;
}

ParticleStyle Slowed(ParticleStyle style, float factor) {
    style.life = {style.life.lowest * factor, style.life.highest * factor};
    style.drag /= factor;
    return style;
}

ParticleStyle Sparks(int count, float speed) {
    return Scatter("effects/spark", count, 24, speed, kWhite, kit::kGold);
}

}  // namespace

namespace looks {

Look Appear() {
    return {Swell("effects/shockwave", 120, 0.28f, 0.3f, kVenom),
            Scatter("effects/puff", 6, 34, 220, kVenom, kSmoke)};
}

Look Disappear() {
    ParticleStyle puffs = Scatter("effects/puff", 8, 50, 240, kWhite, kit::kSteel);
    puffs.life = {0.2f, 0.3f};
    puffs.area = {30, 30};
    return {puffs};
}

Look Blast() {
    return {Scatter("effects/puff", 7, 56, 380, kFlame, kSmoke), Swell("effects/blast", 190, 0.35f),
            Sparks(8, 520)};
}

Look BlastHit() {
    return {Swell("effects/blast", 92, 0.28f), Scatter("effects/dot", 4, 14, 260, kit::kGold, kit::kRed)};
}

Look Slash() {
    return {Swell("effects/slash", 116, 0.24f, 0.6f), Sparks(5, 300)};
}

Look HammerBlow() {
    return {Swell("effects/shockwave", 150, 0.3f, 0.2f), Swell("effects/impact", 90, 0.22f),
            Scatter("effects/shard", 5, 20, 320, kit::kBone, kSmoke)};
}

Look SpearThrust() {
    return {Swell("effects/thrust", 136, 0.25f, 0.5f), Sparks(4, 280)};
}

Look Punch() {
    return {Swell("effects/impact", 76, 0.22f),
            Scatter("effects/star", 4, 20, 260, kit::kPaleGold, kit::kGold)};
}

Look Poison() {
    return {Lasting(Rising("effects/bubble", 4, 20, kVenom), 3)};
}

Look Cure() {
    return {Swell("effects/glow", 130, 0.45f, 0.5f, kit::kGreen),
            Rising("effects/plus", 6, 24, Color::Hex(0xb4ffa0))};
}

Look Flames() {
    return {Swell("effects/glow", 130, 0.4f, 0.5f, kFlame), Rising("effects/flame", 6, 56, kWhite)};
}

Look IceShards() {
    ParticleStyle shards = Scatter("effects/shard", 9, 26, 300, kWhite, kFrost);
    shards.gravity = {0, -600};
    return {shards};
}

Look SkillReady() {
    return {Swell("ui/ring", 150, 0.4f, 0.5f), Sparks(8, 380)};
}

Look Unlock() {
    return {Swell("ui/rays", 420, 0.95f, 0.2f),
            Slowed(Scatter("effects/star", 18, 34, 420, kit::kPaleGold, kit::kGold), 2.2f)};
}

Look Revival() {
    return {Swell("effects/glow", 220, 0.9f, 0.3f, kit::kPaleGold), Swell("effects/wings", 180, 0.95f, 0.3f),
            Rising("effects/spark", 10, 26, kit::kPaleGold)};
}

Look Sparkles() {
    return {Swell("effects/glow", 140, 0.4f, 0.3f, kit::kPaleGold),
            Slowed(Scatter("effects/star", 12, 22, 240, kit::kPaleGold, kit::kGold), 1.6f)};
}

Look JetEmbers() {
    return {Rising("effects/flame", 5, 34, kWhite)};
}

}  // namespace looks

ParticleSystem& AddLook(SceneObject& object, const Look& look, bool playsWhenShown) {
    for (ParticleStyle style : look) {
        style.playsWhenShown = playsWhenShown;
        SceneObject& holder = object.Find<ParticleSystem>() ? object.AddChild("Particles") : object;
        holder.Add<ParticleSystem>(std::move(style));
    }
    return object.Get<ParticleSystem>();
}

void MakeRunEffect(SceneObject& root, int layer) {
    root.localScale = {kit::kPixel, kit::kPixel, 1};
    root.layer = layer;
    root.Add<RunScoped>();
}
