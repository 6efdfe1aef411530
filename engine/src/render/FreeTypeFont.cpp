#include "engine/render/FreeTypeFont.h"

namespace engine {

struct FreeTypeFont::Impl {};

FreeTypeFont* FreeTypeFont::getOrCreate(const std::string&, float) { return nullptr; }
void FreeTypeFont::setDefaultFontFile(const std::string&) {}
std::string FreeTypeFont::getDefaultFontFile() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }
void FreeTypeFont::purgeCache() {}
FreeTypeFont::~FreeTypeFont() = default;
const FontGlyph* FreeTypeFont::getGlyph(char32_t) { return nullptr; }
float FreeTypeFont::getKerning(char32_t, char32_t) const { return 0; }
bool FreeTypeFont::init(const std::string&, float) { return false; }

} // namespace engine
