#pragma once

#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace Character {

// A character's full figure on the home screen, shown once its happy ending has been cleared;
// read from "ccbItems/TopChara%02d.ccbi" (node name "charaBase"). A tap plays "tapChara".
// Main thread.
class CharacterItems : public engine::Node, public common::LayoutBacked<CharacterItems> {
public:
    // Autoreleased, with no members yet; null when the node cannot be made.
    static CharacterItems* create();
    static const Table& layoutTable();

    bool init() override;
    // Loads the character sheet and shows the favourite mark while character 8's happy
    // ending was never cleared and this is the stored favourite.
    void onEnter() override;

    // Sets the tag too.
    void setRelationId(int relationId);
    int getRelationId() const { return _relationId; }

    // "onTapChara": plays "tapChara".
    void __onTapChara(engine::Ref* sender, unsigned controlEvent);

    engine::Sprite* getFavorite() const { return _favorite.get(); }

protected:
    CharacterItems() = default;

private:
    engine::RefPtr<engine::Sprite> _favorite;
    int _relationId = 0;
};

} // namespace Character
