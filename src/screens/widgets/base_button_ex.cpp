/*
 * The words are looked up at each enabling, so a newly stored language appears at the next
 * showing.
 */
#include "screens/widgets/base_button_ex.h"

#include "engine/ui/text.h"
#include "framework/language/device_language.h"

namespace {

constexpr Tr kStart{"开始游戏", "開始遊戲", "Start Game"};
constexpr Tr kEndless{"无尽模式", "無盡模式", "Endless"};

}  // namespace

void BaseButtonEx::OnEnable() {
    startText->SetText(InStoredOrDeviceLanguage(kStart));
    endlessText->SetText(InStoredOrDeviceLanguage(kEndless));
}
