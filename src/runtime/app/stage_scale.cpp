/*
 * Computes the matrix that places the design area in a window: scale by mode, then centre if
 * asked.
 */
#include "runtime/app/stage_scale.h"

#include <algorithm>

namespace rt {

Matrix stageToWindow(ScaleMode mode, StageAlign align, double designWidth, double designHeight,
                     int windowWidth, int windowHeight) {
    // Also keeps the divisions below from dividing by zero.
    if (designWidth <= 0 || designHeight <= 0 || windowWidth <= 0 || windowHeight <= 0)
        return Matrix::scaling(0, 0);
    const double sx = windowWidth / designWidth;
    const double sy = windowHeight / designHeight;
    Matrix m;
    switch (mode) {
        case ScaleMode::ShowAll: m = Matrix::scaling(std::min(sx, sy), std::min(sx, sy)); break;
        case ScaleMode::NoBorder: m = Matrix::scaling(std::max(sx, sy), std::max(sx, sy)); break;
        case ScaleMode::ExactFit: m = Matrix::scaling(sx, sy); break;
        case ScaleMode::NoScale: break;
    }
    // An 800x600 design in 1000x600 gets tx 100 with ShowAll (scale 1), but ty -75 with NoBorder
    // (scale 1.25), cropping top and bottom.
    if (align == StageAlign::Centre) {
        m.tx = (windowWidth - designWidth * m.a) / 2;
        m.ty = (windowHeight - designHeight * m.d) / 2;
    }
    return m;
}

}  // namespace rt
