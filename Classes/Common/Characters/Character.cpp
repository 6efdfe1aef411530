/*
 * Builds a scenario figure from a character number and then shows, shades, fades or re-dresses its
 * parts. The static helpers turn the number into a layout file, node name, parts sheet and tag;
 * init uses them to load the sheet and attach the art hidden, and setCharacter reveals it. Later
 * calls act on the art's children or on its named parts. Part pictures go through setPart, which
 * takes either a sprite frame from the loaded sheet or a whole image file.
 */
#include "Common/Characters/Character.h"

#include "Common/Characters/CCBCharacter.h"
#include "Common/Characters/CCBCharacterLoader.h"
#include "Common/LayoutCreator.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"

#include <cstdio>

namespace common {

namespace {

// Folder and file stem of the parts sheets of characters 1 to 8.
constexpr const char* kSheetNames[] = {"Natsuki", "Riku", "Yu", "Akihito", "Kazuaki", "Takuma", "Terada", "Izumi"};
const engine::Color3B kWaitShade(166, 166, 166);

// Numbers outside 1 to 8 fold to 0, the generic figure: 3 stays 3, while 9 and -1 give 0. The
// layout, node name, sheet and tag all go through here, so they agree on the figure.
int artNumber(int characterType)
{
    return characterType >= 1 && characterType <= 8 ? characterType : 0;
}

void setFrame(engine::Sprite* part, const std::string& name)
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        engine::log("Character: no sprite frame \"%s\"", name.c_str());
        return;
    }
    part->setSpriteFrame(frame);
}

void setPart(engine::Sprite* part, const std::string& name, bool flag, bool wholeImage)
{
    if (!part || name.empty())
        return;
    // Visibility is settled before the picture, so a part whose picture is missing is still shown,
    // with the picture it had.
    part->setVisible(flag);
    if (!flag)
        return;
    if (!wholeImage) {
        setFrame(part, name);
        return;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (!texture) {
        engine::log("Character: no picture \"%s\"", name.c_str());
        return;
    }
    part->setTexture(texture);
    // The rect is set with the texture so that the part covers the whole image, whatever size the
    // last picture had.
    part->setTextureRect(engine::Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
}

} // namespace

std::string Character::layoutFile(int characterType)
{
    char file[40];
    std::snprintf(file, sizeof file, "ccbItems/Chara%02d.ccbi", artNumber(characterType));
    return file;
}

std::string Character::nodeName(int characterType)
{
    char name[24];
    std::snprintf(name, sizeof name, "charaNode%02d", artNumber(characterType));
    return name;
}

std::string Character::partsSheet(int characterType)
{
    const int n = artNumber(characterType);
    if (n == 0)
        return "";
    // n is 1 to 8 here, so n - 1 stays inside the table: 2 picks index 1 and gives
    // "Riku/RikuParts.plist" under the folder.
    const std::string who = kSheetNames[n - 1];
    return "ccbResources/TextBox/Characters/" + who + "/" + who + "Parts.plist";
}

int Character::artTag(int characterType)
{
    return 100 + artNumber(characterType);
}

Character* Character::create(int characterType)
{
    auto* figure = new Character;
    if (!figure->init(characterType)) {
        delete figure;
        return nullptr;
    }
    figure->autorelease();
    return figure;
}

bool Character::init(int characterType)
{
    if (!engine::Sprite::init())
        return false;
    engine::log("Character::~init");
    // setFrame finds frames by name in the shared cache, so the sheet must be loaded before eyes,
    // brows or mouth can change.
    const std::string sheet = partsSheet(characterType);
    if (!sheet.empty())
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    _artTag = artTag(characterType);
    _art = engine::RefPtr<CCBCharacter>(
        LayoutCreator::create<CCBCharacter, CCBCharacterLoader>(nodeName(characterType), layoutFile(characterType)));
    // Missing art does not fail init; the other methods test _art before using it.
    if (_art) {
        addChild(_art.get(), 0, _artTag);
        setContentSize(_art->getContentSize());
        setAnchorPoint(_art->getAnchorPoint());
        _art->setVisible(false);
    }
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    return true;
}

void Character::setCharacter(int characterType)
{
    engine::log("Character::setCharacter[%d]", characterType);
    // The art stays the one init loaded: a different number here changes only what getArtTag
    // returns.
    _artTag = artTag(characterType);
    if (_art)
        _art->setVisible(true);
}

void Character::setVisibleCharacter(bool visible)
{
    if (_art)
        _art->setVisible(visible);
}

void Character::playAnime(const std::string& name)
{
    if (_art)
        _art->runTimeline(name);
}

void Character::setAnime(int)
{
    if (!_art)
        return;
    for (engine::Node* part : _art->getChildren()) {
        part->setOpacity(255);
        part->setColor(engine::Color3B::WHITE);
    }
}

void Character::setAnime(int type, bool)
{
    setAnime(type);
}

void Character::setAnimeWaitShade(int)
{
    if (!_art)
        return;
    for (engine::Node* part : _art->getChildren()) {
        part->setOpacity(255);
        part->setColor(kWaitShade);
    }
}

void Character::setAnimeWaitShade(int type, bool)
{
    setAnimeWaitShade(type);
}

void Character::playAnimeFadeTo(float duration, std::uint8_t opacity)
{
    if (!_art)
        return;
    for (engine::Node* part : _art->getChildren()) {
        // The start is the far end of the fade: for opacity 0 the part starts at 255, for 200 it
        // starts at 0. With a duration of 0.5 the fade ends 0.8 s after the call.
        part->setOpacity(opacity == 0 ? 255 : 0);
        part->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeTo::create(duration, opacity)));
    }
}

void Character::setImageItemBody(const std::string& name, bool flag)
{
    setPart(_art ? _art->getBody() : nullptr, name, flag, true);
}

void Character::setImageItemMe(const std::string& name, bool flag)
{
    setPart(_art ? _art->getMe() : nullptr, name, flag, false);
}

void Character::setImageItemMayu(const std::string& name, bool flag)
{
    setPart(_art ? _art->getMayu() : nullptr, name, flag, false);
}

void Character::setImageItemKuchi(const std::string& name, bool flag)
{
    setPart(_art ? _art->getKuchi() : nullptr, name, flag, false);
}

void Character::setImageItemEtc01(bool flag)
{
    if (_art && _art->getEtc01())
        _art->getEtc01()->setVisible(flag);
}

void Character::setImageItemEtc02(bool flag)
{
    if (_art && _art->getEtc02())
        _art->getEtc02()->setVisible(flag);
}

void Character::setImageItemEtc03(bool)
{
}

} // namespace common
