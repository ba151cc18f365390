// Sole ownership of something that a C library made and must free: `Owned<SDL_Surface, SDL_FreeSurface>`.
#pragma once

#include <memory>

template <auto Free>
struct FreedBy {
    void operator()(auto* resource) const { Free(resource); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;
