#pragma once

#include "engine/render/FontAtlas.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

// A bitmap font in the text format of .fnt files ("info", "common lineHeight= base=",
// "page id= file=", "char id= x= y= width= height= xoffset= yoffset= xadvance= page=",
// "kerning first= second= amount="). Page pictures are PNG files next to the .fnt.
// Main thread.
class BMFont : public FontAtlas {
public:
    // The font of that asset, loaded once and kept for the process. Null (and one log line)
    // when the file or one of its pages cannot be read or parsed.
    static BMFont* getOrLoad(const std::string& fntPath);
    // Parses .fnt text; pages are loaded relative to baseDir. Autoreleased; null on failure.
    static BMFont* createFromText(const std::string& text, const std::string& baseDir);
    // Forgets every loaded font (tests).
    static void purgeCache();

    const FontGlyph* getGlyph(char32_t c) override;
    float getKerning(char32_t first, char32_t second) const override;
    float getLineHeight() const override { return _lineHeight; }
    float getBaseline() const override { return _base; }
    float getFontSize() const { return _fontSize; }
    bool hasGlyph(char32_t c) const { return _glyphs.count(c) != 0; }
    std::size_t getGlyphCount() const { return _glyphs.size(); }
    const std::unordered_map<char32_t, FontGlyph>& getGlyphs() const { return _glyphs; }

private:
    BMFont() = default;
    bool parse(const std::string& text, const std::string& baseDir);

    float _lineHeight = 0;
    float _base = 0;
    float _fontSize = 0;
    std::unordered_map<char32_t, FontGlyph> _glyphs;
    std::unordered_map<std::uint64_t, float> _kernings;
};

} // namespace engine
