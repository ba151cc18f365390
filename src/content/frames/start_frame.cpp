/*
 * Builds the title screen: the title picture, with one invisible button over all of it and a
 * glowing prompt, handed to StartUI.
 */
#include "content/frames/frames.h"
#include "content/kit/idle_motion.h"
#include "content/kit/widgets.h"
#include "content/startup/startup.h"
#include "screens/startup/start_ui.h"

namespace {

constexpr Tr kPrompt{"点击进入游戏", "點擊進入遊戲", "Tap to start"};

}  // namespace

void BuildStartFrame(SceneObject& root) {
    root.Stretch();
    BuildTitlePicture(root);

    Button& anywhere = kit::BareButton(root, "EnterButton", {});
    // Stretched over the whole root, so that a tap anywhere starts the game.
    anywhere.Object().Stretch();
    kit::Glow(kit::Label(*anywhere.face, kPrompt, {{0, -270}, {460, 50}}, {.size = 34}).Object());
    root.Add<StartUI>().clickButton = anywhere;
}
