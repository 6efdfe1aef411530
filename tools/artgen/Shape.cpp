/*
 * Models each region as a signed distance function held in a closure, paired with a box computed
 * at construction. The factory functions capture their geometry by value, and the combining
 * operators wrap copies of their operands' functions in a new closure, so asking for a distance
 * walks down the whole tree of combined shapes. Any new operation has to deliver both parts: a
 * distance that is negative inside, and a box that still holds the region.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace artgen {

Shape::Shape(Distance distance, float left, float top, float right, float bottom)
    : _distance(std::move(distance)), _left(left), _top(top), _right(right), _bottom(bottom)
{
}

Shape Shape::circle(float cx, float cy, float r)
{
    return Shape([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r);
}

Shape Shape::ellipse(float cx, float cy, float rx, float ry)
{
    // The distance divides by both radii, so they are kept at 0.5 or more.
    rx = std::max(0.5f, rx);
    ry = std::max(0.5f, ry);
    return Shape(
        [=](float x, float y) {
            const float px = x - cx;
            const float py = y - cy;
            const float k0 = std::hypot(px / rx, py / ry);
            // k0 is 1 on the edge, and dividing by k1 turns it into pixels. The result is exact on
            // the axes and approximate between them: with rx 10 and ry 5, a point 20 to the right
            // gives k0 = 2, k1 = 0.2 and 2 * 1 / 0.2 = 10.
            const float k1 = std::hypot(px / (rx * rx), py / (ry * ry));
            // At the centre both terms vanish and the quotient would be 0 / 0; the shorter radius
            // is the depth there.
            if (k1 < 1e-6f)
                return -std::min(rx, ry);
            return k0 * (k0 - 1.f) / k1;
        },
        cx - rx, cy - ry, cx + rx, cy + ry);
}

Shape Shape::roundRect(float x, float y, float w, float h, float radius)
{
    // Neither side may be negative, because std::clamp needs its upper bound to be at least its
    // lower one.
    radius = std::clamp(radius, 0.f, std::min(w, h) / 2);
    const float cx = x + w / 2;
    const float cy = y + h / 2;
    const float hx = w / 2 - radius;
    const float hy = h / 2 - radius;
    return Shape(
        [=](float px, float py) {
            // Measures from a box shrunk by the radius, which rounds the corners when the radius
            // is subtracted again. For a 20 x 20 square with radius 4, a point 12 right of the
            // centre has qx = 12 - 6 = 6 and ends at 6 - 4 = 2.
            const float qx = std::abs(px - cx) - hx;
            const float qy = std::abs(py - cy) - hy;
            const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
            return outside + std::min(std::max(qx, qy), 0.f) - radius;
        },
        x, y, x + w, y + h);
}

Shape Shape::polygon(std::vector<Point> points)
{
    float l = std::numeric_limits<float>::max(), t = l, r = -l, b = -l;
    for (const auto& p : points) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    // Fewer than three points enclose nothing, so the shape is far away from everywhere.
    if (points.size() < 3)
        return Shape([](float, float) { return 1e9f; }, 0, 0, 0, 0);
    // Copies of the function share one vertex list, so combining shapes does not duplicate it.
    auto v = std::make_shared<std::vector<Point>>(std::move(points));
    return Shape(
        [v](float x, float y) {
            const auto& p = *v;
            const std::size_t n = p.size();
            float d = (x - p[0].x) * (x - p[0].x) + (y - p[0].y) * (y - p[0].y);
            float s = 1.f;
            // j trails i and starts at the last vertex, which closes the polygon.
            for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                const float ex = p[j].x - p[i].x;
                const float ey = p[j].y - p[i].y;
                const float wx = x - p[i].x;
                const float wy = y - p[i].y;
                const float len2 = ex * ex + ey * ey;
                // A repeated vertex makes an edge of zero length; k = 0 then measures to the
                // vertex itself.
                const float k = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.f, 1.f) : 0.f;
                const float bx = wx - ex * k;
                const float by = wy - ey * k;
                d = std::min(d, bx * bx + by * by);
                // Each edge that a horizontal ray from the point crosses flips the sign, so an odd
                // count means inside. Pairing >= with < counts a vertex shared by two edges once.
                const bool c1 = y >= p[i].y;
                const bool c2 = y < p[j].y;
                const bool c3 = ex * wy > ey * wx;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
                    s = -s;
            }
            return s * std::sqrt(d);
        },
        l, t, r, b);
}

Shape Shape::capsule(Point a, Point b, float radius)
{
    return Shape(
        [=](float x, float y) {
            const float ex = b.x - a.x;
            const float ey = b.y - a.y;
            const float len2 = ex * ex + ey * ey;
            const float k = len2 > 0 ? std::clamp(((x - a.x) * ex + (y - a.y) * ey) / len2, 0.f, 1.f) : 0.f;
            return std::hypot(x - a.x - ex * k, y - a.y - ey * k) - radius;
        },
        std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
        std::max(a.y, b.y) + radius);
}

Shape Shape::polyline(std::vector<Point> points, float width)
{
    const float r = width / 2;
    float l = std::numeric_limits<float>::max(), t = l, rt = -l, b = -l;
    for (const auto& p : points) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rt = std::max(rt, p.x);
        b = std::max(b, p.y);
    }
    if (points.empty())
        return Shape([](float, float) { return 1e9f; }, 0, 0, 0, 0);
    auto v = std::make_shared<std::vector<Point>>(std::move(points));
    return Shape(
        [v, r](float x, float y) {
            const auto& p = *v;
            // Starting from the first point lets a path of a single point draw as a dot.
            float best = std::hypot(x - p[0].x, y - p[0].y);
            for (std::size_t i = 1; i < p.size(); ++i) {
                const float ex = p[i].x - p[i - 1].x;
                const float ey = p[i].y - p[i - 1].y;
                const float len2 = ex * ex + ey * ey;
                const float k =
                    len2 > 0 ? std::clamp(((x - p[i - 1].x) * ex + (y - p[i - 1].y) * ey) / len2, 0.f, 1.f) : 0.f;
                best = std::min(best, std::hypot(x - p[i - 1].x - ex * k, y - p[i - 1].y - ey * k));
            }
            return best - r;
        },
        l - r, t - r, rt + r, b + r);
}

Shape Shape::operator|(const Shape& o) const
{
    auto a = _distance;
    auto b = o._distance;
    return Shape([a, b](float x, float y) { return std::min(a(x, y), b(x, y)); }, std::min(_left, o._left),
                 std::min(_top, o._top), std::max(_right, o._right), std::max(_bottom, o._bottom));
}

Shape Shape::operator&(const Shape& o) const
{
    auto a = _distance;
    auto b = o._distance;
    // For operands whose boxes lie apart, the resulting box is inverted: left exceeds right or top
    // exceeds bottom.
    return Shape([a, b](float x, float y) { return std::max(a(x, y), b(x, y)); }, std::max(_left, o._left),
                 std::max(_top, o._top), std::min(_right, o._right), std::min(_bottom, o._bottom));
}

Shape Shape::minus(const Shape& o) const
{
    auto a = _distance;
    auto b = o._distance;
    // Negating b swaps its inside and outside. Cutting cannot enlarge the region, so the box
    // stays.
    return Shape([a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); }, _left, _top, _right, _bottom);
}

Shape Shape::ring(float width) const
{
    auto a = _distance;
    const float h = width / 2;
    // The band straddles the edge: width 4 covers distances from -2 to 2.
    return Shape([a, h](float x, float y) { return std::abs(a(x, y)) - h; }, _left - h, _top - h, _right + h,
                 _bottom + h);
}

Shape Shape::grown(float by) const
{
    auto a = _distance;
    // Shrinking leaves the box as it was, which is larger than needed but still holds the region.
    const float m = std::max(0.f, by);
    return Shape([a, by](float x, float y) { return a(x, y) - by; }, _left - m, _top - m, _right + m, _bottom + m);
}

Shape Shape::moved(float dx, float dy) const
{
    auto a = _distance;
    return Shape([a, dx, dy](float x, float y) { return a(x - dx, y - dy); }, _left + dx, _top + dy, _right + dx,
                 _bottom + dy);
}

} // namespace artgen
