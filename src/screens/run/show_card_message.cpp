/*
 * Hides the panel, which also ends its hold on the input lock.
 */
#include "screens/run/show_card_message.h"

#include "engine/scene/scene_object.h"

void ShowCardMessage::ClosePanel() {
    Object().Hide();
}
