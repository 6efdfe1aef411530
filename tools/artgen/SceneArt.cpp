/*
 * Paints whole-canvas pictures: scenes, overlays, wallpapers, stills and photos. SceneArt::draw
 * chooses by the picture's kind, and SceneArt::scene looks a name up in a table of painters that
 * work from back to front through small helpers. The helpers share a Room, which holds the canvas,
 * its size and one random sequence, so adding or removing a random draw moves whatever is placed
 * later in that scene. Stills and photos then add figure, time-of-day wash and vignette in that
 * order, and a photo gets its frame last.
 */
#include "SceneArt.h"

#include "FigureArt.h"
#include "IconArt.h"
#include "Palette.h"
#include "Path.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace artgen {

namespace {

// A small deterministic random sequence, so a picture is the same on every run.
class Dice {
public:
    // The shifts in next cannot leave a zero state, so the added constant matters: seed 0 starts
    // at 12345. The multiplication spreads neighbouring seeds apart.
    explicit Dice(unsigned seed) : _s(seed * 2654435761u + 12345u) {}
    // Advances the state by three xor-shifts and keeps five decimal digits of it, so the result
    // runs from 0 to 0.99999 and does not reach 1.
    float next()
    {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return float(_s % 100000u) / 100000.f;
    }
    float range(float a, float b) { return a + (b - a) * next(); }

private:
    unsigned _s;
};

// Turns fractions of the canvas into pixels: X(0.5) on a 640 pixel wide canvas is 320. The canvas
// is held by reference and must outlive the Room, while the dice are a copy of its own, so each
// Room runs its own sequence.
struct Room {
    Canvas& c;
    float w, h;
    Dice dice;
    float X(float u) const { return u * w; }
    float Y(float v) const { return v * h; }
};

// Fills the whole canvas and therefore has to come before anything else in a scene. horizon is a
// fraction of the height; below it the gradient holds its last colour, because Paint clamps its
// position. A time other than "night" or "dusk" gets the day sky. The night branch draws from the
// dice and the others do not, so clouds placed afterwards land elsewhere at night than by day with
// the same seed.
void sky(Room& r, const std::string& time, float horizon)
{
    Paint p;
    if (time == "night")
        p = Paint::linear(0, 0, Color::hex(0x1c2150), 0, r.Y(horizon), Color::hex(0x4c4f92));
    else if (time == "dusk")
        p = Paint::linear(0, 0, Color::hex(0x7a78c4), 0, r.Y(horizon), Color::hex(0xffd3a0)).stop(0.55f, Color::hex(0xf7a3a8));
    else
        p = Paint::linear(0, 0, Color::hex(0x86c8f2), 0, r.Y(horizon), Color::hex(0xeaf7ff));
    r.c.fill(p);
    if (time == "night") {
        for (int i = 0; i < 70; ++i) {
            const float x = r.dice.range(0, r.w), y = r.dice.range(0, r.Y(horizon) * 0.9f);
            // Star sizes are meant for a 640 pixel wide canvas and scale with it: a radius of 1
            // there becomes 2 at 1280.
            const float s = r.dice.range(0.6f, 2.2f) * r.w / 640.f;
            r.c.fill(Shape::circle(x, y, s), Color{1, 1, 0.92f, r.dice.range(0.4f, 1.f)});
        }
        // A few larger sparkles stay in the upper 70 percent of the sky, clear of the horizon.
        for (int i = 0; i < 5; ++i)
            IconArt::draw(r.c, "sparkle", r.dice.range(0, r.w), r.dice.range(0, r.Y(horizon) * 0.7f), r.w * 0.03f, Color{1, 1, 0.9f, 0.9f});
    }
}

// s is a scale, not the width: the puffs reach about 0.91 s to the left of x and 0.95 s to the
// right. They are joined into one shape and filled once, since separate fills of a translucent
// colour would show the overlaps.
void cloud(Room& r, float x, float y, float s, const Color& col)
{
    const Shape c = Shape::circle(x, y, s * 0.5f) | Shape::circle(x - s * 0.55f, y + s * 0.15f, s * 0.36f) |
                    Shape::circle(x + s * 0.55f, y + s * 0.12f, s * 0.4f) | Shape::roundRect(x - s * 0.9f, y + s * 0.05f, s * 1.8f, s * 0.45f, s * 0.22f);
    r.c.fill(c, col);
}

// top and bottom are fractions of the height that bound the cloud centres. Centres may fall
// anywhere across the width, so a cloud can be cut by the side of the picture.
void clouds(Room& r, const std::string& time, float top, float bottom)
{
    const Color col = time == "night" ? Color{0.6f, 0.62f, 0.85f, 0.25f} : time == "dusk" ? Color::hex(0xffe2e0, 0.8f) : Color{1, 1, 1, 0.92f};
    for (int i = 0; i < 4; ++i)
        cloud(r, r.dice.range(0, r.w), r.dice.range(r.Y(top), r.Y(bottom)), r.w * r.dice.range(0.14f, 0.24f), col);
}

// u and v place the centre as fractions of width and height, while size is a fraction of the
// width, so the disc keeps its proportion to the width on tall canvases: 0.06 at 640 pixels gives
// a radius of 38.4. The halo is filled first and its gradient reaches zero alpha at the circle's
// edge, which leaves no visible rim.
void sunOrMoon(Room& r, const std::string& time, float u, float v, float size)
{
    const float x = r.X(u), y = r.Y(v), s = r.w * size;
    if (time == "night") {
        r.c.fill(Shape::circle(x, y, s * 2.2f), Paint::radial(x, y, s * 2.2f, Color{1, 1, 0.85f, 0.35f}, Color{1, 1, 0.85f, 0}));
        // The gradient's centre sits up and left of the disc's centre, so the moon looks lit from
        // that side.
        r.c.fill(Shape::circle(x, y, s), Paint::radial(x - s * 0.3f, y - s * 0.3f, s * 1.4f, Color::hex(0xfffbe6), Color::hex(0xf3e2a8)));
        r.c.fill(Shape::circle(x + s * 0.3f, y + s * 0.2f, s * 0.16f) | Shape::circle(x - s * 0.25f, y + s * 0.35f, s * 0.1f), Color::hex(0xe8d498, 0.6f));
    } else if (time == "dusk") {
        r.c.fill(Shape::circle(x, y, s * 2.6f), Paint::radial(x, y, s * 2.6f, Color{1, 0.85f, 0.6f, 0.6f}, Color{1, 0.8f, 0.6f, 0}));
        r.c.fill(Shape::circle(x, y, s), Color::hex(0xffb27a));
    } else {
        r.c.fill(Shape::circle(x, y, s * 2.4f), Paint::radial(x, y, s * 2.4f, Color{1, 1, 0.9f, 0.8f}, Color{1, 1, 0.9f, 0}));
        r.c.fill(Shape::circle(x, y, s), Color::hex(0xfff6d0));
    }
}

// Dims and tints a whole scene for the time of day (used by indoor scenes' windows too).
Color groundTint(const std::string& time, const Color& day)
{
    // Mixes the day colour 60 percent towards dark blue at night and 30 percent towards dusty rose
    // at dusk. A colour must pass through here once, as a second pass would shift it again.
    if (time == "night")
        return day.mix(Color::hex(0x2a2d5a), 0.6f);
    if (time == "dusk")
        return day.mix(Color::hex(0xc8788a), 0.3f);
    return day;
}

// Fills from a wavy top edge down to the bottom of the canvas, so nearer layers have to be drawn
// later. v and amp are fractions of the height: v = 0.5 and amp = 0.015 on a height of 960 keep
// the edge between 465.6 and 494.4. The wave runs 1.3 times across the width, and phase shifts it
// so that two layers do not run in parallel.
void hills(Room& r, float v, const Color& col, float amp, float phase)
{
    std::vector<Point> pts{{0, r.h}};
    for (int i = 0; i <= 32; ++i) {
        const float u = float(i) / 32.f;
        pts.push_back({r.X(u), r.Y(v) + std::sin(u * 6.2831853f * 1.3f + phase) * r.h * amp});
    }
    pts.push_back({r.w, r.h});
    r.c.fill(Shape::polygon(pts), col);
}

// y is not the foot of the tree: the trunk ends at y + 0.5 s and the crown's top is at y - 0.92 s.
// The crown is filled after the trunk to cover its upper end.
void tree(Room& r, float x, float y, float s, const Color& leaves)
{
    r.c.fill(Shape::roundRect(x - s * 0.08f, y - s * 0.2f, s * 0.16f, s * 0.7f, s * 0.04f), Color::hex(0x8a6048));
    const Shape crown = Shape::circle(x, y - s * 0.5f, s * 0.42f) | Shape::circle(x - s * 0.32f, y - s * 0.28f, s * 0.3f) |
                        Shape::circle(x + s * 0.34f, y - s * 0.3f, s * 0.3f);
    r.c.fill(crown, Paint::linear(0, y - s, leaves.lighter(0.25f), 0, y, leaves));
}

// col must already be tinted by the caller; time picks the window colour and nothing else. w has
// to be above zero, since the window spacing comes from it and a zero step would keep the row loop
// from ending.
void building(Room& r, float x, float y, float w, float h, const Color& col, const std::string& time)
{
    r.c.fill(Shape::rect(x, y, w, h), Paint::linear(0, y, col.lighter(0.1f), 0, y + h, col.darker(0.08f)));
    // A window is a ninth of the width and so is each gap. With w = 90 the columns start at 10,
    // 30, 50 and 70, which leaves a margin of 10 on both sides. Rows stop while there is still
    // wall below the last window.
    const float ww = w / 9;
    const Color glass = time == "night" ? Color::hex(0xfbe38e, 0.85f) : time == "dusk" ? Color::hex(0xf8c7a8) : Color::hex(0xbfe4f8);
    for (float yy = y + ww; yy < y + h - ww * 1.5f; yy += ww * 2)
        for (float xx = x + ww; xx < x + w - ww * 0.9f; xx += ww * 2)
            r.c.fill(Shape::roundRect(xx, yy, ww, ww * 1.2f, ww * 0.15f), glass);
}

// Hangs count lanterns from a rope that crosses the full width at about height v. The rope's
// points are kept in a list so that the lanterns can be attached to exact points of it.
void lanterns(Room& r, float v, int count, bool glow)
{
    std::vector<Point> rope;
    for (int i = 0; i <= 40; ++i) {
        const float u = float(i) / 40.f;
        // Canvas y grows downwards, so the rope lies 0.03 of the height below v at its ends and
        // middle, 0.02 below at the first quarter and 0.02 above at the third.
        rope.push_back({r.X(u), r.Y(v) + std::sin(u * 3.14159f * 2) * r.h * 0.02f + r.h * 0.03f * (1 - std::abs(std::sin(u * 3.14159f * 2)))});
    }
    r.c.fill(Shape::polyline(rope, 2 * r.w / 640), Color::hex(0x4a3040, 0.7f));
    for (int i = 0; i < count; ++i) {
        // Spreads the lanterns over the 41 rope points, half a spacing in from the ends. With
        // seven lanterns the first index is 20 / 7 = 2 and the last 260 / 7 = 37; the index stays
        // below 40 for any positive count.
        const Point p = rope[std::size_t((i * 40 + 20) / count)];
        const float s = r.w * 0.035f;
        const Color col = i % 2 ? Color::hex(0xf25c5c) : Color::hex(0xffa24a);
        if (glow)
            r.c.fill(Shape::circle(p.x, p.y + s * 1.3f, s * 2.5f), Paint::radial(p.x, p.y + s * 1.3f, s * 2.5f, col.withAlpha(0.5f), col.withAlpha(0)));
        // The body is centred 1.3 s below the rope with a half height of s, so it spans p.y + 0.3
        // s to p.y + 2.3 s. The two dark caps that follow sit on those ends and must be drawn
        // after it.
        r.c.fill(Shape::ellipse(p.x, p.y + s * 1.3f, s * 0.8f, s), Paint::linear(0, p.y, col.lighter(0.3f), 0, p.y + s * 2.3f, col));
        r.c.fill(Shape::rect(p.x - s * 0.4f, p.y + s * 0.2f, s * 0.8f, s * 0.2f) | Shape::rect(p.x - s * 0.4f, p.y + s * 2.1f, s * 0.8f, s * 0.2f), Color::hex(0x3a2a30));
    }
}

// y is the top of the booth wall, and the awning rises a further 0.22 w above it. Colours are
// tinted in here, so stripe is passed as its day colour, unlike the colour given to building.
void stall(Room& r, float x, float y, float w, const Color& stripe, const std::string& time)
{
    const float h = w * 0.8f;
    r.c.fill(Shape::rect(x, y, w, h), groundTint(time, Color::hex(0xf1dcc0)));
    for (int i = 0; i < 6; ++i)
        r.c.fill(Shape::rect(x - w * 0.05f + float(i) * w * 1.1f / 6, y - w * 0.22f, w * 1.1f / 12, w * 0.28f), groundTint(time, i % 2 ? Palette::white : stripe));
    r.c.fill(Shape::rect(x - w * 0.08f, y + h * 0.55f, w * 1.16f, h * 0.12f), groundTint(time, Color::hex(0xb8865a)));
}

// Lays a floor from height v to the bottom edge. The seams all start at the middle of the back
// edge and fan out, which gives the perspective. Their lower ends run from -1.26 to 2.26 widths,
// because seams that end outside the canvas are the ones that cross the side areas.
void floorPlanks(Room& r, float v, const Color& wood)
{
    r.c.fill(Shape::rect(0, r.Y(v), r.w, r.h - r.Y(v)), Paint::linear(0, r.Y(v), wood.darker(0.1f), 0, r.h, wood.lighter(0.1f)));
    for (int i = -8; i <= 8; ++i)
        r.c.fill(Shape::capsule({r.X(0.5f), r.Y(v)}, {r.X(0.5f + float(i) * 0.22f), r.h}, 1.2f * r.w / 640), wood.darker(0.2f).withAlpha(0.5f));
}

// Takes its rectangle in pixels, unlike the scenes' fractions, and paints frame, view, crossbars
// and curtains in that order.
void window(Room& r, float x, float y, float w, float h, const std::string& time)
{
    r.c.fill(Shape::roundRect(x - 8, y - 8, w + 16, h + 16, 6), Color::hex(0xf7f2ea));
    // The view needs a canvas of its own: sky fills everything it is given and would wipe out the
    // wall already painted. It has the full size, so coordinates match and it can be laid back at
    // (0, 0).
    Canvas view(r.c.width(), r.c.height());
    // A fixed seed leaves the room's own dice untouched and gives the same sky for each window of
    // equal height and position. The two classroom windows therefore show parts of one continuous
    // view.
    Room vr{view, r.w, r.h, Dice(7)};
    sky(vr, time, (y + h) / r.h);
    clouds(vr, time, y / r.h, (y + h * 0.6f) / r.h);
    // The clip must come before the copy, or the sky would cover the entire room.
    view.clip(Shape::rect(x, y, w, h));
    r.c.draw(view, 0, 0);
    r.c.fill(Shape::rect(x + w / 2 - 3, y, 6, h) | Shape::rect(x, y + h / 2 - 3, w, 6), Color::hex(0xf7f2ea));
    // Curtains.
    r.c.fill(Shape::roundRect(x - 20, y - 14, w * 0.22f, h + 30, 10), Palette::pink.lighter(0.2f));
    r.c.fill(Shape::roundRect(x + w - w * 0.22f + 20, y - 14, w * 0.22f, h + 30, 10), Palette::pink.lighter(0.2f));
}

// y is the top of the shade; the cord runs up from it to the edge of the canvas. The glow is
// painted before shade and bulb so that it lies behind them.
void lamp(Room& r, float x, float y, float s, const Color& glow)
{
    r.c.fill(Shape::rect(x - 1, 0, 2, y), Color::hex(0x3a3030));
    r.c.fill(Shape::circle(x, y + s, s * 3.5f), Paint::radial(x, y + s, s * 3.5f, glow.withAlpha(0.5f), glow.withAlpha(0)));
    r.c.fill(Shape::polygon({{x - s, y + s}, {x + s, y + s}, {x + s * 0.4f, y}, {x - s * 0.4f, y}}), Color::hex(0x3a3a44));
    r.c.fill(Shape::circle(x, y + s * 1.1f, s * 0.35f), glow.lighter(0.5f));
}

void vignette(Room& r, float strength)
{
    // The extra clear stop keeps the middle untouched up to 0.6 of the radius; with two stops the
    // darkening would begin at the centre. At 640 by 960 the radius is 720, so it starts 432
    // pixels out, and a bottom corner, about 617 away, gets roughly 64 percent of strength.
    r.c.fill(Paint::radial(r.w / 2, r.h * 0.45f, std::max(r.w, r.h) * 0.75f, Color{0, 0, 0, 0}, Color{0.2f, 0.1f, 0.25f, strength}).stop(0.6f, Color{0, 0, 0, 0}));
}

using SceneFn = std::function<void(Room&, const std::string&)>;

// The table is built on the first call and then shared. A painter receives a fresh Room and the
// time, and it must cover the canvas itself, starting with a sky or a wall. Painters that leave
// the time parameter unnamed look the same at any hour.
const std::map<std::string, SceneFn>& scenes()
{
    static const std::map<std::string, SceneFn> m = {
        {"home", [](Room& r, const std::string& t) {
             sky(r, t, 0.62f);
             sunOrMoon(r, t, 0.78f, 0.14f, 0.06f);
             clouds(r, t, 0.05f, 0.3f);
             hills(r, 0.5f, groundTint(t, Color::hex(0xa8d8b0)), 0.015f, 1);
             building(r, r.X(0.12f), r.Y(0.34f), r.X(0.76f), r.Y(0.2f), groundTint(t, Color::hex(0xfff1e0)), t);
             // The gable stands on the building's top edge at 0.34 of the height, so both have to
             // move together.
             r.c.fill(Shape::polygon({{r.X(0.4f), r.Y(0.34f)}, {r.X(0.5f), r.Y(0.27f)}, {r.X(0.6f), r.Y(0.34f)}}), groundTint(t, Color::hex(0xee8f9e)));
             r.c.fill(Shape::circle(r.X(0.5f), r.Y(0.315f), r.w * 0.025f), Palette::white);
             hills(r, 0.56f, groundTint(t, Color::hex(0x8fcf98)), 0.01f, 3);
             // The rectangle is a full canvas high although it starts at 0.6, so it runs past the
             // bottom edge and cannot leave a gap there. Other scenes lay their ground the same
             // way.
             r.c.fill(Shape::rect(0, r.Y(0.6f), r.w, r.h), Paint::linear(0, r.Y(0.6f), groundTint(t, Color::hex(0xf3e2c6)), 0, r.h, groundTint(t, Color::hex(0xf9efe0))));
             tree(r, r.X(0.08f), r.Y(0.6f), r.w * 0.3f, groundTint(t, Color::hex(0xf6b4c8)));
             tree(r, r.X(0.94f), r.Y(0.62f), r.w * 0.34f, groundTint(t, Color::hex(0xf6b4c8)));
             // Drawn last so that the petals drift in front of buildings, trees and ground.
             for (int i = 0; i < 24; ++i)
                 r.c.fill(Shape::ellipse(r.dice.range(0, r.w), r.dice.range(r.Y(0.3f), r.h), r.w * 0.008f, r.w * 0.005f), Color::hex(0xf8c0d0, 0.9f));
         }},
        {"street", [](Room& r, const std::string& t) {
             sky(r, t, 0.6f);
             // The disc's centre is level with the right edge of the left building, which is
             // painted next and hides half of it.
             sunOrMoon(r, t, 0.3f, 0.45f, 0.08f);
             building(r, 0, r.Y(0.3f), r.X(0.3f), r.Y(0.35f), groundTint(t, Color::hex(0xe8d6c8)), t);
             building(r, r.X(0.7f), r.Y(0.26f), r.X(0.3f), r.Y(0.4f), groundTint(t, Color::hex(0xd8cce0)), t);
             // Starts at 0.64, just above the feet of the two buildings at 0.65 and 0.66, and so
             // hides where they end.
             r.c.fill(Shape::rect(0, r.Y(0.64f), r.w, r.h), groundTint(t, Color::hex(0xd9c8b4)));
         }},
        {"festival", [](Room& r, const std::string& t) {
             sky(r, t, 0.6f);
             // Fireworks take the place of moon and clouds at night. The three bursts stand at
             // 0.2, 0.5 and 0.8 of the width, with the middle one a little lower.
             if (t == "night") {
                 for (int f = 0; f < 3; ++f) {
                     const float x = r.X(0.2f + 0.3f * float(f)), y = r.Y(0.12f + 0.06f * float(f % 2)), s = r.w * 0.12f;
                     const Color col = f == 0 ? Color::hex(0xff8fb0) : f == 1 ? Color::hex(0xfbe38e) : Color::hex(0x9fe0ff);
                     for (int k = 0; k < 16; ++k) {
                         // Sixteen rays share a full turn, 22.5 degrees apart. Each leaves the
                         // inner 30 percent of the radius empty, and its dot sits just beyond the
                         // tip at 1.08 s.
                         const float a = float(k) * 6.2831853f / 16;
                         r.c.fill(Shape::capsule({x + std::cos(a) * s * 0.3f, y + std::sin(a) * s * 0.3f}, {x + std::cos(a) * s, y + std::sin(a) * s}, r.w * 0.004f), col);
                         r.c.fill(Shape::circle(x + std::cos(a) * s * 1.08f, y + std::sin(a) * s * 1.08f, r.w * 0.006f), col);
                     }
                 }
             } else {
                 sunOrMoon(r, t, 0.7f, 0.42f, 0.09f);
                 clouds(r, t, 0.1f, 0.3f);
             }
             r.c.fill(Shape::rect(0, r.Y(0.62f), r.w, r.h), Paint::linear(0, r.Y(0.62f), groundTint(t, Color::hex(0xcdb89c)), 0, r.h, groundTint(t, Color::hex(0xe8d8c0))));
             stall(r, r.X(0.02f), r.Y(0.5f), r.X(0.34f), Color::hex(0xf25c5c), t);
             stall(r, r.X(0.62f), r.Y(0.48f), r.X(0.36f), Color::hex(0x6fb3e6), t);
             lanterns(r, 0.3f, 7, t != "day");
             if (t == "night") {
                 IconArt::draw(r.c, "fish", r.X(0.2f), r.Y(0.62f), r.w * 0.06f, Color::hex(0xff7a50));
                 IconArt::draw(r.c, "fish", r.X(0.26f), r.Y(0.64f), r.w * 0.05f, Color::hex(0xff9a60));
             }
         }},
        {"expo", [](Room& r, const std::string&) {
             r.c.fill(Paint::linear(0, 0, Color::hex(0x2a2f62), 0, r.h, Color::hex(0x5a4f9a)));
             // Light beams widen from 0.04 to 0.28 of the width while standing 0.25 apart, so
             // neighbours overlap near the bottom and look brighter there. Screens, pennants and
             // floor come later and cover them; the floor starts at 0.62 and hides the ends at
             // 0.7.
             for (int i = 0; i < 4; ++i) {
                 const float x = r.X(0.15f + 0.25f * float(i));
                 r.c.fill(Shape::polygon({{x - r.w * 0.02f, 0}, {x + r.w * 0.02f, 0}, {x + r.w * 0.14f, r.Y(0.7f)}, {x - r.w * 0.14f, r.Y(0.7f)}}), Color{1, 1, 0.9f, 0.08f});
             }
             const Color screens[] = {Color::hex(0xf6a5c0), Color::hex(0x9fd3f0), Color::hex(0xa8e0cc)};
             for (int i = 0; i < 3; ++i) {
                 const float x = r.X(0.06f + 0.31f * float(i)), y = r.Y(0.2f), w = r.X(0.26f), h = r.Y(0.12f);
                 r.c.fill(Shape::roundRect(x - 6, y - 6, w + 12, h + 12, 10), Color::hex(0x1a1c30));
                 r.c.fill(Shape::roundRect(x, y, w, h, 6), Paint::linear(x, y, screens[i].lighter(0.3f), x + w, y + h, screens[i].darker(0.2f)));
                 IconArt::draw(r.c, i == 0 ? "heart" : i == 1 ? "game" : "star", x + w / 2, y + h / 2, h * 0.6f, Color{1, 1, 1, 0.85f});
             }
             // The middle of a pennant's lower edge is at 0.49 and its corners at 0.52, which cuts
             // the swallowtail notch.
             for (int i = 0; i < 5; ++i)
                 r.c.fill(Shape::polygon({{r.X(0.05f + 0.2f * float(i)), r.Y(0.4f)}, {r.X(0.15f + 0.2f * float(i)), r.Y(0.4f)}, {r.X(0.15f + 0.2f * float(i)), r.Y(0.52f)}, {r.X(0.1f + 0.2f * float(i)), r.Y(0.49f)}, {r.X(0.05f + 0.2f * float(i)), r.Y(0.52f)}}),
                          i % 2 ? Palette::gold : Palette::rose);
             floorPlanks(r, 0.62f, Color::hex(0x4a4478));
         }},
        {"sea", [](Room& r, const std::string& t) {
             sky(r, t, 0.45f);
             // By day the sun stands high. Otherwise it sits just above the horizon at 0.45, and
             // the water painted afterwards covers its lower part: at 640 by 960 the disc reaches
             // down to about 454 and the water begins at 432.
             sunOrMoon(r, t, 0.72f, t == "day" ? 0.12f : 0.42f, 0.08f);
             clouds(r, t, 0.06f, 0.3f);
             const Color sea = groundTint(t, Color::hex(0x4fb0e0));
             r.c.fill(Shape::rect(0, r.Y(0.45f), r.w, r.Y(0.25f)), Paint::linear(0, r.Y(0.45f), sea.darker(0.1f), 0, r.Y(0.7f), sea.lighter(0.35f)));
             // A path of light below the low sun or moon. Its half width shrinks from 0.1 of the
             // width at the horizon to 0.0125 for the last strip.
             if (t != "day")
                 for (int i = 0; i < 8; ++i)
                     r.c.fill(Shape::capsule({r.X(0.72f) - r.w * 0.1f * (1 - float(i) / 8), r.Y(0.47f + 0.025f * float(i))}, {r.X(0.72f) + r.w * 0.1f * (1 - float(i) / 8), r.Y(0.47f + 0.025f * float(i))}, 2), Color::hex(0xffd6a0, 0.7f));
             for (int i = 0; i < 12; ++i) {
                 const float x = r.dice.range(0, r.w), y = r.Y(r.dice.range(0.5f, 0.68f));
                 r.c.fill(Shape::capsule({x, y}, {x + r.w * 0.06f, y}, 1.5f), Color{1, 1, 1, 0.6f});
             }
             // The outline goes up the left side, along a gently waving water line and down the
             // right side; the polygon closes along the bottom. It is kept in a variable because
             // both the fill and the foam need it.
             std::vector<Point> shore{{0, r.h}, {0, r.Y(0.7f)}};
             for (int i = 0; i <= 16; ++i)
                 shore.push_back({r.X(float(i) / 16), r.Y(0.7f) + std::sin(float(i) * 0.9f) * r.h * 0.008f});
             shore.push_back({r.w, r.h});
             // At dusk the foreground has fixed muted colours with a darker band along its top and
             // no parasol. The other times get tinted sand.
             if (t == "dusk") {
                 r.c.fill(Shape::polygon(shore), Paint::linear(0, r.Y(0.7f), Color::hex(0x9a8aa0), 0, r.h, Color::hex(0xb8a8b8)));
                 r.c.fill(Shape::rect(0, r.Y(0.7f), r.w, r.Y(0.02f)), Color::hex(0x7a6a80));
             } else {
                 r.c.fill(Shape::polygon(shore), Paint::linear(0, r.Y(0.7f), groundTint(t, Color::hex(0xf6e2b8)), 0, r.h, groundTint(t, Color::hex(0xfbf0d8))));
                 // The ring follows the entire shore outline, so it is cut down to a strip around
                 // the water line; without the cut the foam would also run along the bottom of the
                 // picture.
                 r.c.fill(Shape::polygon(shore).ring(r.w * 0.012f) & Shape::rect(0, r.Y(0.66f), r.w, r.Y(0.06f)), Color{1, 1, 1, 0.8f});
                 // A parasol.
                 const float px = r.X(0.2f), py = r.Y(0.72f);
                 r.c.fill(Shape::capsule({px, py}, {px + r.w * 0.02f, py + r.Y(0.16f)}, 3), Palette::white);
                 // The rectangle ends at py, so only the upper half of the ellipse is left as the
                 // canopy. The white panel after it has the same height and less width, which
                 // makes it read as the middle segment.
                 r.c.fill(Shape::ellipse(px, py, r.w * 0.16f, r.w * 0.08f) & Shape::rect(px - r.w, py - r.w, 2 * r.w, r.w), Palette::rose);
                 r.c.fill(Shape::ellipse(px, py, r.w * 0.07f, r.w * 0.08f) & Shape::rect(px - r.w, py - r.w, 2 * r.w, r.w), Palette::white);
             }
         }},
        {"bonfire", [](Room& r, const std::string& t) {
             sky(r, t, 0.55f);
             building(r, r.X(0.05f), r.Y(0.3f), r.X(0.9f), r.Y(0.22f), groundTint(t, Color::hex(0xe8e0d8)), t);
             // The ground keeps its dark colours at any hour, so that the fire's glow stands out
             // against it.
             r.c.fill(Shape::rect(0, r.Y(0.52f), r.w, r.h), Paint::linear(0, r.Y(0.52f), Color::hex(0x3a3460), 0, r.h, Color::hex(0x5a4a6a)));
             const float x = r.X(0.5f), y = r.Y(0.68f), s = r.w * 0.18f;
             r.c.fill(Shape::circle(x, y - s * 0.3f, s * 2.6f), Paint::radial(x, y - s * 0.3f, s * 2.6f, Color::hex(0xffa040, 0.55f), Color::hex(0xff8040, 0)));
             // The crossed logs are filled before the flame, which then covers the place where
             // they meet.
             r.c.fill(Shape::capsule({x - s * 0.6f, y + s * 0.1f}, {x + s * 0.6f, y - s * 0.1f}, s * 0.08f) | Shape::capsule({x - s * 0.6f, y - s * 0.1f}, {x + s * 0.6f, y + s * 0.1f}, s * 0.08f), Color::hex(0x6a4030));
             Path flame;
             // Runs from the left foot up to the tip and down to the right foot with mirrored
             // control points. The fill closes the outline along the base, so no last line is
             // needed.
             flame.moveTo(x - s * 0.45f, y).cubicTo(x - s * 0.5f, y - s * 0.5f, x - s * 0.1f, y - s * 0.6f, x, y - s * 1.2f)
                 .cubicTo(x + s * 0.1f, y - s * 0.6f, x + s * 0.5f, y - s * 0.5f, x + s * 0.45f, y);
             r.c.fill(flame.fill(), Paint::linear(0, y - s * 1.2f, Color::hex(0xffe08a), 0, y, Color::hex(0xff7a3a)));
             // Sparks begin at height s, a little below the flame's tip at 1.2 s, and rise to 2.5
             // s.
             for (int i = 0; i < 14; ++i)
                 r.c.fill(Shape::circle(x + r.dice.range(-s, s), y - r.dice.range(s, s * 2.5f), r.w * 0.004f), Color::hex(0xffd080, 0.9f));
         }},
        {"cafe", [](Room& r, const std::string& t) {
             // This scene knows two moods: any time but night, dusk included, gets the daytime
             // colours and a day view in the window.
             const bool night = t == "night";
             r.c.fill(Paint::linear(0, 0, night ? Color::hex(0x7a5a4e) : Color::hex(0xf4e0c8), 0, r.Y(0.62f), night ? Color::hex(0x5a4038) : Color::hex(0xe8cdb0)));
             for (float x = 0; x < r.w; x += r.w / 16)
                 r.c.fill(Shape::rect(x, 0, r.w / 64, r.Y(0.62f)), Color{1, 1, 1, night ? 0.04f : 0.12f});
             window(r, r.X(0.1f), r.Y(0.14f), r.X(0.34f), r.Y(0.2f), night ? "night" : "day");
             r.c.fill(Shape::rect(r.X(0.55f), r.Y(0.2f), r.X(0.4f), 8), Color::hex(0x8a6048));
             r.c.fill(Shape::rect(r.X(0.55f), r.Y(0.32f), r.X(0.4f), 8), Color::hex(0x8a6048));
             // The cups on the two shelves alternate in opposite order, so no two white ones stand
             // directly above each other. Their centres are 0.015 of the height above each shelf's
             // top.
             for (int i = 0; i < 4; ++i) {
                 IconArt::draw(r.c, "coffee", r.X(0.6f + 0.1f * float(i)), r.Y(0.185f), r.w * 0.06f, i % 2 ? Palette::white : Palette::mint);
                 IconArt::draw(r.c, "coffee", r.X(0.6f + 0.1f * float(i)), r.Y(0.305f), r.w * 0.06f, i % 2 ? Palette::peach : Palette::white);
             }
             lamp(r, r.X(0.3f), r.Y(0.06f), r.w * 0.04f, Color::hex(0xffd88a));
             lamp(r, r.X(0.72f), r.Y(0.08f), r.w * 0.04f, Color::hex(0xffd88a));
             r.c.fill(Shape::rect(0, r.Y(0.5f), r.w, r.Y(0.12f)), Paint::linear(0, r.Y(0.5f), Color::hex(0xa0704e), 0, r.Y(0.62f), Color::hex(0x7a5038)));
             r.c.fill(Shape::rect(0, r.Y(0.5f), r.w, r.Y(0.015f)), Color::hex(0xc89a70));
             floorPlanks(r, 0.62f, night ? Color::hex(0x6a4a3a) : Color::hex(0xc8a07a));
             // A wash over the finished scene, warm around the left lamp and dark violet from one
             // canvas width outwards. It has to come last to catch furniture and floor as well.
             if (night)
                 r.c.fill(Paint::radial(r.X(0.3f), r.Y(0.2f), r.w, Color{1, 0.85f, 0.5f, 0.18f}, Color{0.1f, 0.05f, 0.2f, 0.35f}));
         }},
        {"river", [](Room& r, const std::string& t) {
             sky(r, t, 0.5f);
             sunOrMoon(r, t, 0.62f, 0.44f, 0.07f);
             clouds(r, t, 0.08f, 0.3f);
             // Comes after sun and clouds, so the ridge hides the lower part of the low sun or
             // moon.
             hills(r, 0.48f, groundTint(t, Color::hex(0x8a9ac8)), 0.02f, 0.5f);
             const Color water = groundTint(t, Color::hex(0x7ec0e8));
             // The water's lower edge, from 0.76 on the left to 0.7 on the right, is repeated as
             // the upper edge of the near bank further down. Changing one without the other would
             // open a gap or an overlap.
             r.c.fill(Shape::polygon({{0, r.Y(0.56f)}, {r.w, r.Y(0.52f)}, {r.w, r.Y(0.7f)}, {0, r.Y(0.76f)}}), Paint::linear(0, r.Y(0.52f), water.lighter(0.2f), 0, r.Y(0.76f), water));
             for (int i = 0; i < 10; ++i) {
                 const float x = r.dice.range(0, r.w), y = r.Y(r.dice.range(0.56f, 0.72f));
                 r.c.fill(Shape::capsule({x, y}, {x + r.w * 0.05f, y}, 1.5f), Color{1, 0.95f, 0.85f, 0.6f});
             }
             r.c.fill(Shape::polygon({{0, r.Y(0.76f)}, {r.w, r.Y(0.7f)}, {r.w, r.h}, {0, r.h}}), Paint::linear(0, r.Y(0.7f), groundTint(t, Color::hex(0x9ed28a)), 0, r.h, groundTint(t, Color::hex(0xc4e6a8))));
             // A bridge far off.
             r.c.fill(Shape::rect(r.X(0.55f), r.Y(0.46f), r.X(0.45f), r.Y(0.012f)), Color::hex(0x5a5070, 0.8f));
             for (int i = 0; i < 5; ++i)
                 r.c.fill(Shape::rect(r.X(0.58f + 0.09f * float(i)), r.Y(0.47f), r.w * 0.01f, r.Y(0.05f)), Color::hex(0x5a5070, 0.8f));
         }},
        {"mountain", [](Room& r, const std::string& t) {
             sky(r, t, 0.6f);
             r.c.fill(Shape::ellipse(r.X(0.5f), r.Y(0.25f), r.w * 0.9f, r.w * 0.12f), Color{0.9f, 0.85f, 1, 0.12f});
             r.c.fill(Shape::polygon({{0, r.Y(0.62f)}, {r.X(0.3f), r.Y(0.38f)}, {r.X(0.55f), r.Y(0.6f)}, {r.X(0.8f), r.Y(0.42f)}, {r.w, r.Y(0.56f)}, {r.w, r.h}, {0, r.h}}), groundTint(t, Color::hex(0x8a9ac0)));
             // The snow cap shares its top point with the left peak, and its outer corners lie
             // close to the ridge slopes. If that peak moves, these points have to move with it.
             r.c.fill(Shape::polygon({{r.X(0.3f), r.Y(0.38f)}, {r.X(0.36f), r.Y(0.43f)}, {r.X(0.3f), r.Y(0.42f)}, {r.X(0.24f), r.Y(0.43f)}}), Color{1, 1, 1, 0.7f});
             hills(r, 0.66f, groundTint(t, Color::hex(0x6a9a78)), 0.02f, 2);
             // Six firs at a spacing of 0.17 reach from 0.08 to 0.93 of the width, on a common
             // foot line in front of the hills.
             for (int i = 0; i < 6; ++i) {
                 const float x = r.X(0.08f + 0.17f * float(i)), y = r.Y(0.7f);
                 r.c.fill(Shape::polygon({{x, y - r.w * 0.12f}, {x + r.w * 0.05f, y}, {x - r.w * 0.05f, y}}), groundTint(t, Color::hex(0x3e7a5a)));
             }
         }},
        {"clocktower", [](Room& r, const std::string& t) {
             sky(r, t, 0.7f);
             sunOrMoon(r, t, 0.72f, 0.2f, 0.12f);
             // A single block across the full width serves as the row of houses. The tower is
             // painted over it.
             building(r, 0, r.Y(0.62f), r.w, r.Y(0.2f), groundTint(t, Color::hex(0x8a80a8)), t);
             // The centre and radius of the clock face anchor the whole tower. The wall's top and
             // the roof's base both lie at cy - 1.3 s, and the roof overhangs the wall by 0.2 s on
             // each side.
             const float cx = r.X(0.3f), cy = r.Y(0.42f), s = r.w * 0.16f;
             r.c.fill(Shape::rect(cx - s * 1.2f, cy - s * 1.3f, s * 2.4f, r.h), groundTint(t, Color::hex(0xd8c8b8)));
             r.c.fill(Shape::polygon({{cx - s * 1.4f, cy - s * 1.3f}, {cx, cy - s * 2.6f}, {cx + s * 1.4f, cy - s * 1.3f}}), groundTint(t, Color::hex(0xc06a78)));
             r.c.fill(Shape::circle(cx, cy, s), Color::hex(0xfff8e8));
             r.c.stroke(Shape::circle(cx, cy, s), s * 0.08f, Color::hex(0x6a5a50));
             r.c.fill(Shape::capsule({cx, cy}, {cx, cy - s * 0.75f}, s * 0.05f) | Shape::capsule({cx, cy}, {cx + s * 0.5f, cy + s * 0.1f}, s * 0.05f), Color::hex(0x4a3a40));
             // The near terrace and the railing share one dark colour. The posts run from 0.8 to
             // 0.86, where the terrace begins, so they merge with it into one silhouette.
             r.c.fill(Shape::rect(0, r.Y(0.86f), r.w, r.h), Color::hex(0x4a4266));
             for (float x = 0; x < r.w; x += r.w / 12)
                 r.c.fill(Shape::rect(x, r.Y(0.8f), r.w * 0.012f, r.Y(0.06f)), Color::hex(0x4a4266));
             r.c.fill(Shape::rect(0, r.Y(0.8f), r.w, r.Y(0.01f)), Color::hex(0x4a4266));
         }},
        {"gym", [](Room& r, const std::string&) {
             r.c.fill(Paint::linear(0, 0, Color::hex(0xf3ebe0), 0, r.Y(0.58f), Color::hex(0xe8dccb)));
             for (int i = 0; i < 4; ++i)
                 r.c.fill(Shape::roundRect(r.X(0.04f + 0.25f * float(i)), r.Y(0.05f), r.X(0.17f), r.Y(0.1f), 6), Color::hex(0xcfe8f8));
             r.c.fill(Shape::rect(0, r.Y(0.5f), r.w, r.Y(0.08f)), Color::hex(0x9ab8d8));
             const float x = r.X(0.5f), y = r.Y(0.26f);
             r.c.fill(Shape::roundRect(x - r.w * 0.2f, y - r.w * 0.14f, r.w * 0.4f, r.w * 0.26f, 8), Palette::white);
             r.c.stroke(Shape::roundRect(x - r.w * 0.2f, y - r.w * 0.14f, r.w * 0.4f, r.w * 0.26f, 8), 5, Color::hex(0xe25a4a));
             r.c.stroke(Shape::rect(x - r.w * 0.07f, y - r.w * 0.02f, r.w * 0.14f, r.w * 0.1f), 4, Color::hex(0xe25a4a));
             r.c.stroke(Shape::ellipse(x, y + r.w * 0.12f, r.w * 0.09f, r.w * 0.02f), 5, Color::hex(0xf57a3a));
             // Seven strands form the net. At the top they reach 0.078 of the width to either
             // side, inside the hoop's 0.09, and at the bottom 0.054, so the net narrows.
             for (int i = -3; i <= 3; ++i)
                 r.c.fill(Shape::capsule({x + float(i) * r.w * 0.026f, y + r.w * 0.13f}, {x + float(i) * r.w * 0.018f, y + r.w * 0.24f}, 1.2f), Color{1, 1, 1, 0.9f});
             floorPlanks(r, 0.58f, Color::hex(0xe2b884));
             r.c.stroke(Shape::ellipse(r.X(0.5f), r.Y(0.8f), r.w * 0.4f, r.w * 0.1f), 4, Color{1, 1, 1, 0.7f});
             IconArt::draw(r.c, "ball", r.X(0.82f), r.Y(0.7f), r.w * 0.12f, Color::hex(0xf0823a));
         }},
        {"game-room", [](Room& r, const std::string&) {
             r.c.fill(Paint::linear(0, 0, Color::hex(0x3a3f6a), 0, r.Y(0.6f), Color::hex(0x2a2e52)));
             for (int i = 0; i < 3; ++i) {
                 const Color col = i == 0 ? Palette::pink : i == 1 ? Palette::sky : Palette::lemon;
                 r.c.fill(Shape::roundRect(r.X(0.08f + 0.32f * float(i)), r.Y(0.08f), r.X(0.22f), r.Y(0.14f), 6), col.withAlpha(0.85f));
                 IconArt::draw(r.c, i == 0 ? "star" : i == 1 ? "game" : "heart", r.X(0.19f + 0.32f * float(i)), r.Y(0.15f), r.w * 0.1f, Palette::white);
             }
             for (int i = 0; i < 2; ++i) {
                 const float x = r.X(0.08f + 0.48f * float(i)), y = r.Y(0.34f), w = r.X(0.36f), h = r.Y(0.15f);
                 // The glow comes first so that case and screen lie on top of it, and it fades to
                 // nothing at its edge.
                 r.c.fill(Shape::circle(x + w / 2, y + h / 2, w * 0.8f), Paint::radial(x + w / 2, y + h / 2, w * 0.8f, Color::hex(0x9fd3f0, 0.35f), Color::hex(0x9fd3f0, 0)));
                 r.c.fill(Shape::roundRect(x - 6, y - 6, w + 12, h + 12, 10), Color::hex(0x15172a));
                 r.c.fill(Shape::roundRect(x, y, w, h, 6), Paint::linear(x, y, Color::hex(0x7ad0f0), x + w, y + h, Color::hex(0x8a6ae0)));
                 // The stand ends 6 pixels below 0.53 of the height, where the desk begins. The
                 // desk is painted after this loop and hides its foot.
                 r.c.fill(Shape::rect(x + w / 2 - 6, y + h + 6, 12, r.Y(0.04f)), Color::hex(0x15172a));
             }
             r.c.fill(Shape::rect(0, r.Y(0.53f), r.w, r.Y(0.05f)), Color::hex(0x8a6a58));
             floorPlanks(r, 0.58f, Color::hex(0x5a5078));
             IconArt::draw(r.c, "game", r.X(0.3f), r.Y(0.55f), r.w * 0.12f, Color::hex(0xe8e8f0));
         }},
        {"bakery", [](Room& r, const std::string&) {
             r.c.fill(Paint::linear(0, 0, Color::hex(0xfff0dc), 0, r.Y(0.6f), Color::hex(0xf8dcc0)));
             for (float x = 0; x < r.w; x += r.w / 8)
                 r.c.fill(Shape::rect(x, 0, r.w / 16, r.Y(0.5f)), Color::hex(0xfbe0c8, 0.6f));
             // Shelves at 0.14, 0.26 and 0.38 of the height, each with five loaves in alternating
             // browns. The loaves are lifted by a share of the width because their size depends on
             // the width too.
             for (int row = 0; row < 3; ++row) {
                 const float y = r.Y(0.14f + 0.12f * float(row));
                 r.c.fill(Shape::rect(r.X(0.06f), y, r.X(0.88f), 10), Color::hex(0xa87a56));
                 for (int i = 0; i < 5; ++i)
                     IconArt::draw(r.c, "bread", r.X(0.14f + 0.18f * float(i)), y - r.w * 0.035f, r.w * 0.12f, i % 2 ? Color::hex(0xe0a060) : Color::hex(0xd08848));
             }
             r.c.fill(Shape::rect(0, r.Y(0.5f), r.w, r.Y(0.14f)), Paint::linear(0, r.Y(0.5f), Color::hex(0xfaf4ec), 0, r.Y(0.64f), Color::hex(0xe8d8c4)));
             r.c.fill(Shape::rect(0, r.Y(0.5f), r.w, r.Y(0.012f)), Color::hex(0xd8b890));
             // These loaves follow the counter in the drawing order so that they stand in front of
             // its top edge.
             for (int i = 0; i < 3; ++i)
                 IconArt::draw(r.c, "bread", r.X(0.2f + 0.3f * float(i)), r.Y(0.48f), r.w * 0.16f, Color::hex(0xe8a868));
             floorPlanks(r, 0.64f, Color::hex(0xd0a880));
             IconArt::draw(r.c, "cat", r.X(0.82f), r.Y(0.72f), r.w * 0.12f, Color::hex(0xf0c890));
         }},
        {"council", [](Room& r, const std::string& t) {
             r.c.fill(Paint::linear(0, 0, Color::hex(0xeef0f4), 0, r.Y(0.6f), Color::hex(0xdde2ea)));
             window(r, r.X(0.56f), r.Y(0.1f), r.X(0.34f), r.Y(0.22f), t.empty() ? "day" : t);
             r.c.fill(Shape::roundRect(r.X(0.06f), r.Y(0.1f), r.X(0.4f), r.Y(0.16f), 6), Color::hex(0x4a6a5a));
             r.c.stroke(Shape::roundRect(r.X(0.06f), r.Y(0.1f), r.X(0.4f), r.Y(0.16f), 6), 6, Color::hex(0xb08a60));
             for (int i = 0; i < 3; ++i)
                 r.c.fill(Shape::capsule({r.X(0.1f), r.Y(0.14f + 0.035f * float(i))}, {r.X(0.3f + 0.04f * float(i)), r.Y(0.14f + 0.035f * float(i))}, 2), Color{1, 1, 1, 0.7f});
             // The folders end at 0.32 + 0.1 = 0.42 of the height, the top of the shelf board
             // drawn next. Colours repeat in threes.
             for (int i = 0; i < 8; ++i)
                 r.c.fill(Shape::rect(r.X(0.06f + 0.05f * float(i)), r.Y(0.32f), r.X(0.04f), r.Y(0.1f)), i % 3 == 0 ? Palette::blue : i % 3 == 1 ? Palette::rose : Palette::gold);
             r.c.fill(Shape::rect(r.X(0.04f), r.Y(0.42f), r.X(0.46f), 8), Color::hex(0x8a6048));
             // The table is wider than the picture, from -0.1 to 1.1, which puts its rounded ends
             // out of sight.
             r.c.fill(Shape::roundRect(r.X(-0.1f), r.Y(0.52f), r.X(1.2f), r.Y(0.08f), 10), Color::hex(0x9a7050));
             floorPlanks(r, 0.6f, Color::hex(0xc8a880));
         }},
        {"live-house", [](Room& r, const std::string&) {
             r.c.fill(Paint::linear(0, 0, Color::hex(0x1c1428), 0, r.h, Color::hex(0x3a2440)));
             const Color beams[] = {Color::hex(0xff8fb0, 0.22f), Color::hex(0x9fd3f0, 0.2f), Color::hex(0xfbe38e, 0.2f)};
             // The beams end at 0.62 of the height, behind the stage edge that is painted later
             // from 0.6 to 0.65. Their low alpha lets the colours blend where they cross.
             for (int i = 0; i < 3; ++i) {
                 const float x = r.X(0.2f + 0.3f * float(i));
                 r.c.fill(Shape::polygon({{x - 8, 0}, {x + 8, 0}, {x + r.w * 0.22f, r.Y(0.62f)}, {x - r.w * 0.22f, r.Y(0.62f)}}), beams[i]);
             }
             r.c.fill(Shape::rect(0, r.Y(0.04f), r.w, r.Y(0.02f)), Color::hex(0x2a2a34));
             for (int i = 0; i < 5; ++i)
                 r.c.fill(Shape::circle(r.X(0.1f + 0.2f * float(i)), r.Y(0.07f), r.w * 0.02f), Color::hex(0xfff0c0));
             r.c.fill(Shape::roundRect(r.X(0.02f), r.Y(0.4f), r.X(0.18f), r.Y(0.2f), 8) | Shape::roundRect(r.X(0.8f), r.Y(0.4f), r.X(0.18f), r.Y(0.2f), 8), Color::hex(0x2a2a30));
             r.c.fill(Shape::circle(r.X(0.11f), r.Y(0.46f), r.w * 0.05f) | Shape::circle(r.X(0.89f), r.Y(0.46f), r.w * 0.05f) |
                          Shape::circle(r.X(0.11f), r.Y(0.54f), r.w * 0.05f) | Shape::circle(r.X(0.89f), r.Y(0.54f), r.w * 0.05f), Color::hex(0x4a4a56));
             r.c.fill(Shape::rect(0, r.Y(0.6f), r.w, r.Y(0.05f)), Color::hex(0x4a3050));
             floorPlanks(r, 0.65f, Color::hex(0x3a2a3a));
             IconArt::draw(r.c, "note", r.X(0.25f), r.Y(0.25f), r.w * 0.08f, Color::hex(0xff8fb0, 0.8f));
             IconArt::draw(r.c, "music", r.X(0.75f), r.Y(0.2f), r.w * 0.1f, Color::hex(0x9fd3f0, 0.8f));
         }},
        {"rooftop", [](Room& r, const std::string& t) {
             sky(r, t, 0.7f);
             for (int i = 0; i < 12; ++i) {
                 // Each house draws a random height. At night the stars have already used up part
                 // of the sequence, so the skyline differs from the day version with the same
                 // seed.
                 const float x = r.X(float(i) / 12), hgt = r.Y(r.dice.range(0.06f, 0.16f));
                 // One extra pixel of width closes the seams that rounding could leave between
                 // neighbours. The extra 0.05 of height reaches down to 0.75, below the roof
                 // terrace that starts at 0.74.
                 building(r, x, r.Y(0.7f) - hgt, r.X(1.f / 12) + 1, hgt + r.Y(0.05f), groundTint(t, Color::hex(0x6a6a9a)), t);
             }
             r.c.fill(Shape::rect(0, r.Y(0.74f), r.w, r.h), Paint::linear(0, r.Y(0.74f), groundTint(t, Color::hex(0xb8b8c8)), 0, r.h, groundTint(t, Color::hex(0xd8d8e0))));
             // The fence posts reach 0.01 of the height into the terrace, so no sky shows under
             // them.
             for (float x = 0; x <= r.w; x += r.w / 14)
                 r.c.fill(Shape::rect(x, r.Y(0.62f), 3, r.Y(0.13f)), Color::hex(0x3a3a5a));
             r.c.fill(Shape::rect(0, r.Y(0.62f), r.w, 4) | Shape::rect(0, r.Y(0.68f), r.w, 3), Color::hex(0x3a3a5a));
             IconArt::draw(r.c, "telescope", r.X(0.78f), r.Y(0.8f), r.w * 0.26f, Color::hex(0x3a3a5a));
         }},
        {"garden", [](Room& r, const std::string& t) {
             sky(r, t, 0.6f);
             sunOrMoon(r, t, 0.5f, 0.18f, 0.14f);
             hills(r, 0.56f, groundTint(t, Color::hex(0x6aa878)), 0.012f, 1);
             r.c.fill(Shape::rect(0, r.Y(0.62f), r.w, r.h), Paint::linear(0, r.Y(0.62f), groundTint(t, Color::hex(0x9ad08a)), 0, r.h, groundTint(t, Color::hex(0xb8e0a0))));
             // The bushes are drawn over the lawn's upper edge and break up its straight line.
             for (int i = 0; i < 5; ++i)
                 r.c.fill(Shape::circle(r.X(0.1f + 0.2f * float(i)), r.Y(0.6f), r.w * 0.09f), groundTint(t, Color::hex(0x5a9a6a)));
             lanterns(r, 0.36f, 6, true);
             r.c.fill(Shape::ellipse(r.X(0.5f), r.Y(0.72f), r.w * 0.22f, r.w * 0.05f), Palette::white);
             r.c.fill(Shape::rect(r.X(0.5f) - 6, r.Y(0.72f), 12, r.Y(0.08f)), Palette::white);
             // Star icons serve as flowers in the lowest fifth of the picture, drawn last so that
             // they stand in front of the table.
             for (int i = 0; i < 14; ++i)
                 IconArt::draw(r.c, "star", r.dice.range(0, r.w), r.Y(r.dice.range(0.8f, 0.98f)), r.w * 0.035f, i % 2 ? Palette::pink.lighter(0.3f) : Palette::white);
         }},
        {"room", [](Room& r, const std::string& t) {
             r.c.fill(Paint::linear(0, 0, Color::hex(0xfdeef0), 0, r.Y(0.62f), Color::hex(0xf6dde2)));
             // The hour shows through the window alone; wall and floor keep their colours.
             window(r, r.X(0.3f), r.Y(0.12f), r.X(0.4f), r.Y(0.22f), t);
             floorPlanks(r, 0.62f, Color::hex(0xe0c0a0));
         }},
        {"classroom", [](Room& r, const std::string& t) {
             r.c.fill(Paint::linear(0, 0, Color::hex(0xf6f1e6), 0, r.Y(0.6f), Color::hex(0xebe2d0)));
             window(r, r.X(0.08f), r.Y(0.1f), r.X(0.36f), r.Y(0.24f), t);
             window(r, r.X(0.56f), r.Y(0.1f), r.X(0.36f), r.Y(0.24f), t);
             for (int i = 0; i < 3; ++i)
                 r.c.fill(Shape::roundRect(r.X(0.06f + 0.32f * float(i)), r.Y(0.5f), r.X(0.24f), r.Y(0.04f), 4), Color::hex(0xc8a070));
             floorPlanks(r, 0.6f, Color::hex(0xcaa47c));
         }},
        {"park", [](Room& r, const std::string& t) {
             sky(r, t, 0.6f);
             sunOrMoon(r, t, 0.2f, 0.15f, 0.07f);
             clouds(r, t, 0.05f, 0.3f);
             hills(r, 0.55f, groundTint(t, Color::hex(0x9ad08a)), 0.02f, 0);
             tree(r, r.X(0.25f), r.Y(0.64f), r.w * 0.34f, groundTint(t, Color::hex(0x6ab878)));
             tree(r, r.X(0.75f), r.Y(0.6f), r.w * 0.28f, groundTint(t, Color::hex(0xf6b4c8)));
             // Painted after the trees so that it can cover a trunk's foot: at 640 by 960 the left
             // trunk would end near 723, while this ground starts at 672.
             r.c.fill(Shape::rect(0, r.Y(0.7f), r.w, r.h), groundTint(t, Color::hex(0xb8e0a0)));
         }},
    };
    return m;
}

// `deep`: a mid tone (conversation backgrounds), under white bubbles and the white name,
// time and read labels; otherwise a pale one (splash, loading).
void wallpaper(Canvas& c, const Color& col, const std::string& icon, unsigned seed, bool deep)
{
    const float w = float(c.width()), h = float(c.height());
    // A share of ink takes the brightness out of a pastel, so that white text can be read on the
    // deep version.
    const Color base = col.mix(Palette::ink, 0.22f);
    if (deep)
        c.fill(Paint::linear(0, 0, base.lighter(0.18f), 0, h, base));
    else
        c.fill(Paint::linear(0, 0, col.lighter(0.82f), 0, h, col.lighter(0.62f)));
    // White motifs need more opacity on the pale background than on the mid tone, where they would
    // compete with the text.
    const float motif = deep ? 0.16f : 0.55f;
    Dice d(seed);
    const float step = w / 4.f;
    // Four steps make up the width, so five motifs per row reach the right edge. Rows are 0.9 of a
    // step apart: at 640 by 960 the step is 160, giving rows 0 to 6 with the last around y = 864.
    for (int row = 0; row * step < h + step; ++row)
        for (int i = 0; i < 5; ++i) {
            // Odd rows move half a step to the right for a brick pattern, and up to 8 pixels of
            // jitter keep it from looking mechanical.
            const float x = float(i) * step + (row % 2 ? step / 2 : 0) + d.range(-8, 8);
            const float y = float(row) * step * 0.9f + d.range(-8, 8);
            // Cycles heart, icon and sparkle along both rows and columns, so equal motifs lie on
            // diagonals. An icon name that IconArt does not know leaves its places empty.
            const std::string name = (i + row) % 3 == 0 ? "heart" : (i + row) % 3 == 1 ? icon : "sparkle";
            IconArt::draw(c, name, x, y, step * 0.28f, Color{1, 1, 1, motif});
        }
}

// Folds the bytes in one by one with xor and a wrapping multiplication, so their order counts. The
// result seeds the dice; changing the formula would rearrange the random details of the pictures.
unsigned hashName(const std::string& s)
{
    unsigned h = 2166136261u;
    for (unsigned char ch : s)
        h = (h ^ ch) * 16777619u;
    return h;
}

} // namespace

