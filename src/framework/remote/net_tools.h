// Fetches a text over HTTP.
#pragma once

#include <functional>
#include <string>

#include "engine/motion/sequence.h"

namespace RVFramework::NetTools {

using ContentCall = std::function<void(bool success, const std::string& content)>;

// Once started, it calls back exactly once: with the body, or with a description of the failure.
Sequence GetRemoteContent(std::string url, ContentCall delegatecall);

}  // namespace RVFramework::NetTools
