/*
 * Builds a name plate by turning a number into text and adding one label with it. create() returns
 * the plate only if init succeeds, and init fails when either the sprite or the label does.
 */
#include "Common/Characters/CharacterName.h"

#include "Common/CommFunc.h"
#include "Common/SimFunc.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"

namespace common {

namespace {
constexpr int kExtra = 99;
} // namespace

CharacterName* CharacterName::create(int characterType)
{
    auto* plate = new CharacterName;
    if (!plate->init(characterType)) {
        delete plate;
        return nullptr;
    }
    plate->autorelease();
    return plate;
}

std::string CharacterName::nameOf(int characterType)
{
    if (characterType == kExtra)
        return "搭讪男";
    // 99 has been answered above, so this range test cannot swallow it; 0 and 9 end here, and the
    // table is asked for 1 to 8 only.
    if (characterType < 1 || characterType > 8)
        return "？？？";
    return SimFunc::getCharaName(characterType);
}

bool CharacterName::init(int characterType)
{
    if (!engine::Sprite::init())
        return false;
    engine::log("CharacterName::~init");
    engine::log("CharacterName::~__getCharacterName [%d]", characterType);
    const std::string name = nameOf(characterType);
    engine::log("CharacterName::~__getCharacterName [%d:%s]", characterType, name.c_str());
    engine::Label* label = CommFunc::createWithFont(name, "fonts/myFontCommon.fnt", 30);
    // Failing here makes create() delete the plate instead of returning one without text.
    if (!label)
        return false;
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(engine::Vec2(5, 12));
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    label->setColor(engine::Color3B::WHITE);
    addChild(label);
    return true;
}

void CharacterName::setVisibleCharacterName(bool visible)
{
    setVisible(visible);
}

} // namespace common
