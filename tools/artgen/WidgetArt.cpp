/*
 * Paints interface pieces such as panels, buttons, bars and bubbles. WidgetArt::draw picks a
 * function by the picture's kind, and that function takes its measures from the canvas size and
 * its options from the picture's parameters. The functions paint from back to front, mostly
 * shadow, body, highlights, rim, then symbol and label, so the order of calls decides what covers
 * what. Highlights that must not spill over an edge are painted on a canvas of their own, clipped,
 * and laid on top. Results of text drawing are not checked: a label that fits at no size is left
 * out.
 */
#include "WidgetArt.h"

#include "IconArt.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// An explicit colour wins over the character's, unless it is the word "chara"; with no colour
// given, a character alone is enough. A character the cast does not know falls through to
// Palette::parse with the caller's fallback.
Color colorOf(const Picture& p, Studio& studio, const Color& fallback)
{
    const std::string c = p.get("color");
    if (c == "chara" || (c.empty() && p.has("chara"))) {
        if (const Look* l = studio.cast.find(p.get("chara")))
            return l->color;
    }
    return Palette::parse(c, fallback);
}

float fmin(float a, float b)
{
    return a < b ? a : b;
}

// White letters with an outline in a darker shade of the colour under them.
TextStyle labelStyle(const Color& on, float size)
{
    TextStyle s;
    // On a very light colour white letters would vanish, so the label turns to dark ink and drops
    // both outline and shadow.
    const bool light = on.luminance() > 0.8f;
    s.top = light ? Palette::ink : Palette::white;
    s.bottom = light ? Palette::ink.lighter(0.15f) : Palette::white.mix(on, 0.12f);
    s.outline = light ? Color{0, 0, 0, 0} : on.darker(0.38f);
    // Scales with the size asked for, not the one finally fitted: 28 gives 2 pixels, while 14 is
    // raised to 1.5 and 70 is held at 4.
    s.outlineWidth = light ? 0.f : std::clamp(size / 14.f, 1.5f, 4.f);
    s.shadow = light ? Color{0, 0, 0, 0} : on.darker(0.5f).withAlpha(0.35f);
    s.shadowDy = light ? 0.f : std::clamp(size / 24.f, 1.f, 3.f);
    return s;
}

void card(Canvas& c, float x, float y, float w, float h, float r, const Color& fill, bool shadow, float depth = 0)
{
    const Shape body = Shape::roundRect(x, y, w, h, r);
    // The shadow's offset and softness grow with the card but have minimums, so that small cards
    // still show one.
    if (shadow)
        c.shadow(body, 0, std::max(1.5f, h * 0.03f) + depth, std::max(2.f, fmin(w, h) * 0.05f), Palette::shadow);
    c.fill(body, Paint::linear(0, y, fill.lighter(0.35f), 0, y + h, fill));
    // The inner line sits 1.5 pixels in and its radius shrinks by as much, which keeps the corners
    // concentric. The max stops the radius from going negative on nearly square corners.
    c.stroke(Shape::roundRect(x + 1.5f, y + 1.5f, w - 3, h - 3, std::max(0.f, r - 1.5f)), 1.6f, Color{1, 1, 1, 0.55f});
    c.stroke(body.grown(-0.4f), 1.2f, fill.darker(0.22f).withAlpha(0.7f));
}

