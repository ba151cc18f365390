// How long frames take at 540x960: a step and its drawing, as in the window.
#pragma once

// Adds a benchmark for each stop of the tour.
void RegisterTourStops();
