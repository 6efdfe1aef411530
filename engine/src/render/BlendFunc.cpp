/*
 * Holds preset pairs of blend factors and sorts any pair into a BlendMode, with Alpha when no
 * other case fits.
 */
#include "engine/render/BlendFunc.h"

namespace engine {

const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{770, 771};
const BlendFunc BlendFunc::ADDITIVE{770, 1};
const BlendFunc BlendFunc::DISABLE{1, 0};

BlendMode BlendFunc::toMode() const
{
    if (dst == 1)
        return BlendMode::Additive;
    if (src == 1 && dst == 0)
        return BlendMode::None;
    return BlendMode::Alpha;
}

} // namespace engine
