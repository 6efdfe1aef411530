#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A blend function given as the two GL factor numbers the layouts and the game use
// (770 = source alpha, 771 = one minus source alpha, 1 = one, 0 = zero).
struct BlendFunc {
    unsigned src = 770;
    unsigned dst = 771;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    // The renderer's mode closest to this pair: (x, 1) adds, (1, 0) replaces, others blend.
    BlendMode toMode() const;

    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    static const BlendFunc DISABLE;
};

} // namespace engine
