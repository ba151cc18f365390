/*
 * Holds what the board's panels share: a popup canvas tied to the run, and the currency's picture.
 */
#include "content/panels/panels.h"

#include "board/effects/run_scoped.h"
#include "board/game_manager.h"
#include "content/kit/stage.h"

SceneObject& RunPanelCanvas(SceneObject& root) {
    root.Add<RunScoped>();
    return kit::Canvas(root, layer::kPopups);
}

Sprite RunCurrency() {
    return GameManager::instance->IsEndless() ? "icons/gem" : "icons/coin";
}
