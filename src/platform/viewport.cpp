#include "platform/viewport.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Division rounding towards minus infinity, so that the bar left of the
// canvas maps to negative pixels, never to column 0.
int floorDiv(long long a, long long b) {
    long long q = a / b;
    return static_cast<int>(q * b > a ? q - 1 : q);
}
}  // namespace

Viewport Viewport::fit(int outputW, int outputH, int logicalW, int logicalH) {
    Viewport v;
    v.logicalW_ = logicalW;
    v.logicalH_ = logicalH;
    outputW = std::max(outputW, 1);
    outputH = std::max(outputH, 1);
    // Compared in whole numbers: which side runs out first.
    if (static_cast<long long>(outputW) * logicalH <= static_cast<long long>(outputH) * logicalW) {
        v.w_ = outputW;
        v.h_ = std::max(1, static_cast<int>(static_cast<long long>(outputW) * logicalH / logicalW));
    } else {
        v.h_ = outputH;
        v.w_ = std::max(1, static_cast<int>(static_cast<long long>(outputH) * logicalW / logicalH));
    }
    v.x_ = (outputW - v.w_) / 2;
    v.y_ = (outputH - v.h_) / 2;
    v.scale_ = static_cast<float>(v.w_) / static_cast<float>(logicalW);
    return v;
}

int Viewport::wholeScale(int areaW, int areaH, int logicalW, int logicalH) {
    return std::max(1, std::min(areaW / logicalW, areaH / logicalH));
}

forms::Point Viewport::toLogical(int outX, int outY) const {
    return {floorDiv(static_cast<long long>(outX - x_) * logicalW_, w_),
            floorDiv(static_cast<long long>(outY - y_) * logicalH_, h_)};
}

forms::Point Viewport::toTwips(int outX, int outY) const {
    forms::Point p = toLogical(outX, outY);
    return {forms::toTwips(p.x), forms::toTwips(p.y)};
}

}  // namespace platform
