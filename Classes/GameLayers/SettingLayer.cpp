/*
 * Turns taps on the settings screen into stored values and redraws each icon from the store.
 * scene() loads the layout, and layoutTable() ties its names to the icon members and the two
 * handlers. onEnter paints the icons and places the panel; after that the handlers choose their
 * action by the button's tag. Voice, music and effects share one scale of levels, stepped by
 * nextLevel.
 */
#include "GameLayers/SettingLayer.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "Common/LayoutCreator.h"
#include "Common/Sounds.h"
#include "GameDialog/ReviewDialog.h"
#include "GameDialog/ReviewDialogCreator.h"
#include "GameLayers/SettingDialog.h"
#include "GameLayers/SettingDialogCreator.h"
#include "PlatformBridges/AppShare.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <cstdio>

namespace Setting {

namespace {
using Event = engine::Control::EventType;
const engine::Color3B kPressedTint(166, 166, 166);
const engine::Color3B kReleasedTint(255, 255, 255);
constexpr int kTopLevel = 4;
// Turns a level into a volume: 4 gives 1.0, 3 gives 0.75 and 0 gives silence.
constexpr float kLevelVolume = 0.25f;
} // namespace

engine::Scene* SettingLayer::scene()
{
    SettingLayer* layer = common::LayoutCreator::create<SettingLayer>("settingLayer", "ccbItems/Setting.ccbi");
    if (!layer)
        return nullptr;
    // The screen has no timeline of its own to keep.
    layer->setAnimationManager(nullptr);
    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

SettingLayer* SettingLayer::create()
{
    auto* layer = new SettingLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SettingLayer::init()
{
    return GameCommon::init();
}

const SettingLayer::Table& SettingLayer::layoutTable()
{
    // The strings are the keys that link layout and code, so their spelling has to agree with the
    // layout file, "onSettig" included.
    static const Table table = Table()
                                   .member("notificationIcon", &SettingLayer::_notificationIcon)
                                   .member("bgmIcon", &SettingLayer::_bgmIcon)
                                   .member("seIcon", &SettingLayer::_seIcon)
                                   .member("voiceIcon", &SettingLayer::_voiceIcon)
                                   .member("Layer", &SettingLayer::_layer)
                                   .control("onSettig", &SettingLayer::__onSettig)
                                   .control("onShare", &SettingLayer::__onShare);
    return table;
}

void SettingLayer::onEnter()
{
    GameCommon::onEnter();
    createSubMenuHeader(kView, "title_setting.png", this, &SettingLayer::__closeView);
    auto* data = common::DataManager::getInstance();
    __setNotificationImage(data->isEnableLimePush());
    __setBgmImage(data->isBgmEnable());
    __setSeImage(data->isSeEnable());
    __setVoiceImage(data->isVoiceEnable());
    if (_layer) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // The position depends on the window and header space, so it is worked out at each entry;
        // a layout without "Layer" skips it.
        _layer->setPositionY(win.height - (common::CommFunc::getHeaderSpace() + kHeaderHeight));
    }
    common::GameManager::getInstance()->setNowViewType(kView);
}

void SettingLayer::__closeView(engine::Ref*)
{
    common::Sounds::playSE("Sounds/cancell.mp3");
    replaceMainGameScene();
}

int SettingLayer::nextLevel(int level)
{
    // Each tap goes one level down and wraps from 0 to the top: 4, 3, 2, 1, 0, 4. A stored value
    // outside the scale, such as 7 or -1, also restarts at 4.
    return level <= 0 || level > kTopLevel ? kTopLevel : level - 1;
}

void SettingLayer::__onSettig(engine::Ref* sender, unsigned controlEvent)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button)
        return;
    if (controlEvent == Event::TOUCH_DOWN) {
        button->setColor(kPressedTint);
        return;
    }
    // Any event other than the press restores the colour, so a finger lifted outside does not
    // leave the button dark. Only a release inside goes on to change a setting.
    button->setColor(kReleasedTint);
    if (controlEvent != Event::TOUCH_UP_INSIDE)
        return;

