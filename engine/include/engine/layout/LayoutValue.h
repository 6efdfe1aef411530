#pragma once

#include "engine/base/Types.h"
#include "engine/base/VariantValue.h"

#include <string>

namespace engine {

// Readers of the value forms a layout file uses, for the reader, the animation manager and
// node loaders of any class. Each returns false (and leaves `out` alone) when the value has
// another form; none logs.
class LayoutValue {
public:
    // Which corner of the parent a position counts from, and in what unit each axis is.
    enum class Corner { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Unit { Points, Percent };
    // How a size is measured: points, percent of the parent's size, or the parent's size less
    // the value (inset).
    enum class SizeUnit { Points, Percent, Inset };

    struct PositionSpec {
        Vec2 value;
        Corner corner = Corner::BottomLeft;
        Unit xUnit = Unit::Points;
        Unit yUnit = Unit::Points;
        // The position in the parent's space (design points), y up from its bottom edge.
        Vec2 resolve(const Size& parentSize) const;
    };

    struct SizeSpec {
        Size value;
        SizeUnit widthUnit = SizeUnit::Points;
        SizeUnit heightUnit = SizeUnit::Points;
        Size resolve(const Size& parentSize) const;
    };

    // [x, y] or {"x", "y"}.
    static bool toVec2(const VariantValue& v, Vec2& out);
    // [w, h] or {"width", "height"}.
    static bool toSize(const VariantValue& v, Size& out);
    // [x, y, w, h] or {"x", "y", "width", "height"}.
    static bool toRect(const VariantValue& v, Rect& out);
    // [r, g, b], [r, g, b, a] (alpha ignored), or "#rrggbb". Channels 0 to 255.
    static bool toColor3B(const VariantValue& v, Color3B& out);
    // [r, g, b, a], [r, g, b] (alpha 255), "#rrggbb" or "#rrggbbaa".
    static bool toColor4B(const VariantValue& v, Color4B& out);
    // A number, or [sx, sy] / {"x", "y"} for the two axes.
    static bool toScale(const VariantValue& v, Vec2& out);
    static bool toFloat(const VariantValue& v, float& out);
    static bool toInt(const VariantValue& v, int& out);
    static bool toBool(const VariantValue& v, bool& out);
    static bool toString(const VariantValue& v, std::string& out);
    // [x, y] (bottom-left corner, points) or {"x", "y", "corner", "unit", "xUnit", "yUnit"}
    // with corner "bottomLeft", "topLeft", "topRight" or "bottomRight" and unit "points" or
    // "percent". Fields left out keep the values `out` has.
    static bool toPositionSpec(const VariantValue& v, PositionSpec& out);
    // [w, h] or {"width", "height", "unit", "widthUnit", "heightUnit"} with unit "points",
    // "percent" or "inset".
    static bool toSizeSpec(const VariantValue& v, SizeSpec& out);
};

} // namespace engine
