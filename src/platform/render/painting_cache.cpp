/*
 * Finds or makes a painting for each motif of a frame. The calls go in order: BeginFrame, Choose
 * for each motif, PaintChosen, then the drawing with Tinted, and EndFrame. An entry starts as an
 * order, a future that is either deferred or running in the background, and Collect turns it into
 * a painting. `lacking`, `background` and each Choice point into `entries`, a multimap whose
 * elements stay in place until erased, so only EndFrame erases, and it spares what is still
 * pointed to.
 */
#include "platform/render/painting_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/render/parallel.h"

namespace {

// A size that turns around, as in breathing, can be the same in two frames running.
constexpr int kFramesToRest = 3;

// How much finer than the screen a borrowed painting is. Filtering blurs a painting of just the right
// size, so small motifs get a finer one; for large ones that would cost too much.
struct Fineness {
    // An existing painting must be at least as fine as `least`; a new one is made as fine as
    // `made`. The gap between them is room to grow.
    float least;
    float made;
};
// Made at 1.6, a painting serves until the motif has grown about 1.39 times (1.6 / 1.15) or shrunk
// 1.5 times (2.4 / 1.6).
constexpr Fineness kSmallFineness{1.15f, 1.6f};
constexpr Fineness kLargeFineness{0.6f, 1};
constexpr float kMostFineness = 2.4f;  // beyond it, filtering skips pixels

// Areas, in pixels.
constexpr float kSmallArea = 160 * 160;
constexpr float kSlowArea = 300 * 300;
constexpr float kGreatestArea = 4096 * 4096;

constexpr std::size_t kMostInBackground = 2;
constexpr std::size_t kEntryOverhead = 512;  // bytes

float AreaAt(const Motif& motif, Vec2 scale) {
    return motif.extent.x * scale.x * motif.extent.y * scale.y;
}

Vec2 ScaleWithin(const Motif& motif, Vec2 scale, float area) {
    // Area grows with the square of the scale, hence the root: at four times the allowed area the
    // scale is halved.
    return scale * std::min(1.f, std::sqrt(area / AreaAt(motif, scale)));
}

bool IsSlow(const Motif& motif, Vec2 scale) {
    return motif.paintsOnAnyThread && AreaAt(motif, scale) >= kSlowArea;
}

Vec2 RestingScale(const Motif& motif) {
    return ScaleWithin(motif, motif.sharpScale, kGreatestArea);
}

// Whether a painting at the sharp scale can be laid on as it is.
bool StandsSquare(const Motif& motif) {
    const Affine& toScreen = motif.toScreen;
    // The misfit is in pixels over the whole extent. A motif 200 units wide may be off by 5 of
    // them: 1 plus 2% of 200.
    const Vec2 misfit = glm::abs(Vec2(toScreen.xAxis.x, toScreen.yAxis.y) - motif.sharpScale) * motif.extent;
    const Vec2 allowed = 1.f + motif.extent * 0.02f;
    return IsAxisAligned(toScreen) && misfit.x <= allowed.x && misfit.y <= allowed.y;
}

}  // namespace

