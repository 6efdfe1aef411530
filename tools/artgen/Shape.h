#pragma once

#include <functional>
#include <vector>

namespace artgen {

struct Point {
    float x = 0, y = 0;
};

// A region of the plane given by its signed distance (negative inside, in pixels) and a box
// that holds it. Shapes combine by union, intersection and difference, and turn into rings.
class Shape {
public:
    using Distance = std::function<float(float, float)>;

    Shape(Distance distance, float left, float top, float right, float bottom);

    static Shape circle(float cx, float cy, float r);
    static Shape ellipse(float cx, float cy, float rx, float ry);
    static Shape rect(float x, float y, float w, float h) { return roundRect(x, y, w, h, 0); }
    static Shape roundRect(float x, float y, float w, float h, float radius);
    // A closed polygon, either winding; self-crossing polygons fill by the even-odd rule.
    static Shape polygon(std::vector<Point> points);
    // A thick line with round ends.
    static Shape capsule(Point a, Point b, float radius);
    // An open path drawn with a round pen of this width.
    static Shape polyline(std::vector<Point> points, float width);

    float distance(float x, float y) const { return _distance(x, y); }
    float left() const { return _left; }
    float top() const { return _top; }
    float right() const { return _right; }
    float bottom() const { return _bottom; }

    Shape operator|(const Shape& other) const;
    Shape operator&(const Shape& other) const;
    Shape minus(const Shape& other) const;
    // A band of this width along the edge.
    Shape ring(float width) const;
    // Grown outwards (negative: shrunk) by this many pixels.
    Shape grown(float by) const;
    Shape moved(float dx, float dy) const;

private:
    Distance _distance;
    float _left, _top, _right, _bottom;
};

} // namespace artgen
