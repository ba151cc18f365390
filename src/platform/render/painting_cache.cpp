#include "platform/render/painting_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A size that turns around, as in breathing, can be the same in two frames running.
constexpr int kFramesToRest = 3;

// How much finer than the screen a borrowed painting is. Filtering blurs a painting of just the right
// size, so small motifs get a finer one; for large ones that would cost too much.
struct Fineness {
    float least;
    float made;
};
constexpr Fineness kSmallFineness{1.15f, 1.6f};
constexpr Fineness kLargeFineness{0.6f, 1};
constexpr float kMostFineness = 2.4f;  // beyond it, filtering skips pixels

// Areas, in pixels.
constexpr float kSmallArea = 160 * 160;
constexpr float kSlowArea = 300 * 300;
constexpr float kDraftArea = 128 * 128;
constexpr float kGreatestArea = 4096 * 4096;

constexpr std::size_t kMostCommissions = 2;
constexpr std::size_t kEntryOverhead = 512;  // bytes
constexpr float kAny = std::numeric_limits<float>::infinity();

float AreaAt(const Motif& motif, Vec2 scale) {
    return motif.extent.x * scale.x * motif.extent.y * scale.y;
}

Vec2 ScaleWithin(const Motif& motif, Vec2 scale, float area) {
    return scale * std::min(1.f, std::sqrt(area / AreaAt(motif, scale)));
}

// Whether a painting at the sharp scale can be laid on as it is.
bool StandsSquare(const Motif& motif) {
    const Affine& toScreen = motif.toScreen;
    const Vec2 misfit = glm::abs(Vec2(toScreen.xAxis.x, toScreen.yAxis.y) - motif.sharpScale) * motif.extent;
    const Vec2 allowed = 1.f + motif.extent * 0.02f;
    return IsAxisAligned(toScreen) && misfit.x <= allowed.x && misfit.y <= allowed.y;
}

}  // namespace

