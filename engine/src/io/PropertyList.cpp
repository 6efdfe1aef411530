#include "engine/io/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>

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

VariantValue fromNode(plist_t node)
{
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
            out.push_back(fromNode(plist_array_get_item(node, i)));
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
            out[key ? key.get() : ""] = fromNode(value);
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
    if (!data || size == 0 || size > std::numeric_limits<std::uint32_t>::max()) {
        log("PropertyList: no property list in %s (%zu bytes)", source, size);
        return VariantValue();
    }
    plist_t raw = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(data), static_cast<std::uint32_t>(size), &raw);
    PlistPtr node(raw);
    if (!node) {
        log("PropertyList: malformed property list in %s (%zu bytes)", source, size);
        return VariantValue();
    }
    return fromNode(node.get());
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
