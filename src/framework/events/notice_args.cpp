/*
 * Builds a longer copy of an argument list, in which the value at position 0 moves to 1, and
 * throws Get's mismatch failure.
 */
#include "framework/events/notice_args.h"

#include <fmt/core.h>

#include "engine/base/failure.h"

NoticeArgs NoticeArgs::Prepended(Value first) const {
    NoticeArgs longer = *this;
    longer.values.insert(longer.values.begin(), std::move(first));
    return longer;
}

void NoticeArgs::ThrowMismatch(std::size_t position) {
    throw Failure(fmt::format("Event argument {} is missing or of another type", position));
}
