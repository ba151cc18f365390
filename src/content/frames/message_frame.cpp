#include "content/frames/frames.h"
#include "content/kit/idle_motion.h"
#include "content/kit/widgets.h"
#include "screens/frames/message_ui.h"

// A note that takes no input, so the player need not wait for it to go.
void BuildMessageFrame(SceneObject& root) {
    root.Stretch();
    Image& note = kit::Plate(root, kit::Surface::Parchment, {{0, -124}, {500, 92}, kit::kTop});
    note.blocksPointer = false;
    kit::RiseIn(note.Object());
    const kit::TextLook look{.color = kit::kInk, .wraps = true, .outlined = false};
    root.Add<MessageUI>().messageText = kit::Label(note.Object(), "", {{0, 2}, {452, 64}}, look);
}
