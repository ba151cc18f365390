// Keeps the paintings of motifs within a memory budget, and decides which one a frame gets.
//
// A motif that keeps its size is painted for exactly that size. One that is growing, shrinking or turned
// borrows a painting of about its size, so animation paints nothing. Large pictures are painted on another
// thread, and a rough draft stands in for the few frames that takes.
#pragma once

#include <chrono>
#include <future>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/motif.h"

class PaintingCache {
public:
    using Clock = std::chrono::steady_clock;

    struct Choice {
        Painting painting;   // tinted, but for its alpha; without a raster when there was no time
        bool sharp = false;  // to be laid on pixel for pixel
    };

    // In a still frame every motif counts as resting, and nothing is left to another thread.
    // What is not painted by the deadline waits for the next frame.
    void BeginFrame(bool isStill, Clock::time_point paintUntil);
    Choice Choose(const Motif& motif);
    // Forgets the paintings unused for longest, down to the budget.
    void EndFrame(std::size_t budgetBytes);

    // False when the same motifs may get better paintings in a later frame.
    bool IsSettled() const { return settled; }
    std::size_t Bytes() const { return bytes; }
    std::size_t PaintingsMade() const { return paintingsMade; }

private:
    struct Entry {
        Vec2 scale;
        Painting painting;
        std::int64_t lastUsed = 0;
    };
    struct Commission {
        std::uint64_t key;
        Vec2 scale;
        std::future<Painting> painting;
    };
    struct Tinted {
        Raster original;  // held, so that its address names no other raster meanwhile
        Raster tinted;
    };
    // What lasts only for as long as every frame asks for it.
    struct FrameMemory {
        std::unordered_map<std::uint64_t, int> framesAtSize;
        std::unordered_set<std::uint64_t> motifs;
        std::unordered_map<std::uint64_t, Tinted> tints;
    };

    bool Rests(const Motif& motif);
    Choice ChooseUntinted(const Motif& motif);
    const Entry* Borrow(const Motif& motif);
    const Entry* Obtain(const Motif& motif, Vec2 scale);
    // The painting nearest in scale among those from `least` to `most` times as fine, or null.
    const Entry* Nearest(std::uint64_t key, Vec2 scale, float least, float most);
    const Entry& Keep(std::uint64_t key, Vec2 scale, Painting painting);
    Raster WithTint(const Raster& raster, Color tint);

    std::unordered_multimap<std::uint64_t, Entry> entries;
    std::vector<Commission> commissions;
    FrameMemory thisFrame;
    FrameMemory lastFrame;
    Clock::time_point deadline;
    bool hasPainted = false;  // in this frame
    std::int64_t frame = 0;
    std::size_t bytes = 0;
    std::size_t paintingsMade = 0;
    bool still = false;
    bool settled = true;
};
