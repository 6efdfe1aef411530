/*
 * Builds a character as a photo card or as a full figure, and gives it its relation id before the
 * caller can attach it. Cards share one layout, while each figure has its own file.
 */
#include "GameItems/CharacterItemsCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/CharacterItems.h"
#include "GameItems/CharacterItemsLoader.h"
#include "GameItems/CharacterPhotoItemsLoader.h"
#include "GameItems/CharacterPhotoItems.h"

#include <cstdio>

namespace Character {

CharacterPhotoItems* CharacterItemsCreator::createPhotoItem(int characterType, bool open)
{
    auto* card = common::LayoutCreator::create<CharacterPhotoItems, CharacterPhotoItemsLoader>(
        "charaBase", "ccbItems/TopCharaPhoto.ccbi");
    if (!card)
        return nullptr;
    card->setRelationId(characterType);
    card->setOpen(open);
    return card;
}

CharacterItems* CharacterItemsCreator::createItems(int characterType)
{
    char file[48];
    // Character 3 gives "ccbItems/TopChara03.ccbi". Even the longest int fits in the 48 bytes.
    std::snprintf(file, sizeof file, "ccbItems/TopChara%02d.ccbi", characterType);
    auto* figure = common::LayoutCreator::create<CharacterItems, CharacterItemsLoader>("charaBase", file);
    if (!figure)
        return nullptr;
    figure->setRelationId(characterType);
    return figure;
}

} // namespace Character
