// How hard bombs, flamethrowers and spikes hit. All three grow alike with the stage or the endless floor.
#pragma once

// The least that a hazard deals at the very beginning.
struct HazardPower {
    int inStages;
    int inEndless;

    int Roll() const;
};
