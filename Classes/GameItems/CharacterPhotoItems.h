#pragma once

#include "Common/CallBackHandler.h"
#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

namespace SimSettingConst {
// What a photo card's meter shows.
enum meterStarus {
    // The player answered and waits for the character's reply: the pips.
    meterStarusWaitReply = 0,
    // A new message waits for the player's answer: the badge.
    meterStarusNewMessage = 1,
    // Locked or ended: nothing.
    meterStarusNone = 2,
};
} // namespace SimSettingConst

namespace Character {

class TapParticle;

// A character's photo card on the home screen, read from "ccbItems/TopCharaPhoto.ccbi" (node
// name "charaBase"): the picture (open or locked), the new-message badge, the favourite mark
// and the reply meter, whose pips count the taps. While the player waits for the character's
// reply, each tap (with stamina left) plays a sound and a burst, lights one pip and spends one
// stamina through the tap handler; the tenth makes the character reply at once. A tap on a
// card with a waiting message opens the conversation; on a locked card, the locked message.
// The tap count is stored per character ("simChara%02dTapCount"). Main thread.
class CharacterPhotoItems : public engine::Node, public common::LayoutBacked<CharacterPhotoItems> {
public:
    static constexpr int kTapsForReply = 10;

    // Autoreleased, with no members yet; null when the node cannot be made.
    static CharacterPhotoItems* create();
    static const Table& layoutTable();

    // Loads "ccbResources/GameTop/GameChara.plist" into the sprite-frame cache.
    static void loadCharacterSheet();
    // Whether a character shows the favourite mark: while character 8's happy ending was never
    // cleared, for the stored favourite.
    static bool showsFavorite(int relationId);

    bool init() override;
    // Reads the ending flags, applies the meter, the picture, the name ("???" while locked)
    // and the favourite mark, makes
    // the tap particle (once) and lights the pips.
    void onEnter() override;

    // Sets the tag too.
    void setRelationId(int relationId);
    int getRelationId() const { return _relationId; }
    void setOpen(bool open) { _open = open; }
    bool isOpen() const { return _open; }
    bool isReplyRequested() const { return _replyRequested; }

    // Called with the card at each counted tap. Not retained.
    template <typename T>
    void setCallBackTapChara(T* target, void (T::*function)(engine::Ref*)) { _handlerTapChara = CallBackHandler(target, function); }
    void setCallBackTapChara(const CallBackHandler& handler) { _handlerTapChara = handler; }

    // Re-reads the ending flags and applies the meter (the character's next message came).
    void setCharaViewMeter();
    // 1: badge shown, pips hidden, posts "sim_menu_batch0_on" and "sim_menu_batch9_on".
    // Otherwise the badge is hidden and the pips shown for 0 only.
    void __setViewMeter(SimSettingConst::meterStarus status);
    // "onTapChara".
    void __onTapChara(engine::Ref* sender, unsigned controlEvent);
    // The counted tap, on the frame after the tap: nothing without stamina.
    void __runDisappearance(float dt);
    // Counts the tap; the tenth asks for the reply now.
    void __tapCharaPercentage();
    // The meter from the held flags and whether a reply is pending.
    SimSettingConst::meterStarus __getMeterFlag() const;
    void __setEndingFlag();
    // Pip pictures of step i shown when the stored count is at least i.
    void __setCharaPercentage();
    void __callTapParticle();
    void __initTapParticle();

    engine::Sprite* getCharaPhoto() const { return _charaPhoto.get(); }
    engine::ControlButton* getTapChara() const { return _tapChara.get(); }
    engine::Node* getStatusBack() const { return _statusBack.get(); }
    engine::Sprite* getMesse() const { return _messe.get(); }
    engine::Sprite* getFavorite() const { return _favorite.get(); }
    engine::Label* getCharaName() const { return _charaName.get(); }
    TapParticle* getTapParticle() const { return _tapParticle.get(); }

protected:
    CharacterPhotoItems() = default;

private:
    std::string __characterName() const;

    engine::RefPtr<engine::Sprite> _charaPhoto;
    engine::RefPtr<engine::ControlButton> _tapChara;
    engine::RefPtr<engine::Node> _statusBack;
    engine::RefPtr<engine::Sprite> _messe;
    engine::RefPtr<engine::Sprite> _favorite;
    engine::RefPtr<engine::Label> _charaName;
    engine::RefPtr<TapParticle> _tapParticle;
    bool _opening = false;
    bool _badEnd01 = false;
    bool _badEnd02 = false;
    bool _happyEnd = false;
    CallBackHandler _handlerTapChara;
    bool _replyRequested = false;
    int _relationId = 0;
    bool _open = false;
};

} // namespace Character
