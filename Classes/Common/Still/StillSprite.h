#pragma once

#include "Common/CallBackHandler.h"

#include "engine/base/VariantValue.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace Still {

// The event stills of one character, composed once: each still k (1 to N) is the base
// picture with its part frames drawn over it into a window-size picture, a child sprite
// tagged k, later ones on top. All start opaque, so still N shows; the changes step down
// through N-1 ... 1 and wrap to N, at once or by fading the top one out. The sheet of the part
// frames is in the frame cache from creation until the sprite leaves the stage.
// Main thread.
class StillSprite : public engine::Sprite {
public:
    // entry: one character's map of the art table ("StillList" with "StillPartsList" and,
    // optionally, "SpritePathList"). A missing "StillList", a part list that is no list, a
    // missing base picture or frame is logged and left out: the sprite then has fewer stills,
    // or none. Autoreleased; null only when the sprite cannot be made.
    static StillSprite* create(const engine::VariantMap& entry);
    using engine::Sprite::init;
    bool init(const engine::VariantMap& entry);

    // The current still to 0, the one below to 255 (wrapping from 1 to N). Nothing without stills.
    void viewNextStill();
    // The top still fades out over `seconds`, showing the next one.
    void viewNextStillfadeIn(float seconds);
    void __nextStillfadeTo(float seconds, std::uint8_t opacity);
    // Called with null at the end of every fade; empty: one log line.
    void setFadeActionEndHandler(const CallBackHandler& handler) { _fadeEnd = handler; }

    int getStillCount() const { return _count; }
    int getCurrentStill() const { return _current; }

    void onExit() override;

protected:
    StillSprite() = default;

private:
    void __createStill(const engine::VariantMap& entry);
    void __callBackFadeAction();
    int __below(int still) const;

    std::string _plist;
    std::string _basePath;
    int _current = 0;
    int _count = 0;
    CallBackHandler _fadeEnd;
};

} // namespace Still