void PaintingCache::BeginFrame(bool isStill) {
    still = isStill;
    settled = true;
    ++frame;
    // What this frame does not ask for again is forgotten at the next swap.
    std::swap(lastFrame, thisFrame);
    thisFrame.framesAtSize.clear();
    thisFrame.motifs.clear();
    thisFrame.tints.clear();
    std::erase_if(background, [this](Entry* entry) {
        // Only a painting still under way stays listed. PaintChosen may have collected one
        // already, and Collect then does nothing.
        const std::future<Painting>& order = entry->order;
        if (order.valid() && order.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return false;
        Collect(*entry);
        return true;
    });
}

PaintingCache::Choice PaintingCache::Choose(const Motif& motif) {
    // A turned motif never reaches Rests and so is not remembered. Once it stands square it counts
    // as new, and therefore as resting.
    const bool rests = StandsSquare(motif) && Rests(motif);
    Entry& entry = rests ? Obtain(motif, RestingScale(motif)) : Borrow(motif);
    // Painted here, on the caller's thread, because PaintChosen would run the order on another.
    if (!motif.paintsOnAnyThread) Collect(entry);
    // Motifs with the same key can share an entry, which must be waited for and collected only
    // once.
    if (entry.order.valid() && std::ranges::count(lacking, &entry) == 0) lacking.push_back(&entry);
    return {&entry.painting, rests && entry.scale == motif.sharpScale};
}

void PaintingCache::PaintAhead(const Motif& motif) {
    const Vec2 scale = RestingScale(motif);
    if (still || !motif.paintsOnAnyThread || Nearest(motif.key, scale, kLargeFineness.least, kMostFineness))
        return;
    OrderInBackground(motif, scale);
}

void PaintingCache::PaintChosen() {
    const std::vector<Entry*> chosen = std::exchange(lacking, {});
    InParallel(chosen.size(), [&](std::size_t index) {
        // Waiting runs a deferred order on this very thread; for one in the background it just
        // waits.
        if (chosen[index]->order.valid()) chosen[index]->order.wait();
    });
    // Collected one after another, since Collect changes the shared count of bytes.
    for (Entry* entry : chosen) {
        Collect(*entry);
    }
}

void PaintingCache::EndFrame(std::size_t budgetBytes) {
    if (bytes <= budgetBytes) return;
    std::vector<decltype(entries)::iterator> unused;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        // An awaited entry must stay, as `background` points to it. Together with the entries of
        // this frame, this can leave the cache over its budget.
        const bool awaited = std::ranges::count(background, &entry->second) > 0;
        if (entry->second.lastUsed < frame && !awaited) unused.push_back(entry);
    }
    std::sort(unused.begin(), unused.end(),
              [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    // Making some room spares the next frames this search.
    const std::size_t goal = budgetBytes - budgetBytes / 8;
    // With a budget of 80 MB, clearing starts above 80 and stops at 70.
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
    // A known motif at a new size starts at 1 and rests in the third frame running at that size. A
    // new motif, or any in a still frame, starts at 3.
    int frames = lastFrame.motifs.contains(motif.key) && !still ? 1 : kFramesToRest;
    if (const auto before = lastFrame.framesAtSize.find(size); before != lastFrame.framesAtSize.end()) {
        frames = std::min(std::max(frames, before->second + 1), kFramesToRest);
    }
    thisFrame.motifs.insert(motif.key);
    thisFrame.framesAtSize[size] = frames;
    if (frames < kFramesToRest) settled = false;
    return frames == kFramesToRest;
}

PaintingCache::Entry& PaintingCache::Borrow(const Motif& motif) {
    // The floor of one pixel to a unit keeps a motif that has shrunk to nothing from asking for an
    // empty painting.
    const Vec2 scale = ScaleWithin(motif, glm::max(ScaleOf(motif.toScreen), Vec2(1)), kGreatestArea);
    const Fineness fineness = AreaAt(motif, scale) <= kSmallArea ? kSmallFineness : kLargeFineness;
    if (Entry* near = Nearest(motif.key, scale, fineness.least, kMostFineness)) return *near;
    return Obtain(motif, scale * fineness.made);
}

// The painting at this scale or, while a slow one is made, another that is nearly as good.
PaintingCache::Entry& PaintingCache::Obtain(const Motif& motif, Vec2 scale) {
    // Limits of 1 and 1 admit only the very same scale.
    Entry* exact = Nearest(motif.key, scale, 1, 1);
    if (exact && !exact->order.valid()) return *exact;
    if (!still && IsSlow(motif, scale)) {
        if (Entry* standIn = Nearest(motif.key, scale, kLargeFineness.least, kMostFineness, Among::Painted)) {
            if (!exact) OrderInBackground(motif, scale);
            settled = false;
            return *standIn;
        }
    }
    return exact ? *exact : Order(motif, scale, std::launch::deferred);
}

PaintingCache::Entry* PaintingCache::Nearest(std::uint64_t key, Vec2 scale, float least, float most,
                                             Among among) {
    Entry* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (auto [candidate, end] = entries.equal_range(key); candidate != end; ++candidate) {
        if (among == Among::Painted && candidate->second.order.valid()) continue;
        const Vec2 ratio = candidate->second.scale / scale;
        const auto [coarsest, finest] = std::minmax(ratio.x, ratio.y);
        // Too coarse and too fine weigh alike: half the scale and twice the scale are both at
        // distance 2. The worse axis decides.
        const float distance = std::max(finest, 1 / coarsest);
        if (coarsest < least || finest > most || distance >= nearestDistance) continue;
        nearest = &candidate->second;
        nearestDistance = distance;
    }
    // Being found counts as use, so EndFrame keeps the entry this frame.
    if (nearest) nearest->lastUsed = frame;
    return nearest;
}

PaintingCache::Entry& PaintingCache::Order(const Motif& motif, Vec2 scale, std::launch when) {
    ++paintingsMade;
    // The raster's own bytes are added in Collect, when its size is known.
    bytes += kEntryOverhead;
    return entries.emplace(motif.key, Entry{scale, std::async(when, motif.paint, scale), {}, frame})->second;
}

// When too many are under way, a later frame asks again.
void PaintingCache::OrderInBackground(const Motif& motif, Vec2 scale) {
    if (background.size() < kMostInBackground) background.push_back(&Order(motif, scale, std::launch::async));
}

void PaintingCache::Collect(Entry& entry) {
    if (!entry.order.valid()) return;
    // Taking the result leaves the future invalid, which marks the entry as painted and keeps its
    // bytes from being counted twice.
    entry.painting = entry.order.get();
    bytes += entry.painting.raster.Bytes();
}

Raster PaintingCache::Tinted(const Raster& raster, Color tint) {
    // Alpha is left out of the key, so a fading motif keeps one tinted raster.
    tint.a = 1;
    if (tint == kWhite) return raster;
    // The address of the pixels stands for the raster.
    const std::uint64_t key = KeyMaker().Add(raster.Row(0)).AddColor(tint).Key();
    TintedRaster& known = thisFrame.tints[key];
    if (!known.tinted) {
        // Carries the raster over from the last frame; a tint that goes unused for a frame is made
        // anew.
        const auto before = lastFrame.tints.find(key);
        known = before != lastFrame.tints.end() ? before->second : TintedRaster{raster, raster.Tinted(tint)};
    }
    return known.tinted;
}
