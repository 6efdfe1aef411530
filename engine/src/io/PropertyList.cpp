#include "engine/io/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

namespace engine {

namespace {

struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};
using CString = std::unique_ptr<char, FreeDeleter>;

// Limits checked on the bytes before the library sees them. The game's own lists are at most
// 110 KB, 9 levels deep and 2,000 values large.
// Input size: a list is read whole into memory, with several times its size in nodes.
constexpr std::size_t kMaxBytes = 16u << 20;
// Nesting of arrays and dictionaries (XML: of elements): the library frees a tree and this
// reader converts it recursively, so depth is stack.
constexpr int kMaxDepth = 128;
// Values in the tree, counted as often as they are reached: a binary list may refer to one
// array from many places, and the library copies it for each.
constexpr std::uint64_t kMaxValues = 1'000'000;
// String and data bytes in the tree, counted the same way.
constexpr std::uint64_t kMaxPayloadBytes = 64u << 20;

// Why a list is refused before parsing; empty when the scan found nothing wrong. The scans
// only look for what the library cannot survive (NUL inside a string, which it asserts
// against; deep or exponentially shared nesting); malformed lists are left to the library.
using Refusal = const char*;

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix)
{
    return text.compare(at, prefix.size(), prefix) == 0;
}

// Position just past `end` found from `from`, or npos.
std::size_t skipPast(std::string_view text, std::size_t from, std::string_view end)
{
    const std::size_t at = text.find(end, from);
    return at == std::string_view::npos ? at : at + end.size();
}

// XML: NUL bytes (the library keeps them inside strings, then asserts on their length) and the
// element tree's depth and size, read the way the library reads markup: comments, CDATA, the
// document type (with quoted parts and an internal subset) and processing instructions hold no
// elements; attribute values are in double quotes.
Refusal scanXml(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos)
        return "a NUL byte";
    int depth = 0;
    std::uint64_t values = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (startsWith(text, at, "<!--")) {
            at = skipPast(text, at + 4, "-->");
        } else if (startsWith(text, at, "<![CDATA[")) {
            at = skipPast(text, at + 9, "]]>");
        } else if (startsWith(text, at, "<?")) {
            at = skipPast(text, at + 2, "?>");
        } else if (startsWith(text, at, "<!")) {
            int brackets = 0;
            for (at += 2; at < text.size(); ++at) {
                const char c = text[at];
                if (c == '"' || c == '\'') {
                    at = text.find(c, at + 1);
                    if (at == std::string_view::npos)
                        break;
                } else if (c == '[') {
                    ++brackets;
                } else if (c == ']') {
                    --brackets;
                } else if (c == '>' && brackets <= 0) {
                    break;
                }
            }
        } else if (startsWith(text, at, "</")) {
            --depth;
            at = skipPast(text, at + 2, ">");
        } else {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != '>') {
                if (text[end] == '"') {
                    end = text.find('"', end + 1);
                    if (end == std::string_view::npos)
                        break;
                }
                ++end;
            }
            if (end == std::string_view::npos || end >= text.size())
                break;
            if (++values > kMaxValues)
                return "too many values";
            if (text[end - 1] != '/' && ++depth > kMaxDepth)
                return "too deep a nesting";
            at = end + 1;
        }
        if (at == std::string_view::npos)
            break;
    }
    return nullptr;
}

// Binary: a reader of the object table just deep enough to find what the library's parser is
// given. Objects reached from the root are walked once each (shared ones keep their figures),
// with the depth and the expanded value and byte counts of their subtrees.
class BinaryScan {
public:
    explicit BinaryScan(std::string_view data) : _d(data) {}

