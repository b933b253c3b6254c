#pragma once
// Where the 800 × 600 logical canvas lies in a window of any size, and the
// way back from a pointer position in the window to a logical pixel. Pure
// arithmetic, so the mapping is tested without a window.
#include "forms/geometry.h"

namespace platform {

class Viewport {
public:
    // The canvas scaled to fit the output with its aspect kept, centred,
    // with bars on the two sides that are left over.
    static Viewport fit(int outputW, int outputH, int logicalW, int logicalH);

    // The largest whole-number scale (at least 1) at which a window of the
    // logical size fits an area of the desktop.
    static int wholeScale(int areaW, int areaH, int logicalW, int logicalH);

    float scale() const { return scale_; }
    // The canvas in output pixels.
    int x() const { return x_; }
    int y() const { return y_; }
    int w() const { return w_; }
    int h() const { return h_; }

    // The logical pixel under an output pixel, rounded down; outside the
    // canvas (on a bar) it lies outside 0..logical size.
    forms::Point toLogical(int outX, int outY) const;
    // The same point in twips, as the toolkit takes it.
    forms::Point toTwips(int outX, int outY) const;

private:
    int logicalW_ = 800, logicalH_ = 600;
    float scale_ = 1;
    int x_ = 0, y_ = 0, w_ = 800, h_ = 600;
};

}  // namespace platform