    auto* data = common::DataManager::getInstance();
    // Each icon shows what the store holds after the change.
    switch (button->getTag()) {
    case 0:
        // Despite its name, the stored value is a level from 0 to 4 and not a switch.
        data->setVoiceEnable(nextLevel(data->isVoiceEnable()));
        __setVoiceImage(data->isVoiceEnable());
        break;
    case 1:
        data->setBgmEnable(nextLevel(data->isBgmEnable()));
        __setBgmImage(data->isBgmEnable());
        // The new level is applied to the music at once, read back from the store like the icon.
        common::Sounds::setBgmVolume(static_cast<float>(data->isBgmEnable()) * kLevelVolume);
        break;
    case 2:
        data->setSeEnable(nextLevel(data->isSeEnable()));
        __setSeImage(data->isSeEnable());
        break;
    case 3:
        data->setEnableLimePush(!data->isEnableLimePush());
        __setNotificationImage(data->isEnableLimePush());
        break;
    case 4:
        common::Sounds::playSE("Sounds/button00.mp3");
        viewDialog(Dialog::ReviewDialogCreator::createDialog(4));
        // Tags 4 and 5 have already played the button sound, so they return here and do not reach
        // the shared call after the switch.
        return;
    case 5:
        common::Sounds::playSE("Sounds/button00.mp3");
        viewDialog(SettingDialogCreator::createDialog());
        return;
    default:
        return;
    }
    // Comes after the change, so the effect level is already stored when this sound is requested.
    // Unknown tags have returned without a sound.
    common::Sounds::playSE("Sounds/button00.mp3");
}

std::string SettingLayer::shareText(bool withHashtags)
{
    std::string text = "帅哥发来了信息！？\n";
    text += "在Lime上和他们聊天，找到属于你的结局吧！\n";
    text += "\n";
    text += std::string(" ▼") + GameSettings::kGameTitle + "▼ \n";
    text += std::string(" ") + GameSettings::kStoreShortLink;
    // The hashtags are added for Twitter alone; the other two targets pass false.
    if (withHashtags)
        text += " #ポルメリカ #ナミロ";
    return text;
}

void SettingLayer::__onShare(engine::Ref* sender, unsigned controlEvent)
{
    if (controlEvent != Event::TOUCH_UP_INSIDE)
        return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    common::Sounds::playSE("Sounds/cancell.mp3");
    // A sender that is no node counts as -1 and lands in the default case: the sound has played,
    // but no share dialog opens.
    switch (button ? button->getTag() : -1) {
    case 0:
        ext::AppShare::showShareDialog(shareText(false).c_str(), ext::AppShare::LINE, true);
        break;
    case 1:
        ext::AppShare::showShareDialog(shareText(true).c_str(), ext::AppShare::Twitter, true);
        break;
    case 2:
        ext::AppShare::showShareDialog(shareText(false).c_str(), ext::AppShare::Facebook, true);
        break;
    default:
        break;
    }
}

void SettingLayer::__setNotificationImage(bool on)
{
    if (_notificationIcon)
        common::CommFunc::changeImage(_notificationIcon.get(), on ? "icon_lime_on.png" : "icon_lime_off.png", true);
}

void SettingLayer::__setLevelImage(engine::Sprite* icon, int level)
{
    if (!icon)
        return;
    // Level 3 gives "icon_music_03.png". Even the longest int fits, needing 27 of the 32 bytes
    // with the terminator.
    char name[32];
    std::snprintf(name, sizeof name, "icon_music_%02d.png", level);
    common::CommFunc::changeImage(icon, name, true);
}

void SettingLayer::__setBgmImage(int level)
{
    __setLevelImage(_bgmIcon.get(), level);
}

void SettingLayer::__setSeImage(int level)
{
    __setLevelImage(_seIcon.get(), level);
}

void SettingLayer::__setVoiceImage(int level)
{
    __setLevelImage(_voiceIcon.get(), level);
}

} // namespace Setting