// Draws the background for the chosen style, then an optional symbol and label. A style that
// matches none of the named ones is drawn as a card.
void panel(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const Color fill = colorOf(p, studio, Palette::cream);
    const std::string style = p.get("style", "card");
    // A given radius has to be numeric, since std::stof throws on other text. The default follows
    // the shorter side: a 100 x 200 panel gets 18, and anything from about 156 pixels up gets 28.
    const float r = p.has("radius") ? std::stof(p.get("radius")) : std::clamp(fmin(w, h) * 0.18f, 3.f, 28.f);
    if (style == "flat") {
        c.fill(Shape::roundRect(0, 0, w, h, r), Paint::linear(0, 0, fill.lighter(0.25f), 0, h, fill));
        c.fill(Shape::rect(0, h - std::max(1.f, h * 0.04f), w, std::max(1.f, h * 0.04f)), fill.darker(0.12f).withAlpha(0.6f));
    } else if (style == "frame" || style == "outline") {
        const float t = std::clamp(fmin(w, h) * 0.05f, 2.f, 6.f);
        // The path is inset by half the thickness plus one pixel. A short side of 60 gives t = 3,
        // so the coloured line runs 2.5 pixels in and the thin white one 4.5.
        c.stroke(Shape::roundRect(t / 2 + 1, t / 2 + 1, w - t - 2, h - t - 2, r), t, fill);
        c.stroke(Shape::roundRect(t + 1.5f, t + 1.5f, w - 2 * t - 3, h - 2 * t - 3, std::max(0.f, r - t)), 1.2f, Color{1, 1, 1, 0.8f});
    } else if (style == "glass") {
        c.fill(Shape::roundRect(1, 1, w - 2, h - 2, r), Paint::linear(0, 0, Color{1, 1, 1, 0.8f}, 0, h, fill.withAlpha(0.65f)));
        c.stroke(Shape::roundRect(1.5f, 1.5f, w - 3, h - 3, r), 1.5f, Color{1, 1, 1, 0.9f});
    } else {
        // The margin leaves room for the shadow. The card starts at 0.6 m, so 1.4 m remains below
        // it, where the shadow falls.
        const float m = std::clamp(fmin(w, h) * 0.06f, 1.f, 8.f);
        card(c, m, m * 0.6f, w - 2 * m, h - 2 * m, r, fill, true);
        // "dots" is the ordinary card with one more line inside it.
        if (style == "dots") {
            const Shape inner = Shape::roundRect(m * 2.5f, m * 2.1f, w - 5 * m, h - 5 * m, std::max(0.f, r - m));
            c.stroke(inner, 1.5f, fill.darker(0.18f).withAlpha(0.45f));
        }
    }
    // Symbol and label are both centred on the whole canvas, whatever the style.
    if (p.has("icon"))
        IconArt::draw(c, p.get("icon"), w / 2, h / 2, fmin(w, h) * 0.6f, fill.darker(0.35f));
    if (p.has("label")) {
        const float size = fmin(h * 0.5f, 64.f);
        studio.text.draw(c, 0, 0, int(w), int(h), p.get("label"), labelStyle(fill, size), int(size));
    }
}

// Margins and radii here are fixed pixels and not scaled. The inner box is 36 pixels smaller than
// the canvas each way, so the canvas must be at least that large for roundRect to get valid sides.
void dialog(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const Color band = colorOf(p, studio, Palette::pink);
    const float m = 10;
    const float r = 30;
    const Shape body = Shape::roundRect(m, m * 0.6f, w - 2 * m, h - 2 * m, r);
    c.shadow(body, 0, 6, 10, Palette::shadow);
    c.fill(body, Palette::white);
    // Inset by 8 with a radius 8 smaller, so the white border keeps an even width round the
    // corners.
    const Shape inner = Shape::roundRect(m + 8, m * 0.6f + 8, w - 2 * m - 16, h - 2 * m - 16, r - 8);
    c.fill(inner, Paint::linear(0, 0, Palette::cream.lighter(0.3f), 0, h, Palette::cream));
    // A soft band behind the title and a row of dots under it.
    const float bandH = std::min(86.f, h * 0.22f);
    // The band is a plain rectangle; clipping it to the inner box gives it the rounded upper
    // corners. Its height is 22 % of the dialog up to 86 pixels, a limit reached at a height of
    // about 391.
    Canvas top(c.width(), c.height());
    top.fill(Shape::rect(0, 0, w, m * 0.6f + 8 + bandH), Paint::linear(0, 0, band.lighter(0.45f), 0, bandH, band.lighter(0.15f)));
    // Centred on the band's lower edge, the ellipse makes it bulge downwards by 16 pixels in the
    // middle.
    top.fill(Shape::ellipse(w / 2, m * 0.6f + 8 + bandH, w * 0.62f, 16), band.lighter(0.15f));
    top.clip(inner);
    c.draw(top, 0, 0);
    // A stitched row of dots along the band's lower edge, clear of the content under it.
    for (float x = m + 40; x <= w - m - 40; x += 22)
        c.fill(Shape::circle(x, m * 0.6f + bandH - 4, 2.5f), Palette::white.withAlpha(0.75f));
    // The rims come after the band, which would otherwise cover the inner one.
    c.stroke(body.grown(-0.5f), 1.5f, band.darker(0.1f).withAlpha(0.6f));
    c.stroke(inner, 2, band.lighter(0.2f).withAlpha(0.8f));
    // Small hearts in the band's corners.
    IconArt::draw(c, "heart", m + 34, m * 0.6f + 34, 22, Palette::white.withAlpha(0.9f));
    IconArt::draw(c, "heart", w - m - 34, m * 0.6f + 34, 22, Palette::white.withAlpha(0.9f));
}

