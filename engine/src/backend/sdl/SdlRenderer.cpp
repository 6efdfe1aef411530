#include "engine/backend/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <unordered_map>

namespace engine {

// Where a row of a picture is wholly clear and wholly opaque, in pixels from its left: clear
// before clear0 and from clear1 on, opaque in [opaque0, opaque1) (its longest such run).
struct SdlRowSpan {
    int clear0, opaque0, opaque1, clear1;
};

namespace {

using RowSpan = SdlRowSpan;

// Scaled copies of texture parts kept for the software path, per renderer.
constexpr std::size_t SCALED_BUDGET_BYTES = 32u * 1024u * 1024u;

struct ScaleKey {
    int x, y, w, h;
    int width, height;
    bool linear;
    bool operator==(const ScaleKey&) const = default;
};

struct ScaleKeyHash {
    std::size_t operator()(const ScaleKey& k) const
    {
        std::size_t h = std::hash<int>()(k.x);
        for (int v : {k.y, k.w, k.h, k.width, k.height, int(k.linear)})
            h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

// The spans of each row of width x height straight RGBA pixels (pitch bytes a row).
std::vector<RowSpan> rowSpans(const std::uint8_t* pixels, std::size_t pitch, int width, int height)
{
    std::vector<RowSpan> spans(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* alpha = pixels + std::size_t(y) * pitch + 3;
        RowSpan span{width, 0, 0, 0};
        int run = -1;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t a = alpha[std::size_t(x) * 4];
            if (a != 0) {
                span.clear0 = std::min(span.clear0, x);
                span.clear1 = x + 1;
            }
            if (a == 255) {
                if (run < 0)
                    run = x;
                if (x + 1 - run > span.opaque1 - span.opaque0) {
                    span.opaque0 = run;
                    span.opaque1 = x + 1;
                }
            } else {
                run = -1;
            }
        }
        if (span.clear1 == 0)
            span = {0, 0, 0, 0};
        spans[std::size_t(y)] = span;
    }
    return spans;
}

// Straight RGBA pixels, width x height, top row first, and their row spans. A part drawn at its
// own size keeps only the spans of the texture's pixels.
struct ScaledPicture {
    unsigned version = 0;
    std::uint64_t lastFrame = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<RowSpan> spans;
    std::size_t bytes() const { return pixels.size() + spans.size() * sizeof(RowSpan); }
};

// A turned quad of a texture, as kept for the software path: three corners (the first and
// its two neighbours) in 1/256 pixel from the whole pixel at the top-left of the quad's box,
// the fourth corner the same way, and the texel coordinates of the first three.
struct TurnKey {
    int corners[8];
    float texels[6];
    bool linear;
    bool operator==(const TurnKey&) const = default;
};

struct TurnKeyHash {
    std::size_t operator()(const TurnKey& k) const
    {
        std::size_t h = std::size_t(k.linear);
        for (int v : k.corners)
            h = h * 1000003u ^ std::hash<int>()(v);
        for (float v : k.texels)
            h = h * 1000003u ^ std::hash<float>()(v);
        return h;
    }
};

// A turned quad drawn into the pixels of its box (width x height, straight RGBA, transparent
// outside the quad).
struct TurnedPicture {
    unsigned version = 0;
    std::uint64_t lastFrame = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<RowSpan> spans;
    std::size_t bytes() const { return pixels.size() + spans.size() * sizeof(RowSpan); }
};

} // namespace

// What the renderer's textures share: handles keep it alive, so its address stays unique
// while any texture still holds a handle made by this renderer.
struct SdlRenderer::Context {
    SDL_Renderer* renderer = nullptr;
    std::set<struct SdlTextureHandle*> handles;
    std::size_t scaledBytes = 0;
    std::uint64_t frame = 0;
};

struct SdlTextureHandle : Texture2D::BackendHandle {
    // Made on first use by SDL (null while only the software path has drawn the texture).
    SDL_Texture* texture = nullptr;
    bool target = false;
    std::shared_ptr<SdlRenderer::Context> context;
    // What SDL was last told for this texture, so that unchanged state is not set again.
    int scaleMode = -1;
    int blendMode = -1;
    Color4B colorMod{255, 255, 255, 255};
    std::unordered_map<ScaleKey, ScaledPicture, ScaleKeyHash> scaled;
    std::unordered_map<TurnKey, TurnedPicture, TurnKeyHash> turned;

    void dropScaled()
    {
        for (const auto& [key, picture] : scaled)
            context->scaledBytes -= picture.bytes();
        for (const auto& [key, picture] : turned)
            context->scaledBytes -= picture.bytes();
        scaled.clear();
        turned.clear();
    }

