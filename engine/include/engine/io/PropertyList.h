#pragma once

#include "engine/base/VariantValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Property lists (XML or binary) to and from variants. Any thread.
class PropertyList {
public:
    // The root value; a null value and one log line when the bytes are no property list, or
    // one this reader refuses: over 16 MB, nested deeper than 128 levels, over a million
    // values or 64 MB of strings and data (shared parts of a binary list counted each time
    // they are reached), or a NUL character inside a string or key.
    // Integers read as 64-bit ints, reals as doubles, data as a string of its bytes, dates as
    // seconds (double) since 2001-01-01.
    static VariantValue parse(const std::uint8_t* data, std::size_t size);
    static VariantValue parse(const std::vector<std::uint8_t>& data);
    // The same; the log line names `source` (a file name).
    static VariantValue parse(const std::vector<std::uint8_t>& data, const std::string& source);
    // Null values have no form in a property list: they are left out of arrays and
    // dictionaries, and a null root writes an empty dictionary.
    static std::string toXml(const VariantValue& root);
    static std::vector<std::uint8_t> toBinary(const VariantValue& root);
    // Writes XML to a file; false and a log line on failure.
    static bool writeXmlFile(const VariantValue& root, const std::string& path);
};

} // namespace engine
