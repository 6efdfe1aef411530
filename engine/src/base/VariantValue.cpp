/*
 * Holds one value whose type is known only at run time, with a tag saying which storage counts.
 * Vectors and maps sit behind owning pointers, so copying a value copies the whole tree below it.
 * The const readers convert leniently and answer zero, false or empty when the type does not fit.
 * The non-const container accessors instead turn the value into a container, dropping what it
 * held. Equality does no conversion: integer 1 and double 1.0 differ.
 */
#include "engine/base/VariantValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace engine {

const VariantValue VariantValue::Null;

namespace {

// Fallbacks that the const accessors return by reference on a type mismatch; a local object would
// dangle there.
const VariantVector kEmptyVector;
const VariantMap kEmptyMap;

// Casting NaN or an out-of-range double to an integer is undefined, so those cases are settled
// before the cast. The limit lies slightly inside 2^63 (about 9.223e18), so the few values between
// the two become the extreme as well.
long long saturate(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9.2e18)
        return std::numeric_limits<long long>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(v);
}

// Clamps rather than wraps: 3000000000 becomes 2147483647.
int narrow(long long v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A leading decimal integer after blanks, as atoi reads it; 0 when there is none.
long long parseLeadingInt(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
        ++i;
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over here.
    if (i < s.size() && s[i] == '+')
        ++i;
    long long value = 0;
    // Parsing stops at the first character that is not a digit: "12px" gives 12 and "3.9" gives 3.
    auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + s.size(), value);
    // On overflow from_chars leaves value untouched, so the sign in the text decides which limit
    // is returned.
    if (ec == std::errc::result_out_of_range)
        return (i < s.size() && s[i] == '-') ? std::numeric_limits<long long>::min()
                                             : std::numeric_limits<long long>::max();
    if (ec != std::errc())
        return 0;
    return value;
}

double parseLeadingDouble(const std::string& s)
{
    const char* begin = s.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // strtod leaves end at begin when it could convert nothing. NaN text counts as no number too,
    // while trailing text is ignored: "1.5x" gives 1.5.
    if (end == begin || std::isnan(v))
        return 0.0;
    return v;
}

std::string formatDouble(double v)
{
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 0.1 stays "0.1".
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc())
        return "0";
    return std::string(buf, ptr);
}

} // namespace

VariantValue::VariantValue() = default;
VariantValue::VariantValue(bool v) : _type(Type::BOOLEAN) { _num.b = v; }
VariantValue::VariantValue(int v) : _type(Type::INTEGER) { _num.i = v; }
VariantValue::VariantValue(long long v) : _type(Type::INTEGER) { _num.i = v; }
VariantValue::VariantValue(float v) : _type(Type::FLOAT) { _num.f = v; }
VariantValue::VariantValue(double v) : _type(Type::DOUBLE) { _num.d = v; }
// A null pointer becomes an empty string, not a null value: the type is still STRING.
VariantValue::VariantValue(const char* v) : _type(Type::STRING), _str(v ? v : "") {}
VariantValue::VariantValue(std::string v) : _type(Type::STRING), _str(std::move(v)) {}
VariantValue::VariantValue(VariantVector v)
    : _type(Type::VECTOR), _vec(std::make_unique<VariantVector>(std::move(v))) {}
VariantValue::VariantValue(VariantMap v)
    : _type(Type::MAP), _map(std::make_unique<VariantMap>(std::move(v))) {}

VariantValue::VariantValue(const VariantValue& other) { copyFrom(other); }

VariantValue::VariantValue(VariantValue&& other) noexcept
    : _type(other._type), _num(other._num), _str(std::move(other._str)),
      _vec(std::move(other._vec)), _map(std::move(other._map))
{
    // Moving leaves the source's container pointers null. If its tag still said VECTOR or MAP, the
    // non-const accessors would dereference one of them.
    other._type = Type::NONE;
}

