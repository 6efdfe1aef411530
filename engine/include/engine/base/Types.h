/*
 * Plain value types for geometry and colour, which own no resources and copy member by member. A
 * Rect joins a Vec2 corner to a Size, and an AffineTransform turns one Vec2 into another. Default
 * construction gives zero for points, sizes and rects, opaque white for colours and the identity
 * for transforms. The equality operators compare members exactly, with no tolerance for float
 * rounding.
 */
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Points in design units; y grows upwards, the origin is the bottom left.
struct Vec2 {
    float x = 0;
    float y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    float length() const;
    float distance(const Vec2& o) const { return (*this - o).length(); }
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    static const Size ZERO;
};

// Only the corner and the extent are stored; the other edges are derived. Rect(10, 20, 30, 40)
// spans x 10 to 40 and y 20 to 60, with its middle at (25, 40). The constructors accept a negative
// size as given, which puts getMaxX() below getMinX().
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMidY() const { return origin.y + size.height / 2; }
    bool containsPoint(const Vec2& p) const;
    bool intersectsRect(const Rect& r) const;
    Rect unionWithRect(const Rect& r) const;
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    static const Rect ZERO;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    static const Color3B WHITE;
    static const Color3B BLACK;
    // (166, 166, 166): the grey of disabled and pressed pictures.
    static const Color3B GRAY;
    static const Color3B RED;
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // The channels are copied without premultiplying: white with alpha 128 keeps r, g and b at
    // 255.
    constexpr Color4B(Color3B c, std::uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4B WHITE;
    static const Color4B BLACK;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // With a = 0, b = 1, c = -1, d = 0, tx = 10, ty = 0 (a quarter turn anticlockwise, then a
    // shift), the point (2, 3) gives x = -3 + 10 = 7 and y = 2. The translation is added last, so
    // it is neither turned nor scaled.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * other).apply(p) == this->apply(other.apply(p)): other first, then this.
    AffineTransform operator*(const AffineTransform& other) const;
    // Mathematically an inverse exists only while a * d - b * c is not 0; scaling either axis by 0
    // makes it 0.
    AffineTransform inverse() const;
    Rect applyToRect(const Rect& r) const;
    static const AffineTransform IDENTITY;
};

} // namespace engine
