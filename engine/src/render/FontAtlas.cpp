/*
 * Gives fonts a default kerning of zero and a page lookup that answers null outside the range.
 */
#include "engine/render/FontAtlas.h"

namespace engine {

float FontAtlas::getKerning(char32_t, char32_t) const
{
    return 0;
}

Texture2D* FontAtlas::getPage(int index) const
{
    if (index < 0 || index >= int(_pages.size()))
        return nullptr;
    return _pages[std::size_t(index)].get();
}

} // namespace engine
