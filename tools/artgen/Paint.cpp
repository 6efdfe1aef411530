/*
 * Works out the fill colour for a canvas point. The factories store the geometry and two end
 * stops, stop inserts more between them, and at turns a point into a position t from 0 to 1 and
 * mixes the two stops around it.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Paint Paint::linear(float x0, float y0, const Color& c0, float x1, float y1, const Color& c1)
{
    Paint p;
    p._kind = Kind::Linear;
    p._x0 = x0;
    p._y0 = y0;
    p._x1 = x1;
    p._y1 = y1;
    p._stops = {{0.f, c0}, {1.f, c1}};
    return p;
}

Paint Paint::radial(float cx, float cy, float r, const Color& c0, const Color& c1)
{
    Paint p;
    p._kind = Kind::Radial;
    p._x0 = cx;
    p._y0 = cy;
    // Keeps the division by the radius in at away from zero.
    p._r = std::max(0.001f, r);
    p._stops = {{0.f, c0}, {1.f, c1}};
    return p;
}

Paint& Paint::stop(float t, const Color& c)
{
    // A stop with an equal t goes after the existing one, which gives a hard edge there.
    auto it = std::upper_bound(_stops.begin(), _stops.end(), t,
                               [](float v, const std::pair<float, Color>& s) { return v < s.first; });
    _stops.insert(it, {t, c});
    return *this;
}

Color Paint::at(float x, float y) const
{
    if (_kind == Kind::Solid || _stops.size() == 1)
        return _stops.front().second;
    float t = 0;
    if (_kind == Kind::Linear) {
        const float dx = _x1 - _x0;
        const float dy = _y1 - _y0;
        const float len2 = std::max(1e-6f, dx * dx + dy * dy);
        // Projects the point onto the axis: from (0, 0) to (0, 100), y = 25 gives t = 0.25
        // whatever x is.
        t = ((x - _x0) * dx + (y - _y0) * dy) / len2;
    } else {
        t = std::hypot(x - _x0, y - _y0) / _r;
    }
    t = std::clamp(t, 0.f, 1.f);
    for (std::size_t i = 1; i < _stops.size(); ++i) {
        if (t <= _stops[i].first) {
            const auto& [t0, c0] = _stops[i - 1];
            const auto& [t1, c1] = _stops[i];
            return c0.mix(c1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.f);
        }
    }
    return _stops.back().second;
}

} // namespace artgen
