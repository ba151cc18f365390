// How a run ends on the screen.
#pragma once

struct HomeScene;

// Game over, stage won, the campaign's end and the endless mode's game over.
void BuildResultPanels(const HomeScene& scene);
// The beam that carries the hero out of a stage that is won.
void BuildWinTransfer(const HomeScene& scene);
