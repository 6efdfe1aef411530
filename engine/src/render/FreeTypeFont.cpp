/*
 * Renders characters with FreeType into texture pages as they are first asked for. getOrCreate
 * settles on a font file and keeps one font per file and size; init opens the face and must
 * succeed before glyphs or kerning are asked for. getGlyph renders a character, packs its bitmap
 * into the newest page and remembers the outcome. The FreeType library handle is shared, while
 * each font has its own face, pages and packing position.
 */
#include "engine/render/FreeTypeFont.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace engine {

namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int PADDING = 1;
const char* const DEBIAN_DEFAULT_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::string& defaultFontOverride()
{
    static std::string path;
    return path;
}

std::map<std::string, RefPtr<FreeTypeFont>>& fontCache()
{
    static std::map<std::string, RefPtr<FreeTypeFont>> fonts;
    return fonts;
}

FT_Library library()
{
    // Started on first use and not shut down here. A failed start is remembered as null as well,
    // so it is not tried again and later init calls fail.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            log("FreeTypeFont: FreeType cannot start");
            return FT_Library(nullptr);
        }
        return l;
    }();
    return lib;
}

// Tells font files from other names by the extension, ignoring case: "Title.TTF" passes, "Title"
// does not.
bool isFontFileName(const std::string& name)
{
    auto dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot);
    for (auto& ch : ext)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

} // namespace

struct FreeTypeFont::Impl {
    FT_Face face = nullptr;
    // Null entries remember characters the font lacks.
    std::unordered_map<char32_t, std::unique_ptr<FontGlyph>> glyphs;
    // The pen marks the top left corner of the next free spot in the newest page, and rowHeight is
    // the tallest glyph of the row so far. They describe that page only and start over with each
    // new one.
    int penX = PADDING;
    int penY = PADDING;
    int rowHeight = 0;

    ~Impl()
    {
        if (face)
            FT_Done_Face(face);
    }
};

FreeTypeFont* FreeTypeFont::getOrCreate(const std::string& fontName, float pixelSize)
{
    // The negated comparison also refuses NaN, which a test for <= 0 would let pass.
    if (!(pixelSize > 0) || pixelSize > 512) {
        log("FreeTypeFont: bad size %g", double(pixelSize));
        return nullptr;
    }
    std::string file;
    if (isFontFileName(fontName) && FileUtils::getInstance().isFileExist(fontName))
        file = FileUtils::getInstance().fullPathForFilename(fontName);
    else
        file = getDefaultFontFile();
    char key[32];
    std::snprintf(key, sizeof key, "|%.3f", double(pixelSize));
    // The key uses the file settled on above, so different names that end at the default font
    // share one entry. Size 24 adds "|24.000"; sizes that agree to three decimals count as equal.
    std::string cacheKey = file + key;
    auto& cache = fontCache();
    if (auto it = cache.find(cacheKey); it != cache.end())
        return it->second.get();
    RefPtr<FreeTypeFont> font(new FreeTypeFont());
    font->release();
    if (!font->init(file, pixelSize))
        return nullptr;
    cache[cacheKey] = font;
    return font.get();
}

void FreeTypeFont::setDefaultFontFile(const std::string& path)
{
    // Takes effect for later getOrCreate calls; fonts already made keep their file. An empty path
    // brings back the environment variable or the built-in path.
    defaultFontOverride() = path;
}

std::string FreeTypeFont::getDefaultFontFile()
{
    if (!defaultFontOverride().empty())
        return defaultFontOverride();
    if (const char* env = std::getenv("ENGINE_SYSTEM_FONT"); env && *env)
        return env;
    return DEBIAN_DEFAULT_FONT;
}

void FreeTypeFont::purgeCache()
{
    // Fonts that nobody else has retained are destroyed here, along with the glyphs handed out
    // from them.
    fontCache().clear();
}

// Defined here because destroying the owned Impl needs its full definition.
FreeTypeFont::~FreeTypeFont() = default;

bool FreeTypeFont::init(const std::string& file, float pixelSize)
{
    FT_Library lib = library();
    if (!lib)
        return false;
    _impl = std::make_unique<Impl>();
    if (FT_New_Face(lib, file.c_str(), 0, &_impl->face) != 0) {
        // Keeps ~Impl from closing a face that was not opened.
        _impl->face = nullptr;
        log("FreeTypeFont: cannot open the font \"%s\"", file.c_str());
        return false;
    }
    // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 24 px is passed as
    // 1536. A width of 0 means the same as the height.
    if (FT_Set_Char_Size(_impl->face, 0, FT_F26Dot6(std::lround(pixelSize * 64)), 72, 72) != 0) {
        log("FreeTypeFont: cannot size \"%s\" to %g", file.c_str(), double(pixelSize));
        return false;
    }
    FT_Select_Charmap(_impl->face, FT_ENCODING_UNICODE);
    const FT_Size_Metrics& m = _impl->face->size->metrics;
    _pixelSize = pixelSize;
    // These metrics are in 1/64 pixel too: 1413 is about 22.08 and is rounded up to 23, so the
    // line has room for whole pixels.
    _ascender = float(std::ceil(double(m.ascender) / 64.0));
    _lineHeight = float(std::ceil(double(m.height) / 64.0));
    return true;
}

