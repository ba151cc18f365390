// Measures shared by the interface.
#pragma once

namespace UITools {

constexpr float LengthPixel = 100;

}  // namespace UITools
