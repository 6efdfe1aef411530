#pragma once

#include "engine/render/FontAtlas.h"

#include <memory>
#include <string>

namespace engine {

// A TrueType/OpenType font rasterised with FreeType at one pixel size, its glyphs drawn
// on demand into 1024 x 1024 pages (white, coverage in alpha). The same metrics in a
// window and headless. Main thread.
class FreeTypeFont : public FontAtlas {
public:
    // The font for a system-font name at a pixel size, made once and kept. Names that are
    // font files (asset or absolute, .ttf/.ttc/.otf) are used as they are; every other name
    // is the default font. Null (and one log line) when no font file can be opened.
    static FreeTypeFont* getOrCreate(const std::string& fontName, float pixelSize);
    // The default font file: the one set here, else $ENGINE_SYSTEM_FONT, else the Debian
    // path of WenQuanYi Micro Hei (/usr/share/fonts/truetype/wqy/wqy-microhei.ttc).
    static void setDefaultFontFile(const std::string& path);
    static std::string getDefaultFontFile();
    static void purgeCache();

    ~FreeTypeFont() override;

    const FontGlyph* getGlyph(char32_t c) override;
    float getKerning(char32_t first, char32_t second) const override;
    float getLineHeight() const override { return _lineHeight; }
    float getBaseline() const override { return _ascender; }
    float getPixelSize() const { return _pixelSize; }

private:
    FreeTypeFont() = default;
    bool init(const std::string& file, float pixelSize);
    struct Impl;
    std::unique_ptr<Impl> _impl;
    float _pixelSize = 0;
    float _lineHeight = 0;
    float _ascender = 0;
};

} // namespace engine
