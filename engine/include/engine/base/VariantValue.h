#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VariantValue;
using VariantVector = std::vector<VariantValue>;
// Sorted by key, so that iteration order is the same on every run.
using VariantMap = std::map<std::string, VariantValue>;

// One value of a property list or table row: none, bool, int, float, double, string,
// vector or map. Conversions are lenient and never throw: a string that is no number
// reads as 0, numbers read as strings in decimal, a wrong container reads as empty.
class VariantValue {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    VariantValue();
    VariantValue(bool v);
    VariantValue(int v);
    VariantValue(long long v);
    VariantValue(float v);
    VariantValue(double v);
    VariantValue(const char* v);
    VariantValue(std::string v);
    VariantValue(VariantVector v);
    VariantValue(VariantMap v);
    VariantValue(const VariantValue& other);
    VariantValue(VariantValue&& other) noexcept;
    VariantValue& operator=(const VariantValue& other);
    VariantValue& operator=(VariantValue&& other) noexcept;
    ~VariantValue();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }
    bool isNumber() const;

    // Numbers: non-zero; strings: anything but "", "0" and "false".
    bool asBool() const;
    // Floats truncate toward zero and saturate; strings parse a leading decimal integer.
    int asInt() const;
    long long asInt64() const;
    float asFloat() const;
    double asDouble() const;
    // Ints in decimal ("3"), bools as "true"/"false", floats in shortest form.
    std::string asString() const;
    // The held container, or an empty one when this is no such container.
    const VariantVector& asVariantVector() const;
    const VariantMap& asVariantMap() const;
    // Mutable access; turns this value into an empty container of that kind if it is none.
    VariantVector& asVariantVector();
    VariantMap& asVariantMap();

    bool operator==(const VariantValue& other) const;
    bool operator!=(const VariantValue& other) const { return !(*this == other); }

    // A short readable form for logs and test failures.
    std::string getDescription() const;

    static const VariantValue Null;

private:
    void reset();
    void copyFrom(const VariantValue& other);

    Type _type = Type::NONE;
    union {
        bool b;
        long long i;
        float f;
        double d;
    } _num{};
    std::string _str;
    std::unique_ptr<VariantVector> _vec;
    std::unique_ptr<VariantMap> _map;
};

} // namespace engine
