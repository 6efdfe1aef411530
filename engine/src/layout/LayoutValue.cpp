#include "engine/layout/LayoutValue.h"

#include <cstdlib>

namespace engine {

namespace {

bool number(const VariantValue& v, float& out)
{
    if (!v.isNumber())
        return false;
    out = v.asFloat();
    return true;
}

const VariantValue* member(const VariantMap& m, const char* key)
{
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

bool pair(const VariantValue& v, const char* a, const char* b, float& x, float& y)
{
    if (v.getType() == VariantValue::Type::VECTOR) {
        const auto& vec = v.asVariantVector();
        float fx, fy;
        if (vec.size() != 2 || !number(vec[0], fx) || !number(vec[1], fy))
            return false;
        x = fx;
        y = fy;
        return true;
    }
    if (v.getType() == VariantValue::Type::MAP) {
        const auto& m = v.asVariantMap();
        const VariantValue* va = member(m, a);
        const VariantValue* vb = member(m, b);
        float fx, fy;
        if (!va || !vb || !number(*va, fx) || !number(*vb, fy))
            return false;
        x = fx;
        y = fy;
        return true;
    }
    return false;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool channels(const VariantValue& v, int out[4], int& count)
{
    if (v.getType() == VariantValue::Type::STRING) {
        const std::string s = v.asString();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return false;
        count = static_cast<int>(s.size() - 1) / 2;
        for (int i = 0; i < count; ++i) {
            int hi = hexDigit(s[1 + 2 * i]);
            int lo = hexDigit(s[2 + 2 * i]);
            if (hi < 0 || lo < 0)
                return false;
            out[i] = hi * 16 + lo;
        }
        return true;
    }
    if (v.getType() != VariantValue::Type::VECTOR)
        return false;
    const auto& vec = v.asVariantVector();
    if (vec.size() != 3 && vec.size() != 4)
        return false;
    count = static_cast<int>(vec.size());
    for (int i = 0; i < count; ++i) {
        if (!vec[i].isNumber())
            return false;
        int c = vec[i].asInt();
        if (c < 0 || c > 255)
            return false;
        out[i] = c;
    }
    return true;
}

bool unitFromName(const std::string& s, LayoutValue::Unit& out)
{
    if (s == "points")
        out = LayoutValue::Unit::Points;
    else if (s == "percent")
        out = LayoutValue::Unit::Percent;
    else
        return false;
    return true;
}

bool sizeUnitFromName(const std::string& s, LayoutValue::SizeUnit& out)
{
    if (s == "points")
        out = LayoutValue::SizeUnit::Points;
    else if (s == "percent")
        out = LayoutValue::SizeUnit::Percent;
    else if (s == "inset")
        out = LayoutValue::SizeUnit::Inset;
    else
        return false;
    return true;
}

float resolveLength(float value, LayoutValue::SizeUnit unit, float parent)
{
    switch (unit) {
    case LayoutValue::SizeUnit::Percent:
        return value * parent / 100.0f;
    case LayoutValue::SizeUnit::Inset:
        return parent - value;
    case LayoutValue::SizeUnit::Points:
        break;
    }
    return value;
}

} // namespace

Vec2 LayoutValue::PositionSpec::resolve(const Size& parentSize) const
{
    float x = xUnit == Unit::Percent ? value.x * parentSize.width / 100.0f : value.x;
    float y = yUnit == Unit::Percent ? value.y * parentSize.height / 100.0f : value.y;
    switch (corner) {
    case Corner::BottomLeft:
        break;
    case Corner::TopLeft:
        y = parentSize.height - y;
        break;
    case Corner::TopRight:
        x = parentSize.width - x;
        y = parentSize.height - y;
        break;
    case Corner::BottomRight:
        x = parentSize.width - x;
        break;
    }
    return {x, y};
}

Size LayoutValue::SizeSpec::resolve(const Size& parentSize) const
{
    return {resolveLength(value.width, widthUnit, parentSize.width),
            resolveLength(value.height, heightUnit, parentSize.height)};
}

bool LayoutValue::toVec2(const VariantValue& v, Vec2& out)
{
    float x, y;
    if (!pair(v, "x", "y", x, y))
        return false;
    out = {x, y};
    return true;
}

bool LayoutValue::toSize(const VariantValue& v, Size& out)
{
    float w, h;
    if (!pair(v, "width", "height", w, h))
        return false;
    out = {w, h};
    return true;
}

bool LayoutValue::toRect(const VariantValue& v, Rect& out)
{
    float f[4];
    if (v.getType() == VariantValue::Type::VECTOR) {
        const auto& vec = v.asVariantVector();
        if (vec.size() != 4)
            return false;
        for (int i = 0; i < 4; ++i)
            if (!number(vec[i], f[i]))
                return false;
    } else if (v.getType() == VariantValue::Type::MAP) {
        const char* keys[4] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            const VariantValue* m = member(v.asVariantMap(), keys[i]);
            if (!m || !number(*m, f[i]))
                return false;
        }
    } else {
        return false;
    }
    out = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

bool LayoutValue::toColor3B(const VariantValue& v, Color3B& out)
{
    int c[4];
    int n = 0;
    if (!channels(v, c, n))
        return false;
    out = Color3B(static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2]));
    return true;
}

bool LayoutValue::toColor4B(const VariantValue& v, Color4B& out)
{
    int c[4];
    int n = 0;
    if (!channels(v, c, n))
        return false;
    out = Color4B(static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2]),
                  static_cast<std::uint8_t>(n == 4 ? c[3] : 255));
    return true;
}

