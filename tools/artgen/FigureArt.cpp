/*
 * Draws character pictures from vector shapes laid out in one coordinate system, the bust, whose
 * middle line is x = 240 and which is 480 wide and 920 high. A Placement maps those units to
 * pixels, so the same drawing code serves avatars, portraits, full busts and single face parts.
 * draw() picks the layout by the picture's kind and finds the look; drawBust() then paints from
 * back to front, and brows, eyes and mouth go on top. Details that need clipping are drawn on a
 * temporary canvas first, so the clip can't cut into the picture below.
 */
#include "FigureArt.h"

#include "IconArt.h"
#include "Palette.h"
#include "Path.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artgen {

namespace {

const Color kNavy = Color::hex(0x3d4468);

// Like the helpers below, takes bust units: the placement maps the point, and sizes are multiplied
// by its scale `s`. A raw pixel size would look wrong at other scales.
Shape circle(const Placement& a, float x, float y, float r)
{
    const Point p = a(x, y);
    return Shape::circle(p.x, p.y, r * a.s);
}

Shape ellipse(const Placement& a, float x, float y, float rx, float ry)
{
    const Point p = a(x, y);
    return Shape::ellipse(p.x, p.y, rx * a.s, ry * a.s);
}

Shape rrect(const Placement& a, float x, float y, float w, float h, float r)
{
    const Point p = a(x, y);
    return Shape::roundRect(p.x, p.y, w * a.s, h * a.s, r * a.s);
}

std::vector<Point> placed(const Placement& a, const std::vector<Point>& pts)
{
    std::vector<Point> out;
    out.reserve(pts.size());
    for (const auto& p : pts)
        out.push_back(a(p.x, p.y));
    return out;
}

Shape poly(const Placement& a, const Path& path)
{
    return Shape::polygon(placed(a, path.points()));
}

Shape poly(const Placement& a, const std::vector<Point>& pts)
{
    return Shape::polygon(placed(a, pts));
}

// The width is in bust units as well, so callers must not scale it themselves, unlike the width
// given to stroke() or ring().
Shape line(const Placement& a, const std::vector<Point>& pts, float width)
{
    return Shape::polyline(placed(a, pts), width * a.s);
}

// The face spans x 134 to 346 and y 118 to 390, mirrored about x = 240. Ears, eyes, fringe and
// glasses are placed by these numbers, so a change here has to be carried over to them.
Shape faceShape(const Placement& a)
{
    Path p;
    p.moveTo(134, 230)
        .cubicTo(136, 318, 188, 386, 240, 390)
        .cubicTo(292, 386, 344, 318, 346, 230)
        .cubicTo(346, 150, 300, 118, 240, 118)
        .cubicTo(180, 118, 134, 150, 134, 230);
    return poly(a, p);
}

// Runs down to y 930, a little past the 920 units of a bust picture, so that the bottom outline
// falls outside the picture.
Shape torsoShape(const Placement& a)
{
    Path p;
    p.moveTo(40, 930).lineTo(36, 620).cubicTo(40, 520, 100, 478, 196, 454).lineTo(284, 454)
        .cubicTo(380, 478, 440, 520, 444, 620).lineTo(440, 930);
    return poly(a, p);
}

// The hair drawn in front of the forehead: the crown down to a fringe line.
Shape fringe(const Placement& a, const Look& l)
{
    Path p;
    // Crown, from the left temple over the top to the right temple.
    float side = 250;
    // `side` is the height at which the hair meets the temples. A larger y is lower down, so long
    // and bowl cuts cover more of the cheeks, and slick hair ends higher.
    switch (l.style) {
    case HairStyle::Long:
    case HairStyle::Bowl:
        side = 300;
        break;
    case HairStyle::Slick:
        side = 232;
        break;
    default:
        break;
    }
    // The crown runs from left to right, so the fringe points must run from right to left; in the
    // other order the outline would cross itself.
    p.moveTo(120, side).cubicTo(104, 120, 170, 78, 240, 78).cubicTo(310, 78, 376, 120, 360, side);
    // Points with a large y are strand tips and those with a small y the gaps between them. In the
    // spiky set, tips reach about 200 and gaps rise to about 165.
    std::vector<Point> tips;
    switch (l.style) {
    case HairStyle::Spiky:
        tips = {{350, 200}, {330, 176}, {314, 204}, {290, 168}, {268, 198}, {244, 160}, {222, 196},
                {196, 164}, {178, 200}, {156, 172}, {140, 206}, {128, 186}};
        break;
    case HairStyle::Messy:
        tips = {{352, 214}, {326, 186}, {300, 206}, {284, 170}, {250, 200}, {236, 166}, {206, 204},
                {190, 170}, {160, 210}, {144, 180}, {128, 222}};
        break;
    case HairStyle::Fluffy:
        tips = {{354, 206}, {338, 184}, {312, 196}, {290, 176}, {262, 192}, {240, 172}, {214, 190},
                {190, 174}, {166, 194}, {144, 182}, {126, 208}};
        break;
    case HairStyle::Neat:
        // The line is highest near x 280 and drops to the other side, which gives a parting off
        // the centre.
        tips = {{356, 200}, {320, 150}, {280, 144}, {230, 184}, {196, 190}, {160, 186}, {128, 204}};
        break;
    case HairStyle::Slick:
        // Stays near y 120 to 130 across the middle, which leaves the forehead open.
        tips = {{352, 170}, {300, 124}, {250, 120}, {200, 130}, {150, 160}, {126, 190}};
        break;
    case HairStyle::Wild:
        tips = {{362, 230}, {340, 180}, {318, 214}, {300, 160}, {270, 206}, {250, 150}, {226, 204},
                {204, 158}, {182, 208}, {160, 168}, {142, 214}, {118, 196}};
        break;
    case HairStyle::Bowl:
        tips = {{352, 230}, {330, 204}, {300, 208}, {270, 200}, {240, 206}, {210, 200}, {180, 208},
                {150, 204}, {128, 232}};
        break;
    case HairStyle::Long:
        tips = {{350, 250}, {322, 196}, {290, 180}, {262, 198}, {246, 156}, {222, 176}, {180, 168},
                {146, 196}, {130, 262}};
        break;
    }
    // The outline closes from the last tip back to the left temple. A new style without a case
    // above would have no tips and get a straight edge from temple to temple.
    for (const auto& t : tips)
        p.lineTo(t.x, t.y);
    return poly(a, p);
}

// The hair behind the head. Lobes and strands are joined into one shape, so the outline stroked
// around it later shows no seams between them.
Shape backHair(const Placement& a, const Look& l)
{
    switch (l.style) {
    case HairStyle::Long: {
        Path p;
        // Falls to y 520, below the neckline at 454; the body is painted afterwards and hides what
        // lies behind the shoulders.
        p.moveTo(240, 80).cubicTo(370, 80, 380, 200, 372, 300).cubicTo(366, 400, 350, 470, 320, 520)
            .lineTo(160, 520).cubicTo(130, 470, 114, 400, 108, 300).cubicTo(100, 200, 110, 80, 240, 80);
        return poly(a, p);
    }
    case HairStyle::Fluffy:
        return ellipse(a, 240, 210, 136, 124) | circle(a, 124, 270, 38) | circle(a, 356, 270, 38) |
               circle(a, 140, 320, 28) | circle(a, 340, 320, 28);
    case HairStyle::Wild:
        return ellipse(a, 240, 210, 138, 126) |
               poly(a, std::vector<Point>{{110, 240}, {70, 330}, {130, 300}, {120, 360}, {160, 310}, {150, 250}}) |
               poly(a, std::vector<Point>{{370, 240}, {410, 330}, {350, 300}, {360, 360}, {320, 310}, {330, 250}});
    case HairStyle::Bowl:
        return ellipse(a, 240, 224, 134, 130);
    case HairStyle::Messy:
        return ellipse(a, 240, 212, 130, 122) |
               poly(a, std::vector<Point>{{120, 260}, {112, 320}, {146, 290}});
    case HairStyle::Slick:
        return ellipse(a, 240, 200, 126, 116) | rrect(a, 124, 200, 232, 130, 60);
    // Spiky and Neat have no strands at the back, so a plain ellipse is enough.
    default:
        return ellipse(a, 240, 210, 128, 120);
    }
}

void hairShine(Canvas& c, const Placement& a, const Look& l, const Shape& hair)
{
    Canvas shine(c.width(), c.height());
    // The ring runs from about y 90 to 210, and the second ellipse ends at y 170, so only the
    // upper arc is left as a band of light. The ring width is scaled by hand because the ellipse
    // is already in pixels.
    shine.fill(ellipse(a, 240, 150, 118, 60).ring(14 * a.s) & ellipse(a, 240, 100, 200, 70), l.hair.lighter(0.35f).withAlpha(0.7f));
    // The shine has a canvas of its own because clip() works on a whole canvas; used on `c`, it
    // would wipe everything outside the hair.
    shine.clip(hair);
    c.draw(shine, 0, 0);
}

// Paints the uniform in layers: jacket, shirt, collar, tie, then the lapels, which cover the raw
// edges of the shirt. Only the character's colour varies, on the tie and the badge.
void schoolClothes(Canvas& c, const Placement& a, const Look& l, const Shape& torso)
{
    const Color ink = kNavy.darker(0.45f);
    // Gradient ends go through the placement too, so the shading moves and scales with the figure.
    c.fill(torso, Paint::linear(0, a(0, 460).y, kNavy.lighter(0.12f), 0, a(0, 920).y, kNavy.darker(0.1f)));
    // Shirt in the V of the lapels, and the collar.
    const Shape shirt = poly(a, std::vector<Point>{{196, 454}, {284, 454}, {300, 470}, {240, 660}, {180, 470}});
    c.fill(shirt, Palette::white);
    c.fill(poly(a, std::vector<Point>{{196, 452}, {240, 500}, {214, 516}, {182, 470}}) |
               poly(a, std::vector<Point>{{284, 452}, {240, 500}, {266, 516}, {298, 470}}),
           Color::hex(0xeef0f6));
    // Tie in the character's colour.
    c.fill(poly(a, std::vector<Point>{{228, 498}, {252, 498}, {258, 520}, {222, 520}}), l.color.darker(0.1f));
    c.fill(poly(a, std::vector<Point>{{224, 520}, {256, 520}, {266, 640}, {240, 668}, {214, 640}}),
           Paint::linear(0, a(0, 520).y, l.color, 0, a(0, 660).y, l.color.darker(0.2f)));
    // Four stripes, at y 540, 570, 600 and 630, each rising 16 units from left to right.
    for (float y = 540; y < 640; y += 30)
        c.fill(line(a, {{222, y + 8}, {258, y - 8}}, 5), Color{1, 1, 1, 0.35f});
    // Lapels.
    const Color lapel = kNavy.lighter(0.22f);
    // Both lapels meet at y 680, just below the shirt's point at 660, so no white shows under
    // them.
    c.fill(poly(a, std::vector<Point>{{180, 470}, {240, 680}, {206, 640}, {150, 560}, {170, 520}}), lapel);
    c.fill(poly(a, std::vector<Point>{{300, 470}, {240, 680}, {274, 640}, {330, 560}, {310, 520}}), lapel);
    c.fill(line(a, {{180, 470}, {240, 680}}, 3) | line(a, {{300, 470}, {240, 680}}, 3), ink.withAlpha(0.6f));
    // Buttons and the badge.
    c.fill(circle(a, 240, 730, 8) | circle(a, 240, 800, 8), Color::hex(0xe8c36a));
    c.fill(rrect(a, 318, 600, 50, 14, 4), l.color.lighter(0.2f));
    IconArt::draw(c, "star", a(343, 590).x, a(343, 590).y, 20 * a.s, Color::hex(0xe8c36a));
}

// Each outfit is painted from back to front, so the order of the fills within a case matters.
// Trims that could stick out past the body are intersected with the torso.
void dateClothes(Canvas& c, const Placement& a, const Look& l, const Shape& torso)
{
    const Color base = l.dateColor;
    const Paint cloth = Paint::linear(0, a(0, 460).y, base.lighter(0.15f), 0, a(0, 920).y, base.darker(0.08f));
    switch (l.date) {
    case Outfit::Sporty:
        c.fill(torso, cloth);
        c.fill(ellipse(a, 240, 456, 52, 24).ring(12 * a.s) & torso, Palette::white);
        c.fill(rrect(a, 36, 640, 408, 26, 0) & torso, Palette::white.withAlpha(0.9f));
        c.fill(rrect(a, 36, 676, 408, 10, 0) & torso, l.color.darker(0.25f).withAlpha(0.8f));
        break;
    case Outfit::Hoodie:
        // The hood goes on before the torso, which hides its lower part and leaves only the rim
        // behind the neck; the dark opening is added after the cloth.
        c.fill(ellipse(a, 240, 470, 130, 50), base.darker(0.2f));
        c.fill(torso, cloth);
        c.fill(ellipse(a, 240, 462, 70, 26), base.darker(0.28f));
        c.fill(line(a, {{214, 480}, {208, 600}}, 6) | line(a, {{266, 480}, {272, 600}}, 6), Palette::white);
        c.fill(rrect(a, 150, 760, 180, 120, 30) & torso, base.darker(0.1f));
        break;
    case Outfit::Knit:
        c.fill(torso, cloth);
        // Nine ribs, from x 90 to 394 in steps of 38, each leaning 4 units to the right on its way
        // down.
        for (float x = 90; x < 420; x += 38)
            c.fill(line(a, {{x, 520}, {x + 4, 930}}, 8) & torso, base.darker(0.08f));
        c.fill(rrect(a, 184, 432, 112, 46, 22), base.darker(0.05f));
        for (float x = 192; x < 292; x += 12)
            c.fill(line(a, {{x, 438}, {x, 472}}, 3), base.darker(0.14f));
        break;
    case Outfit::Cardigan:
        c.fill(torso, Palette::white);
        c.fill(poly(a, std::vector<Point>{{196, 452}, {240, 500}, {214, 520}, {182, 470}}) |
                   poly(a, std::vector<Point>{{284, 452}, {240, 500}, {266, 520}, {298, 470}}),
               Color::hex(0xe6e8f0));
        // The torso was filled white first, so cutting a wedge out of the cloth lets the shirt
        // show through. The opening narrows from 80 units at the neck to 44 at the bottom.
        c.fill(torso.minus(poly(a, std::vector<Point>{{200, 460}, {280, 460}, {262, 930}, {218, 930}})), cloth);
        // Five buttons, at y 600 to 840, close to the right edge of the opening.
        for (float y = 600; y < 900; y += 60)
            c.fill(circle(a, 272, y, 7), base.darker(0.3f));
        break;
    case Outfit::Barista:
        c.fill(torso, Palette::white);
        c.fill(torso.minus(poly(a, std::vector<Point>{{196, 456}, {284, 456}, {250, 700}, {230, 700}})), cloth);
        // A bow tie: two triangles that touch at (240, 482), with a small knot over the joint.
        c.fill(poly(a, std::vector<Point>{{240, 482}, {212, 468}, {212, 496}}) |
                   poly(a, std::vector<Point>{{240, 482}, {268, 468}, {268, 496}}) | circle(a, 240, 482, 7),
               l.color);
        c.fill(rrect(a, 110, 760, 260, 180, 10) & torso, Color::hex(0x2c2420));
        break;
    case Outfit::Leather:
        // The shirt takes the character's colour and stays visible where the jacket is cut open.
        c.fill(torso, l.color.darker(0.05f));
        c.fill(torso.minus(poly(a, std::vector<Point>{{196, 456}, {284, 456}, {262, 930}, {218, 930}})), cloth);
        c.fill(poly(a, std::vector<Point>{{190, 460}, {224, 600}, {150, 560}}) |
                   poly(a, std::vector<Point>{{290, 460}, {256, 600}, {330, 560}}),
               base.lighter(0.12f));
        // The zip ends at x 262, the lower right corner of the opening.
        c.fill(line(a, {{262, 610}, {262, 930}}, 3), Color::hex(0xc8c8d0));
        break;
    case Outfit::Parka:
        c.fill(ellipse(a, 240, 470, 140, 56), base.darker(0.15f));
        c.fill(torso, cloth);
        c.fill(line(a, {{240, 470}, {240, 930}}, 5), base.darker(0.25f));
        // A square of 70 with a corner radius of 35 is a disc; its centre (335, 635) is where the
        // star goes.
        c.fill(rrect(a, 300, 600, 70, 70, 35), Palette::lemon);
        IconArt::draw(c, "star", a(335, 635).x, a(335, 635).y, 52 * a.s, l.color.darker(0.1f));
        break;
    case Outfit::Coat:
        // The coat has fixed colours, so `dateColor` has no effect on this outfit.
        c.fill(torso, Color::hex(0x9aa6c4));
        c.fill(rrect(a, 190, 430, 100, 70, 30), Palette::white);
        c.fill(poly(a, std::vector<Point>{{200, 480}, {280, 480}, {262, 930}, {218, 930}}), Palette::white);
        c.fill(poly(a, std::vector<Point>{{196, 470}, {236, 640}, {140, 570}}) |
                   poly(a, std::vector<Point>{{284, 470}, {244, 640}, {340, 570}}),
               Color::hex(0xb6c0da));
        IconArt::draw(c, "moon", a(320, 610).x, a(320, 610).y, 36 * a.s, Palette::gold);
        break;
    }
}

// Paints everything but brows, eyes and mouth, which are added by the caller or supplied as
// separate frames. The order is back hair, neck, clothes, ears, face, fringe, glasses; each layer
// relies on the next to hide its rough edges.
void drawBust(Canvas& c, const Placement& a, const Look& l, bool school)
{
    const Color skin = l.skin;
    const Color edge = skin.darker(0.42f).withAlpha(0.85f);
    // Hair behind the head.
    const Shape back = backHair(a, l);
    c.fill(back, Paint::linear(0, a(0, 100).y, l.hair.lighter(0.08f), 0, a(0, 520).y, l.hair.darker(0.18f)));
    c.stroke(back, 2.5f * a.s, l.hair.darker(0.4f).withAlpha(0.8f));
    // Neck and body.
    const Shape neck = rrect(a, 202, 340, 76, 130, 30);
    c.fill(neck, skin.darker(0.08f));
    // The shadow of the chin, kept to the neck by the intersection.
    c.fill(ellipse(a, 240, 392, 48, 26) & neck, skin.darker(0.2f).withAlpha(0.6f));
    const Shape torso = torsoShape(a);
    if (school)
        schoolClothes(c, a, l, torso);
    else
        dateClothes(c, a, l, torso);
    // Outlined after the clothes, whose fills would otherwise cover the inner half of the line.
    c.stroke(torso, 3 * a.s, Color{0, 0, 0, 0.18f});
    if (l.headphones) {
        // Headphones worn around the neck: the rectangle starts at y 460 and cuts away the upper
        // part of the ring, so only the front of the band is seen.
        c.fill(ellipse(a, 240, 470, 96, 40).ring(12 * a.s) & rrect(a, 100, 460, 280, 80, 0), Color::hex(0x2c3040));
        c.fill(rrect(a, 132, 440, 44, 62, 18) | rrect(a, 304, 440, 44, 62, 18), Color::hex(0x343a50));
        c.fill(rrect(a, 140, 450, 28, 42, 12) | rrect(a, 312, 450, 28, 42, 12), l.color);
    }
    // Ears and face.
    const Shape ears = ellipse(a, 134, 270, 18, 28) | ellipse(a, 346, 270, 18, 28);
    // Ears are centred on the sides of the face, at x 134 and 346, and painted before it, so the
    // face hides their inner halves.
    c.fill(ears, skin.darker(0.04f));
    c.stroke(ears, 2.5f * a.s, edge);
    const Shape face = faceShape(a);
    c.fill(face, Paint::linear(0, a(0, 140).y, skin.lighter(0.25f), 0, a(0, 390).y, skin));
    c.stroke(face, 3 * a.s, edge);
    if (l.earring)
        c.stroke(circle(a, 346, 304, 8), 3 * a.s, Color::hex(0xd8d8e0));
    // Cheeks and nose.
    c.fill(ellipse(a, 172, 318, 24, 12) | ellipse(a, 308, 318, 24, 12), Color::hex(0xf59aa8, 0.22f));
    c.fill(line(a, {{238, 290}, {244, 306}, {236, 310}}, 4), skin.darker(0.25f));
    // Hair in front, with the shade it casts on the forehead.
    const Shape front = fringe(a, l);
    // The shade is the fringe itself moved down 10 units and kept to the face. The fringe painted
    // next covers all but the strip below its edge.
    Canvas shade(c.width(), c.height());
    shade.fill(front.moved(0, 10 * a.s), skin.darker(0.22f).withAlpha(0.45f));
    shade.clip(face);
    c.draw(shade, 0, 0);
    c.fill(front, Paint::linear(0, a(0, 80).y, l.hair.lighter(0.12f), 0, a(0, 240).y, l.hair));
    hairShine(c, a, l, front);
    // The outline comes after the shine, so the highlight can't wash it out.
    c.stroke(front, 2.5f * a.s, l.hair.darker(0.4f).withAlpha(0.8f));
    if (l.glasses) {
        // The frames differ by character: akihito's are dark with small corners, and a radius of
        // 26 on lenses 56 high makes the others' nearly round at the sides.
        const Color frame = l.key == "akihito" ? Color::hex(0x30364a) : Color::hex(0x7a5a3a);
        const float r = l.key == "akihito" ? 10 : 26;
        // The lenses are centred on x 188 and 292, the same as `kEyeX`, so they have to move with
        // the eyes. As part of the bust they lie beneath the eyes drawn later.
        c.fill(rrect(a, 148, 236, 80, 56, r), Color{1, 1, 1, 0.12f});
        c.fill(rrect(a, 252, 236, 80, 56, r), Color{1, 1, 1, 0.12f});
        c.stroke(rrect(a, 148, 236, 80, 56, r) | rrect(a, 252, 236, 80, 56, r), 4 * a.s, frame);
        c.fill(line(a, {{228, 258}, {240, 252}, {252, 258}}, 4), frame);
    }
}


// The eye centres of a bust; the face parts are drawn around them.
constexpr float kEyeY = 262;
// Each eye is 52 units from the middle line at 240. Brows and blush use these centres too.
constexpr float kEyeX[2] = {188, 292};

// Knows the kinds "smile" and "wide"; any other name gives the normal open eye. The second eye
// mirrors the first through `out`, which flips the sign of horizontal offsets.
void drawEyes(Canvas& c, const Placement& a, const Look& l, const std::string& kind)
{
    const Color ink = Palette::ink.darker(0.2f);
    for (int i = 0; i < 2; ++i) {
        const float ex = kEyeX[i];
        const float out = i == 0 ? -1.f : 1.f; // towards the outer corner
        // A smiling eye is a closed arc with a small flick, so there is no white or iris to draw.
        if (kind == "smile") {
            c.fill(line(a, {{ex - 28, kEyeY + 8}, {ex - 14, kEyeY - 6}, {ex, kEyeY - 10}, {ex + 14, kEyeY - 6}, {ex + 28, kEyeY + 8}}, 7), ink);
            c.fill(line(a, {{ex + out * 28, kEyeY + 8}, {ex + out * 36, kEyeY + 2}}, 4), ink);
            continue;
        }
        // The wide eye has a taller white but a smaller iris, 14.4 units in half height against
        // 27, so white shows all around it. In the open eye it is 20.4 against 23.
        const bool wide = kind == "wide";
        const float ry = wide ? 27 : 23;
        const float rx = wide ? 29 : 28;
        const Shape white = ellipse(a, ex, kEyeY + 3, rx, ry);
        c.fill(white, Palette::white);
        Canvas iris(c.width(), c.height());
        const float ir = wide ? 12 : 17;
        // The iris sits 2 units towards the nose, at x 190 and 290. `ic` is already in pixels, so
        // the gradient offsets below are scaled by hand.
        const Point ic = a(ex - out * 2, kEyeY + 5);
        iris.fill(ellipse(a, ex - out * 2, kEyeY + 5, ir, ir * 1.2f),
                  Paint::linear(0, ic.y - ir * 1.2f * a.s, l.eyes.darker(0.35f), 0, ic.y + ir * 1.2f * a.s, l.eyes.lighter(0.35f)));
        iris.fill(ellipse(a, ex - out * 2, kEyeY + 5, ir * 0.45f, ir * 0.55f), l.eyes.darker(0.6f));
        // The highlights are not mirrored, so the light seems to come from the same side in both
        // eyes.
        iris.fill(circle(a, ex - out * 2 - 6, kEyeY - 4, wide ? 3.5f : 5.5f), Palette::white);
        iris.fill(circle(a, ex - out * 2 + 5, kEyeY + 13, 2.5f), Palette::white.withAlpha(0.8f));
        // Cuts off the parts of the iris and highlights that reach beyond the white, as eyelids
        // would.
        iris.clip(white);
        c.draw(iris, 0, 0);
        // Upper lash line, thicker, with a flick at the outer corner.
        const float top = kEyeY + 3 - ry;
        // Runs from the inner to the outer corner. For the open left eye it starts at (218, 264),
        // peaks at (188, 242) and ends at (156, 260).
        c.fill(line(a, {{ex - out * (rx + 2), kEyeY + 2}, {ex - out * rx * 0.6f, top + 4}, {ex, top}, {ex + out * rx * 0.7f, top + 3}, {ex + out * (rx + 4), kEyeY - 2}}, wide ? 5 : 7), ink);
        c.fill(line(a, {{ex + out * (rx + 2), kEyeY - 2}, {ex + out * (rx + 10), kEyeY - 8}}, 4), ink);
        c.fill(line(a, {{ex - rx * 0.5f, kEyeY + 3 + ry + 1}, {ex + rx * 0.5f, kEyeY + 3 + ry + 1}}, 2.5f), ink.withAlpha(0.5f));
    }
}

void drawBrows(Canvas& c, const Placement& a, const Look& l, const std::string& kind)
{
    const Color col = l.hair.darker(0.25f);
    for (int i = 0; i < 2; ++i) {
        const float ex = kEyeX[i];
        const float in = i == 0 ? 1.f : -1.f; // towards the nose
        std::vector<Point> pts;
        // Worried brows climb towards the nose, from y 216 to 198. Any other kind gives the
        // relaxed arc, which peaks in the middle at 206.
        if (kind == "worried")
            pts = {{ex - in * 32, 216}, {ex - in * 6, 212}, {ex + in * 26, 198}};
        else
            pts = {{ex - in * 32, 216}, {ex - in * 8, 206}, {ex + in * 26, 210}};
        c.fill(line(a, pts, 8), col);
    }
}

void drawMouth(Canvas& c, const Placement& a, const Look& l, const std::string& kind)
{
    // The lip colour starts from the character's own skin, darkened by half and then mixed 35%
    // towards red, so it suits each skin tone.
    const Color lip = l.skin.darker(0.5f).mix(Color::hex(0xb03050), 0.35f);
    if (kind == "closed") {
        c.fill(line(a, {{226, 343}, {233, 347}, {240, 348}, {247, 347}, {254, 343}}, 4.5f), lip);
        return;
    }
    if (kind == "open") {
        // The tongue is intersected with the mouth, and the outline is stroked last to cover the
        // seam.
        const Shape o = ellipse(a, 240, 347, 13, 16);
        c.fill(o, Color::hex(0x8a2a40));
        c.fill(ellipse(a, 240, 357, 9, 6) & o, Color::hex(0xf08a9a));
        c.stroke(o, 3 * a.s, lip);
        return;
    }
    Path p;
    // The smile is also what any kind other than "closed" and "open" gets: a flat upper edge at y
    // 336 and a round lower one down to 364.
    p.moveTo(218, 336).lineTo(262, 336).cubicTo(260, 356, 250, 364, 240, 364).cubicTo(230, 364, 220, 356, 218, 336);
    const Shape m = poly(a, p);
    c.fill(m, Color::hex(0x8a2a40));
    c.fill(ellipse(a, 240, 362, 13, 8) & m, Color::hex(0xf08a9a));
    c.fill(rrect(a, 220, 336, 40, 6, 2) & m, Palette::white);
    c.stroke(m, 3 * a.s, lip);
}

// Cheeks flushed: a soft pink patch under each eye with three short strokes.
void drawBlush(Canvas& c, const Placement& a, const Look& l)
{
    const Color pink = Color::hex(0xf47a9a).mix(l.skin, 0.2f);
    for (int i = 0; i < 2; ++i) {
        const float ex = kEyeX[i];
        c.fill(ellipse(a, ex, 300, 30, 12), pink.withAlpha(0.45f));
        // Three slanted strokes, 12 units apart and centred on the eye's x; at x 188 they sit
        // around 176, 188 and 200.
        for (int k = -1; k <= 1; ++k)
            c.fill(line(a, {{ex + k * 12 - 4, 306}, {ex + k * 12 + 4, 294}}, 3), pink.darker(0.15f).withAlpha(0.8f));
    }
}

// A drop of sweat at the temple.
void drawSweat(Canvas& c, const Placement& a)
{
    Path p;
    // The drop spans x 320 to 350 and y 188 to 242, so its middle is (335, 215), the point that
    // draw() puts at the centre of a sweat frame.
    p.moveTo(335, 188).cubicTo(342, 204, 350, 214, 350, 226).cubicTo(350, 236, 342, 242, 335, 242).cubicTo(328, 242, 320, 236, 320, 226).cubicTo(320, 214, 328, 204, 335, 188);
    const Shape drop = poly(a, p);
    c.fill(drop, Color::hex(0x9fd3f0).withAlpha(0.9f));
    c.stroke(drop, 2.5f * a.s, Color::hex(0x4a90c8));
    c.fill(ellipse(a, 330, 228, 4, 7), Palette::white.withAlpha(0.85f));
}

} // namespace

