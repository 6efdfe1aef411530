#pragma once

#include "Common/GameCommon.h"
#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace engine {
class Layer;
class Scene;
class Sprite;
} // namespace engine

namespace Setting {

// The settings screen (view 8): the voice, music and effect levels (0 to 4, each press one
// lower, 4 after 0), the messenger's notifications, the review dialog, the information
// dialog and sharing to LINE, Twitter or Facebook. Every change is stored at once. Layout
// "ccbItems/Setting.ccbi", node name "settingLayer"; buttons "onSettig" (tags 0 to 5) and
// "onShare" (tags 0 to 2). Main thread.
class SettingLayer : public common::GameCommon, public common::LayoutBacked<SettingLayer> {
public:
    // A new scene holding the screen; null when the layout cannot be read.
    static engine::Scene* scene();
    // Autoreleased, with the screen base initialised; null on failure.
    static SettingLayer* create();

    bool init() override;
    static const Table& layoutTable();

    // The sub header, the four icons from the stored settings, the panel below the header,
    // and view 8.
    void onEnter() override;

    // Back button: the cancel sound, then home.
    void __closeView(engine::Ref* sender);
    // The six settings buttons, by the sender's tag: 0 voice, 1 music, 2 effects,
    // 3 notifications, 4 review dialog, 5 information dialog. Touch down tints the button
    // grey, every other event white again; only touch up inside acts.
    void __onSettig(engine::Ref* sender, unsigned controlEvent);
    // The three share buttons (touch up inside), by tag: 0 LINE, 1 Twitter, 2 Facebook.
    void __onShare(engine::Ref* sender, unsigned controlEvent);

    void __setNotificationImage(bool on);
    void __setBgmImage(int level);
    void __setSeImage(int level);
    void __setVoiceImage(int level);

    // The level after `level`: one lower, 4 after 0 (and after a level above 4).
    static int nextLevel(int level);
    // The text shared; Twitter's has the hashtags after the link.
    static std::string shareText(bool withHashtags);

    engine::Sprite* getNotificationIcon() const { return _notificationIcon.get(); }
    engine::Sprite* getBgmIcon() const { return _bgmIcon.get(); }
    engine::Sprite* getSeIcon() const { return _seIcon.get(); }
    engine::Sprite* getVoiceIcon() const { return _voiceIcon.get(); }
    engine::Layer* getPanel() const { return _layer.get(); }

    static constexpr int kView = 8;
    static constexpr float kHeaderHeight = 78;

private:
    SettingLayer() = default;

    static void __setLevelImage(engine::Sprite* icon, int level);

    engine::RefPtr<engine::Sprite> _notificationIcon;
    engine::RefPtr<engine::Sprite> _bgmIcon;
    engine::RefPtr<engine::Sprite> _seIcon;
    engine::RefPtr<engine::Sprite> _voiceIcon;
    engine::RefPtr<engine::Layer> _layer;
};

using SettingLayerLoader = common::LayoutLoader<SettingLayer>;

} // namespace Setting