    ~SdlTextureHandle() override
    {
        if (context) {
            dropScaled();
            if (texture && context->renderer)
                SDL_DestroyTexture(texture);
            context->handles.erase(this);
        }
    }
};

struct SdlRenderer::TargetState {
    Texture2D* texture;
    SdlTextureHandle* handle;
    std::vector<Rect> clips;
};

// A picture or plain fill waiting to be blended into the offscreen surface (see drawPending).
struct SdlRenderer::PendingBlend {
    // Keeps the pixels alive: the texture, or the texture whose kept copies they are.
    RefPtr<Texture2D> keep;
    // Pixels read straight from keep's data, which must not have changed when they are drawn.
    bool fromTexture = false;
    unsigned version = 0;
    // Null: a fill of color.
    const std::uint8_t* from = nullptr;
    int pitch = 0;
    // Where the pixels (and spans) are placed, and the part of it inside the clip.
    PixelRect r{0, 0, 0, 0};
    PixelRect clipped{0, 0, 0, 0};
    Color4B color;
    BlendMode blend = BlendMode::Alpha;
    const RowSpan* spans = nullptr;
    // Sets every pixel of clipped whatever was there.
    bool opaque = false;
    bool covered = false;
};

namespace {

SDL_BlendMode sdlBlend(BlendMode mode)
{
    switch (mode) {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Whole pixels of a coordinate, kept within a range far beyond any screen so that the rounding
// stays within int; a NaN counts as 0. Positions and offsets come from files (layouts, fonts,
// sprite sheets) and may be anything.
constexpr float kPixelLimit = float(1 << 24);

int pixelFloor(float v)
{
    return v == v ? int(std::floor(std::clamp(v, -kPixelLimit, kPixelLimit))) : 0;
}

int pixelCeil(float v)
{
    return v == v ? int(std::ceil(std::clamp(v, -kPixelLimit, kPixelLimit))) : 0;
}

// The pixel edge a rectangle edge or triangle corner is put on: the same for every shape that
// meets there, so neighbours share it without a gap or an overlap.
int pixelEdge(float v)
{
    return pixelFloor(v);
}

// Fills picture (width x height) from the part `src` of the texture's pixels: the nearest
// texel at each pixel centre, or SDL's bilinear stretch. False when SDL cannot stretch it
// (or when the part is a single texel wide or high, which SDL's stretch reads beyond).
bool stretch(const Texture2D& texture, const SDL_Rect& src, int width, int height, bool linear,
             std::vector<std::uint8_t>& picture)
{
    if (linear && (src.w < 2 || src.h < 2))
        return false;
    picture.resize(std::size_t(width) * std::size_t(height) * 4);
    const int pitch = texture.getPixelsWide() * 4;
    const std::uint8_t* pixels = texture.getData().data();
    if (!linear) {
        // As SDL's scaling blits: steps in 16.16 fixed point, starting half a step in.
        const std::int64_t stepX = (std::int64_t(src.w) << 16) / width;
        const std::int64_t stepY = (std::int64_t(src.h) << 16) / height;
        std::int64_t posY = stepY / 2;
        for (int y = 0; y < height; ++y, posY += stepY) {
            const std::uint8_t* row = pixels + std::size_t(src.y + int(posY >> 16)) * std::size_t(pitch);
            std::uint8_t* out = picture.data() + std::size_t(y) * std::size_t(width) * 4;
            std::int64_t posX = stepX / 2;
            for (int x = 0; x < width; ++x, posX += stepX)
                std::memcpy(out + std::size_t(x) * 4, row + std::size_t(src.x + int(posX >> 16)) * 4, 4);
        }
        return true;
    }
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), texture.getPixelsWide(),
                                                           texture.getPixelsHigh(), 32, pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect area = src;
    const bool ok = from && to && SDL_SoftStretchLinear(from, &area, to, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return ok;
}

std::uint8_t* pixelAt(SDL_Surface* surface, int x, int y)
{
    return static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch) + std::size_t(x) * 4;
}

// Two RGBA pixels, a channel in each lane.
using Pixels2 = std::uint16_t __attribute__((vector_size(16)));
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));

// x / 255, rounded either way, for x up to 255 * 255.
inline Pixels2 div255(Pixels2 x)
{
    return (x + 1 + (x >> 8)) >> 8;
}

// Alpha blending of two pixels (8 bytes each at s and d), tinted by tint unless plain.
inline void blendPair(const std::uint8_t* s, std::uint8_t* d, bool plain, const Pixels2& tint)
{
    constexpr std::uint64_t alphas = 0xFF000000FF000000ull;
    std::uint64_t pair;
    std::memcpy(&pair, s, 8);
    if ((pair & alphas) == 0)
        return;
    if (plain && (pair & alphas) == alphas) {
        std::memcpy(d, &pair, 8);
        return;
    }
    const Pixels2 colour = {0xFF, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0};
    Bytes8 src8, dst8;
    std::memcpy(&src8, &pair, 8);
    std::memcpy(&dst8, d, 8);
    Pixels2 src = __builtin_convertvector(src8, Pixels2);
    const Pixels2 dst = __builtin_convertvector(dst8, Pixels2);
    if (!plain)
        src = div255(src * tint);
    const Pixels2 alpha = __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7);
    // The alpha lane blends 255 by alpha: a + d * (255 - a) / 255.
    src = (src & colour) | (0xFF - colour);
    const Bytes8 out = __builtin_convertvector(div255(src * alpha + dst * (0xFF - alpha)), Bytes8);
    std::memcpy(d, &out, 8);
}

// Alpha blending of width pixels from s over d, tinted by tint unless plain.
void blendRowAlpha(const std::uint8_t* s, std::uint8_t* d, int width, bool plain, const Pixels2& tint)
{
    {
        int i = 0;
        // Four pixels at a time: most are wholly transparent or (untinted) wholly opaque.
        constexpr std::uint64_t alphas = 0xFF000000FF000000ull;
        for (; i + 4 <= width; i += 4, s += 16, d += 16) {
            std::uint64_t lo, hi;
            std::memcpy(&lo, s, 8);
            std::memcpy(&hi, s + 8, 8);
            if (((lo | hi) & alphas) == 0)
                continue;
            if (plain && (lo & hi & alphas) == alphas) {
                std::memcpy(d, s, 16);
                continue;
            }
            blendPair(s, d, plain, tint);
            blendPair(s + 8, d + 8, plain, tint);
        }
        for (; i + 2 <= width; i += 2, s += 8, d += 8)
            blendPair(s, d, plain, tint);
        if (i < width) {
            std::uint8_t src[8] = {}, dst[8] = {};
            std::memcpy(src, s, 4);
            std::memcpy(dst, d, 4);
            blendPair(src, dst, plain, tint);
            std::memcpy(d, dst, 4);
        }
    }
}

// Alpha blending, tinted by mod (r, g, b, a), two pixels at a time: what SDL's blend gives,
// give or take one in a channel. With spans (those of the rows drawn, their columns from
// spanX to the left of the first pixel drawn), clear runs are skipped and, untinted, opaque
// runs copied.
void blendAlpha(const std::uint8_t* from, int pitch, int width, int height, SDL_Surface* surface, int x, int y,
                const Color4B& mod, const RowSpan* spans, int spanX)
{
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    const Pixels2 tint = {mod.r, mod.g, mod.b, mod.a, mod.r, mod.g, mod.b, mod.a};
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* s = from + std::size_t(row) * std::size_t(pitch);
        std::uint8_t* d = pixelAt(surface, x, y + row);
        if (!spans) {
            blendRowAlpha(s, d, width, plain, tint);
            continue;
        }
        const RowSpan& span = spans[row];
        auto local = [&](int v) { return std::clamp(v - spanX, 0, width); };
        const int lo = local(span.clear0), hi = std::max(lo, local(span.clear1));
        if (!plain) {
            blendRowAlpha(s + std::size_t(lo) * 4, d + std::size_t(lo) * 4, hi - lo, plain, tint);
            continue;
        }
        const int o0 = std::clamp(local(span.opaque0), lo, hi), o1 = std::clamp(local(span.opaque1), o0, hi);
        blendRowAlpha(s + std::size_t(lo) * 4, d + std::size_t(lo) * 4, o0 - lo, plain, tint);
        std::memcpy(d + std::size_t(o0) * 4, s + std::size_t(o0) * 4, std::size_t(o1 - o0) * 4);
        blendRowAlpha(s + std::size_t(o1) * 4, d + std::size_t(o1) * 4, hi - o1, plain, tint);
    }
}

// Alpha blending of one colour (straight r, g, b, a) over width x height pixels of the surface
// at (x, y), four pixels at a time: the arithmetic of blendPair.
void fillAlpha(SDL_Surface* surface, int x, int y, int width, int height, const Color4B& c)
{
    using Pixels4 = std::uint16_t __attribute__((vector_size(32)));
    using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
    const std::uint16_t a = c.a;
    // The colour by its alpha; the alpha lane blends 255 by alpha.
    const Pixels4 source = {std::uint16_t(c.r * a), std::uint16_t(c.g * a), std::uint16_t(c.b * a), std::uint16_t(255 * a),
                            std::uint16_t(c.r * a), std::uint16_t(c.g * a), std::uint16_t(c.b * a), std::uint16_t(255 * a),
                            std::uint16_t(c.r * a), std::uint16_t(c.g * a), std::uint16_t(c.b * a), std::uint16_t(255 * a),
                            std::uint16_t(c.r * a), std::uint16_t(c.g * a), std::uint16_t(c.b * a), std::uint16_t(255 * a)};
    const std::uint16_t keep = std::uint16_t(255 - a);
    auto mix = [&](std::uint8_t* d) {
        Bytes16 dst8;
        std::memcpy(&dst8, d, 16);
        const Pixels4 x = source + __builtin_convertvector(dst8, Pixels4) * keep;
        const Bytes16 out = __builtin_convertvector((x + 1 + (x >> 8)) >> 8, Bytes16);
        std::memcpy(d, &out, 16);
    };
    for (int row = 0; row < height; ++row) {
        std::uint8_t* d = pixelAt(surface, x, y + row);
        int i = 0;
        for (; i + 4 <= width; i += 4, d += 16)
            mix(d);
        if (i < width) {
            std::uint8_t rest[16] = {};
            const std::size_t bytes = std::size_t(width - i) * 4;
            std::memcpy(rest, d, bytes);
            mix(rest);
            std::memcpy(d, rest, bytes);
        }
    }
}

