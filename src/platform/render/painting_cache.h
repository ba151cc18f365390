// Keeps the paintings of motifs within a memory budget, and decides which one a frame gets.
//
// A motif that keeps its size is painted for exactly that size. One that is growing, shrinking or turned
// borrows a painting of about its size, so animation paints nothing. A frame is never shown half painted:
// what it lacks is painted on several threads at once, and large pictures can be ordered ahead of time.
#pragma once

#include <future>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/motif.h"

class PaintingCache {
public:
    struct Choice {
        const Painting* painting = nullptr;  // there from PaintChosen until EndFrame
        bool sharp = false;                  // to be laid on pixel for pixel
    };

    // In a still frame every motif counts as resting, and nothing is left for later.
    void BeginFrame(bool isStill);
    Choice Choose(const Motif& motif);
    // For a motif that will be seen soon. A picture is painted in the background meanwhile.
    void PaintAhead(const Motif& motif);
    void PaintChosen();
    // The tint's alpha is left to whoever lays the raster on.
    Raster Tinted(const Raster& raster, Color tint);
    // Forgets the paintings unused for longest, down to the budget.
    void EndFrame(std::size_t budgetBytes);

    // False when the same motifs may get better paintings in a later frame.
    bool IsSettled() const { return settled && !IsPaintingAhead(); }
    bool IsPaintingAhead() const { return !background.empty(); }
    std::size_t Bytes() const { return bytes; }
    std::size_t PaintingsMade() const { return paintingsMade; }

private:
    struct Entry {
        Vec2 scale;
        std::future<Painting> order;  // until it is painted
        Painting painting;
        std::int64_t lastUsed = 0;
    };
    struct TintedRaster {
        Raster original;  // held, so that its address names no other raster meanwhile
        Raster tinted;
    };
    // What lasts only for as long as every frame asks for it.
    struct FrameMemory {
        std::unordered_map<std::uint64_t, int> framesAtSize;
        std::unordered_set<std::uint64_t> motifs;
        std::unordered_map<std::uint64_t, TintedRaster> tints;
    };
    enum class Among { All, Painted };

    bool Rests(const Motif& motif);
    Entry& Borrow(const Motif& motif);
    Entry& Obtain(const Motif& motif, Vec2 scale);
    // The entry nearest in scale among those from `least` to `most` times as fine, or null.
    Entry* Nearest(std::uint64_t key, Vec2 scale, float least, float most, Among among = Among::All);
    Entry& Order(const Motif& motif, Vec2 scale, std::launch when);
    void OrderInBackground(const Motif& motif, Vec2 scale);
    void Collect(Entry& entry);

    std::unordered_multimap<std::uint64_t, Entry> entries;
    std::vector<Entry*> lacking;     // chosen for this frame, and not painted yet
    std::vector<Entry*> background;  // being painted while the frames go on
    FrameMemory thisFrame;
    FrameMemory lastFrame;
    std::int64_t frame = 0;
    std::size_t bytes = 0;
    std::size_t paintingsMade = 0;
    bool still = false;
    bool settled = true;
};
