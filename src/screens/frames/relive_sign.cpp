/*
 * Each enabling starts a wait of 1.5 seconds that ends by hiding the object.
 */
#include "screens/frames/relive_sign.h"

#include "engine/scene/scene_object.h"

namespace {

constexpr float kShowSeconds = 1.5f;

}  // namespace

Sequence ReliveSign::ReliveSignAnim() {
    co_await Seconds(kShowSeconds);
    Object().Hide();
}