// Draws straight RGBA pixels (pitch bytes a row) onto the RGBA surface at (x, y), tinted by
// mod, with SDL's blend arithmetic; spans as for blendAlpha (or null).
void blend(const std::uint8_t* from, int pitch, int width, int height, SDL_Surface* surface, int x, int y,
           const Color4B& mod, BlendMode mode, const RowSpan* spans, int spanX)
{
    if (mode == BlendMode::Alpha) {
        blendAlpha(from, pitch, width, height, surface, x, y, mod, spans, spanX);
        return;
    }
    const bool tinted = mod.r != 255 || mod.g != 255 || mod.b != 255;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* s = from + std::size_t(row) * std::size_t(pitch);
        std::uint8_t* d = pixelAt(surface, x, y + row);
        for (int i = 0; i < width; ++i, s += 4, d += 4) {
            const unsigned a = mod.a == 255 ? s[3] : s[3] * mod.a / 255u;
            unsigned r = s[0], g = s[1], b = s[2];
            if (tinted) {
                r = r * mod.r / 255;
                g = g * mod.g / 255;
                b = b * mod.b / 255;
            }
            if (mode == BlendMode::None) {
                const std::uint8_t out[4] = {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)};
                std::memcpy(d, out, 4);
                continue;
            }
            // Additive: the colour by its alpha added, the alpha kept.
            d[0] = std::uint8_t(std::min(255u, r * a / 255 + d[0]));
            d[1] = std::uint8_t(std::min(255u, g * a / 255 + d[1]));
            d[2] = std::uint8_t(std::min(255u, b * a / 255 + d[2]));
        }
    }
}

// floor(a / b) and ceil(a / b) for b > 0.
inline std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

inline std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    return -floorDiv(-a, b);
}

// One texel of straight RGBA as four lanes.
using Texel = std::uint32_t __attribute__((vector_size(16)));

inline Texel loadTexel(const std::uint8_t* p)
{
    return Texel{p[0], p[1], p[2], p[3]};
}