void FigureArt::figure(Canvas& c, const Placement& at, const Look& look, bool school, const Expression* face)
{
    drawBust(c, at, look, school);
    // Without an expression the face stays blank, which suits silhouettes and busts that get their
    // face parts as separate frames.
    if (face) {
        drawBrows(c, at, look, face->brows);
        drawEyes(c, at, look, face->eyes);
        drawMouth(c, at, look, face->mouth);
    }
}

void FigureArt::eyes(Canvas& c, const Placement& at, const Look& look, const std::string& kind)
{
    drawEyes(c, at, look, kind);
}

void FigureArt::brows(Canvas& c, const Placement& at, const Look& look, const std::string& kind)
{
    drawBrows(c, at, look, kind);
}

void FigureArt::mouth(Canvas& c, const Placement& at, const Look& look, const std::string& kind)
{
    drawMouth(c, at, look, kind);
}

namespace {

// The player's own round picture: a girl's head on a pink disc.
Look playerLook()
{
    Look l;
    // avatar() recognises this key and leaves off the school uniform, so the outfit set below is
    // the one that shows.
    l.key = "player";
    l.color = Palette::pink;
    l.hair = Color::hex(0x7a4a3a);
    l.style = HairStyle::Long;
    l.eyes = Color::hex(0xa0506a);
    l.skin = Color::hex(0xfde6d8);
    l.date = Outfit::Knit;
    l.dateColor = Palette::pink.lighter(0.4f);
    return l;
}

// A round picture with a white rim. A null `look` gives a grey disc, with a person symbol on it if
// `unknown` is set.
void avatar(Canvas& c, const Look* look, bool unknown)
{
    const float w = float(c.width()), h = float(c.height());
    const float s = std::min(w, h);
    // The disc is set slightly high to leave room for its shadow. At 100 pixels it has radius 44
    // around y 48: the rim starts at 0.5, and the shadow ends at about 98.
    const Shape disc = Shape::circle(w / 2, h / 2 - s * 0.02f, s * 0.44f);
    const Color col = look ? look->color : Palette::grey;
    c.shadow(disc, 0, s * 0.025f, s * 0.035f, Palette::shadow);
    c.fill(disc.grown(s * 0.035f), Palette::white);
    // The figure goes on its own canvas so that cutting it to the disc leaves the shadow and rim
    // on `c` alone.
    Canvas inside(c.width(), c.height());
    inside.fill(disc, Paint::radial(w / 2, h * 0.3f, s * 0.6f, col.lighter(0.55f), col));
    if (look) {
        // Puts bust point (240, 250), about the middle of the face, at the centre of the picture.
        // At 100 pixels the scale is 0.24, which makes the face about 65 pixels high.
        Placement at{w / 2 - 240 * s * 0.0024f, h / 2 - 250 * s * 0.0024f, s * 0.0024f};
        Expression e;
        FigureArt::figure(inside, at, *look, look->key != "player", &e);
    } else if (unknown) {
        IconArt::draw(inside, "person", w / 2, h / 2 + s * 0.06f, s * 0.7f, Palette::white.withAlpha(0.9f));
    }
    inside.clip(disc);
    c.draw(inside, 0, 0);
    c.stroke(disc, s * 0.02f, col.darker(0.1f).withAlpha(0.5f));
}

void portrait(const Picture& p, Canvas& c, const Look& look)
{
    const float w = float(c.width()), h = float(c.height());
    const bool school = p.get("outfit", "school") == "school";
    const bool lock = p.flag("lock");
    Expression e;
    // The card ends 10 pixels above the bottom edge, and its shadow, moved by 4 and blurred by 5,
    // needs 9 of them.
    const Shape cardShape = Shape::roundRect(6, 4, w - 12, h - 14, std::min(w, h) * 0.1f);
    c.shadow(cardShape, 0, 4, 5, Palette::shadow);
    Canvas inside(c.width(), c.height());
    const Color col = lock ? Palette::grey : look.color;
    inside.fill(Paint::linear(0, 0, col.lighter(0.75f), 0, h, col.lighter(0.3f)));
    for (int i = 0; i < 9; ++i) {
        // Multiplying and wrapping at 100 scatters the nine symbols without random numbers, so
        // each run draws the same picture. The first three land at 0, 37 and 74 percent of the
        // width.
        const float x = w * float((i * 37) % 100) / 100.f;
        const float y = h * float((i * 53 + 11) % 100) / 100.f;
        IconArt::draw(inside, i % 2 ? "heart" : "sparkle", x, y, std::min(w, h) * 0.1f, Color{1, 1, 1, 0.5f});
    }
    inside.fill(Shape::ellipse(w / 2, h * 0.42f, w * 0.42f, w * 0.42f), Paint::radial(w / 2, h * 0.42f, w * 0.42f, Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0}));
    // The tighter of the two limits wins: a card of 480 by 640 allows 1.05 by width but 0.98 by
    // height, so 0.98 is used.
    const float s = std::min(w * 1.05f / 480.f, (h * 0.98f) / 640.f);
    // Bust height 80, about the top of the hair, lands 5% below the top edge. The body runs on
    // past the bottom and is cut by the card's clip.
    Placement at{w / 2 - 240 * s, h * 0.05f - 80 * s, s};
    if (lock) {
        Canvas fig(c.width(), c.height());
        FigureArt::figure(fig, at, look, school, nullptr);
        // With no blur and no offset, dropShadow() only recolours the figure, giving a flat grey
        // silhouette. Just the figure's alpha counts, so no face is needed.
        inside.dropShadow(fig, 0, 0, 0, 0, 0, Color::hex(0x8a8c9a));
        IconArt::draw(inside, "lock", w / 2, h * 0.38f, std::min(w, h) * 0.34f, Palette::white);
    } else {
        FigureArt::figure(inside, at, look, school, p.flag("face", true) ? &e : nullptr);
    }
    inside.clip(cardShape);
    c.draw(inside, 0, 0);
    c.stroke(cardShape.grown(-2), 4, Palette::white);
}

} // namespace

