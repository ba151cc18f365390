/*
 * Builds the dialog shown when the hero has fallen, with a choice between giving up and reviving
 * for an ad. The layout is made here, and ReliveUI on the root receives the two buttons to act on.
 */
#include "content/frames/frames.h"
#include "content/kit/dialog.h"
#include "content/kit/idle_motion.h"
#include "screens/frames/relive_ui.h"

namespace {

constexpr Tr kTitle{"你倒下了", "你倒下了", "You have fallen"};
constexpr Tr kOffer{"观看广告即可满血复活，每局限一次。", "觀看廣告即可滿血復活，每局限一次。",
                    "Once a run, watching an ad revives you with full health."};
constexpr Tr kGiveUp{"放弃", "放棄", "Give up"};
constexpr Tr kRevive{"复活", "復活", "Revive"};

}  // namespace

void BuildReliveFrame(SceneObject& root) {
    // Added before the dialog, and without its buttons until the end of this function.
    auto& frame = root.Add<ReliveUI>();
    kit::Dialog dialog(root, kTitle);
    kit::Bob(dialog.Illustration("signs/revive").Object());
    dialog.Paragraph(kOffer, 2);
    auto buttons = dialog.ButtonRow();
    frame.cancelButton = buttons.Add("GiveUpButton", kGiveUp, kit::Plain);
    frame.comfirmButton = buttons.Add("ReviveButton", kRevive, kit::Video);
}
