/*
 * Keeps a frame in step with a list of patches by repainting only what differs. Show compares the
 * new list with the one shown before, merges the differences into boxes that do not overlap, and
 * has Redraw paint those. The order in Show matters: Differences needs the old list in `shown`,
 * Redraw the new one.
 */
#include "platform/render/compositor.h"

#include <pixman.h>

#include <algorithm>

namespace {

// Damage is counted in cells of this many pixels, so that many small changes make few boxes.
constexpr int kCell = 16;

// A set of pixels, kept as boxes that do not overlap.
class Region {
public:
    // The boxes may overlap; pixman merges them.
    explicit Region(const std::vector<PixelBox>& boxes) {
        std::vector<pixman_box32_t> corners;
        corners.reserve(boxes.size());
        for (const PixelBox& box : boxes) {
            corners.push_back({box.min.x, box.min.y, box.max.x, box.max.y});
        }
        pixman_region32_init_rects(&region, corners.data(), static_cast<int>(corners.size()));
    }
    ~Region() { pixman_region32_fini(&region); }
    // Two copies would both free the same pixman data.
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    void Remove(const PixelBox& box) {
        Region removed({box});
        pixman_region32_subtract(&region, &region, &removed.region);
    }

    std::vector<PixelBox> Within(const PixelBox& box) {
        Region inside({});
        pixman_region32_intersect_rect(&inside.region, &region, box.min.x, box.min.y, box.Size().x,
                                       box.Size().y);
        int count = 0;
        const pixman_box32_t* corners = pixman_region32_rectangles(&inside.region, &count);
        std::vector<PixelBox> boxes;
        boxes.reserve(count);
        for (int i = 0; i < count; ++i) {
            boxes.push_back({{corners[i].x1, corners[i].y1}, {corners[i].x2, corners[i].y2}});
        }
        return boxes;
    }

private:
    pixman_region32_t region;
};

// Rounds outwards to whole cells: an edge from 5 to 20 becomes one from 0 to 32.
PixelBox CellsOf(const PixelBox& box) {
    return {box.min / kCell * kCell, (box.max + kCell - 1) / kCell * kCell};
}

// A mapped raster never counts, as its area may hold pixels that it leaves uncovered, such as the
// corners around a turned picture.
bool HidesWhatIsBelow(const Patch& patch) {
    return patch.color.a >= 1 && (!patch.raster || (patch.raster.IsOpaque() && !patch.toRaster));
}

}  // namespace

std::vector<PixelBox> Compositor::Show(std::vector<Patch> patches) {
    // The backdrop makes a vanished patch leave black instead of its old pixels. On the first call
    // it matches nothing, so the whole frame is drawn.
    patches.insert(patches.begin(), Patch{.area = frame.Bounds(), .color = kBlack});
    std::vector<PixelBox> damage = Region(Differences(patches)).Within(frame.Bounds());
    shown = std::move(patches);
    if (!damage.empty()) Redraw(damage);
    return damage;
}

// Patches that both frames have, in the same order, change nothing. All others do.
std::vector<PixelBox> Compositor::Differences(const std::vector<Patch>& patches) const {
    std::vector<PixelBox> changed;
    auto unmatched = shown.begin();
    const auto dropUpTo = [&](auto end) {
        for (; unmatched != end; ++unmatched) {
            changed.push_back(CellsOf(unmatched->area));
        }
    };
    for (const Patch& patch : patches) {
        // The search goes on from the last match, which keeps the order. From A, B, C to A, C only
        // B is damaged. From A, B to B, A the match of B drops A, and A is then damaged as new.
        const auto match = std::find(unmatched, shown.end(), patch);
        if (match == shown.end()) {
            changed.push_back(CellsOf(patch.area));
        } else {
            dropUpTo(match);
            ++unmatched;
        }
    }
    dropUpTo(shown.end());
    return changed;
}

void Compositor::Redraw(const std::vector<PixelBox>& damage) {
    // The part of the damage that no opaque patch has covered yet. It shrinks on the way from
    // front to back, so nothing is painted where it would be hidden.
    Region open(damage);
    std::vector<std::pair<const Patch*, PixelBox>> frontToBack;
    for (auto patch = shown.rbegin(); patch != shown.rend(); ++patch) {
        for (const PixelBox& part : open.Within(patch->area)) {
            frontToBack.emplace_back(&*patch, part);
        }
        if (HidesWhatIsBelow(*patch)) open.Remove(patch->area);
    }
    // Painting runs the other way, so that translucent patches blend over what lies behind them.
    // The pointers lead into `shown`, which must not change until this is done.
    for (auto part = frontToBack.rbegin(); part != frontToBack.rend(); ++part) {
        Lay(*part->first, part->second);
    }
}

void Compositor::Lay(const Patch& patch, const PixelBox& area) {
    if (!patch.raster) {
        frame.Fill(area, patch.color);
    } else if (patch.toRaster) {
        frame.DrawMapped(patch.raster, *patch.toRaster, area, patch.color.a);
    } else {
        frame.Draw(patch.raster, patch.corner, area, patch.color.a);
    }
}