// Draws the raised and the pressed look from the same measures, so that the two pictures can
// replace each other without the outline jumping in size.
void button(const Picture& p, Studio& studio, Canvas& c, bool pressed)
{
    const float w = float(c.width()), h = float(c.height());
    Color fill = colorOf(p, studio, Palette::rose);
    if (pressed)
        fill = fill.darker(0.12f);
    // Without a shape, nearly square buttons become round: 100 x 80 differs by 20, under a quarter
    // of 100, while 100 x 70 differs by 30 and becomes a pill.
    std::string shape = p.get("shape");
    if (shape.empty())
        shape = std::abs(w - h) < 0.25f * std::max(w, h) ? "round" : "pill";
    const float depth = std::clamp(h * 0.07f, 2.f, 6.f);
    const float m = std::clamp(fmin(w, h) * 0.05f, 1.5f, 5.f);
    // The face gives up `depth` pixels of height, the distance it travels when pressed. At 200 x
    // 80 the depth is 5.6 and the margin 4, so the face is 66.4 high and spans 4 to 70.4 raised,
    // 9.6 to 76 pressed.
    const float bw = w - 2 * m, bh = h - 2 * m - depth;
    const float by = m + (pressed ? depth : 0);
    // Shape names other than "square" and "round" end up as a pill.
    const float r = shape == "square" ? bh * 0.28f : bh / 2;
    Shape body = shape == "round" ? Shape::ellipse(w / 2, by + bh / 2, bw / 2, bh / 2) : Shape::roundRect(m, by, bw, bh, r);
    if (!pressed) {
        c.shadow(body, 0, depth + 1.5f, 2.5f, Palette::shadow);
        // A darker copy moved down shows below the face as the button's side. It has to be painted
        // before the face, and a pressed button has none.
        c.fill(body.moved(0, depth), fill.darker(0.25f));
    }
    c.fill(body, Paint::linear(0, by, fill.lighter(0.28f), 0, by + bh, fill));
    // Gloss over the upper half.
    Canvas gloss(c.width(), c.height());
    const Shape shine = shape == "round" ? Shape::ellipse(w / 2, by + bh * 0.3f, bw * 0.36f, bh * 0.2f)
                                         : Shape::roundRect(m + bh * 0.25f, by + bh * 0.1f, bw - bh * 0.5f, bh * 0.36f, bh * 0.18f);
    gloss.fill(shine, Paint::linear(0, by, Color{1, 1, 1, 0.55f}, 0, by + bh * 0.5f, Color{1, 1, 1, 0.08f}));
    // Keeps the gloss from reaching past the edge of the face.
    gloss.clip(body);
    c.draw(gloss, 0, 0);
    c.stroke(body.grown(-1.2f), 1.8f, Color{1, 1, 1, 0.6f});
    const std::string label = p.get("label");
    const std::string icon = p.get("icon");
    // Four layouts: a symbol alone is centred, a symbol with a label is stacked on a short button
    // and set side by side on a longer one, and a label alone takes the width. With a face 66.4
    // high the limit is about 146 pixels of width. With neither, the button stays blank.
    if (!icon.empty() && label.empty()) {
        Canvas mark(c.width(), c.height());
        IconArt::draw(mark, icon, w / 2, by + bh / 2, fmin(bw, bh) * 0.62f, Palette::white);
        // The shadow is made from the symbol's own canvas, so it follows the symbol's outline, and
        // it goes under the symbol.
        c.dropShadow(mark, 0, 0, 0, std::max(1, int(depth / 2)), 1, fill.darker(0.45f).withAlpha(0.45f));
        c.draw(mark, 0, 0);
    } else if (!label.empty() && !icon.empty() && bw < 2.2f * bh) {
        // A short button: the symbol above its label.
        IconArt::draw(c, icon, w / 2, by + bh * 0.34f, bh * 0.42f, Palette::white);
        const float size = fmin(bh * 0.3f, 30.f);
        studio.text.draw(c, int(m + 4), int(by + bh * 0.56f), int(bw - 8), int(bh * 0.4f), label, labelStyle(fill, size),
                         int(size));
    } else if (!label.empty()) {
        // The label is centred between `left` and the right inset, so a symbol shifts it to the
        // right instead of being overlapped.
        float left = m + bh * 0.25f;
        if (!icon.empty()) {
            IconArt::draw(c, icon, m + bh * 0.55f, by + bh / 2, bh * 0.5f, Palette::white);
            left = m + bh * 0.9f;
        }
        const float size = fmin(bh * 0.52f, 44.f);
        studio.text.draw(c, int(left), int(by), int(w - m - bh * 0.25f - left), int(bh), label, labelStyle(fill, size),
                         int(size));
    }
}