VariantValue& VariantValue::operator=(const VariantValue& other)
{
    if (this != &other) {
        // The copy is complete before anything here changes. An exception while copying leaves
        // this value as it was, and other may be an element inside this value's own container.
        VariantValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

VariantValue& VariantValue::operator=(VariantValue&& other) noexcept
{
    if (this != &other) {
        _type = other._type;
        _num = other._num;
        _str = std::move(other._str);
        _vec = std::move(other._vec);
        _map = std::move(other._map);
        other._type = Type::NONE;
    }
    return *this;
}

VariantValue::~VariantValue() = default;

void VariantValue::reset()
{
    _type = Type::NONE;
    _num = {};
    _str.clear();
    _vec.reset();
    _map.reset();
}

// Expects a value that holds no container yet, as in the copy constructor: a pointer that is null
// in other is not cleared here. Copying the elements comes back to this function for each nested
// value.
void VariantValue::copyFrom(const VariantValue& other)
{
    _type = other._type;
    _num = other._num;
    _str = other._str;
    if (other._vec)
        _vec = std::make_unique<VariantVector>(*other._vec);
    if (other._map)
        _map = std::make_unique<VariantMap>(*other._map);
}

bool VariantValue::isNumber() const
{
    return _type == Type::INTEGER || _type == Type::FLOAT || _type == Type::DOUBLE;
}

// Strings are false only when empty or exactly "0" or "false", so "0.0" and "False" are true. Null
// and containers are false, even a container with elements.
bool VariantValue::asBool() const
{
    switch (_type) {
    case Type::BOOLEAN: return _num.b;
    case Type::INTEGER: return _num.i != 0;
    case Type::FLOAT: return _num.f != 0.0f;
    case Type::DOUBLE: return _num.d != 0.0;
    case Type::STRING: return !(_str.empty() || _str == "0" || _str == "false");
    default: return false;
    }
}

// Fractions are cut toward zero: -2.7 gives -2. Strings are read as integers, so "1e3" gives 1
// here but 1000 from asDouble().
long long VariantValue::asInt64() const
{
    switch (_type) {
    case Type::BOOLEAN: return _num.b ? 1 : 0;
    case Type::INTEGER: return _num.i;
    case Type::FLOAT: return saturate(_num.f);
    case Type::DOUBLE: return saturate(_num.d);
    case Type::STRING: return parseLeadingInt(_str);
    default: return 0;
    }
}

// Large values are limited in two stages, first to 64 bits and then to int: the string
// "99999999999" gives 2147483647.
int VariantValue::asInt() const { return narrow(asInt64()); }

double VariantValue::asDouble() const
{
    switch (_type) {
    case Type::BOOLEAN: return _num.b ? 1.0 : 0.0;
    // Integers beyond 2^53 may be rounded, as a double cannot represent all of them.
    case Type::INTEGER: return static_cast<double>(_num.i);
    case Type::FLOAT: return _num.f;
    case Type::DOUBLE: return _num.d;
    case Type::STRING: return parseLeadingDouble(_str);
    default: return 0.0;
    }
}

float VariantValue::asFloat() const
{
    if (_type == Type::FLOAT)
        return _num.f;
    return static_cast<float>(asDouble());
}

std::string VariantValue::asString() const
{
    switch (_type) {
    case Type::BOOLEAN: return _num.b ? "true" : "false";
    case Type::INTEGER: return std::to_string(_num.i);
    case Type::FLOAT: {
        char buf[32];
        // Formats the float itself: 0.1f gives "0.1", whereas widening it to double first would
        // give "0.10000000149011612".
        auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, _num.f);
        return ec == std::errc() ? std::string(buf, ptr) : "0";
    }
    case Type::DOUBLE: return formatDouble(_num.d);
    case Type::STRING: return _str;
    // Null and containers give empty text; getDescription() is the one that spells them out.
    default: return "";
    }
}

const VariantVector& VariantValue::asVariantVector() const
{
    return (_type == Type::VECTOR && _vec) ? *_vec : kEmptyVector;
}

const VariantMap& VariantValue::asVariantMap() const
{
    return (_type == Type::MAP && _map) ? *_map : kEmptyMap;
}

// Destroys the old content when the type differs: a string loses its text and becomes an empty
// vector. Overload resolution picks this version for any non-const value, even in code that only
// reads, so go through a const reference to look without changing.
VariantVector& VariantValue::asVariantVector()
{
    if (_type != Type::VECTOR) {
        reset();
        _type = Type::VECTOR;
        _vec = std::make_unique<VariantVector>();
    }
    return *_vec;
}

// Same conversion rule as for vectors. The returned reference lasts until the value is assigned
// to, changes type or is destroyed.
VariantMap& VariantValue::asVariantMap()
{
    if (_type != Type::MAP) {
        reset();
        _type = Type::MAP;
        _map = std::make_unique<VariantMap>();
    }
    return *_map;
}

bool VariantValue::operator==(const VariantValue& other) const
{
    if (_type != other._type)
        return false;
    switch (_type) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return _num.b == other._num.b;
    case Type::INTEGER: return _num.i == other._num.i;
    case Type::FLOAT: return _num.f == other._num.f;
    // Ordinary floating-point comparison applies, so a value holding NaN is not equal even to its
    // own copy.
    case Type::DOUBLE: return _num.d == other._num.d;
    case Type::STRING: return _str == other._str;
    // Compares element by element through this same operator, so the strict type rule holds at
    // every depth.
    case Type::VECTOR: return asVariantVector() == other.asVariantVector();
    case Type::MAP: return asVariantMap() == other.asVariantMap();
    }
    return false;
}

std::string VariantValue::getDescription() const
{
    // Unlike asString(), this quotes strings, names null and descends into containers: a vector of
    // 1, "a" and a null value reads [1, "a", null].
    switch (_type) {
    case Type::NONE: return "null";
    case Type::STRING: return "\"" + _str + "\"";
    case Type::VECTOR: {
        std::string out = "[";
        bool first = true;
        for (const auto& v : asVariantVector()) {
            out += first ? "" : ", ";
            out += v.getDescription();
            first = false;
        }
        return out + "]";
    }
    case Type::MAP: {
        std::string out = "{";
        bool first = true;
        for (const auto& [k, v] : asVariantMap()) {
            out += first ? "" : ", ";
            out += "\"" + k + "\": " + v.getDescription();
            first = false;
        }
        return out + "}";
    }
    default: return asString();
    }
}

} // namespace engine
