#pragma once
// The pointer pictures: where each one points, the fingertip, the pupil,
// the heel... in the 32 × 32 picture (twice that in the large set).
#include "forms/geometry.h"

namespace platform {

struct HotPoint {
    forms::Pointer pointer;
    int x, y;
};
inline constexpr HotPoint kHotPoints[] = {
    {forms::Pointer::Hand, 10, 1}, {forms::Pointer::Eye, 16, 16}, {forms::Pointer::Legs, 16, 16},
    {forms::Pointer::Talk, 16, 13}, {forms::Pointer::Buy, 16, 16},
};
inline constexpr int kPointerSize = 32;
// How far the system's arrow reaches below its tip.
inline constexpr int kArrowHeight = 20;

// How far below the hot point the pointer's picture ends, in logical pixels.
constexpr int pointerReach(forms::Pointer p) {
    for (const HotPoint& h : kHotPoints)
        if (h.pointer == p) return kPointerSize - h.y;
    return kArrowHeight;
}

}  // namespace platform