void tab(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const bool on = p.flag("on", true);
    const Color base = colorOf(p, studio, Palette::rose);
    // A tab that is off shows its symbol and label in grey whatever colour is given, and has
    // neither background nor marker line.
    const Color ink = on ? base : Palette::grey.darker(0.1f);
    if (on) {
        c.fill(Shape::roundRect(6, 6, w - 12, h - 12, 18), Paint::linear(0, 0, base.lighter(0.85f), 0, h, base.lighter(0.65f)));
        c.fill(Shape::capsule({w * 0.3f, h - 8}, {w * 0.7f, h - 8}, 3), base);
    }
    const bool hasLabel = p.has("label");
    // A label moves the symbol up and makes it smaller, leaving the lower part free for the text,
    // which starts at 62 % of the height.
    IconArt::draw(c, p.get("icon", "star"), w / 2, hasLabel ? h * 0.38f : h / 2, fmin(w, h) * (hasLabel ? 0.42f : 0.6f), ink);
    if (hasLabel) {
        TextStyle s;
        s.top = s.bottom = ink.darker(on ? 0.15f : 0.f);
        studio.text.draw(c, 4, int(h * 0.62f), int(w - 8), int(h * 0.32f), p.get("label"), s, int(h * 0.24f));
    }
}

void toggle(const Picture& p, Studio&, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const bool on = p.flag("on", true);
    // The given colour counts only when on. It is parsed directly and not through colorOf, so a
    // character's colour has no effect here.
    const Color base = on ? Palette::parse(p.get("color"), Palette::green) : Palette::grey;
    const Shape track = Shape::roundRect(3, 3, w - 6, h - 6, (h - 6) / 2);
    c.shadow(track, 0, 2, 2, Palette::shadow);
    c.fill(track, Paint::linear(0, 0, base.darker(0.08f), 0, h, base.lighter(0.2f)));
    // The knob keeps 3 pixels from the track on every side. At 100 x 46 its radius is 17 and its
    // centre lies at 77 when on and at 23 when off.
    const float kr = (h - 6) / 2 - 3;
    const float kx = on ? w - 6 - kr : 6 + kr;
    c.shadow(Shape::circle(kx, h / 2, kr), 0, 2, 2, Palette::shadow);
    c.fill(Shape::circle(kx, h / 2, kr), Paint::linear(0, 3, Palette::white, 0, h - 3, Color::hex(0xeeeef4)));
}

// With a "circle" or "tile" background the symbol is white on a coloured plate; any other value
// gives a coloured symbol with a white halo like a sticker.
void icon(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const float s = fmin(w, h);
    const Color col = colorOf(p, studio, Palette::rose);
    const std::string bg = p.get("bg", "none");
    const std::string name = p.get("icon", "star");
    if (bg == "circle" || bg == "tile") {
        const Shape disc = bg == "circle" ? Shape::circle(w / 2, h / 2 - s * 0.02f, s * 0.44f)
                                          : Shape::roundRect(w / 2 - s * 0.44f, h / 2 - s * 0.46f, s * 0.88f, s * 0.88f, s * 0.2f);
        c.shadow(disc, 0, s * 0.03f, s * 0.04f, Palette::shadow);
        c.fill(disc, Paint::linear(0, 0, col.lighter(0.3f), 0, h, col));
        c.stroke(disc.grown(-s * 0.02f), s * 0.035f, Color{1, 1, 1, 0.8f});
        IconArt::draw(c, name, w / 2, h / 2 - s * 0.02f, s * 0.5f, Palette::white);
    } else {
        Canvas mark(c.width(), c.height());
        IconArt::draw(mark, name, w / 2, h / 2, s * 0.78f, col);
        c.dropShadow(mark, 0, 0, 0, 0, std::max(1, int(s * 0.06f)), Color{1, 1, 1, 1});
        // The same pass again makes the soft white halo denser.
        c.dropShadow(mark, 0, 0, 0, 0, std::max(1, int(s * 0.06f)), Color{1, 1, 1, 1});
        // Laid over the halo but under the symbol, which is drawn last.
        c.dropShadow(mark, 0, 0, 0, int(std::max(1.f, s * 0.04f)), std::max(1, int(s * 0.05f)), Palette::shadow);
        c.draw(mark, 0, 0);
        // A soft highlight in the upper part.
        Canvas shine(c.width(), c.height());
        shine.fill(Shape::ellipse(w * 0.42f, h * 0.36f, s * 0.2f, s * 0.12f), Color{1, 1, 1, 0.45f});
        // Limits the highlight to the symbol, so that it does not show in gaps or beside it.
        shine.clipTo(mark);
        c.draw(shine, 0, 0);
    }
}