// Draws a turned quad of the texture into picture (width x height, straight RGBA, rows down),
// transparent outside it. key.corners are the four corners in order round the quad, in 1/256
// pixel from the picture's top-left; key.texels the texel coordinates of corners 0, 1 and 3.
// A pixel (i, j) is covered when the point (i + 1, j + 1) is inside the quad, or on a right or
// lower edge: upright edges land where the rectangles of the upright path put them, and quads
// sharing an edge neither overlap nor leave a gap there. Its colour is the texel at the pixel
// centre (i + 0.5, j + 0.5), nearest or bilinear within the texels the quad covers.
void drawTurned(const Texture2D& texture, const TurnKey& key, int width, int height, std::vector<std::uint8_t>& picture)
{
    picture.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    std::int64_t cx[4], cy[4];
    for (int k = 0; k < 4; ++k) {
        cx[k] = key.corners[k * 2];
        cy[k] = key.corners[k * 2 + 1];
    }
    // Twice the signed area tells which way round the corners go.
    std::int64_t area2 = 0;
    for (int k = 0; k < 4; ++k)
        area2 += cx[k] * cy[(k + 1) % 4] - cx[(k + 1) % 4] * cy[k];
    if (area2 == 0)
        return;
    const std::int64_t sign = area2 > 0 ? 1 : -1;

    // The texture: texel coordinates at a point p (pixels) are t0 + (p - p0) * J.
    const double e1x = double(cx[1] - cx[0]) / 256, e1y = double(cy[1] - cy[0]) / 256;
    const double e2x = double(cx[3] - cx[0]) / 256, e2y = double(cy[3] - cy[0]) / 256;
    const double det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-9)
        return;
    const double f1x = double(key.texels[2]) - key.texels[0], f1y = double(key.texels[3]) - key.texels[1];
    const double f2x = double(key.texels[4]) - key.texels[0], f2y = double(key.texels[5]) - key.texels[1];
    const double dudx = (f1x * e2y - f2x * e1y) / det, dvdx = (f1y * e2y - f2y * e1y) / det;
    const double dudy = (f2x * e1x - f1x * e2x) / det, dvdy = (f2y * e1x - f1y * e2x) / det;
    const double px0 = double(cx[0]) / 256, py0 = double(cy[0]) / 256;

    // The texels the quad covers (the fourth corner's are those of 1 + 3 - 0).
    const double us[4] = {key.texels[0], key.texels[2], double(key.texels[2]) + key.texels[4] - key.texels[0],
                          key.texels[4]};
    const double vs[4] = {key.texels[1], key.texels[3], double(key.texels[3]) + key.texels[5] - key.texels[1],
                          key.texels[5]};
    const double minU = std::min({us[0], us[1], us[2], us[3]}), maxU = std::max({us[0], us[1], us[2], us[3]});
    const double minV = std::min({vs[0], vs[1], vs[2], vs[3]}), maxV = std::max({vs[0], vs[1], vs[2], vs[3]});
    const int tw = texture.getPixelsWide(), th = texture.getPixelsHigh();
    const int sx0 = std::clamp(int(std::floor(minU + 1e-3)), 0, tw - 1);
    const int sy0 = std::clamp(int(std::floor(minV + 1e-3)), 0, th - 1);
    const int sx1 = std::clamp(int(std::ceil(maxU - 1e-3)) - 1, sx0, tw - 1); // last texel, inclusive
    const int sy1 = std::clamp(int(std::ceil(maxV - 1e-3)) - 1, sy0, th - 1);
    const std::uint8_t* texels = texture.getData().data();
    const std::size_t pitch = std::size_t(tw) * 4;
    const bool linear = key.linear;

    // Each edge as a * i + b * (j + 1) + c > 0 at the cover point of pixel (i, j).
    struct Edge {
        std::int64_t a, b, c;
    };
    Edge edges[4];
    for (int k = 0; k < 4; ++k) {
        const std::int64_t ax = cx[k], ay = cy[k], bx = cx[(k + 1) % 4], by = cy[(k + 1) % 4];
        const std::int64_t dx = bx - ax, dy = by - ay;
        // Outward normal sign * (dy, -dx): right and lower edges (normal +x, or +y when
        // level) take the points on them.
        const std::int64_t nx = sign * dy, ny = -sign * dx;
        const bool inclusive = nx > 0 || (nx == 0 && ny > 0);
        // E(qx, qy) = sign * (dx * (qy - ay) - dy * (qx - ax)), qx = (i + 1) * 256, qy = (j + 1) * 256.
        edges[k] = {-sign * dy * 256, sign * dx * 256, sign * (-dx * ay - dy * (256 - ax)) + (inclusive ? 1 : 0)};
    }

    for (int j = 0; j < height; ++j) {
        std::int64_t lo = 0, hi = width;
        for (const Edge& e : edges) {
            const std::int64_t c = e.b * (j + 1) + e.c;
            if (e.a > 0)
                lo = std::max(lo, floorDiv(-c, e.a) + 1);
            else if (e.a < 0)
                hi = std::min(hi, ceilDiv(c, -e.a));
            else if (c <= 0)
                hi = lo;
        }
        if (hi <= lo)
            continue;
        // Texel coordinates at the centre of the span's first pixel, in 16.16.
        const double qx = double(lo) + 0.5 - px0, qy = double(j) + 0.5 - py0;
        const double u = key.texels[0] + qx * dudx + qy * dudy;
        const double v = key.texels[1] + qx * dvdx + qy * dvdy;
        constexpr double one = 65536.0;
        std::int64_t fu = std::llround(std::clamp(u, -1e6, 1e6) * one), fv = std::llround(std::clamp(v, -1e6, 1e6) * one);
        const std::int64_t du = std::llround(dudx * one), dv = std::llround(dvdx * one);
        std::uint8_t* out = picture.data() + (std::size_t(j) * std::size_t(width) + std::size_t(lo)) * 4;
        if (!linear) {
            for (std::int64_t i = lo; i < hi; ++i, fu += du, fv += dv, out += 4) {
                const int tx = int(std::clamp<std::int64_t>(fu >> 16, sx0, sx1));
                const int ty = int(std::clamp<std::int64_t>(fv >> 16, sy0, sy1));
                std::memcpy(out, texels + std::size_t(ty) * pitch + std::size_t(tx) * 4, 4);
            }
            continue;
        }
        for (std::int64_t i = lo; i < hi; ++i, fu += du, fv += dv, out += 4) {
            // Texel centres are at whole + 0.5.
            const std::int64_t hu = fu - 32768, hv = fv - 32768;
            const std::int64_t x0 = hu >> 16, y0 = hv >> 16;
            const std::uint32_t wx = std::uint32_t((hu >> 8) & 255), wy = std::uint32_t((hv >> 8) & 255);
            const std::size_t xa = std::size_t(std::clamp<std::int64_t>(x0, sx0, sx1)) * 4;
            const std::size_t xb = std::size_t(std::clamp<std::int64_t>(x0 + 1, sx0, sx1)) * 4;
            const std::uint8_t* ra = texels + std::size_t(std::clamp<std::int64_t>(y0, sy0, sy1)) * pitch;
            const std::uint8_t* rb = texels + std::size_t(std::clamp<std::int64_t>(y0 + 1, sy0, sy1)) * pitch;
            const Texel top = loadTexel(ra + xa) * (256 - wx) + loadTexel(ra + xb) * wx;
            const Texel bottom = loadTexel(rb + xa) * (256 - wx) + loadTexel(rb + xb) * wx;
            const Texel mixed = (top * (256 - wy) + bottom * wy + 32768) >> 16;
            out[0] = std::uint8_t(mixed[0]);
            out[1] = std::uint8_t(mixed[1]);
            out[2] = std::uint8_t(mixed[2]);
            out[3] = std::uint8_t(mixed[3]);
        }
    }
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, float designWidth)
{
    if (!window) {
        log("SdlRenderer: no window");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log("SdlRenderer: cannot make a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->_renderer = renderer;
    r->_window = window;
    SDL_RendererInfo info;
    r->_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    r->_designWidth = designWidth > 0 ? designWidth : 640;
    r->_context = std::make_shared<Context>();
    r->_context->renderer = renderer;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, float designWidth)
{
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        log("SdlRenderer: bad offscreen size %d x %d", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("SdlRenderer: cannot make a %d x %d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("SdlRenderer: cannot make a software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->_renderer = renderer;
    r->_surface = surface;
    r->_software = true;
    r->_designWidth = designWidth > 0 ? designWidth : 640;
    r->_context = std::make_shared<Context>();
    r->_context->renderer = renderer;
    return r;
}

SdlRenderer::~SdlRenderer()
{
    if (Renderer::getCurrent() == this)
        Renderer::setCurrent(nullptr);
    _pending.clear();
    if (_context) {
        for (SdlTextureHandle* handle : _context->handles) {
            if (handle->texture)
                SDL_DestroyTexture(handle->texture);
            handle->texture = nullptr;
            handle->dropScaled();
        }
        _context->renderer = nullptr;
    }
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
}

void SdlRenderer::setDesignWidth(float designWidth)
{
    if (designWidth > 0)
        _designWidth = designWidth;
}

int SdlRenderer::getOutputWidth() const
{
    int w = 0, h = 0;
    if (_surface)
        return _surface->w;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::getOutputHeight() const
{
    int w = 0, h = 0;
    if (_surface)
        return _surface->h;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

Size SdlRenderer::getDesignSize() const
{
    const int w = getOutputWidth(), h = getOutputHeight();
    if (w <= 0)
        return Size::ZERO;
    return Size(_designWidth, _designWidth * float(h) / float(w));
}

void SdlRenderer::beginFrame(const Color4B& clearColor)
{
    flush();
    drawPending();
    while (!_targets.empty())
        endTarget();
    ++_context->frame;
    trimScaled();
    SDL_SetRenderTarget(_renderer, nullptr);
    _clips.clear();
    applyClip();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(_renderer);
    _trianglesCounting = 0;
    _callsCounting = 0;
}

void SdlRenderer::endFrame()
{
    flush();
    drawPending();
    while (!_targets.empty())
        endTarget();
    _trianglesThisFrame = _trianglesCounting;
    _callsThisFrame = _callsCounting;
    if (_window)
        SDL_RenderPresent(_renderer);
}

void SdlRenderer::trimScaled()
{
    if (_context->scaledBytes <= SCALED_BUDGET_BYTES)
        return;
    auto trim = [&](auto& pictures) {
        for (auto it = pictures.begin(); it != pictures.end();) {
            if (it->second.lastFrame + 1 < _context->frame) {
                _context->scaledBytes -= it->second.bytes();
                it = pictures.erase(it);
            } else {
                ++it;
            }
        }
    };
    for (SdlTextureHandle* handle : _context->handles) {
        trim(handle->scaled);
        trim(handle->turned);
    }
    if (_context->scaledBytes > SCALED_BUDGET_BYTES)
        for (SdlTextureHandle* handle : _context->handles)
            handle->dropScaled();
}

SdlTextureHandle* SdlRenderer::handleFor(Texture2D* texture)
{
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)
        return nullptr;
    auto* handle = static_cast<SdlTextureHandle*>(texture->getBackendHandle(_context.get()));
    if (!handle) {
        auto owned = std::make_unique<SdlTextureHandle>();
        owned->context = _context;
        owned->version = 0;
        handle = owned.get();
        _context->handles.insert(handle);
        texture->setBackendHandle(_context.get(), std::move(owned));
    }
    return handle;
}

SdlTextureHandle* SdlRenderer::textureFor(Texture2D* texture)
{
    SdlTextureHandle* handle = handleFor(texture);
    if (!handle)
        return nullptr;
    if (!handle->texture) {
        handle->texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            texture->getPixelsWide(), texture->getPixelsHigh());
        if (!handle->texture) {
            log("SdlRenderer: cannot make a %d x %d texture: %s", texture->getPixelsWide(), texture->getPixelsHigh(),
                SDL_GetError());
            return nullptr;
        }
        handle->version = 0;
        handle->scaleMode = handle->blendMode = -1;
        handle->colorMod = Color4B(255, 255, 255, 255);
    }
    if (handle->version != texture->getVersion()) {
        SDL_UpdateTexture(handle->texture, nullptr, texture->getData().data(), texture->getPixelsWide() * 4);
        handle->version = texture->getVersion();
    }
    return handle;
}

void SdlRenderer::setTextureState(SdlTextureHandle* handle, Texture2D* texture, BlendMode blend, const Color4B& mod)
{
    const int scale = texture->isAntiAlias() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (handle->scaleMode != scale) {
        SDL_SetTextureScaleMode(handle->texture, SDL_ScaleMode(scale));
        handle->scaleMode = scale;
    }
    const int mode = sdlBlend(blend);
    if (handle->blendMode != mode) {
        SDL_SetTextureBlendMode(handle->texture, SDL_BlendMode(mode));
        handle->blendMode = mode;
    }
    if (!(handle->colorMod == mod)) {
        SDL_SetTextureColorMod(handle->texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(handle->texture, mod.a);
        handle->colorMod = mod;
    }
}

void SdlRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendMode blend)
{
    if (!vertices || vertexCount <= 0 || !indices || indexCount <= 0)
        return;
    // SDL's software renderer fills plain shapes without adding; a white texture takes their
    // place for additive ones.
    bool plainTexture = false;
    if (!texture && blend == BlendMode::Additive) {
        if (!_white)
            _white = Texture2D::createWithData(std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4);
        texture = _white.get();
        plainTexture = true;
    }
    const bool onScreen = _targets.empty();
    const float scale = onScreen ? float(getOutputWidth()) / _designWidth : 1.0f;
    const float outH = onScreen ? float(getOutputHeight()) : 0.0f;
    _pixels.resize(std::size_t(vertexCount) * 2);
    for (int i = 0; i < vertexCount; ++i) {
        const Vec2& p = vertices[i].position;
        // A corner far off any screen (or no number at all) would overflow SDL's own rounding.
        if (!(std::fabs(p.x) <= kPixelLimit && std::fabs(p.y) <= kPixelLimit))
            return;
        _pixels[std::size_t(i) * 2] = p.x * scale;
        _pixels[std::size_t(i) * 2 + 1] = onScreen ? outH - p.y * scale : p.y;
    }
    auto inRange = [&](const int* t, int n) {
        for (int k = 0; k < n; ++k)
            if (t[k] < 0 || t[k] >= vertexCount)
                return false;
        return true;
    };
    for (int i = 0; i + 3 <= indexCount;) {
        if (i + 6 <= indexCount && inRange(indices + i, 6) &&
            (drawAsRectangle(texture, plainTexture, vertices, indices + i, blend) ||
             drawAsTurned(texture, plainTexture, vertices, indices + i, blend))) {
            i += 6;
            continue;
        }
        if (inRange(indices + i, 3))
            addTriangle(texture, plainTexture, vertices, indices + i, blend);
        i += 3;
    }
}

namespace {

// The corners of two triangles (indices[0..5]) that share one side, in order round the quad
// they make: the first triangle's other corner, a shared one, the second triangle's other
// corner, the other shared one. False when the triangles do not make a quad so.
bool quadCorners(const int* indices, int round[4])
{
    const int* first = indices;
    const int* second = indices + 3;
    if (first[0] == first[1] || first[1] == first[2] || first[0] == first[2] || second[0] == second[1] ||
        second[1] == second[2] || second[0] == second[2])
        return false;
    int shared[2];
    int sharedCount = 0;
    int own = -1;
    for (int k = 0; k < 3; ++k) {
        const int v = second[k];
        if (v == first[0] || v == first[1] || v == first[2]) {
            if (sharedCount == 2)
                return false;
            shared[sharedCount++] = v;
        } else {
            own = v;
        }
    }
    if (sharedCount != 2 || own < 0)
        return false;
    int firstOwn = first[0];
    for (int k = 0; k < 3; ++k)
        if (first[k] != shared[0] && first[k] != shared[1])
            firstOwn = first[k];
    round[0] = firstOwn;
    round[1] = shared[0];
    round[2] = own;
    round[3] = shared[1];
    return true;
}

} // namespace

bool SdlRenderer::drawAsRectangle(Texture2D* texture, bool plainTexture, const Vertex* vertices, const int* indices,
                                  BlendMode blend)
{
    int round[4];
    if (!quadCorners(indices, round))
        return false;
    const int corners[4] = {round[0], round[1], round[2], round[3]};
    const int shared[2] = {round[1], round[3]};
    const Color4B color = vertices[corners[0]].color;
    float minX = _pixels[std::size_t(corners[0]) * 2], maxX = minX;
    float minY = _pixels[std::size_t(corners[0]) * 2 + 1], maxY = minY;
    for (int v : corners) {
        if (!(vertices[v].color == color))
            return false;
        minX = std::min(minX, _pixels[std::size_t(v) * 2]);
        maxX = std::max(maxX, _pixels[std::size_t(v) * 2]);
        minY = std::min(minY, _pixels[std::size_t(v) * 2 + 1]);
        maxY = std::max(maxY, _pixels[std::size_t(v) * 2 + 1]);
    }
    constexpr float epsilon = 1.0f / 1024;
    if (!(maxX - minX > epsilon) || !(maxY - minY > epsilon) || maxX - minX > 65536 || maxY - minY > 65536)
        return false;
    // Corner slots: bit 0 for the right edge, bit 1 for the lower edge (pixel rows go down).
    int slot[4] = {-1, -1, -1, -1};
    auto slotOf = [&](int v) {
        const float x = _pixels[std::size_t(v) * 2], y = _pixels[std::size_t(v) * 2 + 1];
        const bool left = std::fabs(x - minX) < epsilon, right = std::fabs(x - maxX) < epsilon;
        const bool up = std::fabs(y - minY) < epsilon, down = std::fabs(y - maxY) < epsilon;
        if (left == right || up == down)
            return -1;
        return (right ? 1 : 0) | (down ? 2 : 0);
    };
    for (int v : corners) {
        const int s = slotOf(v);
        if (s < 0 || slot[s] >= 0)
            return false;
        slot[s] = v;
    }
    // The two triangles meet on a diagonal, so together they cover the rectangle.
    if ((slotOf(shared[0]) ^ slotOf(shared[1])) != 3)
        return false;

    SDL_Rect src{0, 0, 0, 0};
    // The picture runs right to left or bottom to top over the rectangle (as an upright
    // picture does in a render target, whose rows go up).
    bool mirrorX = false, mirrorY = false;
    if (texture) {
        const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
        float edges[4] = {0, 0, tw, th};
        if (!plainTexture) {
            // Left, top, right and bottom edges in texels, each the same at both its corners.
            const float raw[4][2] = {
                {vertices[slot[0]].texCoord.x * tw, vertices[slot[2]].texCoord.x * tw},
                {vertices[slot[0]].texCoord.y * th, vertices[slot[1]].texCoord.y * th},
                {vertices[slot[1]].texCoord.x * tw, vertices[slot[3]].texCoord.x * tw},
                {vertices[slot[2]].texCoord.y * th, vertices[slot[3]].texCoord.y * th},
            };
            for (int k = 0; k < 4; ++k) {
                edges[k] = std::round(raw[k][0]);
                if (!(std::fabs(raw[k][0] - edges[k]) <= 1e-3f) || !(std::fabs(raw[k][1] - edges[k]) <= 1e-3f))
                    return false;
            }
            mirrorX = edges[2] < edges[0];
            mirrorY = edges[3] < edges[1];
            if (mirrorX)
                std::swap(edges[0], edges[2]);
            if (mirrorY)
                std::swap(edges[1], edges[3]);
        }
        if (edges[0] < 0 || edges[1] < 0 || edges[2] > tw || edges[3] > th || edges[2] <= edges[0] ||
            edges[3] <= edges[1])
            return false;
        src = {int(edges[0]), int(edges[1]), int(edges[2] - edges[0]), int(edges[3] - edges[1])};
    }

    const PixelRect r{pixelEdge(minX), pixelEdge(minY), pixelEdge(maxX), pixelEdge(maxY)};
    const PixelRect& d = _drawable;
    if (d.x1 <= d.x0 || d.y1 <= d.y0)
        return true; // clipped away
    const bool empty = r.x1 <= r.x0 || r.y1 <= r.y0;
    const bool outside = r.x1 <= d.x0 || r.x0 >= d.x1 || r.y1 <= d.y0 || r.y0 >= d.y1;
    const bool inside = r.x0 >= d.x0 && r.y0 >= d.y0 && r.x1 <= d.x1 && r.y1 <= d.y1;
    const bool direct = _surface && _targets.empty();
    // Mirrored pictures on the offscreen surface are the turned path's.
    if (direct && (mirrorX || mirrorY))
        return false;
    if (!empty && !outside && !inside && !direct)
        return false; // partly clipped: SDL's triangles cut it exactly
    if (empty || outside) {
        _trianglesCounting += 2;
        return true;
    }
    if (direct && (texture ? copyToSurface(texture, src, r, color, blend) : fillSurface(r, color, blend))) {
        _trianglesCounting += 2;
        ++_callsCounting;
        return true;
    }
    if (!inside)
        return false;
    flush();
    drawPending();
    const SDL_Rect dst{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    if (texture) {
        SdlTextureHandle* handle = textureFor(texture);
        if (!handle)
            return true;
        setTextureState(handle, texture, blend, color);
        // A copy rather than SDL's triangles: its software triangles read the wrong texels
        // (or beyond the texture) once a texel coordinate times the triangle's area leaves int.
        if (mirrorX || mirrorY)
            SDL_RenderCopyEx(_renderer, handle->texture, &src, &dst, 0, nullptr,
                             SDL_RendererFlip((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0)));
        else
            SDL_RenderCopy(_renderer, handle->texture, &src, &dst);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, sdlBlend(blend));
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(_renderer, &dst);
    }
    _trianglesCounting += 2;
    ++_callsCounting;
    return true;
}

bool SdlRenderer::copyToSurface(Texture2D* texture, const SDL_Rect& src, const PixelRect& r, const Color4B& color,
                                BlendMode blend)
{
    const int width = r.x1 - r.x0, height = r.y1 - r.y0;
    const bool own = width == src.w && height == src.h;
    // Larger pictures are left to SDL.
    if (!own && std::size_t(width) * std::size_t(height) * 4 > SCALED_BUDGET_BYTES / 4)
        return false;
    const bool linear = texture->isAntiAlias();
    SdlTextureHandle* handle = handleFor(texture);
    const ScaleKey key{src.x, src.y, src.w, src.h, width, height, linear};
    const int texturePitch = texture->getPixelsWide() * 4;
    const std::uint8_t* part =
        texture->getData().data() + std::size_t(src.y) * std::size_t(texturePitch) + std::size_t(src.x) * 4;
    auto it = handle->scaled.find(key);
    if (it == handle->scaled.end() || it->second.version != texture->getVersion()) {
        // Pictures waiting to be drawn may be this copy.
        if (it != handle->scaled.end())
            drawPending();
        ScaledPicture& picture = handle->scaled[key];
        _context->scaledBytes -= picture.bytes();
        if (own) {
            picture.pixels.clear();
            picture.spans = rowSpans(part, std::size_t(texturePitch), width, height);
        } else if (stretch(*texture, src, width, height, linear, picture.pixels)) {
            picture.spans = rowSpans(picture.pixels.data(), std::size_t(width) * 4, width, height);
        } else {
            handle->scaled.erase(key);
            return false;
        }
        _context->scaledBytes += picture.bytes();
        picture.version = texture->getVersion();
        it = handle->scaled.find(key);
    }
    it->second.lastFrame = _context->frame;
    if (own)
        blendPicture(texture, true, part, texturePitch, r, color, blend, it->second.spans.data());
    else
        blendPicture(texture, false, it->second.pixels.data(), width * 4, r, color, blend, it->second.spans.data());
    return true;
}

bool SdlRenderer::fillSurface(const PixelRect& r, const Color4B& color, BlendMode blend)
{
    if (blend == BlendMode::Alpha && color.a == 0)
        return true;
    blendPicture(nullptr, false, nullptr, 0, r, color, blend, nullptr);
    return true;
}

void SdlRenderer::blendPicture(Texture2D* keep, bool fromTexture, const std::uint8_t* from, int pitch,
                               const PixelRect& r, const Color4B& color, BlendMode blend, const RowSpan* spans)
{
    const PixelRect& d = _drawable;
    const int x0 = std::max(r.x0, d.x0), y0 = std::max(r.y0, d.y0);
    const int x1 = std::min(r.x1, d.x1), y1 = std::min(r.y1, d.y1);
    if (x1 <= x0 || y1 <= y0)
        return;
    if (_pending.empty()) {
        // What SDL was given before lands first.
        flush();
        SDL_RenderFlush(_renderer);
    }
    PendingBlend& p = _pending.emplace_back();
    p.keep = RefPtr<Texture2D>(keep);
    p.fromTexture = fromTexture && keep;
    p.version = keep ? keep->getVersion() : 0;
    p.from = from;
    p.pitch = pitch;
    p.r = r;
    p.clipped = {x0, y0, x1, y1};
    p.color = color;
    p.blend = blend;
    p.spans = spans;
    if (blend == BlendMode::None) {
        p.opaque = true;
    } else if (blend == BlendMode::Alpha && color.a == 255) {
        p.opaque = !from;
        if (from && spans) {
            const int left = x0 - r.x0, right = x1 - r.x0;
            p.opaque = true;
            for (int y = y0; y < y1 && p.opaque; ++y) {
                const RowSpan& span = spans[y - r.y0];
                p.opaque = span.opaque0 <= left && span.opaque1 >= right;
            }
        }
    }
}

void SdlRenderer::drawPending()
{
    if (_pending.empty())
        return;
    // From the last back: a picture wholly under a later opaque one is left out.
    constexpr std::size_t kMostCovers = 16;
    _covers.clear();
    for (std::size_t i = _pending.size(); i-- > 0;) {
        PendingBlend& p = _pending[i];
        const PixelRect& c = p.clipped;
        p.covered = std::any_of(_covers.begin(), _covers.end(), [&](const PixelRect& o) {
            return o.x0 <= c.x0 && o.y0 <= c.y0 && o.x1 >= c.x1 && o.y1 >= c.y1;
        });
        if (!p.covered && p.opaque && _covers.size() < kMostCovers)
            _covers.push_back(c);
    }
    for (const PendingBlend& p : _pending) {
        if (p.covered)
            continue;
        const PixelRect& c = p.clipped;
        if (!p.from) {
            if (p.blend == BlendMode::Alpha) {
                fillAlpha(_surface, c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0, p.color);
                continue;
            }
            // One row of the colour, blended into every row of the rectangle.
            _fillRow.resize(std::size_t(c.x1 - c.x0) * 4);
            const std::uint8_t rgba[4] = {p.color.r, p.color.g, p.color.b, p.color.a};
            for (std::size_t i = 0; i < _fillRow.size(); i += 4)
                std::memcpy(_fillRow.data() + i, rgba, 4);
            ::engine::blend(_fillRow.data(), 0, c.x1 - c.x0, c.y1 - c.y0, _surface, c.x0, c.y0,
                            Color4B(255, 255, 255, 255), p.blend, nullptr, 0);
            continue;
        }
        if (p.fromTexture && p.keep->getVersion() != p.version) {
            log("SdlRenderer: a texture changed while drawn; its picture left out of the frame");
            continue;
        }
        const std::uint8_t* from = p.from + std::size_t(c.y0 - p.r.y0) * std::size_t(p.pitch) + std::size_t(c.x0 - p.r.x0) * 4;
        ::engine::blend(from, p.pitch, c.x1 - c.x0, c.y1 - c.y0, _surface, c.x0, c.y0, p.color, p.blend,
                        p.spans ? p.spans + (c.y0 - p.r.y0) : nullptr, c.x0 - p.r.x0);
    }
    _pending.clear();
}

bool SdlRenderer::drawAsTurned(Texture2D* texture, bool plainTexture, const Vertex* vertices, const int* indices,
                               BlendMode blend)
{
    if (!_surface || !_targets.empty() || blend == BlendMode::None)
        return false;
    int round[4];
    if (!quadCorners(indices, round))
        return false;
    const Color4B color = vertices[round[0]].color;
    for (int v : round)
        if (!(vertices[v].color == color))
            return false;
    if (!texture) {
        // A plain quad: the white texture in the colour.
        if (!_white)
            _white = Texture2D::createWithData(std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4);
        texture = _white.get();
        plainTexture = true;
    }
    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    float px[4], py[4], tu[4], tv[4];
    for (int k = 0; k < 4; ++k) {
        px[k] = _pixels[std::size_t(round[k]) * 2];
        py[k] = _pixels[std::size_t(round[k]) * 2 + 1];
        tu[k] = plainTexture ? 0.5f : vertices[round[k]].texCoord.x * tw;
        tv[k] = plainTexture ? 0.5f : vertices[round[k]].texCoord.y * th;
        if (!(std::fabs(px[k]) < 65536) || !(std::fabs(py[k]) < 65536) || !(std::fabs(tu[k]) < 65536) ||
            !(std::fabs(tv[k]) < 65536))
            return false;
    }
    // A parallelogram with its picture mapped evenly: opposite corners sum alike.
    if (std::fabs(px[0] + px[2] - px[1] - px[3]) > 0.02f || std::fabs(py[0] + py[2] - py[1] - py[3]) > 0.02f ||
        std::fabs(tu[0] + tu[2] - tu[1] - tu[3]) > 0.01f || std::fabs(tv[0] + tv[2] - tv[1] - tv[3]) > 0.01f)
        return false;
    const int ox = pixelFloor(std::min({px[0], px[1], px[2], px[3]}));
    const int oy = pixelFloor(std::min({py[0], py[1], py[2], py[3]}));
    TurnKey key{};
    int right = 0, bottom = 0;
    for (int k = 0; k < 4; ++k) {
        key.corners[k * 2] = int(std::lround((px[k] - float(ox)) * 256));
        key.corners[k * 2 + 1] = int(std::lround((py[k] - float(oy)) * 256));
        right = std::max(right, key.corners[k * 2]);
        bottom = std::max(bottom, key.corners[k * 2 + 1]);
    }
    // The box of the pixels whose cover points (one pixel on) may fall in the quad.
    const int width = right / 256 + 1, height = bottom / 256 + 1;
    const PixelRect r{ox, oy, ox + width, oy + height};
    if (std::size_t(width) * std::size_t(height) * 4 > SCALED_BUDGET_BYTES / 4)
        return false; // left to SDL
    _trianglesCounting += 2;
    const PixelRect& d = _drawable;
    if (r.x1 <= d.x0 || r.x0 >= d.x1 || r.y1 <= d.y0 || r.y0 >= d.y1)
        return true; // clipped away
    key.texels[0] = tu[0];
    key.texels[1] = tv[0];
    key.texels[2] = tu[1];
    key.texels[3] = tv[1];
    key.texels[4] = tu[3];
    key.texels[5] = tv[3];
    key.linear = texture->isAntiAlias() && !plainTexture;
    SdlTextureHandle* handle = handleFor(texture);
    if (!handle)
        return true;
    TurnedPicture& picture = handle->turned[key];
    if (picture.pixels.empty() || picture.version != texture->getVersion()) {
        // Pictures waiting to be drawn may be this one.
        if (!picture.pixels.empty())
            drawPending();
        _context->scaledBytes -= picture.bytes();
        drawTurned(*texture, key, width, height, picture.pixels);
        picture.spans = rowSpans(picture.pixels.data(), std::size_t(width) * 4, width, height);
        _context->scaledBytes += picture.bytes();
        picture.version = texture->getVersion();
        picture.width = width;
        picture.height = height;
    }
    picture.lastFrame = _context->frame;
    blendPicture(texture, false, picture.pixels.data(), picture.width * 4, r, color, blend, picture.spans.data());
    ++_callsCounting;
    return true;
}

void SdlRenderer::addTriangle(Texture2D* texture, bool plainTexture, const Vertex* vertices, const int* indices,
                              BlendMode blend)
{
    drawPending();
    if (!_batchColor.empty() && (texture != _batchTexture || blend != _batchBlend))
        flush();
    _batchTexture = texture;
    _batchBlend = blend;
    for (int k = 0; k < 3; ++k) {
        const Vertex& v = vertices[indices[k]];
        float x = _pixels[std::size_t(indices[k]) * 2];
        float y = _pixels[std::size_t(indices[k]) * 2 + 1];
        // SDL's software rasteriser leaves out the last row and column of a shape whose far
        // edge is not on a whole pixel.
        if (_software) {
            x = float(pixelEdge(x));
            y = float(pixelEdge(y));
        }
        _batchXY.push_back(x);
        _batchXY.push_back(y);
        std::uint32_t packed;
        const std::uint8_t rgba[4] = {v.color.r, v.color.g, v.color.b, v.color.a};
        std::memcpy(&packed, rgba, 4);
        _batchColor.push_back(packed);
        _batchUV.push_back(plainTexture ? 0.5f : v.texCoord.x);
        _batchUV.push_back(plainTexture ? 0.5f : v.texCoord.y);
    }
}

void SdlRenderer::flush()
{
    if (_batchColor.empty())
        return;
    const PixelRect& d = _drawable;
    if (d.x1 > d.x0 && d.y1 > d.y0) {
        SdlTextureHandle* handle = _batchTexture ? textureFor(_batchTexture) : nullptr;
        if (!_batchTexture || handle) {
            if (handle)
                setTextureState(handle, _batchTexture, _batchBlend, Color4B(255, 255, 255, 255));
            SDL_SetRenderDrawBlendMode(_renderer, sdlBlend(_batchBlend));
            const int count = int(_batchColor.size());
            SDL_RenderGeometryRaw(_renderer, handle ? handle->texture : nullptr, _batchXY.data(),
                                  int(2 * sizeof(float)), reinterpret_cast<const SDL_Color*>(_batchColor.data()),
                                  int(sizeof(std::uint32_t)), _batchUV.data(), int(2 * sizeof(float)), count, nullptr,
                                  0, 0);
            if (handle) {
                // SDL may draw some of the triangles as copies of its own, leaving the texture
                // tinted with their colour.
                SDL_GetTextureColorMod(handle->texture, &handle->colorMod.r, &handle->colorMod.g, &handle->colorMod.b);
                SDL_GetTextureAlphaMod(handle->texture, &handle->colorMod.a);
            }
            _trianglesCounting += count / 3;
            ++_callsCounting;
        }
    }
    _batchXY.clear();
    _batchColor.clear();
    _batchUV.clear();
}

void SdlRenderer::applyClip()
{
    int width = 0, height = 0;
    const TargetState* target = nullptr;
    for (auto it = _targets.rbegin(); it != _targets.rend() && !target; ++it)
        if (it->texture && it->handle)
            target = &*it;
    if (target) {
        width = target->texture->getPixelsWide();
        height = target->texture->getPixelsHigh();
    } else {
        width = getOutputWidth();
        height = getOutputHeight();
    }
    _drawable = {0, 0, width, height};
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    Rect clip = _clips.front();
    for (const Rect& r : _clips) {
        float x0 = std::max(clip.getMinX(), r.getMinX()), x1 = std::min(clip.getMaxX(), r.getMaxX());
        float y0 = std::max(clip.getMinY(), r.getMinY()), y1 = std::min(clip.getMaxY(), r.getMaxY());
        clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    SDL_Rect px;
    if (_targets.empty()) {
        const float scale = float(getOutputWidth()) / _designWidth;
        const float outH = float(getOutputHeight());
        px.x = pixelFloor(clip.getMinX() * scale);
        px.y = pixelFloor(outH - clip.getMaxY() * scale);
        px.w = pixelCeil(clip.getMaxX() * scale) - px.x;
        px.h = pixelCeil(outH - clip.getMinY() * scale) - px.y;
    } else {
        px.x = pixelFloor(clip.getMinX());
        px.y = pixelFloor(clip.getMinY());
        px.w = pixelCeil(clip.getMaxX()) - px.x;
        px.h = pixelCeil(clip.getMaxY()) - px.y;
    }
    // An empty rectangle would switch clipping off; draws are dropped instead.
    if (clip.size.width <= 0 || clip.size.height <= 0 || px.w <= 0 || px.h <= 0) {
        _drawable = {0, 0, 0, 0};
        return;
    }
    SDL_RenderSetClipRect(_renderer, &px);
    _drawable = {std::max(0, px.x), std::max(0, px.y), std::min(width, px.x + px.w), std::min(height, px.y + px.h)};
}

void SdlRenderer::pushClip(const Rect& worldRect)
{
    flush();
    _clips.push_back(worldRect);
    applyClip();
}

void SdlRenderer::popClip()
{
    flush();
    if (!_clips.empty())
        _clips.pop_back();
    applyClip();
}

void SdlRenderer::beginTarget(Texture2D* target, const Color4B& clearColor, bool clear)
{
    flush();
    drawPending();
    if (!target || target->getPixelsWide() <= 0) {
        log("SdlRenderer: no target texture");
        _targets.push_back({nullptr, nullptr, _clips});
        return;
    }
    auto* handle = static_cast<SdlTextureHandle*>(target->getBackendHandle(_context.get()));
    if (!handle || !handle->target) {
        SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           target->getPixelsWide(), target->getPixelsHigh());
        if (!t) {
            log("SdlRenderer: cannot make a render target: %s", SDL_GetError());
            _targets.push_back({nullptr, nullptr, _clips});
            return;
        }
        auto owned = std::make_unique<SdlTextureHandle>();
        owned->texture = t;
        owned->target = true;
        owned->context = _context;
        owned->version = 0;
        handle = owned.get();
        _context->handles.insert(handle);
        target->setBackendHandle(_context.get(), std::move(owned));
    }
    if (!clear && handle->version != target->getVersion())
        SDL_UpdateTexture(handle->texture, nullptr, target->getData().data(), target->getPixelsWide() * 4);
    _targets.push_back({target, handle, _clips});
    _clips.clear();
    SDL_SetRenderTarget(_renderer, handle->texture);
    applyClip();
    if (clear) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(_renderer);
    }
}

void SdlRenderer::endTarget()
{
    flush();
    drawPending();
    if (_targets.empty())
        return;
    TargetState state = _targets.back();
    _targets.pop_back();
    if (state.texture && state.handle) {
        auto& data = state.texture->getMutableData();
        if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, data.data(),
                                 state.texture->getPixelsWide() * 4) != 0)
            log("SdlRenderer: cannot read the render target back: %s", SDL_GetError());
        state.texture->markDirty();
        state.handle->version = state.texture->getVersion();
    }
    SDL_SetRenderTarget(_renderer, _targets.empty() || !_targets.back().handle ? nullptr : _targets.back().handle->texture);
    _clips = state.clips;
    applyClip();
}

Image* SdlRenderer::captureImage()
{
    flush();
    drawPending();
    const int w = getOutputWidth(), h = getOutputHeight();
    if (w <= 0 || h <= 0) {
        log("SdlRenderer: no output to capture");
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h) * 4);
    if (_surface) {
        SDL_LockSurface(_surface);
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels.data() + std::size_t(y) * std::size_t(w) * 4,
                        static_cast<const std::uint8_t*>(_surface->pixels) + std::size_t(y) * std::size_t(_surface->pitch),
                        std::size_t(w) * 4);
        SDL_UnlockSurface(_surface);
    } else if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        log("SdlRenderer: cannot read the window: %s", SDL_GetError());
        return nullptr;
    }
    Image* image = Image::create();
    if (!image->initWithRawData(std::move(pixels), w, h))
        return nullptr;
    return image;
}

bool SdlRenderer::saveToFile(const std::string& path)
{
    Image* image = captureImage();
    return image && image->saveToFile(path);
}

} // namespace engine
