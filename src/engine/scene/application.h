// What game code may ask of the running world without knowing the rest of it.
#pragma once

#include <string>

namespace Application {

// Takes effect at the end of the step.
void LoadScene(std::string name);

// The game closes after this step, with everything saved.
void Quit();

}  // namespace Application
