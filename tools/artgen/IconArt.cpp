/*
 * Paints small named icons onto a Canvas from vector shapes built in code. A lookup table maps
 * each icon name to a painter that receives the canvas, a centre point, a size and a colour.
 * IconArt::draw finds the painter and runs it, while IconArt::isKnown only asks whether the name
 * is there. Painters express their geometry as fractions of the size around the centre, with y
 * growing downwards, so an icon scales and moves without other changes. Fills land in the order
 * they are written, so details that sit on a body have to come after it.
 */
#include "IconArt.h"

#include "Path.h"

#include <cmath>
#include <functional>
#include <map>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;

// Builds a star by walking once around the centre and alternating between the tip radius r and the
// notch radius r * inner. A smaller inner gives thinner spikes. Five points make 10 vertices 36
// degrees apart; with r = 10 and inner = 0.45 the radii run 10, 4.5, 10, 4.5 and so on.
Shape star(float cx, float cy, float r, float inner, int points = 5)
{
    std::vector<Point> p;
    for (int i = 0; i < points * 2; ++i) {
        // Starting at minus a quarter turn puts the first tip straight up, because y grows
        // downwards.
        const float a = -kPi / 2 + float(i) * kPi / float(points);
        // Even steps are tips and odd steps are notches; the loop's even step count lets the last
        // notch meet the first tip without two equal neighbours.
        const float rr = i % 2 ? r * inner : r;
        p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return Shape::polygon(p);
}

// Traces the outline from the bottom tip at cy + 0.42s up the left side to the notch at cy -
// 0.26s, then down the right side with mirrored control points. The last curve ends where the path
// began, so the outline is closed. Any change to a left-hand number needs the same change on the
// right to keep the heart symmetric.
Shape heart(float cx, float cy, float s)
{
    Path p;
    p.moveTo(cx, cy + s * 0.42f)
        .cubicTo(cx - s * 0.15f, cy + s * 0.28f, cx - s * 0.5f, cy + s * 0.05f, cx - s * 0.5f, cy - s * 0.16f)
        .cubicTo(cx - s * 0.5f, cy - s * 0.42f, cx - s * 0.18f, cy - s * 0.5f, cx, cy - s * 0.26f)
        .cubicTo(cx + s * 0.18f, cy - s * 0.5f, cx + s * 0.5f, cy - s * 0.42f, cx + s * 0.5f, cy - s * 0.16f)
        .cubicTo(cx + s * 0.5f, cy + s * 0.05f, cx + s * 0.15f, cy + s * 0.28f, cx, cy + s * 0.42f);
    return p.fill();
}

// Makes eight square-cut teeth from a 32-point polygon, then cuts the axle hole out of it, so
// whatever is behind the gear shows through the middle.
Shape gear(float cx, float cy, float s)
{
    std::vector<Point> p;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const float a = float(i) * 2 * kPi / float(teeth * 4);
        // Each tooth takes four steps of 11.25 degrees: two on the outer radius and two on the
        // inner one. Steps 0 and 1 form a tooth top, 2 and 3 the gap after it, and step 4 starts
        // the next tooth.
        const float r = (i % 4 < 2) ? s * 0.48f : s * 0.36f;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Shape::polygon(p).minus(Shape::circle(cx, cy, s * 0.16f));
}

using Painter = std::function<void(Canvas&, float, float, float, const Color&)>;

// The table is built on the first call and shared by later ones; C++ guarantees that this
// initialisation runs once even with several threads. Callers get a const reference that stays
// valid while the program runs normally.
const std::map<std::string, Painter>& painters()
{
    // Names must be unique, since a map keeps just one entry per key and drops a repeat silently.
    // The painters capture nothing, so their output depends only on their arguments. In the first
    // entry the star is moved down by 0.04s because its lower tips reach only about 0.40s below
    // its centre while the top tip reaches 0.5s; the shift leaves it spanning roughly -0.46s to
    // +0.44s.
    static const std::map<std::string, Painter> m = {
        {"star", [](Canvas& c, float x, float y, float s, const Color& k) { c.fill(star(x, y + s * 0.04f, s * 0.5f, 0.45f), k); }},
        {"sparkle", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(star(x, y, s * 0.5f, 0.22f, 4), k);
             // The small companion star sits up and to the right, and its tips end at 0.48s and
             // -0.46s, still within half the size of the centre.
             c.fill(star(x + s * 0.32f, y - s * 0.3f, s * 0.16f, 0.3f, 4), k);
         }},
        {"heart", [](Canvas& c, float x, float y, float s, const Color& k) { c.fill(heart(x, y + s * 0.04f, s * 1.0f), k); }},
        {"heart-outline", [](Canvas& c, float x, float y, float s, const Color& k) {
             // Scaled by 0.9 instead of the filled heart's 1.0, which offsets the width that the
             // stroke adds at the edge.
             c.stroke(heart(x, y + s * 0.04f, s * 0.9f), s * 0.1f, k);
         }},
        {"gear", [](Canvas& c, float x, float y, float s, const Color& k) { c.fill(gear(x, y, s), k); }},
        {"back", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The same chevron as arrow-right with the x offsets mirrored; change both together
             // or the pair stops matching.
             c.fill(Shape::polyline({{x + s * 0.12f, y - s * 0.32f}, {x - s * 0.22f, y}, {x + s * 0.12f, y + s * 0.32f}}, s * 0.16f), k);
         }},
        {"arrow-right", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::polyline({{x - s * 0.12f, y - s * 0.32f}, {x + s * 0.22f, y}, {x - s * 0.12f, y + s * 0.32f}}, s * 0.16f), k);
         }},
        {"arrow-down", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::polygon({{x - s * 0.42f, y - s * 0.1f}, {x + s * 0.42f, y - s * 0.1f}, {x, y + s * 0.4f}}).grown(s * 0.02f), k);
             // The shaft ends at y - 0.06s, just below the top edge of the arrowhead at y - 0.1s,
             // so no gap opens between them.
             c.fill(Shape::roundRect(x - s * 0.16f, y - s * 0.42f, s * 0.32f, s * 0.36f, s * 0.05f), k);
         }},
        {"close", [](Canvas& c, float x, float y, float s, const Color& k) {
             const float d = s * 0.28f;
             // Both bars are joined into one shape before filling, so a translucent colour is laid
             // down once where they cross instead of twice.
             c.fill(Shape::capsule({x - d, y - d}, {x + d, y + d}, s * 0.08f) | Shape::capsule({x - d, y + d}, {x + d, y - d}, s * 0.08f), k);
         }},
        {"plus", [](Canvas& c, float x, float y, float s, const Color& k) {
             const float d = s * 0.32f;
             c.fill(Shape::capsule({x - d, y}, {x + d, y}, s * 0.09f) | Shape::capsule({x, y - d}, {x, y + d}, s * 0.09f), k);
         }},
        {"minus", [](Canvas& c, float x, float y, float s, const Color& k) {
             // Uses the same length and thickness as the horizontal bar of plus, so the two icons
             // line up when shown side by side.
             c.fill(Shape::capsule({x - s * 0.32f, y}, {x + s * 0.32f, y}, s * 0.09f), k);
         }},
        {"check", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::polyline({{x - s * 0.3f, y}, {x - s * 0.08f, y + s * 0.24f}, {x + s * 0.32f, y - s * 0.26f}}, s * 0.15f), k);
         }},
        {"help", [](Canvas& c, float x, float y, float s, const Color& k) {
             Path p;
             // The hook starts at the left, arches over the top to the right side and curls back
             // to the centre line, ending at y + 0.12s. The dot below begins at y + 0.24s, which
             // leaves the gap of a question mark.
             p.moveTo(x - s * 0.2f, y - s * 0.16f)
                 .cubicTo(x - s * 0.2f, y - s * 0.44f, x + s * 0.22f, y - s * 0.44f, x + s * 0.22f, y - s * 0.18f)
                 .cubicTo(x + s * 0.22f, y - s * 0.02f, x, y, x, y + s * 0.12f);
             c.fill(p.stroke(s * 0.13f), k);
             c.fill(Shape::circle(x, y + s * 0.32f, s * 0.08f), k);
         }},
        {"music", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::ellipse(x - s * 0.2f, y + s * 0.26f, s * 0.14f, s * 0.11f), k);
             c.fill(Shape::ellipse(x + s * 0.24f, y + s * 0.18f, s * 0.14f, s * 0.11f), k);
             // Each stem stands 0.02s inside the right edge of its note head, so the two shapes
             // stay connected.
             c.fill(Shape::capsule({x - s * 0.08f, y + s * 0.26f}, {x - s * 0.08f, y - s * 0.34f}, s * 0.04f), k);
             c.fill(Shape::capsule({x + s * 0.36f, y + s * 0.18f}, {x + s * 0.36f, y - s * 0.42f}, s * 0.04f), k);
             // The beam's ends lie 0.04s outside the two stem lines, and its slope follows the
             // second note, which sits higher than the first.
             c.fill(Shape::polygon({{x - s * 0.12f, y - s * 0.3f}, {x + s * 0.4f, y - s * 0.46f}, {x + s * 0.4f, y - s * 0.32f}, {x - s * 0.12f, y - s * 0.16f}}), k);
         }},
        {"note", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::ellipse(x - s * 0.08f, y + s * 0.24f, s * 0.18f, s * 0.14f), k);
             c.fill(Shape::capsule({x + s * 0.06f, y + s * 0.22f}, {x + s * 0.06f, y - s * 0.4f}, s * 0.05f), k);
             c.fill(Shape::polyline({{x + s * 0.06f, y - s * 0.4f}, {x + s * 0.3f, y - s * 0.2f}}, s * 0.1f), k);
         }},
        {"mute", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::polygon({{x - s * 0.4f, y - s * 0.12f}, {x - s * 0.2f, y - s * 0.12f}, {x + s * 0.05f, y - s * 0.36f},
                                    {x + s * 0.05f, y + s * 0.36f}, {x - s * 0.2f, y + s * 0.12f}, {x - s * 0.4f, y + s * 0.12f}}), k);
             const float d = s * 0.13f;
             // The cross is centred at x + 0.27s and its bar ends span 0.14s to 0.40s, clear of
             // the speaker's edge at 0.05s.
             c.fill(Shape::capsule({x + s * 0.27f - d, y - d}, {x + s * 0.27f + d, y + d}, s * 0.05f) |
                        Shape::capsule({x + s * 0.27f - d, y + d}, {x + s * 0.27f + d, y - d}, s * 0.05f), k);
         }},
        {"bell", [](Canvas& c, float x, float y, float s, const Color& k) {
             Path p;
             p.moveTo(x - s * 0.34f, y + s * 0.22f).cubicTo(x - s * 0.24f, y + s * 0.1f, x - s * 0.3f, y - s * 0.36f, x, y - s * 0.36f)
                 .cubicTo(x + s * 0.3f, y - s * 0.36f, x + s * 0.24f, y + s * 0.1f, x + s * 0.34f, y + s * 0.22f);
             // The path runs from the left rim over the top to the right rim and is not closed by
             // a curve, so filling supplies the flat lower edge at y + 0.22s.
             c.fill(p.fill(), k);
             // With radius 0.08s the clapper's top is at y + 0.22s, exactly on the rim. Moving
             // either one alone separates them or hides part of the clapper.
             c.fill(Shape::circle(x, y + s * 0.3f, s * 0.08f), k);
             c.fill(Shape::circle(x, y - s * 0.4f, s * 0.05f), k);
         }},
        {"chat", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The tail's upper corners lie inside the ellipse, so the union reads as one speech
             // bubble with a point at the lower left.
             c.fill(Shape::ellipse(x, y - s * 0.04f, s * 0.44f, s * 0.34f) |
                        Shape::polygon({{x - s * 0.26f, y + s * 0.16f}, {x - s * 0.34f, y + s * 0.42f}, {x - s * 0.02f, y + s * 0.26f}}), k);
         }},
        {"home", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::polygon({{x, y - s * 0.42f}, {x + s * 0.46f, y - s * 0.02f}, {x - s * 0.46f, y - s * 0.02f}}).grown(s * 0.03f), k);
             // The door cut-out reaches y + 0.42s while the wall stops at y + 0.38s. The extra
             // 0.04s equals the door's corner radius, so its lower rounded corners fall outside
             // the wall and the opening meets the ground with straight sides.
             c.fill(Shape::roundRect(x - s * 0.3f, y - s * 0.1f, s * 0.6f, s * 0.48f, s * 0.05f).minus(
                        Shape::roundRect(x - s * 0.09f, y + s * 0.12f, s * 0.18f, s * 0.3f, s * 0.04f)), k);
         }},
        {"cart", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::polyline({{x - s * 0.46f, y - s * 0.32f}, {x - s * 0.3f, y - s * 0.32f}, {x - s * 0.18f, y + s * 0.14f}, {x + s * 0.32f, y + s * 0.14f}}, s * 0.08f), k);
             c.fill(Shape::polygon({{x - s * 0.24f, y - s * 0.2f}, {x + s * 0.44f, y - s * 0.2f}, {x + s * 0.34f, y + s * 0.06f}, {x - s * 0.18f, y + s * 0.06f}}), k);
             c.fill(Shape::circle(x - s * 0.12f, y + s * 0.3f, s * 0.08f) | Shape::circle(x + s * 0.26f, y + s * 0.3f, s * 0.08f), k);
         }},
        {"quest", [](Canvas& c, float x, float y, float s, const Color& k) {
             // Subtracting the inner rectangle leaves a frame that is 0.12s thick at the top,
             // 0.10s at the sides and 0.08s at the bottom.
             c.fill(Shape::roundRect(x - s * 0.32f, y - s * 0.4f, s * 0.64f, s * 0.8f, s * 0.08f).minus(
                        Shape::roundRect(x - s * 0.22f, y - s * 0.28f, s * 0.44f, s * 0.6f, s * 0.03f)), k);
             // The lines fall at -0.14s, 0.02s and 0.18s, and the middle one matches the vertical
             // centre of the frame's opening.
             for (int i = 0; i < 3; ++i)
                 c.fill(Shape::capsule({x - s * 0.12f, y - s * 0.14f + float(i) * s * 0.16f}, {x + s * 0.12f, y - s * 0.14f + float(i) * s * 0.16f}, s * 0.035f), k);
         }},
        {"list", [](Canvas& c, float x, float y, float s, const Color& k) {
             for (int i = 0; i < 3; ++i) {
                 // Rows land at -0.26s, 0 and +0.26s, so the list is centred on y.
                 const float yy = y - s * 0.26f + float(i) * s * 0.26f;
                 c.fill(Shape::circle(x - s * 0.32f, yy, s * 0.06f), k);
                 c.fill(Shape::capsule({x - s * 0.14f, yy}, {x + s * 0.36f, yy}, s * 0.05f), k);
             }
         }},
        {"gift", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::roundRect(x - s * 0.36f, y - s * 0.1f, s * 0.72f, s * 0.5f, s * 0.05f), k);
             // The lid's bottom edge is at y - 0.08s and the box starts at y - 0.1s, so they
             // overlap slightly; the lid is also 0.06s wider on each side.
             c.fill(Shape::roundRect(x - s * 0.42f, y - s * 0.26f, s * 0.84f, s * 0.18f, s * 0.04f), k);
             c.stroke(Shape::ellipse(x - s * 0.14f, y - s * 0.36f, s * 0.13f, s * 0.08f), s * 0.06f, k);
             c.stroke(Shape::ellipse(x + s * 0.14f, y - s * 0.36f, s * 0.13f, s * 0.08f), s * 0.06f, k);
         }},
        {"play", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The triangle reaches 0.36s right but only 0.24s left, because its visual weight
             // lies near the flat side. Its centroid ends up 0.04s left of centre, where centring
             // the bounds would put it 0.10s left.
             c.fill(Shape::polygon({{x - s * 0.24f, y - s * 0.34f}, {x + s * 0.36f, y}, {x - s * 0.24f, y + s * 0.34f}}).grown(s * 0.03f), k);
         }},
        {"video", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::roundRect(x - s * 0.44f, y - s * 0.26f, s * 0.6f, s * 0.52f, s * 0.1f), k);
             // The lens piece starts at x + 0.2s and the body ends at x + 0.16s; that 0.04s gap
             // keeps them apart as two parts.
             c.fill(Shape::polygon({{x + s * 0.2f, y - s * 0.04f}, {x + s * 0.46f, y - s * 0.22f}, {x + s * 0.46f, y + s * 0.22f}, {x + s * 0.2f, y + s * 0.04f}}), k);
         }},
        {"lock", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The keyhole is cut out, not painted, so it shows the background whatever colour is
             // passed.
             c.fill(Shape::roundRect(x - s * 0.3f, y - s * 0.06f, s * 0.6f, s * 0.46f, s * 0.08f).minus(Shape::circle(x, y + s * 0.14f, s * 0.06f)), k);
             // The shackle is two legs plus a half ring. The clipping rectangle ends at y - 0.18s,
             // which is the ring's centre, so only the upper arch survives and the legs carry it
             // down to the body's top at y - 0.06s. If the ring moves, the rectangle's height must
             // follow.
             c.fill(Shape::capsule({x - s * 0.18f, y - s * 0.06f}, {x - s * 0.18f, y - s * 0.18f}, s * 0.06f) |
                        Shape::capsule({x + s * 0.18f, y - s * 0.06f}, {x + s * 0.18f, y - s * 0.18f}, s * 0.06f) |
                        (Shape::circle(x, y - s * 0.18f, s * 0.24f).ring(s * 0.12f) & Shape::rect(x - s, y - s, 2 * s, s * 0.82f)), k);
         }},
        {"bolt", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::polygon({{x + s * 0.08f, y - s * 0.46f}, {x - s * 0.3f, y + s * 0.06f}, {x - s * 0.02f, y + s * 0.06f},
                                    {x - s * 0.1f, y + s * 0.46f}, {x + s * 0.3f, y - s * 0.08f}, {x + s * 0.02f, y - s * 0.08f}}), k);
         }},
        {"coin", [](Canvas& c, float x, float y, float s, const Color& k) {
             // A light coin (white on a disc) takes gold marks, a coloured one white marks.
             const Color mark = k.luminance() > 0.85f ? Color::hex(0xe0a020) : Color{1, 1, 1, 0.85f};
             c.fill(Shape::circle(x, y, s * 0.44f), k);
             // The rim is fainter than the star: a white mark with alpha 0.85 gives the rim 0.85 *
             // 0.8 = 0.68.
             c.stroke(Shape::circle(x, y, s * 0.32f), s * 0.05f, mark.withAlpha(mark.a * 0.8f));
             c.fill(star(x, y, s * 0.2f, 0.45f), mark);
         }},
        {"camera", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The hole is centred in the body, whose middle is at y + 0.07s. The smaller lens
             // disc filled later leaves a clear ring 0.07s wide between them, so the three centres
             // must stay equal.
             c.fill(Shape::roundRect(x - s * 0.44f, y - s * 0.22f, s * 0.88f, s * 0.58f, s * 0.1f).minus(Shape::circle(x, y + s * 0.07f, s * 0.17f)), k);
             c.fill(Shape::roundRect(x - s * 0.16f, y - s * 0.34f, s * 0.32f, s * 0.16f, s * 0.04f), k);
             c.fill(Shape::circle(x, y + s * 0.07f, s * 0.1f), k);
         }},
        {"mail", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::roundRect(x - s * 0.44f, y - s * 0.3f, s * 0.88f, s * 0.6f, s * 0.07f), k);
             // The flap line is a fixed translucent white and not k, since a line in the body's
             // own colour would not stand out.
             c.fill(Shape::polyline({{x - s * 0.38f, y - s * 0.22f}, {x, y + s * 0.06f}, {x + s * 0.38f, y - s * 0.22f}}, s * 0.06f), Color{1, 1, 1, 0.8f});
         }},
        {"person", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::circle(x, y - s * 0.16f, s * 0.2f), k);
             // The rectangle ends at y + 0.42s and cuts the ellipse, which would otherwise reach y
             // + 0.64s, into shoulders with a flat base. The ellipse starts at y + 0.12s, leaving
             // 0.08s below the head.
             c.fill(Shape::ellipse(x, y + s * 0.38f, s * 0.36f, s * 0.26f) & Shape::rect(x - s, y - s, 2 * s, s * 1.42f), k);
         }},
        {"people", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The person behind is painted first and at 70 percent of the colour's alpha, so the
             // front figure covers it and stands out. Scaling k.a instead of setting a fixed alpha
             // keeps an already translucent colour in proportion.
             c.fill(Shape::circle(x + s * 0.16f, y - s * 0.18f, s * 0.15f), k.withAlpha(k.a * 0.7f));
             c.fill(Shape::ellipse(x + s * 0.2f, y + s * 0.3f, s * 0.28f, s * 0.22f) & Shape::rect(x - s, y - s, 2 * s, s * 1.36f), k.withAlpha(k.a * 0.7f));
             c.fill(Shape::circle(x - s * 0.12f, y - s * 0.12f, s * 0.18f), k);
             c.fill(Shape::ellipse(x - s * 0.12f, y + s * 0.38f, s * 0.32f, s * 0.24f) & Shape::rect(x - s, y - s, 2 * s, s * 1.42f), k);
         }},
        {"share", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The connecting bars end at the centres of the dots drawn next, so their ends are
             // hidden under the dots.
             c.fill(Shape::capsule({x - s * 0.24f, y}, {x + s * 0.22f, y - s * 0.26f}, s * 0.05f) | Shape::capsule({x - s * 0.24f, y}, {x + s * 0.22f, y + s * 0.26f}, s * 0.05f), k);
             c.fill(Shape::circle(x - s * 0.24f, y, s * 0.13f) | Shape::circle(x + s * 0.22f, y - s * 0.26f, s * 0.13f) | Shape::circle(x + s * 0.22f, y + s * 0.26f, s * 0.13f), k);
         }},
        {"key", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::circle(x - s * 0.2f, y, s * 0.2f).minus(Shape::circle(x - s * 0.2f, y, s * 0.08f)), k);
             // The shaft begins inside the solid part of the bow, which runs from -0.12s to 0 on
             // this side, so it joins the ring without reaching into the hole.
             c.fill(Shape::capsule({x - s * 0.02f, y}, {x + s * 0.42f, y}, s * 0.06f), k);
             c.fill(Shape::capsule({x + s * 0.3f, y}, {x + s * 0.3f, y + s * 0.16f}, s * 0.05f) | Shape::capsule({x + s * 0.18f, y}, {x + s * 0.18f, y + s * 0.12f}, s * 0.05f), k);
         }},
        {"moon", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The cutting circle is shifted by about 0.24s towards the upper right. The shift has
             // to stay above 0.42s - 0.34s = 0.08s; below that the cut would lie wholly inside the
             // disc and leave a ring instead of a crescent.
             c.fill(Shape::circle(x, y, s * 0.42f).minus(Shape::circle(x + s * 0.2f, y - s * 0.14f, s * 0.34f)), k);
         }},
        {"sun", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::circle(x, y, s * 0.24f), k);
             for (int i = 0; i < 8; ++i) {
                 // Eight rays at 45 degree steps. They start at 0.34s, outside the disc's edge at
                 // 0.24s, so a gap separates them from it.
                 const float a = float(i) * kPi / 4;
                 c.fill(Shape::capsule({x + std::cos(a) * s * 0.34f, y + std::sin(a) * s * 0.34f}, {x + std::cos(a) * s * 0.44f, y + std::sin(a) * s * 0.44f}, s * 0.04f), k);
             }
         }},
        {"book", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The inner edges of the mirrored pages stop 0.03s either side of the centre, and the
             // 0.06s left between them reads as the spine.
             c.fill(Shape::polygon({{x - s * 0.44f, y - s * 0.3f}, {x - s * 0.03f, y - s * 0.24f}, {x - s * 0.03f, y + s * 0.36f}, {x - s * 0.44f, y + s * 0.3f}}), k);
             c.fill(Shape::polygon({{x + s * 0.44f, y - s * 0.3f}, {x + s * 0.03f, y - s * 0.24f}, {x + s * 0.03f, y + s * 0.36f}, {x + s * 0.44f, y + s * 0.3f}}), k);
         }},
        {"bread", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::ellipse(x, y, s * 0.44f, s * 0.28f), k);
             // Three slanted cuts at -0.18s, 0 and +0.18s, painted after the loaf so that they lie
             // on top of it.
             for (int i = -1; i <= 1; ++i)
                 c.fill(Shape::capsule({x + float(i) * s * 0.18f - s * 0.05f, y - s * 0.12f}, {x + float(i) * s * 0.18f + s * 0.05f, y + s * 0.1f}, s * 0.035f), Color{1, 1, 1, 0.6f});
         }},
        {"coffee", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::roundRect(x - s * 0.3f, y - s * 0.16f, s * 0.5f, s * 0.52f, s * 0.12f), k);
             // The handle's circle reaches back to x + 0.14s while the mug ends at x + 0.2s, so
             // the hidden part makes the ring look attached.
             c.stroke(Shape::circle(x + s * 0.26f, y + s * 0.06f, s * 0.12f), s * 0.07f, k);
             c.fill(Shape::polyline({{x - s * 0.12f, y - s * 0.26f}, {x - s * 0.06f, y - s * 0.34f}, {x - s * 0.12f, y - s * 0.44f}}, s * 0.05f), k);
             c.fill(Shape::polyline({{x + s * 0.04f, y - s * 0.26f}, {x + s * 0.1f, y - s * 0.34f}, {x + s * 0.04f, y - s * 0.44f}}, s * 0.05f), k);
         }},
        {"guitar", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::circle(x - s * 0.12f, y + s * 0.2f, s * 0.22f) | Shape::circle(x + s * 0.02f, y + s * 0.02f, s * 0.15f), k);
             c.fill(Shape::capsule({x, y}, {x + s * 0.38f, y - s * 0.38f}, s * 0.05f), k);
             // The sound hole comes last because it lies on the body and would be covered if
             // painted earlier.
             c.fill(Shape::circle(x - s * 0.1f, y + s * 0.16f, s * 0.06f), Color{1, 1, 1, 0.7f});
         }},
        {"ball", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::circle(x, y, s * 0.42f), k);
             const Color line{1, 1, 1, 0.75f};
             c.fill(Shape::capsule({x - s * 0.42f, y}, {x + s * 0.42f, y}, s * 0.025f) | Shape::capsule({x, y - s * 0.42f}, {x, y + s * 0.42f}, s * 0.025f), line);
             // Intersecting the offset circle with the ball's own circle keeps the seam from
             // running past the edge. The stroke follows the whole outline of that overlap, so it
             // also marks the piece of rim between the seam's two ends.
             c.stroke(Shape::circle(x - s * 0.52f, y, s * 0.36f) & Shape::circle(x, y, s * 0.42f), s * 0.05f, line);
             c.stroke(Shape::circle(x + s * 0.52f, y, s * 0.36f) & Shape::circle(x, y, s * 0.42f), s * 0.05f, line);
         }},
        {"game", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::roundRect(x - s * 0.46f, y - s * 0.22f, s * 0.92f, s * 0.46f, s * 0.22f), k);
             const Color w{1, 1, 1, 0.85f};
             c.fill(Shape::capsule({x - s * 0.32f, y}, {x - s * 0.12f, y}, s * 0.04f) | Shape::capsule({x - s * 0.22f, y - s * 0.1f}, {x - s * 0.22f, y + s * 0.1f}, s * 0.04f), w);
             c.fill(Shape::circle(x + s * 0.2f, y - s * 0.05f, s * 0.05f) | Shape::circle(x + s * 0.3f, y + s * 0.06f, s * 0.05f), w);
         }},
        {"telescope", [](Canvas& c, float x, float y, float s, const Color& k) {
             c.fill(Shape::capsule({x - s * 0.36f, y + s * 0.04f}, {x + s * 0.34f, y - s * 0.3f}, s * 0.1f), k);
             // The legs start just below the tube's centre line, which is at about y - 0.135s
             // there, so their tops merge with it.
             c.fill(Shape::capsule({x, y - s * 0.1f}, {x - s * 0.22f, y + s * 0.42f}, s * 0.035f) | Shape::capsule({x, y - s * 0.1f}, {x + s * 0.2f, y + s * 0.42f}, s * 0.035f), k);
         }},
        {"fish", [](Canvas& c, float x, float y, float s, const Color& k) {
             // The tail's tip starts 0.08s inside the body's right end, which keeps the two
             // joined; with the eye on the other side, the fish faces left.
             c.fill(Shape::ellipse(x - s * 0.06f, y, s * 0.32f, s * 0.2f) |
                        Shape::polygon({{x + s * 0.18f, y}, {x + s * 0.46f, y - s * 0.2f}, {x + s * 0.46f, y + s * 0.2f}}), k);
             c.fill(Shape::circle(x - s * 0.22f, y - s * 0.04f, s * 0.04f), Color{1, 1, 1, 0.9f});
         }},
        {"cat", [](Canvas& c, float x, float y, float s, const Color& k) {
             // Head and ears are one union, so their overlaps are painted once; the ears mirror
             // each other around x.
             c.fill(Shape::ellipse(x, y + s * 0.06f, s * 0.4f, s * 0.32f) |
                        Shape::polygon({{x - s * 0.38f, y - s * 0.04f}, {x - s * 0.34f, y - s * 0.44f}, {x - s * 0.08f, y - s * 0.22f}}) |
                        Shape::polygon({{x + s * 0.38f, y - s * 0.04f}, {x + s * 0.34f, y - s * 0.44f}, {x + s * 0.08f, y - s * 0.22f}}), k);
             c.fill(Shape::ellipse(x - s * 0.15f, y + s * 0.04f, s * 0.04f, s * 0.06f) | Shape::ellipse(x + s * 0.15f, y + s * 0.04f, s * 0.04f, s * 0.06f), Color{1, 1, 1, 0.9f});
         }},
    };
    return m;
}

} // namespace

// Matches the exact, case-sensitive spelling and paints nothing. It reads the same table as draw,
// so the two cannot disagree about a name.
bool IconArt::isKnown(const std::string& name)
{
    return painters().count(name) != 0;
}

// The point (cx, cy) is the icon's centre, not its corner, and size is the full extent, so shapes
// reach roughly size / 2 each way. An unknown name returns false before the canvas is touched,
// which lets a caller try something else.
bool IconArt::draw(Canvas& canvas, const std::string& name, float cx, float cy, float size, const Color& color)
{
    // A single find serves both the check and the call, and using the map's index operator is not
    // possible on a const map.
    auto it = painters().find(name);
    if (it == painters().end())
        return false;
    it->second(canvas, cx, cy, size, color);
    return true;
}

} // namespace artgen