const FontGlyph* FreeTypeFont::getGlyph(char32_t c)
{
    auto& glyphs = _impl->glyphs;
    if (auto it = glyphs.find(c); it != glyphs.end())
        return it->second.get();
    FT_Face face = _impl->face;
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(c));
    // Index 0 means the font has no such character. A failed rendering is remembered in the same
    // way and not tried again.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
        glyphs[c] = nullptr;
        return nullptr;
    }
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    auto glyph = std::make_unique<FontGlyph>();
    glyph->xAdvance = float(slot->advance.x) / 64.0f;
    glyph->xOffset = float(slot->bitmap_left);
    // bitmap_top counts up from the baseline while yOffset counts down from the top of the line:
    // an ascender of 23 and a top of 17 give 6.
    glyph->yOffset = _ascender - float(slot->bitmap_top);
    int w = int(bitmap.width);
    int h = int(bitmap.rows);
    // A blank such as the space has no bitmap; it keeps its advance but takes no room in a page. A
    // glyph too large for a page is handled the same way and stays without pixels.
    if (w > 0 && h > 0 && w + 2 * PADDING <= PAGE_SIZE && h + 2 * PADDING <= PAGE_SIZE) {
        // Starts a new row when the glyph and its padding do not fit: at penX 1000 a width of 30
        // would need 1031 of 1024 pixels.
        if (_impl->penX + w + PADDING > PAGE_SIZE) {
            _impl->penX = PADDING;
            _impl->penY += _impl->rowHeight + PADDING;
            _impl->rowHeight = 0;
        }
        // A full page is left as it is and a new one is added, so glyphs placed earlier keep their
        // page number and rectangle.
        if (_pages.empty() || _impl->penY + h + PADDING > PAGE_SIZE) {
            // White pixels; the glyphs' coverage goes into alpha.
            std::vector<std::uint8_t> pixels(std::size_t(PAGE_SIZE) * PAGE_SIZE * 4, 0);
            for (std::size_t i = 0; i < pixels.size(); i += 4)
                pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
            RefPtr<Texture2D> page(new Texture2D());
            page->release();
            page->initWithData(std::move(pixels), PAGE_SIZE, PAGE_SIZE);
            _pages.push_back(page);
            _impl->penX = PADDING;
            _impl->penY = PADDING;
            _impl->rowHeight = 0;
        }
        Texture2D* page = _pages.back().get();
        auto& data = page->getMutableData();
        for (int y = 0; y < h; ++y) {
            // The pitch is the distance in bytes between rows. It can exceed the width or be
            // negative, so the offset is computed in a signed type.
            const unsigned char* src = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
            std::uint8_t* dst = data.data() + (std::size_t(_impl->penY + y) * PAGE_SIZE + std::size_t(_impl->penX)) * 4;
            for (int x = 0; x < w; ++x) {
                // Monochrome bitmaps hold eight pixels per byte, the leftmost in the highest bit:
                // x = 10 reads byte 1 shifted right by 5. Otherwise each pixel has a coverage
                // byte.
                std::uint8_t a = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                     ? ((src[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                                     : src[x];
                dst[std::size_t(x) * 4 + 3] = a;
            }
        }
        page->markDirty();
        glyph->rect = Rect(float(_impl->penX), float(_impl->penY), float(w), float(h));
        glyph->page = int(_pages.size()) - 1;
        _impl->penX += w + PADDING;
        if (h > _impl->rowHeight)
            _impl->rowHeight = h;
    }
    // Taken before the move empties the unique_ptr. The glyph itself stays where it is when the
    // map grows, so the pointer holds as long as the font does.
    const FontGlyph* result = glyph.get();
    glyphs[c] = std::move(glyph);
    return result;
}

float FreeTypeFont::getKerning(char32_t first, char32_t second) const
{
    FT_Face face = _impl->face;
    if (!FT_HAS_KERNING(face))
        return 0;
    FT_Vector delta{0, 0};
    FT_UInt a = FT_Get_Char_Index(face, FT_ULong(first));
    FT_UInt b = FT_Get_Char_Index(face, FT_ULong(second));
    if (a == 0 || b == 0 || FT_Get_Kerning(face, a, b, FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    // Kerning comes in 1/64 pixel as well: -64 moves the second character one pixel closer.
    return float(delta.x) / 64.0f;
}

} // namespace engine