// An unknown name returns false before anything is painted. The Room is made anew for each call,
// so a scene does not depend on what was drawn earlier.
bool SceneArt::scene(Canvas& c, const std::string& name, const std::string& time, unsigned seed)
{
    auto it = scenes().find(name);
    if (it == scenes().end())
        return false;
    Room r{c, float(c.width()), float(c.height()), Dice(seed)};
    it->second(r, time);
    return true;
}

// Returns false without a message for a kind that is not handled here, and with a message for an
// unknown character or scene.
bool SceneArt::draw(const Picture& p, Studio& studio, Canvas& c)
{
    const std::string& k = p.kind;
    const float w = float(c.width()), h = float(c.height());
    // The time is not part of the seed, so day and night versions of a picture share it. The scene
    // name counts as written: leaving it out and naming "home" paint the same scene with different
    // seeds.
    const unsigned seed = hashName(p.get("scene") + p.get("chara") + p.get("shot"));
    if (k == "overlay") {
        // sparkle takes precedence; a tint on the same line is then not looked at.
        if (p.flag("sparkle")) {
            Dice d(seed);
            // Every third light is a heart, 9 of the 26, and each lies on its own soft glow.
            for (int i = 0; i < 26; ++i) {
                const float x = d.range(0, w), y = d.range(0, h), s = d.range(0.03f, 0.08f) * w;
                c.fill(Shape::circle(x, y, s * 0.8f), Paint::radial(x, y, s * 0.8f, Color{1, 1, 0.9f, 0.5f}, Color{1, 1, 0.9f, 0}));
                IconArt::draw(c, i % 3 ? "sparkle" : "heart", x, y, s, i % 3 ? Color{1, 1, 0.92f, 0.95f} : Palette::pink.lighter(0.4f).withAlpha(0.85f));
            }
            return true;
        }
        const std::string tint = p.get("tint");
        // Expects "#rrggbbaa". The last two digits are the alpha: 80 is 128 / 255, about 0.50, at
        // the bottom and 0.35 at the top. Text of another length leaves the canvas as it is and
        // still counts as drawn.
        if (tint.size() == 9 && tint[0] == '#') {
            const Color col = Palette::parse(tint.substr(0, 7), Color{0, 0, 0, 0});
            const float a = float(std::strtoul(tint.substr(7).c_str(), nullptr, 16)) / 255.f;
            c.fill(Paint::linear(0, 0, col.withAlpha(a * 0.7f), 0, h, col.withAlpha(a)));
        }
        return true;
    }
    if (k == "wallpaper") {
        // An unknown character is no error here, unlike further down: the wallpaper falls back to
        // the color parameter and to the pale version.
        const Look* look = p.has("chara") ? studio.cast.find(p.get("chara")) : nullptr;
        const Color col = look ? look->color : Palette::parse(p.get("color"), Palette::pink);
        wallpaper(c, col, p.get("icon", "star"), seed, look != nullptr);
        return true;
    }
    if (k != "background" && k != "still" && k != "photo")
        return false;
    const std::string sceneName = p.get("scene", "home");
    const std::string time = p.get("time", "day");
    const Look* look = p.has("chara") ? studio.cast.find(p.get("chara")) : nullptr;
    // Checked before the first stroke, so a mistyped character leaves the canvas unpainted.
    // Backgrounds are checked too, although they show no figure.
    if (p.has("chara") && !look) {
        std::fprintf(stderr, "artgen: %s: unknown character \"%s\"\n", p.where.c_str(), p.get("chara").c_str());
        return false;
    }
    // The "base" shot is a plain card in the character's colour, or pink without one. It returns
    // early and so gets neither scene nor vignette.
    if (k == "still" && p.get("shot") == "base") {
        const Color col = look ? look->color : Palette::pink;
        c.fill(Paint::linear(0, 0, col.lighter(0.7f), 0, h, col.lighter(0.4f)));
        c.fill(Paint::radial(w / 2, h / 2, h * 0.6f, Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0}));
        c.stroke(Shape::roundRect(18, 18, w - 36, h - 36, 26), 6, Palette::white);
        c.stroke(Shape::roundRect(30, 30, w - 60, h - 60, 20), 2, Palette::white.withAlpha(0.7f));
        return true;
    }
    if (!scene(c, sceneName, time, seed)) {
        std::fprintf(stderr, "artgen: %s: unknown scene \"%s\"\n", p.where.c_str(), sceneName.c_str());
        return false;
    }
    if (look && (k == "still" || k == "photo")) {
        Expression e;
        // Shots with a 2 in their name, such as "date2" and "after2", get the smiling eyes.
        e.eyes = p.get("shot").find('2') != std::string::npos ? "smile" : "open";
        // Upright stills show the bust big; wide ones and photos a smaller figure.
        const bool upright = k == "still" && h > w * 1.4f;
        const std::string shot = p.get("shot");
        // Each shot frames the figure a little differently.
        const float zoom = shot == "date2" ? 0.86f : shot == "after1" ? 0.8f : shot == "after2" ? 0.92f : 1.f;
        const float shift = shot == "date2" ? 0.1f : shot == "after1" ? -0.12f : 0.f;
        // The figure is laid out in units, with 480 across the canvas width for an upright still:
        // 640 pixels give s = 1.33. Otherwise the smaller of the width and height limits wins: 960
        // by 640 gives min(1.6, 0.765) = 0.765. zoom applies to upright stills, shift to both.
        const float s = (upright ? w / 480.f : std::min(w * 0.8f / 480.f, h * 1.1f / 920.f)) * (upright ? zoom : 1.f);
        // Unit 240 is the figure's centre line, so 240 s is taken off the wanted centre. For
        // "date2" at 640 by 960, s is 1.147 and x is 320 + 64 - 275.2 = 108.8.
        const float x = (upright ? w / 2 : w * 0.58f) + shift * w - 240 * s;
        // A smaller zoom also moves an upright figure down: at 0.86 the height fraction rises from
        // 0.3 to 0.37.
        Placement at{x, h * (upright ? 0.3f + (1 - zoom) * 0.5f : 0.16f) - 80 * s, s};
        // The figure gets its own canvas so that one shadow can be made from its complete outline.
        // The shadow goes onto the picture first, then the figure over it.
        Canvas fig(c.width(), c.height());
        FigureArt::figure(fig, at, *look, p.get("outfit", "date") == "school", &e);
        c.dropShadow(fig, 0, 0, 0, int(6 * s), int(10 * s), Palette::shadow);
        c.draw(fig, 0, 0);
        // The scene was painted for its hour but the figure was not, so a wash that grows towards
        // the bottom ties the two together. It sits in this branch because pictures without a
        // figure do not need it.
        if (time == "night")
            c.fill(Paint::linear(0, 0, Color::hex(0x2a2d6a, 0.0f), 0, h, Color::hex(0x2a2d6a, 0.22f)));
        else if (time == "dusk")
            c.fill(Paint::linear(0, 0, Color::hex(0xff9a6a, 0.0f), 0, h, Color::hex(0xff9a6a, 0.16f)));
    }
    if (k == "still" || k == "photo") {
        // This Room exists just to call vignette, which draws nothing from the dice. It comes
        // after the figure, so the corners of the finished picture darken together.
        Room r{c, w, h, Dice(seed)};
        vignette(r, 0.35f);
    }
    if (k == "photo") {
        // Last of all, so that the vignette does not grey the white border. Its width is 3 percent
        // of the picture's, 19.2 pixels at 640, and at least 4 on small pictures.
        c.stroke(Shape::rect(0, 0, w, h), std::max(4.f, w * 0.03f), Palette::white);
    }
    return true;
}

} // namespace artgen
