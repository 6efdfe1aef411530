/*
 * Draws a character's card from stored progress and turns each tap into a conversation, a locked
 * notice or a counted tap. onEnter reads the relation id and the open flag, so both must be set
 * before the card enters the scene; their setters redraw nothing. The ending flags are copies that
 * only __setEndingFlag refreshes, and both the meter and the tap handling decide from them. A
 * counted tap runs from __onTapChara through the scheduler to __runDisappearance and then
 * __tapCharaPercentage, which changes the count held by DataManager and redraws the pips from it.
 */
#include "GameItems/CharacterPhotoItems.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/SimFunc.h"
#include "Common/Sounds.h"
#include "GameItems/TapParticle.h"
#include "GameItems/TapParticleCreator.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>

namespace Character {

namespace {
const char* const kDisappearanceKey = "CharacterPhotoItems::__runDisappearance";
constexpr int kLastCharacter = 8;
constexpr float kParticleBelowTop = 50.0f;

// The receiver learns the character from the node's tag. The node is made for this one post and
// held here only until the post returns; a null nodeName leaves its name unset.
void postTagged(const char* name, int tag, const char* nodeName)
{
    engine::RefPtr<engine::Node> sender(engine::Node::create());
    sender->setTag(tag);
    if (nodeName)
        sender->setName(nodeName);
    engine::NotificationCenter::getInstance().postNotification(name, sender.get());
}
} // namespace

CharacterPhotoItems* CharacterPhotoItems::create()
{
    auto* card = new CharacterPhotoItems;
    if (!card->init()) {
        // A plain delete is right here because the card has not been given to the autorelease pool
        // yet.
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

const CharacterPhotoItems::Table& CharacterPhotoItems::layoutTable()
{
    // Built once, on the first call, and shared by all cards. The strings are the names the layout
    // uses, so they must change together with it.
    static const Table table = Table()
                                   .member("charaPhoto", &CharacterPhotoItems::_charaPhoto)
                                   .member("TapChara", &CharacterPhotoItems::_tapChara)
                                   .member("statusBack", &CharacterPhotoItems::_statusBack)
                                   .member("messe", &CharacterPhotoItems::_messe)
                                   .member("favorite", &CharacterPhotoItems::_favorite)
                                   .member("charaName", &CharacterPhotoItems::_charaName)
                                   .control("onTapChara", &CharacterPhotoItems::__onTapChara);
    return table;
}

void CharacterPhotoItems::loadCharacterSheet()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ccbResources/GameTop/GameChara.plist",
                                                                     "ccbResources/GameTop/GameChara.png");
}

bool CharacterPhotoItems::showsFavorite(int relationId)
{
    auto* data = common::DataManager::getInstance();
    return !data->getHappyEndFirstClear(kLastCharacter) && relationId == data->getMyFavorite();
}

bool CharacterPhotoItems::init()
{
    return engine::Node::init();
}

// A card already on screen keeps its old picture, name and pips until it enters again.
void CharacterPhotoItems::setRelationId(int relationId)
{
    _relationId = relationId;
    setTag(relationId);
}

void CharacterPhotoItems::onEnter()
{
    engine::Node::onEnter();
    loadCharacterSheet();
    // Must come before __getMeterFlag, which reads the held flags and not the stored ones.
    __setEndingFlag();
    __setViewMeter(__getMeterFlag());
    char frame[40];
    // Relation id 3 gives "chara_on_03.png" when open and "chara_lock_03.png" when locked. The
    // longest int still fits in the 40 bytes.
    std::snprintf(frame, sizeof frame, _open ? "chara_on_%02d.png" : "chara_lock_%02d.png", _relationId);
    common::CommFunc::changeImage(_charaPhoto.get(), frame, true);
    if (_charaName)
        _charaName->setString(_open ? __characterName() : std::string("???"));
    if (_favorite)
        _favorite->setVisible(showsFavorite(_relationId));
    __initTapParticle();
    __setCharaPercentage();
}

std::string CharacterPhotoItems::__characterName() const
{
    const engine::VariantMap entry = common::SimFunc::toRelationTagGetCharacterList(_relationId);
    // at() needs the key to be present, so an entry without a name gives an empty label instead.
    if (!common::CommFunc::mapKeyExists(entry, "CharaName"))
        return std::string();
    return entry.at("CharaName").asString();
}

void CharacterPhotoItems::__setEndingFlag()
{
    auto* data = common::DataManager::getInstance();
    _badEnd01 = data->getBadEnd01Clear(_relationId);
    _badEnd02 = data->getBadEnd02Clear(_relationId);
    _happyEnd = data->getHappyEndClear(_relationId);
}

SimSettingConst::meterStarus CharacterPhotoItems::__getMeterFlag() const
{
    // Locked or ended wins over any message state. The flags may be stale unless __setEndingFlag
    // ran first.
    if (!_open || _badEnd01 || _badEnd02 || _happyEnd)
        return SimSettingConst::meterStarusNone;
    // True means the player is waiting for the character. __onTapChara branches on the same call,
    // so the pips go with counted taps and the badge with opening the conversation.
    return common::GameManager::getInstance()->getCharaNewLime(_relationId) ? SimSettingConst::meterStarusWaitReply
                                                                            : SimSettingConst::meterStarusNewMessage;
}

// Changes only what is visible as a whole; the single pips are not recounted here.
void CharacterPhotoItems::setCharaViewMeter()
{
    __setEndingFlag();
    __setViewMeter(__getMeterFlag());
}

void CharacterPhotoItems::__setViewMeter(SimSettingConst::meterStarus status)
{
    if (status == SimSettingConst::meterStarusNewMessage) {
        if (_messe)
            _messe->setVisible(true);
        if (_statusBack)
            _statusBack->setVisible(false);
        // Posted each time this status is applied, not only when it changes, so receivers must
        // accept repeats.
        engine::NotificationCenter::getInstance().postNotification("sim_menu_batch0_on");
        engine::NotificationCenter::getInstance().postNotification("sim_menu_batch9_on");
        return;
    }
    if (_messe)
        _messe->setVisible(false);
    // meterStarusNone ends here with both the badge and the pips hidden.
    if (_statusBack)
        _statusBack->setVisible(status == SimSettingConst::meterStarusWaitReply);
}

void CharacterPhotoItems::__onTapChara(engine::Ref*, unsigned)
{
    if (!_open) {
        postTagged("SimMainNotOpenCharacter", _relationId, nullptr);
        return;
    }
    // _opening is true only while the post below is running, so a tap that arrives from inside it
    // does not open the conversation twice. Ended characters ignore taps.
    if (_opening || _badEnd01 || _badEnd02 || _happyEnd)
        return;
    if (common::GameManager::getInstance()->getCharaNewLime(_relationId)) {
        common::DataManager::getInstance()->setTotalUseStamina();
        // The rest of the tap runs from the scheduler, and stamina is checked there, not here.
        scheduleOnce([this](float dt) { __runDisappearance(dt); }, 0.0f, kDisappearanceKey);
        return;
    }
    // A receiver may remove the card during the post; this reference keeps it alive for the write
    // to _opening afterwards.
    engine::RefPtr<CharacterPhotoItems> keep(this);
    _opening = true;
    postTagged("SimViewTalkDetail", _relationId, "fade");
    _opening = false;
}

void CharacterPhotoItems::__runDisappearance(float)
{
    // Comes first so that a tap without stamina makes no sound or burst and leaves the count
    // alone.
    if (common::DataManager::getInstance()->getNowStamina() < 1)
        return;
    common::Sounds::playSE("Sounds/tap.mp3");
    __callTapParticle();
    __tapCharaPercentage();
}

// With a stored count of 4 the tap stores 5 and lights five pips. With 9 it stores 10, which
// equals kTapsForReply, so the count goes back to 0, the reply is requested and the pips go dark.
// The handler is called in both cases.
void CharacterPhotoItems::__tapCharaPercentage()
{
    if (_replyRequested) {
        engine::log("CharacterPhotoItems::__tapCharaPercentage: %d reply already requested", _relationId);
        return;
    }
    auto* data = common::DataManager::getInstance();
    auto* manager = common::GameManager::getInstance();
    const int count = data->getCharaTapCount(_relationId);
    engine::log("CharacterPhotoItems::__tapCharaPercentage: %d tap count %d", _relationId, count);
    __setViewMeter(__getMeterFlag());
    // A stored count that is already full asks for the reply without counting this tap, and
    // returns before the handler is called.
    if (count >= kTapsForReply) {
        // Set before the request, so that later taps stop at the check above.
        _replyRequested = true;
        data->setCharaTapCount(_relationId, 0);
        manager->createNowLimeCharaDateThread(_relationId);
        __setViewMeter(SimSettingConst::meterStarusNewMessage);
        __setCharaPercentage();
        return;
    }
    data->setCharaTapCount(_relationId, count + 1);
    if (count + 1 == kTapsForReply) {
        common::Sounds::playSE("Sounds/lime.mp3");
        _replyRequested = true;
        data->setCharaTapCount(_relationId, 0);
        manager->createNowLimeCharaDateThread(_relationId);
        __setViewMeter(SimSettingConst::meterStarusNewMessage);
    }
    __setCharaPercentage();
    // The handler may drop the last other reference to the card, so it is called last and with the
    // card held.
    engine::RefPtr<CharacterPhotoItems> keep(this);
    _handlerTapChara.call(this, "CharacterPhotoItems::__tapCharaPercentage:: non _handlerTapChara");
}

void CharacterPhotoItems::__setCharaPercentage()
{
    if (!_statusBack)
        return;
    const int count = common::DataManager::getInstance()->getCharaTapCount(_relationId);
    int step = 0;
    // The order of the children is the step number, starting at 1, and a step's own children
    // switch together. A count of 3 shows steps 1 to 3 and hides the rest; 0 hides them all.
    for (engine::Node* stepNode : _statusBack->getChildren()) {
        ++step;
        for (engine::Node* pip : stepNode->getChildren())
            pip->setVisible(count >= step);
    }
}

void CharacterPhotoItems::__callTapParticle()
{
    if (!_tapParticle)
        return;
    // The particle stays hidden from its creation until the first counted tap.
    _tapParticle->setVisible(true);
    _tapParticle->startParticle();
}

void CharacterPhotoItems::__initTapParticle()
{
    // onEnter can run more than once, and this keeps a second particle from being added. After a
    // failed creation the member stays null, so the next entry tries again.
    if (_tapParticle)
        return;
    TapParticle* particle = TapParticleCreator::createItem();
    if (!particle)
        return;
    _tapParticle = engine::RefPtr<TapParticle>(particle);
    particle->setVisible(false);
    const engine::Size size = getContentSize();
    // Centred across the card and 50 below its top edge: a 200 by 300 card puts it at (100, 250).
    particle->setPosition(engine::Vec2(size.width * 0.5f, size.height - kParticleBelowTop));
    addChild(particle);
}

} // namespace Character
