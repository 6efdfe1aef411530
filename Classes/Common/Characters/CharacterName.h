#pragma once

#include "engine/scene/Sprite.h"

#include <string>

namespace common {

// The name plate above the scenario text box: a sprite without a picture of its own holding
// one white bitmap-font label (size 30) at (5, 12), anchored at its top-left. Main thread.
class CharacterName : public engine::Sprite {
public:
    // 99 names the unnamed extra ("搭讪男"), 1 to 8 the characters (their table name), any
    // other number "？？？". Autoreleased; null when the sprite or its label cannot be made.
    static CharacterName* create(int characterType);
    using engine::Sprite::init;
    bool init(int characterType);

    void setVisibleCharacterName(bool visible);
    // The text the plate shows for a number.
    static std::string nameOf(int characterType);

protected:
    CharacterName() = default;
};

} // namespace common