bool LayoutValue::toScale(const VariantValue& v, Vec2& out)
{
    float s;
    if (number(v, s)) {
        out = {s, s};
        return true;
    }
    return toVec2(v, out);
}

bool LayoutValue::toFloat(const VariantValue& v, float& out)
{
    return number(v, out);
}

bool LayoutValue::toInt(const VariantValue& v, int& out)
{
    if (!v.isNumber())
        return false;
    out = v.asInt();
    return true;
}

bool LayoutValue::toBool(const VariantValue& v, bool& out)
{
    if (v.getType() != VariantValue::Type::BOOLEAN)
        return false;
    out = v.asBool();
    return true;
}

bool LayoutValue::toString(const VariantValue& v, std::string& out)
{
    if (v.getType() != VariantValue::Type::STRING)
        return false;
    out = v.asString();
    return true;
}

bool LayoutValue::toPositionSpec(const VariantValue& v, PositionSpec& out)
{
    PositionSpec spec = out;
    if (v.getType() == VariantValue::Type::VECTOR) {
        if (!toVec2(v, spec.value))
            return false;
        out = spec;
        return true;
    }
    if (v.getType() != VariantValue::Type::MAP || !toVec2(v, spec.value))
        return false;
    const auto& m = v.asVariantMap();
    if (const VariantValue* c = member(m, "corner")) {
        const std::string s = c->asString();
        if (s == "bottomLeft")
            spec.corner = Corner::BottomLeft;
        else if (s == "topLeft")
            spec.corner = Corner::TopLeft;
        else if (s == "topRight")
            spec.corner = Corner::TopRight;
        else if (s == "bottomRight")
            spec.corner = Corner::BottomRight;
        else
            return false;
    }
    if (const VariantValue* u = member(m, "unit")) {
        if (!unitFromName(u->asString(), spec.xUnit))
            return false;
        spec.yUnit = spec.xUnit;
    }
    if (const VariantValue* u = member(m, "xUnit"))
        if (!unitFromName(u->asString(), spec.xUnit))
            return false;
    if (const VariantValue* u = member(m, "yUnit"))
        if (!unitFromName(u->asString(), spec.yUnit))
            return false;
    out = spec;
    return true;
}

bool LayoutValue::toSizeSpec(const VariantValue& v, SizeSpec& out)
{
    SizeSpec spec = out;
    if (!toSize(v, spec.value))
        return false;
    if (v.getType() == VariantValue::Type::MAP) {
        const auto& m = v.asVariantMap();
        if (const VariantValue* u = member(m, "unit")) {
            if (!sizeUnitFromName(u->asString(), spec.widthUnit))
                return false;
            spec.heightUnit = spec.widthUnit;
        }
        if (const VariantValue* u = member(m, "widthUnit"))
            if (!sizeUnitFromName(u->asString(), spec.widthUnit))
                return false;
        if (const VariantValue* u = member(m, "heightUnit"))
            if (!sizeUnitFromName(u->asString(), spec.heightUnit))
                return false;
    }
    out = spec;
    return true;
}

} // namespace engine