// Returns false silently for a kind that isn't drawn here, but with a message for an unknown
// character or face part, so the result alone doesn't tell these apart.
bool FigureArt::draw(const Picture& p, Studio& studio, Canvas& c)
{
    const std::string& k = p.kind;
    if (k != "avatar" && k != "bust" && k != "portrait" && k != "face")
        return false;
    const std::string who = p.get("chara", p.get("who"));
    // These names are not in the cast, so they must be handled before the lookup. Only avatars
    // accept them; the other kinds report them as unknown characters.
    if (k == "avatar" && (who == "player" || who == "unknown" || who.empty())) {
        const Look player = playerLook();
        avatar(c, who == "player" ? &player : nullptr, true);
        return true;
    }
    const Look* look = studio.cast.find(who);
    if (!look) {
        std::fprintf(stderr, "artgen: %s: unknown character \"%s\"\n", p.where.c_str(), who.c_str());
        return false;
    }
    const float w = float(c.width()), h = float(c.height());
    if (k == "avatar") {
        avatar(c, look, false);
    } else if (k == "portrait") {
        portrait(p, c, *look);
    } else if (k == "bust") {
        // Fits 480 by 920 units into the picture, centred and standing on the bottom edge. A
        // picture of 960 by 920 keeps scale 1 and starts the bust at x 240.
        const float s = std::min(w / 480.f, h / 920.f);
        Placement at{(w - 480 * s) / 2, h - 920 * s, s};
        Expression e;
        if (p.flag("lock")) {
            // A locked bust becomes a flat silhouette, as in portrait(), and ignores the face
            // flag.
            Canvas fig(c.width(), c.height());
            figure(fig, at, *look, p.get("outfit", "school") == "school", nullptr);
            c.dropShadow(fig, 0, 0, 0, 0, 0, Color::hex(0x8a8c9a));
        } else {
            figure(c, at, *look, p.get("outfit", "school") == "school", p.flag("face") ? &e : nullptr);
        }
    } else {
        // A face part frame: its centre is the part's centre on the bust (docs/art.md).
        const std::string part = p.get("part");
        const std::string lookName = p.get("look");
        // Face parts are drawn at one pixel per bust unit whatever the frame's size, so they fit a
        // bust drawn at scale 1. Each placement below puts the part's middle at the frame's
        // centre: in an eyes frame of 200 by 100, the eyes land at x 48 and 152, y 50. Moving a
        // part on the bust means changing its centre here as well.
        const float s = 1.f;
        if (part == "eyes")
            eyes(c, Placement{w / 2 - 240 * s, h / 2 - 262 * s, s}, *look, lookName.empty() ? "open" : lookName);
        else if (part == "brows")
            brows(c, Placement{w / 2 - 240 * s, h / 2 - 212 * s, s}, *look, lookName.empty() ? "relaxed" : lookName);
        else if (part == "mouth")
            mouth(c, Placement{w / 2 - 240 * s, h / 2 - 345 * s, s}, *look, lookName.empty() ? "smile" : lookName);
        else if (part == "blush")
            drawBlush(c, Placement{w / 2 - 240 * s, h / 2 - 300 * s, s}, *look);
        else if (part == "sweat")
            drawSweat(c, Placement{w / 2 - 335 * s, h / 2 - 215 * s, s});
        else {
            std::fprintf(stderr, "artgen: %s: a face part is eyes, brows, mouth, blush or sweat\n", p.where.c_str());
            return false;
        }
    }
    return true;
}

} // namespace artgen
