#include "engine/render/BMFont.h"

namespace engine {

BMFont* BMFont::getOrLoad(const std::string&) { return nullptr; }
BMFont* BMFont::createFromText(const std::string&, const std::string&) { return nullptr; }
void BMFont::purgeCache() {}
const FontGlyph* BMFont::getGlyph(char32_t c)
{
    auto it = _glyphs.find(c);
    return it == _glyphs.end() ? nullptr : &it->second;
}
float BMFont::getKerning(char32_t, char32_t) const { return 0; }
bool BMFont::parse(const std::string&, const std::string&) { return false; }

} // namespace engine
