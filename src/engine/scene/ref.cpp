/*
 * Raises the failure that using an empty or expired Ref ends in.
 */
#include "engine/scene/ref.h"

#include "engine/base/failure.h"

void ThrowDeadRef() {
    throw Failure("used a reference to an object that is missing or destroyed");
}
