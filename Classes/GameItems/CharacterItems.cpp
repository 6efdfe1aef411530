/*
 * Ties a character's figure to its relation id, which decides whether the favourite mark shows.
 * The id must be set before the node enters the scene, since onEnter reads it and setRelationId
 * does not refresh the mark.
 */
#include "GameItems/CharacterItems.h"

#include "GameItems/CharacterPhotoItems.h"

#include "engine/scene/Sprite.h"

namespace Character {

CharacterItems* CharacterItems::create()
{
    auto* figure = new CharacterItems;
    if (!figure->init()) {
        delete figure;
        return nullptr;
    }
    figure->autorelease();
    return figure;
}

const CharacterItems::Table& CharacterItems::layoutTable()
{
    static const Table table = Table()
                                   .member("favorite", &CharacterItems::_favorite)
                                   .control("onTapChara", &CharacterItems::__onTapChara);
    return table;
}

bool CharacterItems::init()
{
    return engine::Node::init();
}

void CharacterItems::onEnter()
{
    engine::Node::onEnter();
    CharacterPhotoItems::loadCharacterSheet();
    // Decided anew at each entry, so a changed favourite shows when the figure enters again.
    if (_favorite)
        _favorite->setVisible(CharacterPhotoItems::showsFavorite(_relationId));
}

void CharacterItems::setRelationId(int relationId)
{
    _relationId = relationId;
    // The tag lets a parent find the figure by its relation id.
    setTag(relationId);
}

void CharacterItems::__onTapChara(engine::Ref*, unsigned)
{
    runTimeline("tapChara");
}

} // namespace Character
