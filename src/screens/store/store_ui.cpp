/*
 * Binds the store button whenever the component is enabled.
 */
#include "screens/store/store_ui.h"

#include "engine/ui/button.h"

void MainUI::OnEnable() {
    storeButton->onClick.Set([] { RVFrame::ShowFrame(FrameEnum::UI_Store); });
}