void badge(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const float s = fmin(w, h);
    const Color col = colorOf(p, studio, Palette::red);
    // The disc sits 3 % above the middle to leave room for its shadow.
    const Shape disc = Shape::circle(w / 2, h / 2 - s * 0.03f, s * 0.42f);
    c.shadow(disc, 0, s * 0.04f, s * 0.05f, Palette::shadow);
    // The larger white disc lies underneath and shows as a ring: at 100 pixels the radii are 46
    // and 42, a ring of 4.
    c.fill(disc.grown(s * 0.04f), Palette::white);
    c.fill(disc, Paint::linear(0, 0, col.lighter(0.25f), 0, h, col.darker(0.05f)));
    c.fill(Shape::ellipse(w / 2, h / 2 - s * 0.2f, s * 0.22f, s * 0.1f), Color{1, 1, 1, 0.35f});
    if (p.has("label")) {
        TextStyle st;
        st.bold = true;
        // The text box is shorter by 6 %, which moves its centre up by the same 3 % as the disc.
        studio.text.draw(c, 0, 0, int(w), int(h - s * 0.06f), p.get("label"), st, int(s * 0.6f));
    }
}

// Draws only letters, with no background; without a label the canvas stays as it was.
void textPicture(const Picture& p, Studio& studio, Canvas& c, bool digit)
{
    const float w = float(c.width()), h = float(c.height());
    const Color col = colorOf(p, studio, digit ? Palette::rose : Palette::rose);
    TextStyle s;
    if (digit) {
        s.top = Palette::white;
        s.bottom = Palette::lemon.lighter(0.4f);
        s.outline = col.darker(0.3f);
        s.outlineWidth = std::max(2.f, h * 0.08f);
        s.shadow = Palette::shadow;
        s.shadowDy = 1.5f;
        // Asks for nearly the full height and relies on the painter to step down. At 50 pixels the
        // outline is 4, which leaves 38 for the text: 46 and 41 are too large, so a short number
        // is drawn at 36.
        studio.text.draw(c, 0, 0, int(w), int(h), p.get("label"), s, int(h * 0.92f));
        return;
    }
    s.top = Palette::white;
    s.bottom = col.lighter(0.72f);
    s.outline = col.darker(0.12f);
    // Scales the outline with the height within 2 to 6 pixels, so small titles stay readable and
    // large ones do not get heavy.
    s.outlineWidth = std::clamp(h * 0.07f, 2.f, 6.f);
    s.shadow = col.darker(0.5f).withAlpha(0.4f);
    s.shadowDy = std::clamp(h * 0.05f, 1.f, 5.f);
    studio.text.draw(c, 0, 0, int(w), int(h), p.get("label"), s, int(h * 0.72f));
}

void plate(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const Color col = colorOf(p, studio, Palette::pink);
    // Half the height as radius gives round ends. The body stops 5 pixels above the bottom, where
    // the shadow goes.
    const Shape body = Shape::roundRect(3, 2, w - 6, h - 7, (h - 7) / 2);
    c.shadow(body, 0, 2.5f, 2.5f, Palette::shadow);
    c.fill(body, Paint::linear(0, 0, col.lighter(0.3f), 0, h, col));
    c.stroke(body.grown(-2), 2, Color{1, 1, 1, 0.75f});
    if (p.has("label")) {
        const float size = h * 0.5f;
        // Uses the body's own top and height, so the label is centred on the plate and not on the
        // canvas.
        studio.text.draw(c, int(h * 0.3f), 2, int(w - h * 0.6f), int(h - 7), p.get("label"), labelStyle(col, size), int(size));
    }
}

