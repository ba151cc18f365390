// How a motion spends its time.
#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InQuart, OutBack };

// The share of the way covered after the share `t` of the time.
float Eased(Ease ease, float t);