    Refusal run()
    {
        constexpr std::size_t kHeader = 8, kTrailer = 32;
        if (_d.size() < kHeader + kTrailer)
            return nullptr; // too short for the library too
        const std::size_t t = _d.size() - kTrailer;
        _offsetSize = byte(t + 6);
        _refSize = byte(t + 7);
        const std::uint64_t count = number(t + 8, 8);
        const std::uint64_t root = number(t + 16, 8);
        _tableAt = number(t + 24, 8);
        if (_offsetSize < 1 || _offsetSize > 8 || _refSize < 1 || _refSize > 8 || count == 0 || root >= count ||
            _tableAt >= t || count > (t - _tableAt) / _offsetSize)
            return "a broken object table";
        _count = count;
        _end = _tableAt;
        _state.assign(count, 0);
        _depth.assign(count, 0);
        _values.assign(count, 0);
        _bytes.assign(count, 0);
        return walk(root);
    }

private:
    struct Object {
        unsigned type = 0;
        std::uint64_t length = 0; // elements (strings: characters; dictionaries: pairs)
        std::size_t body = 0;     // first byte after the marker and its length
    };
    struct Frame {
        std::uint64_t index;
        std::uint64_t next; // the next reference to follow
        Object object;
    };

    unsigned byte(std::size_t at) const { return static_cast<unsigned char>(_d[at]); }
    std::uint64_t number(std::size_t at, std::size_t width) const
    {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < width; ++i)
            v = (v << 8) | byte(at + i);
        return v;
    }
    static std::uint64_t add(std::uint64_t a, std::uint64_t b)
    {
        return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
    }

    bool object(std::uint64_t index, Object& out) const
    {
        const std::uint64_t at = number(static_cast<std::size_t>(_tableAt + index * _offsetSize), _offsetSize);
        if (at >= _end)
            return false;
        std::size_t pos = static_cast<std::size_t>(at);
        const unsigned marker = byte(pos++);
        out.type = marker >> 4;
        out.length = marker & 0x0F;
        if (out.length == 0x0F && (out.type == 0x4 || out.type == 0x5 || out.type == 0x6 || out.type == 0x7 ||
                                   out.type == 0xA || out.type == 0xC || out.type == 0xD)) {
            if (pos >= _end || (byte(pos) >> 4) != 0x1 || (byte(pos) & 0x0F) > 3)
                return false;
            const std::size_t width = std::size_t{1} << (byte(pos) & 0x0F);
            if (++pos + width > _end)
                return false;
            out.length = number(pos, width);
            pos += width;
        }
        out.body = pos;
        return true;
    }

    // Bytes the object's body takes, when it fits before the offset table.
    bool fits(const Object& o, std::uint64_t unit) const
    {
        return o.length <= (_end - o.body) / unit;
    }

    Refusal walk(std::uint64_t root)
    {
        std::vector<Frame> stack;
        if (Refusal r = enter(root, stack))
            return r;
        while (!stack.empty()) {
            Frame& f = stack.back();
            const std::uint64_t refs = f.object.type == 0xD ? 2 * f.object.length : f.object.length;
            if (f.next < refs) {
                const std::uint64_t child =
                    number(static_cast<std::size_t>(f.object.body + f.next * _refSize), _refSize);
                ++f.next;
                if (child >= _count)
                    return "a broken reference";
                if (_state[child] == 1)
                    return "a cycle of references";
                if (_state[child] == 0) {
                    if (Refusal r = enter(child, stack))
                        return r;
                    continue;
                }
                fold(f.index, child);
            } else {
                const std::uint64_t done = f.index;
                _state[done] = 2;
                stack.pop_back();
                if (!stack.empty())
                    fold(stack.back().index, done);
            }
            if (Refusal r = !stack.empty() ? check(stack.back().index) : nullptr)
                return r;
        }
        return nullptr;
    }

    void fold(std::uint64_t parent, std::uint64_t child)
    {
        _depth[parent] = std::max(_depth[parent], _depth[child] + 1);
        _values[parent] = add(_values[parent], _values[child]);
        _bytes[parent] = add(_bytes[parent], _bytes[child]);
    }

    Refusal check(std::uint64_t index) const
    {
        if (_depth[index] > static_cast<std::uint64_t>(kMaxDepth))
            return "too deep a nesting";
        if (_values[index] > kMaxValues)
            return "too many values";
        if (_bytes[index] > kMaxPayloadBytes)
            return "too many bytes of strings and data";
        return nullptr;
    }

    Refusal enter(std::uint64_t index, std::vector<Frame>& stack)
    {
        Object o;
        if (!object(index, o))
            return "a broken object";
        _state[index] = 1;
        _values[index] = 1;
        switch (o.type) {
        case 0x4: // data
            if (!fits(o, 1))
                return "a broken object";
            _bytes[index] = o.length;
            break;
        case 0x5: // ASCII string
        case 0x7: // UTF-8 string
            if (!fits(o, 1))
                return "a broken object";
            if (std::memchr(_d.data() + o.body, 0, static_cast<std::size_t>(o.length)))
                return "a NUL character in a string";
            _bytes[index] = o.length;
            break;
        case 0x6: // UTF-16 string
            if (!fits(o, 2))
                return "a broken object";
            for (std::uint64_t i = 0; i < o.length; ++i)
                if (_d[o.body + 2 * i] == 0 && _d[o.body + 2 * i + 1] == 0)
                    return "a NUL character in a string";
            _bytes[index] = 3 * o.length;
            break;
        case 0xA: // array
        case 0xC: // set, read as an array
        case 0xD: // dictionary
            if (!fits(o, (o.type == 0xD ? 2u : 1u) * _refSize))
                return "a broken object";
            stack.push_back({index, 0, o});
            if (static_cast<int>(stack.size()) > kMaxDepth + 1)
                return "too deep a nesting";
            return nullptr;
        default: break;
        }
        _state[index] = 2;
        if (!stack.empty()) {
            fold(stack.back().index, index);
            return check(stack.back().index);
        }
        return nullptr;
    }

    std::string_view _d;
    std::uint64_t _offsetSize = 0, _refSize = 0, _tableAt = 0, _count = 0, _end = 0;
    std::vector<std::uint8_t> _state; // 0 not reached, 1 on the walk's path, 2 done
    std::vector<std::uint64_t> _depth, _values, _bytes;
};