void textcard(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const Color col = colorOf(p, studio, Palette::pink);
    card(c, 6, 4, w - 12, h - 14, 22, Palette::cream, true);
    // The intersection gives the coloured strip the card's rounder upper corners; its own radius
    // of 9 would stick out there.
    c.fill(Shape::roundRect(6, 4, w - 12, 18, 9) & Shape::roundRect(6, 4, w - 12, h - 14, 22), col.lighter(0.2f));
    // No ruled lines: the text is centred at the font's own line height, which rules would cross.
    TextStyle s;
    s.top = s.bottom = Palette::ink;
    s.bold = false;
    // The box starts 10 pixels below the strip, which ends at 22, and 30 is the largest letter
    // size.
    studio.text.draw(c, 30, 32, int(w - 60), int(h - 70), p.get("label"), s, 30);
}

// Draws a full bar, an empty track, or a level made of both. The level calls this function again
// for its groove, and trackOnly keeps that call from branching here a second time.
void bar(const Picture& p, Studio& studio, Canvas& c, bool trackOnly)
{
    const float w = float(c.width()), h = float(c.height());
    const Color col = colorOf(p, studio, trackOnly ? Palette::pink : Palette::rose);
    const Shape body = Shape::roundRect(1, 1, w - 2, h - 2, (h - 2) / 2);
    if (!trackOnly && p.has("size")) {
        // A level: the groove, filled to this fraction.
        const float f = std::clamp(std::stof(p.get("size")), 0.f, 1.f);
        // A copy, because the caller's picture is constant. It keeps any given colour; without one
        // the groove falls back to pink and the fill to rose.
        Picture groove = p;
        groove.params.erase("size");
        bar(groove, studio, c, true);
        // The fill is never narrower than it is high, so its ends stay round: at 206 x 20 a level
        // of 0.02 would be 4 wide and is drawn 14 wide. A level of 0 shows that same dot.
        const Shape part = Shape::roundRect(3, 3, std::max(h - 6, (w - 6) * f), h - 6, (h - 6) / 2);
        c.fill(part, Paint::linear(0, 0, col.lighter(0.35f), 0, h, col.darker(0.05f)));
        // Intersected with the fill, so the highlight cannot run beyond a short level.
        c.fill(Shape::roundRect(3 + h * 0.25f, 3 + h * 0.12f, std::max(0.f, (w - 6) * f - h * 0.5f), h * 0.22f, h * 0.11f) & part, Color{1, 1, 1, 0.5f});
        return;
    }
    if (trackOnly) {
        c.fill(body, Palette::white);
        // Darker above and lighter below makes the track look sunken, the reverse of the raised
        // bar. The 2 pixels left round it show the white as a rim.
        c.fill(body.grown(-2), Paint::linear(0, 0, col.darker(0.08f), 0, h, col.lighter(0.45f)));
        c.stroke(body.grown(-0.5f), 1.2f, col.darker(0.2f).withAlpha(0.6f));
        return;
    }
    c.fill(body, Paint::linear(0, 0, col.lighter(0.35f), 0, h, col.darker(0.05f)));
    Canvas shine(c.width(), c.height());
    shine.fill(Shape::roundRect(h * 0.3f, h * 0.14f, w - h * 0.6f, h * 0.3f, h * 0.15f), Color{1, 1, 1, 0.5f});
    // Cuts off whatever part of the highlight passes the round ends.
    shine.clip(body);
    c.draw(shine, 0, 0);
}

void pip(const Picture& p, Studio& studio, Canvas& c, bool slot)
{
    const float w = float(c.width()), h = float(c.height());
    const float s = fmin(w, h);
    const bool on = p.flag("on", true);
    // Being off only changes the default colour; a given one is used either way.
    const Color col = colorOf(p, studio, on ? Palette::rose : Palette::grey);
    const Shape disc = Shape::circle(w / 2, h / 2, s * 0.42f);
    if (slot) {
        // Shaded dark to light like the track, so a slot reads as a hole, whereas the pip below
        // gets a shadow and an off-centre highlight.
        c.fill(disc, Paint::linear(0, 0, col.darker(0.15f), 0, h, col.lighter(0.4f)));
        c.stroke(disc.grown(-0.5f), std::max(1.5f, s * 0.06f), Palette::white);
        return;
    }
    c.shadow(disc, 0, s * 0.04f, s * 0.06f, Palette::shadow);
    c.fill(disc, Paint::radial(w * 0.42f, h * 0.38f, s * 0.5f, col.lighter(0.45f), col));
    c.stroke(disc.grown(-0.5f), std::max(1.f, s * 0.05f), Color{1, 1, 1, 0.8f});
}

