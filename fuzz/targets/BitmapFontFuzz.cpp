#include "FuzzTargets.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/BMFont.h"

#include <string>

namespace fuzz {

// A font description whose pages are looked up beside the game's own font.
int bitmapFont(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::BMFont* font = engine::BMFont::createFromText(text, FUZZ_RESOURCES_DIR "/fonts/")) {
        for (char32_t c : {U'A', U'a', U'0', U' ', U'\u3042'})
            (void)font->getGlyph(c);
        (void)font->getKerning(U'A', U'V');
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}

} // namespace fuzz
