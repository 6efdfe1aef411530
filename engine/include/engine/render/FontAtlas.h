#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

#include <unordered_map>
#include <vector>

namespace engine {

// One glyph of a font atlas. Metrics in font pixels: offsets from the pen position at the
// top of the line (y down), advance to the next pen position.
struct FontGlyph {
    Rect rect; // in the page texture, from its top-left
    int page = 0;
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
    // False for glyphs without a picture (spaces).
    bool hasPicture() const { return rect.size.width > 0 && rect.size.height > 0; }
};

// Glyphs of one font at one size, with their pictures on page textures. Main thread.
class FontAtlas : public Ref {
public:
    // Null when the font has no glyph for the character (fonts that draw on demand draw it
    // first, which may change a page's pixels).
    virtual const FontGlyph* getGlyph(char32_t c) = 0;
    virtual float getKerning(char32_t first, char32_t second) const;
    // Distance between baselines and from the line top to the baseline.
    virtual float getLineHeight() const = 0;
    virtual float getBaseline() const = 0;

    Texture2D* getPage(int index) const;
    int getPageCount() const { return int(_pages.size()); }

protected:
    std::vector<RefPtr<Texture2D>> _pages;
};

} // namespace engine
