/*
 * Draws part of a sprite's picture according to a percentage, either as a bar or as a clock-like
 * sweep. The visible shape is first built as a polygon in a unit square with (0, 0) at the lower
 * left, then draw maps its points onto the sprite's quad. Positions and texture coordinates are
 * mapped alike, so the picture is cropped, not squeezed. The sprite supplies texture, quad, tint
 * and blending, while this node supplies size and transform.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

constexpr float TWO_PI = 6.28318530718f;

// Clockwise angle from twelve o'clock of the direction d, in 0..2pi.
float clockAngle(float dx, float dy)
{
    // Swapping the usual atan2 arguments measures from the y axis, clockwise: (1, 0) gives a
    // quarter turn. (-1, 0) gives minus a quarter, which wraps to three quarters.
    float a = std::atan2(dx, dy);
    return a < 0 ? a + TWO_PI : a;
}

// Where the ray from m at clockwise angle a leaves the unit square.
Vec2 rayExit(const Vec2& m, float a)
{
    const float dx = std::sin(a), dy = std::cos(a);
    // t becomes the distance to the nearest wall the ray heads for. Directions almost parallel to
    // a wall skip it to avoid dividing by nearly zero. From (0.5, 0.5) at an eighth of a turn,
    // both walls give t = 0.707 and the exit is (1, 1).
    float t = std::numeric_limits<float>::max();
    if (dx > 1e-6f)
        t = std::min(t, (1 - m.x) / dx);
    else if (dx < -1e-6f)
        t = std::min(t, -m.x / dx);
    if (dy > 1e-6f)
        t = std::min(t, (1 - m.y) / dy);
    else if (dy < -1e-6f)
        t = std::min(t, -m.y / dy);
    if (t == std::numeric_limits<float>::max())
        t = 0;
    return Vec2(std::clamp(m.x + dx * t, 0.0f, 1.0f), std::clamp(m.y + dy * t, 0.0f, 1.0f));
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* p = new ProgressTimer();
    if (!p->initWithSprite(sprite)) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    // A null sprite makes initialisation fail, so create returns null as well.
    if (!sprite || !Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() = default;

void ProgressTimer::setSprite(Sprite* sprite)
{
    _sprite = sprite;
    // Clearing the sprite keeps the previous content size; draw then shows nothing.
    if (sprite)
        setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage)
{
    _percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    // rayExit relies on the midpoint lying inside the unit square.
    _midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate)
{
    _barChangeRate = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

std::vector<Vec2> ProgressTimer::getShownPolygon() const
{
    const float alpha = _percentage / 100.0f;
    std::vector<Vec2> poly;
    // Zero percent yields an empty polygon, which draw treats as nothing to show.
    if (alpha <= 0)
        return poly;
    if (_type == Type::BAR) {
        // The rate sets how much of an axis depends on the percentage: 0 keeps it full, 1 scales
        // it fully. At 25 percent, rate (1, 0) gives half extents of 0.125 and 0.5.
        Vec2 half((1 - _barChangeRate.x + alpha * _barChangeRate.x) * 0.5f,
                  (1 - _barChangeRate.y + alpha * _barChangeRate.y) * 0.5f);
        Vec2 lo = _midpoint - half;
        Vec2 hi = _midpoint + half;
        // Slides [lo, hi] into [0, 1] on one axis, keeping its length.
        const auto slideInside = [](float& low, float& high) {
            if (low < 0) {
                high -= low;
                low = 0;
            }
            if (high > 1) {
                low -= high - 1;
                high = 1;
            }
        };
        // Near an edge the bar is shifted, not cut. With midpoint x = 0 and half width 0.125, the
        // range -0.125 to 0.125 becomes 0 to 0.25. A length never exceeds 1, so the result fits.
        slideInside(lo.x, hi.x);
        slideInside(lo.y, hi.y);
        poly = {lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)};
        return poly;
    }
    const Vec2 m = _midpoint;
    const float sweep = alpha * TWO_PI;
    const float sign = _reverse ? -1.0f : 1.0f;
    auto exitAt = [&](float a) { return rayExit(m, sign < 0 ? TWO_PI - a : a); };
    // The midpoint must come first, since draw fans its triangles out from vertex 0. At 50 percent
    // from the centre the points are (0.5, 0.5), (0.5, 1), (1, 1), (1, 0) and (0.5, 0).
    poly.push_back(m);
    poly.push_back(exitAt(0));
    std::vector<std::pair<float, Vec2>> corners;
    for (const Vec2& c : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // Reverse mirrors the x offset, so corner angles are measured in the sweep's own direction
        // and sort correctly either way.
        float dx = (c.x - m.x) * sign, dy = c.y - m.y;
        // A corner lying on the midpoint has no direction to measure.
        if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f)
            continue;
        float a = clockAngle(dx, dy);
        // Strict limits leave out corners that the first or last exit point already supplies.
        if (a > 1e-6f && a < sweep)
            corners.push_back({a, c});
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [a, c] : corners)
        poly.push_back(c);
    poly.push_back(exitAt(std::min(sweep, TWO_PI)));
    return poly;
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform)
{
    if (!renderer || !_sprite || !_sprite->getTexture() || _displayedOpacity == 0)
        return;
    const std::vector<Vec2> poly = getShownPolygon();
    if (poly.size() < 3)
        return;
    Vertex quad[4];
    _sprite->getQuad(quad);
    // The sprite's quad spans its content; scale it to this node's content size.
    const Size& sc = _sprite->getContentSize();
    // An empty sprite side uses factor 1 to avoid dividing by zero.
    const float kx = sc.width > 0 ? _contentSize.width / sc.width : 1;
    const float ky = sc.height > 0 ? _contentSize.height / sc.height : 1;
    auto lerp = [](const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; };
    const Color3B& sprColor = _sprite->getColor();
    // Both tints and both opacities multiply: 128 with 128 gives 128 * 128 / 255 = 64.
    const Color4B color(std::uint8_t(unsigned(_displayedColor.r) * sprColor.r / 255),
                        std::uint8_t(unsigned(_displayedColor.g) * sprColor.g / 255),
                        std::uint8_t(unsigned(_displayedColor.b) * sprColor.b / 255),
                        std::uint8_t(unsigned(_displayedOpacity) * _sprite->getOpacity() / 255));
    std::vector<Vertex> vertices;
    vertices.reserve(poly.size());
    for (const Vec2& p : poly) {
        // Interpolates along the bottom edge (0 to 1) and the top edge (2 to 3) by x, then between
        // them by y. Point (0.25, 1) lands a quarter of the way from corner 2 to corner 3.
        Vec2 pos = lerp(lerp(quad[0].position, quad[1].position, p.x), lerp(quad[2].position, quad[3].position, p.x), p.y);
        Vec2 tex = lerp(lerp(quad[0].texCoord, quad[1].texCoord, p.x), lerp(quad[2].texCoord, quad[3].texCoord, p.x), p.y);
        vertices.push_back({transform.apply(Vec2(pos.x * kx, pos.y * ky)), color, tex});
    }
    std::vector<int> indices;
    if (_type == Type::BAR) {
        indices = {0, 1, 2, 0, 2, 3};
    } else {
        // A fan around the midpoint stays correct past half a turn, when the shape is no longer
        // convex. Five points give triangles 0-1-2, 0-2-3 and 0-3-4.
        for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
            indices.push_back(0);
            indices.push_back(int(i));
            indices.push_back(int(i + 1));
        }
    }
    renderer->drawTriangles(_sprite->getTexture(), vertices.data(), int(vertices.size()), indices.data(),
                            int(indices.size()), _sprite->getBlendFunc().toMode());
}

std::string ProgressTimer::describe() const
{
    std::string base = Node::describe();
    char extra[48];
    std::snprintf(extra, sizeof extra, " percentage=%g", double(_percentage));
    return base + extra;
}

} // namespace engine
