#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <string>

namespace common {

class CCBCharacter;

// A figure of the scenario player: a sprite without a picture of its own holding the art of
// one character number (its CCBCharacter, read from "ccbItems/CharaNN.ccbi" with the node name
// "charaNodeNN"; 1 to 8 the characters with their parts sheet, every other number the generic
// figure of "ccbItems/Chara00.ccbi" without a sheet). The art node is tagged 100 + number (100
// for the generic figure) and hidden until setCharacter. The figure's own opacity is 0 with
// cascading on; the parts are seen through their own opacity, which shading and fades set.
// Main thread.
class Character : public engine::Sprite {
public:
    // Autoreleased, with its art; null when the sprite cannot be made. A layout that cannot be
    // read leaves the figure without art (the reader's log line): every operation then does
    // nothing.
    static Character* create(int characterType);
    using engine::Sprite::init;
    bool init(int characterType);

    // Remembers the art tag of the number and shows the art node.
    void setCharacter(int characterType);
    void setVisibleCharacter(bool visible);
    // Plays the art's timeline of that name; an unknown name changes nothing (one log line).
    void playAnime(const std::string& name);
    // Full colour: every part white at opacity 255. The arguments are not used.
    void setAnime(int type);
    void setAnime(int type, bool flag);
    // The waiting shade: every part grey (166, 166, 166) at opacity 255. Arguments not used.
    void setAnimeWaitShade(int type);
    void setAnimeWaitShade(int type, bool flag);
    // Every part: at once to 255 when `opacity` is 0 (else to 0), then after 0.3 s a fade to
    // `opacity` over `duration` seconds.
    void playAnimeFadeTo(float duration, std::uint8_t opacity);

    // Part pictures: an empty name changes nothing; otherwise the part is shown when the flag
    // is set (and takes the picture) and hidden when not. The body takes a whole image file,
    // the eyes, brows and mouth a sprite frame of the parts sheet; a picture that cannot be
    // found leaves the part's picture as it was (one log line).
    void setImageItemBody(const std::string& name, bool flag);
    void setImageItemMe(const std::string& name, bool flag);
    void setImageItemMayu(const std::string& name, bool flag);
    void setImageItemKuchi(const std::string& name, bool flag);
    // Extras 1 and 2 are shown or hidden by the flag; extra 3 stays as the layout has it.
    void setImageItemEtc01(bool flag);
    void setImageItemEtc02(bool flag);
    void setImageItemEtc03(bool flag);

    // The art node; null when the layout could not be read.
    CCBCharacter* getArt() const { return _art.get(); }
    int getArtTag() const { return _artTag; }

    // The art of a number: its layout, node name and parts sheet ("" for none), art tag.
    static std::string layoutFile(int characterType);
    static std::string nodeName(int characterType);
    static std::string partsSheet(int characterType);
    static int artTag(int characterType);

protected:
    Character() = default;

private:
    engine::RefPtr<CCBCharacter> _art;
    int _artTag = 100;
};

} // namespace common