Refusal scan(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (plist_is_binary(bytes.data(), static_cast<std::uint32_t>(size)))
        return BinaryScan(bytes).run();
    return scanXml(bytes);
}

// The scan keeps the tree within kMaxDepth; `depth` guards the recursion should the scan and the
// library ever read a document differently.
VariantValue fromNode(plist_t node, int depth, bool& tooDeep)
{
    if (depth > kMaxDepth) {
        tooDeep = true;
        return VariantValue();
    }
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        std::uint8_t v = 0;
        plist_get_bool_val(node, &v);
        return VariantValue(v != 0);
    }
    case PLIST_UINT: {
        // The library keeps every integer in 64 bits; negative ones come back as two's complement.
        std::uint64_t v = 0;
        plist_get_uint_val(node, &v);
        return VariantValue(static_cast<long long>(v));
    }
    case PLIST_UID: {
        std::uint64_t v = 0;
        plist_get_uid_val(node, &v);
        return VariantValue(static_cast<long long>(v));
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return VariantValue(v);
    }
    case PLIST_DATE: {
        std::int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        return VariantValue(static_cast<double>(sec) + usec / 1e6);
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        char* raw = nullptr;
        if (plist_get_node_type(node) == PLIST_STRING)
            plist_get_string_val(node, &raw);
        else
            plist_get_key_val(node, &raw);
        CString s(raw);
        return VariantValue(std::string(s ? s.get() : ""));
    }
    case PLIST_DATA: {
        char* raw = nullptr;
        std::uint64_t length = 0;
        plist_get_data_val(node, &raw, &length);
        CString s(raw);
        return VariantValue(s ? std::string(s.get(), static_cast<std::size_t>(length)) : std::string());
    }
    case PLIST_ARRAY: {
        VariantVector out;
        const std::uint32_t n = plist_array_get_size(node);
        out.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i)
            out.push_back(fromNode(plist_array_get_item(node, i), depth + 1, tooDeep));
        return VariantValue(std::move(out));
    }
    case PLIST_DICT: {
        VariantMap out;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        if (!iter)
            return VariantValue(std::move(out));
        for (;;) {
            char* rawKey = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iter, &rawKey, &value);
            CString key(rawKey);
            if (!value)
                break;
            out[key ? key.get() : ""] = fromNode(value, depth + 1, tooDeep);
        }
        std::free(iter);
        return VariantValue(std::move(out));
    }
    case PLIST_NONE:
        break;
    }
    return VariantValue();
}