void PaintingCache::BeginFrame(bool isStill, Clock::time_point paintUntil) {
    deadline = paintUntil;
    still = isStill;
    settled = true;
    ++frame;
    std::swap(lastFrame, thisFrame);
    thisFrame.framesAtSize.clear();
    thisFrame.motifs.clear();
    thisFrame.tints.clear();
    std::erase_if(commissions, [this](Commission& commission) {
        if (commission.painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        Keep(commission.key, commission.scale, commission.painting.get());
        return true;
    });
    hasPainted = false;
}

PaintingCache::Choice PaintingCache::Choose(const Motif& motif) {
    Choice choice = ChooseUntinted(motif);
    const Color tint = motif.tint.WithAlpha(1);
    if (choice.painting.raster && tint != kWhite)
        choice.painting.raster = WithTint(choice.painting.raster, tint);
    return choice;
}

void PaintingCache::EndFrame(std::size_t budgetBytes) {
    if (bytes <= budgetBytes) return;
    std::vector<decltype(entries)::iterator> unused;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->second.lastUsed < frame) unused.push_back(entry);
    }
    std::sort(unused.begin(), unused.end(),
              [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    // Making some room spares the next frames this search.
    const std::size_t goal = budgetBytes - budgetBytes / 8;
    for (auto entry = unused.begin(); entry != unused.end() && bytes > goal; ++entry) {
        bytes -= (*entry)->second.painting.raster.Bytes() + kEntryOverhead;
        entries.erase(*entry);
    }
}

// Items have no identity from frame to frame, so a motif rests when its exact size keeps being asked for.
// One that has just appeared is taken to rest.
bool PaintingCache::Rests(const Motif& motif) {
    const Vec2 scale = ScaleOf(motif.toScreen);
    const std::uint64_t size = KeyMaker().Add(motif.key, scale.x, scale.y).Key();
    int frames = lastFrame.motifs.contains(motif.key) && !still ? 1 : kFramesToRest;
    if (const auto before = lastFrame.framesAtSize.find(size); before != lastFrame.framesAtSize.end()) {
        frames = std::min(std::max(frames, before->second + 1), kFramesToRest);
    }
    thisFrame.motifs.insert(motif.key);
    thisFrame.framesAtSize[size] = frames;
    if (frames < kFramesToRest) settled = false;
    return frames == kFramesToRest;
}

PaintingCache::Choice PaintingCache::ChooseUntinted(const Motif& motif) {
    const bool rests = StandsSquare(motif) && Rests(motif);
    const Entry* entry =
        rests ? Obtain(motif, ScaleWithin(motif, motif.sharpScale, kGreatestArea)) : Borrow(motif);
    if (!entry) return {};
    return {entry->painting, rests && entry->scale == motif.sharpScale};
}

const PaintingCache::Entry* PaintingCache::Borrow(const Motif& motif) {
    const Vec2 scale = ScaleWithin(motif, glm::max(ScaleOf(motif.toScreen), Vec2(1)), kGreatestArea);
    const Fineness fineness = AreaAt(motif, scale) <= kSmallArea ? kSmallFineness : kLargeFineness;
    if (const Entry* near = Nearest(motif.key, scale, fineness.least, kMostFineness)) return near;
    return Obtain(motif, scale * fineness.made);
}

// The painting at this scale or, until that is made, the best there is, which may be none.
const PaintingCache::Entry* PaintingCache::Obtain(const Motif& motif, Vec2 scale) {
    if (const Entry* exact = Nearest(motif.key, scale, 1, 1)) return exact;
    if (hasPainted && Clock::now() > deadline) {
        settled = false;
        return Nearest(motif.key, scale, 0, kAny);
    }
    if (still || !motif.paintsOnAnyThread || AreaAt(motif, scale) < kSlowArea) {
        return &Keep(motif.key, scale, motif.paint(scale));
    }
    settled = false;
    const bool underWay = std::any_of(commissions.begin(), commissions.end(),
                                      [&](const Commission& other) { return other.key == motif.key; });
    if (!underWay && commissions.size() < kMostCommissions) {
        commissions.push_back({motif.key, scale, std::async(std::launch::async, motif.paint, scale)});
    }
    if (const Entry* standIn = Nearest(motif.key, scale, 0, kAny)) return standIn;
    const Vec2 draftScale = ScaleWithin(motif, scale, kDraftArea);
    return &Keep(motif.key, draftScale, motif.paint(draftScale));
}

const PaintingCache::Entry* PaintingCache::Nearest(std::uint64_t key, Vec2 scale, float least, float most) {
    Entry* nearest = nullptr;
    float nearestDistance = kAny;
    for (auto [candidate, end] = entries.equal_range(key); candidate != end; ++candidate) {
        const Vec2 ratio = candidate->second.scale / scale;
        const auto [coarsest, finest] = std::minmax(ratio.x, ratio.y);
        const float distance = std::max(finest, 1 / coarsest);
        if (coarsest < least || finest > most || distance >= nearestDistance) continue;
        nearest = &candidate->second;
        nearestDistance = distance;
    }
    if (nearest) nearest->lastUsed = frame;
    return nearest;
}

const PaintingCache::Entry& PaintingCache::Keep(std::uint64_t key, Vec2 scale, Painting painting) {
    ++paintingsMade;
    hasPainted = true;
    bytes += painting.raster.Bytes() + kEntryOverhead;
    return entries.emplace(key, Entry{scale, std::move(painting), frame})->second;
}

Raster PaintingCache::WithTint(const Raster& raster, Color tint) {
    const std::uint64_t key = KeyMaker().Add(raster.Row(0)).AddColor(tint).Key();
    Tinted& known = thisFrame.tints[key];
    if (!known.tinted) {
        const auto before = lastFrame.tints.find(key);
        known = before != lastFrame.tints.end() ? before->second : Tinted{raster, raster.Tinted(tint)};
    }
    return known.tinted;
}
