#pragma once

#include "Cast.h"
#include "TextPainter.h"

namespace artgen {

// What the drawing code shares: the text painter and the characters' looks.
struct Studio {
    TextPainter& text;
    const Cast& cast;
};

} // namespace artgen
