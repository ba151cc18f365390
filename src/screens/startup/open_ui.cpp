/*
 * The modules are initialised before anything is shown. On a device set to simplified Chinese
 * `game` appears after 2 seconds and `openLogo` 6 seconds later, at 8; otherwise neither waits.
 */
#include "screens/startup/open_ui.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "framework/modules/root_module.h"
#include "framework/modules/root_module_extern.h"

namespace {

constexpr float kPauseBeforeGame = 2;
constexpr float kPauseBeforeLogo = 6;

}  // namespace

void OpenUI::Start() {
    RVGame::RootModule_Extern::InitModules(RootModule::Instance());
    StartSequence(OpenAnim(CurrentPorts().device.Language() == SystemLanguage::ChineseSimplified));
}

Sequence OpenUI::OpenAnim(bool withPauses) {
    if (withPauses) co_await Seconds(kPauseBeforeGame);
    game->Show();
    if (withPauses) co_await Seconds(kPauseBeforeLogo);
    openLogo->Show();
    Object().Destroy();
}
