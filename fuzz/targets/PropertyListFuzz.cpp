#include "FuzzTargets.h"

#include "engine/io/PropertyList.h"

namespace fuzz {

// The list reader, then both writers on what it read.
int propertyList(const std::uint8_t* data, std::size_t size)
{
    const engine::VariantValue root = engine::PropertyList::parse(data, size);
    if (!root.isNull()) {
        (void)engine::PropertyList::toXml(root);
        (void)engine::PropertyList::toBinary(root);
    }
    return 0;
}

} // namespace fuzz