// Null values have no form in a property list: they are left out of arrays and dictionaries.
plist_t toNode(const VariantValue& v)
{
    switch (v.getType()) {
    case VariantValue::Type::BOOLEAN: return plist_new_bool(v.asBool() ? 1 : 0);
    case VariantValue::Type::INTEGER: return plist_new_uint(static_cast<std::uint64_t>(v.asInt64()));
    case VariantValue::Type::FLOAT:
    case VariantValue::Type::DOUBLE: return plist_new_real(v.asDouble());
    case VariantValue::Type::STRING: return plist_new_string(v.asString().c_str());
    case VariantValue::Type::VECTOR: {
        plist_t array = plist_new_array();
        for (const auto& item : v.asVariantVector())
            if (plist_t child = toNode(item))
                plist_array_append_item(array, child);
        return array;
    }
    case VariantValue::Type::MAP: {
        plist_t dict = plist_new_dict();
        for (const auto& [key, item] : v.asVariantMap())
            if (plist_t child = toNode(item))
                plist_dict_set_item(dict, key.c_str(), child);
        return dict;
    }
    case VariantValue::Type::NONE: break;
    }
    return nullptr;
}

PlistPtr rootNode(const VariantValue& root)
{
    plist_t node = toNode(root);
    return PlistPtr(node ? node : plist_new_dict());
}

VariantValue parseFrom(const std::uint8_t* data, std::size_t size, const char* source)
{
    if (!data || size == 0 || size > kMaxBytes) {
        log("PropertyList: no property list in %s (%zu bytes, at most %zu)", source, size, kMaxBytes);
        return VariantValue();
    }
    if (Refusal why = scan(data, size)) {
        log("PropertyList: refused %s (%zu bytes): %s", source, size, why);
        return VariantValue();
    }
    plist_t raw = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(data), static_cast<std::uint32_t>(size), &raw);
    PlistPtr node(raw);
    if (!node) {
        log("PropertyList: malformed property list in %s (%zu bytes)", source, size);
        return VariantValue();
    }
    bool tooDeep = false;
    VariantValue root = fromNode(node.get(), 0, tooDeep);
    if (tooDeep) {
        log("PropertyList: refused %s (%zu bytes): too deep a nesting", source, size);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
        std::abort(); // the scan let it through: tell the fuzzer
#endif
        return VariantValue();
    }
    return root;
}

} // namespace

VariantValue PropertyList::parse(const std::uint8_t* data, std::size_t size)
{
    return parseFrom(data, size, "memory");
}

VariantValue PropertyList::parse(const std::vector<std::uint8_t>& data)
{
    return parseFrom(data.data(), data.size(), "memory");
}

VariantValue PropertyList::parse(const std::vector<std::uint8_t>& data, const std::string& source)
{
    return parseFrom(data.data(), data.size(), source.c_str());
}

std::string PropertyList::toXml(const VariantValue& root)
{
    PlistPtr node = rootNode(root);
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(node.get(), &xml, &length);
    if (!xml)
        return {};
    std::string out(xml, length);
    plist_to_xml_free(xml);
    return out;
}

std::vector<std::uint8_t> PropertyList::toBinary(const VariantValue& root)
{
    PlistPtr node = rootNode(root);
    char* bin = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(node.get(), &bin, &length);
    if (!bin)
        return {};
    std::vector<std::uint8_t> out(reinterpret_cast<std::uint8_t*>(bin), reinterpret_cast<std::uint8_t*>(bin) + length);
    plist_to_bin_free(bin);
    return out;
}

bool PropertyList::writeXmlFile(const VariantValue& root, const std::string& path)
{
    const std::string xml = toXml(root);
    return FileUtils::getInstance().writeDataToFile(std::vector<std::uint8_t>(xml.begin(), xml.end()), path);
}

} // namespace engine
