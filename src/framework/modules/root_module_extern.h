// The game's start-up step for the module registry.
#pragma once

class RootModule;

namespace RVGame::RootModule_Extern {

// Sets the screen's sleep time-out. Modules are made on request, so none is made here.
void InitModules(RootModule& root);

}  // namespace RVGame::RootModule_Extern
