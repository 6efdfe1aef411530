#pragma once

#include "Shape.h"

#include <vector>

namespace artgen {

// Builds an outline from straight and curved pieces, flattened to points for Shape::polygon
// or Shape::polyline.
class Path {
public:
    Path& moveTo(float x, float y);
    Path& lineTo(float x, float y);
    Path& quadTo(float cx, float cy, float x, float y);
    Path& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);

    const std::vector<Point>& points() const { return _points; }
    Shape fill() const { return Shape::polygon(_points); }
    Shape stroke(float width) const { return Shape::polyline(_points, width); }
    // Mirrored about the vertical line x = axis (for left-right symmetric parts).
    Path mirrored(float axis) const;

private:
    std::vector<Point> _points;
};

} // namespace artgen