void bubble(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const bool right = p.get("side", "left") == "right";
    const Color col = colorOf(p, studio, Palette::white);
    const float tail = std::clamp(fmin(w, h) * 0.18f, 5.f, 12.f);
    const float r = std::clamp(fmin(w, h) * 0.35f, 6.f, 22.f);
    // The tail's width is kept free on its own side, and the body fills the rest up to one pixel
    // from the other edge.
    const float x0 = right ? 1.f : tail;
    const Shape body = Shape::roundRect(x0, 1, w - tail - 1, h - 4, r);
    // Places the tail near the top, and on low bubbles no lower than 35 % of the height.
    const float ty = std::min(r, h * 0.35f);
    // Two of the three corners lie inside the body's width, so body and tail overlap and leave no
    // gap.
    const Shape tip = right ? Shape::polygon({{w - tail - 2 - r * 0.3f, ty - tail * 0.5f}, {w - 0.5f, ty - tail * 0.6f}, {w - tail - 1, ty + tail * 0.9f}})
                            : Shape::polygon({{tail + 2 + r * 0.3f, ty - tail * 0.5f}, {0.5f, ty - tail * 0.6f}, {tail + 1, ty + tail * 0.9f}});
    // Joining them first lets shadow, fill and rim treat the bubble as one region; drawn apart, a
    // line would cross the root of the tail.
    const Shape all = body | tip;
    c.shadow(all, 0, 1.5f, 1.5f, Palette::shadow.withAlpha(0.18f));
    c.fill(all, Paint::linear(0, 0, col.lighter(0.2f), 0, h, col));
    c.stroke(all.grown(-0.3f), 1, col.darker(0.15f).withAlpha(0.6f));
}

void appicon(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const float s = fmin(w, h);
    const Color col = colorOf(p, studio, Palette::sky);
    // The tile starts at 4 % and ends 8 % above the bottom, which leaves more room below for the
    // shadow.
    const Shape tile = Shape::roundRect(s * 0.06f, s * 0.04f, w - s * 0.12f, h - s * 0.12f, s * 0.22f);
    c.shadow(tile, 0, s * 0.03f, s * 0.04f, Palette::shadow);
    c.fill(tile, Paint::linear(0, 0, col.lighter(0.4f), w, h, col.darker(0.05f)));
    // The two circles reach past the tile and are cut to its rounded corners.
    Canvas deco(c.width(), c.height());
    deco.fill(Shape::circle(w * 0.82f, h * 0.18f, s * 0.3f), Color{1, 1, 1, 0.22f});
    deco.fill(Shape::circle(w * 0.1f, h * 0.92f, s * 0.36f), Color{1, 1, 1, 0.16f});
    deco.clip(tile);
    c.draw(deco, 0, 0);
    Canvas mark(c.width(), c.height());
    IconArt::draw(mark, p.get("icon", "star"), w / 2, h / 2 - s * 0.02f, s * 0.56f, Palette::white);
    // The added 1 keeps offset and softness from rounding down to nothing on small icons.
    c.dropShadow(mark, 0, 0, 0, int(s * 0.025f) + 1, int(s * 0.03f) + 1, col.darker(0.45f).withAlpha(0.5f));
    c.draw(mark, 0, 0);
    c.stroke(tile.grown(-s * 0.015f), s * 0.02f, Color{1, 1, 1, 0.6f});
}

void logo(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    // On a canvas of its own the heart is finished first and then laid down as a whole at 0.9.
    Canvas mark(c.width(), c.height());
    IconArt::draw(mark, "heart", w * 0.5f, h * 0.42f, fmin(w, h) * 0.9f, Palette::pink.lighter(0.35f));
    c.draw(mark, 0, 0, 0.9f);
    IconArt::draw(c, "sparkle", w * 0.86f, h * 0.18f, h * 0.22f, Palette::gold);
    IconArt::draw(c, "sparkle", w * 0.14f, h * 0.76f, h * 0.16f, Palette::sky);
    TextStyle s;
    s.top = Palette::white;
    s.bottom = Palette::pink.lighter(0.6f);
    s.outline = Palette::rose.darker(0.1f);
    s.outlineWidth = h * 0.04f;
    s.shadow = Palette::rose.darker(0.5f).withAlpha(0.4f);
    s.shadowDy = h * 0.03f;
    studio.text.draw(c, int(w * 0.06f), int(h * 0.1f), int(w * 0.88f), int(h * 0.8f), p.get("label", "LIME"), s, int(h * 0.5f));
}

