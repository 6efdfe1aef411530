/*
 * Flattens lines and Bezier curves into one growing list of points. A curve starts from the last
 * point in the list, so the order of calls sets the outline; moveTo appends a point just as lineTo
 * does and opens no separate outline.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

int stepsFor(float length)
{
    // About one segment per 4 pixels: a length of 100 gives 25, short curves get 4 and long ones
    // stop at 64.
    return std::clamp(int(length / 4.f), 4, 64);
}

} // namespace

Path& Path::moveTo(float x, float y)
{
    _points.push_back({x, y});
    return *this;
}

Path& Path::lineTo(float x, float y)
{
    _points.push_back({x, y});
    return *this;
}

Path& Path::quadTo(float cx, float cy, float x, float y)
{
    // On an empty path the curve starts at its own end point.
    const Point p0 = _points.empty() ? Point{x, y} : _points.back();
    const int n = stepsFor(std::hypot(cx - p0.x, cy - p0.y) + std::hypot(x - cx, y - cy));
    // Starts at 1 because p0 is already in the list.
    for (int i = 1; i <= n; ++i) {
        const float t = float(i) / float(n);
        const float u = 1 - t;
        _points.push_back({u * u * p0.x + 2 * u * t * cx + t * t * x, u * u * p0.y + 2 * u * t * cy + t * t * y});
    }
    return *this;
}

Path& Path::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y)
{
    const Point p0 = _points.empty() ? Point{x, y} : _points.back();
    const int n = stepsFor(std::hypot(c1x - p0.x, c1y - p0.y) + std::hypot(c2x - c1x, c2y - c1y) +
                           std::hypot(x - c2x, y - c2y));
    for (int i = 1; i <= n; ++i) {
        const float t = float(i) / float(n);
        const float u = 1 - t;
        const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        _points.push_back({a * p0.x + b * c1x + c * c2x + d * x, a * p0.y + b * c1y + c * c2y + d * y});
    }
    return *this;
}

Path Path::mirrored(float axis) const
{
    Path p;
    // x = 30 about axis 50 becomes 70. The point order stays, so the winding turns round.
    for (const auto& q : _points)
        p._points.push_back({2 * axis - q.x, q.y});
    return p;
}

} // namespace artgen
