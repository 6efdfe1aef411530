#include "FuzzTargets.h"

#include "Common/SimFunc.h"

#include "engine/io/PropertyList.h"

namespace fuzz {

// A character table as the game reads one: any list, then the lookups by relation and id over
// whatever shape it has.
int gameTables(const std::uint8_t* data, std::size_t size)
{
    const engine::VariantValue root = engine::PropertyList::parse(data, size);
    if (root.getType() != engine::VariantValue::Type::MAP)
        return 0;
    const engine::VariantMap& list = root.asVariantMap();
    for (int n = -1; n <= 9; ++n) {
        const engine::VariantMap byRelation = common::SimFunc::toRelationTagGetCharacterList(list, n);
        const engine::VariantMap byId = common::SimFunc::toCharaIdGetCharacterList(list, n);
        for (const engine::VariantMap* chara : {&byRelation, &byId}) {
            (void)common::SimFunc::getRelationID(*chara);
            (void)common::SimFunc::getCharacterID(*chara);
            (void)common::SimFunc::getRelationName(*chara);
            (void)common::SimFunc::getCharaName(*chara);
            (void)common::SimFunc::getCharaLimeName(*chara);
            (void)common::SimFunc::getCharaProfPlist(*chara);
            (void)common::SimFunc::getCharaProfText(*chara);
            (void)common::SimFunc::getCharaLimeIcon(*chara);
        }
    }
    return 0;
}

} // namespace fuzz