void spinner(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const Color col = colorOf(p, studio, Palette::rose);
    const float r = fmin(w, h) * 0.36f;
    // Ten dots 36 degrees apart, starting at the right. Size and opacity rise with each step, from
    // 0.04 to 0.085 of the shorter side and from 0.25 to 0.925, which gives the impression of a
    // turning trail.
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) * 6.2831853f / 10;
        c.fill(Shape::circle(w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r, fmin(w, h) * (0.04f + 0.005f * float(i))),
               col.withAlpha(0.25f + 0.075f * float(i)));
    }
}

void particle(const Picture& p, Studio& studio, Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const Color col = colorOf(p, studio, Palette::white);
    // The glow reaches zero opacity at the disc's own radius, so no edge shows.
    c.fill(Shape::circle(w / 2, h / 2, fmin(w, h) * 0.45f), Paint::radial(w / 2, h / 2, fmin(w, h) * 0.45f, col.withAlpha(0.6f), col.withAlpha(0)));
    IconArt::draw(c, "sparkle", w / 2, h / 2, fmin(w, h) * 0.9f, col);
}

void scratch(Canvas& c)
{
    const float w = float(c.width()), h = float(c.height());
    const Shape body = Shape::roundRect(3, 3, w - 6, h - 6, fmin(w, h) * 0.16f);
    // The two middle stops lie close together, which puts a sharp glint across the silver instead
    // of an even fade.
    c.fill(body, Paint::linear(0, 0, Color::hex(0xe9e9f0), w, h, Color::hex(0xa9abb8)).stop(0.45f, Color::hex(0xd2d4de)).stop(0.55f, Color::hex(0xf4f4f8)));
    Canvas deco(c.width(), c.height());
    // Each stripe climbs by h while moving right by h, so the first has to start at -h to cover
    // the upper left corner.
    for (float x = -h; x < w; x += 22)
        deco.fill(Shape::capsule({x, h}, {x + h, 0}, 2), Color{1, 1, 1, 0.22f});
    IconArt::draw(deco, "coin", w / 2, h / 2, fmin(w, h) * 0.5f, Color::hex(0xbfc1cc));
    // Trims stripes and coin together, after both are painted.
    deco.clip(body);
    c.draw(deco, 0, 0);
    c.stroke(body.grown(-1), 2, Color{1, 1, 1, 0.8f});
}

} // namespace

// Several kinds share a function and differ by a flag, such as "bar" and "track" or "pip" and
// "slot". "clear" is a known kind that paints nothing and still succeeds; an unknown kind returns
// false and leaves the canvas as it was.
bool WidgetArt::draw(const Picture& p, Studio& studio, Canvas& c)
{
    const std::string& k = p.kind;
    if (k == "panel")
        panel(p, studio, c);
    else if (k == "dialog")
        dialog(p, studio, c);
    else if (k == "button")
        button(p, studio, c, false);
    else if (k == "tab")
        tab(p, studio, c);
    else if (k == "toggle")
        toggle(p, studio, c);
    else if (k == "icon")
        icon(p, studio, c);
    else if (k == "badge")
        badge(p, studio, c);
    else if (k == "digit")
        textPicture(p, studio, c, true);
    else if (k == "title")
        textPicture(p, studio, c, false);
    else if (k == "plate")
        plate(p, studio, c);
    else if (k == "textcard")
        textcard(p, studio, c);
    else if (k == "bar")
        bar(p, studio, c, false);
    else if (k == "track")
        bar(p, studio, c, true);
    else if (k == "pip")
        pip(p, studio, c, false);
    else if (k == "slot")
        pip(p, studio, c, true);
    else if (k == "bubble")
        bubble(p, studio, c);
    else if (k == "appicon")
        appicon(p, studio, c);
    else if (k == "logo")
        logo(p, studio, c);
    else if (k == "spinner")
        spinner(p, studio, c);
    else if (k == "particle")
        particle(p, studio, c);
    else if (k == "scratch")
        scratch(c);
    else if (k == "clear")
        ;
    else
        return false;
    return true;
}

// Does not look at the kind, so the caller decides which pictures are buttons. The new canvas has
// the picture's own size, matching the raised one when that is drawn at the same size.
Canvas WidgetArt::pressedButton(const Picture& p, Studio& studio)
{
    Canvas c(p.width, p.height);
    button(p, studio, c, true);
    return c;
}

} // namespace artgen
