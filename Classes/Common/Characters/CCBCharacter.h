#pragma once

#include "Common/CallBackHandler.h"
#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace common {

// The root of a character's art layout ("ccbItems/Chara00.ccbi" to "Chara08.ccbi"): a plain
// node holding the part sprites (body, eyes "me", brows "mayu", mouth "kuchi" and three
// extras). It does not pass its opacity on, so the parts show through their own. Its timelines
// are the layout's; their ends do nothing. Main thread.
class CCBCharacter : public engine::Node, public LayoutBacked<CCBCharacter> {
public:
    // Autoreleased, with no members; null when the node cannot be made.
    static CCBCharacter* create();
    static const Table& layoutTable();

    bool init() override;

    // The part sprites; null when the layout has none of that name.
    engine::Sprite* getBody() const { return _body.get(); }
    engine::Sprite* getMe() const { return _me.get(); }
    engine::Sprite* getMayu() const { return _mayu.get(); }
    engine::Sprite* getKuchi() const { return _kuchi.get(); }
    engine::Sprite* getEtc01() const { return _etc01.get(); }
    engine::Sprite* getEtc02() const { return _etc02.get(); }
    engine::Sprite* getEtc03() const { return _etc03.get(); }

    // A handler slot kept for the layout's callbacks; nothing sets or calls it.
    void setCallBackHandler(const CallBackHandler& handler) { _handler = handler; }

protected:
    CCBCharacter() = default;

private:
    engine::RefPtr<engine::Sprite> _body;
    engine::RefPtr<engine::Sprite> _me;
    engine::RefPtr<engine::Sprite> _mayu;
    engine::RefPtr<engine::Sprite> _kuchi;
    engine::RefPtr<engine::Sprite> _etc01;
    engine::RefPtr<engine::Sprite> _etc02;
    engine::RefPtr<engine::Sprite> _etc03;
    CallBackHandler _handler;
};

} // namespace common
