#pragma once

#include "Common/CallBackHandler.h"
#include "Common/LayoutBacked.h"
#include "Common/VoidCallBackHandler.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace Typewriter {

// The root of the scenario player's layout "ccbItems/TextBox.ccbi" (node name "mainLayer"):
// the scene's parts bound by name, its menu items ("menuSelector": the skip button tagged 1 and
// the text area) reported to the menu handler with the item as sender, and the ends of its
// named timelines: the fourteen the player starts are reported to the timeline-end handler by
// name; the date animations' middle timelines play their sounds; any other end does nothing.
// Handler targets are not retained: the player that sets them owns this root. Main thread.
class CCBTypewriter : public engine::Layer, public common::LayoutBacked<CCBTypewriter> {
public:
    // Autoreleased, members and handlers empty; null when the layer cannot be made.
    static CCBTypewriter* create();
    static const Table& layoutTable();

    bool init() override;

    void setCallBackHandlerMenu(const CallBackHandler& handler) { _menuHandler = handler; }
    void setCallBackHandlerAnimeEnd(const VoidCallBackHandler& handler) { _animeEndHandler = handler; }

    // "menuSelector": the menu handler with the tapped item.
    void __menuSelector(engine::Ref* sender);
    void completedAnimationSequenceNamed(const std::string& name) override;

    // Whether the end of the named timeline is reported to the timeline-end handler.
    static bool isReported(const std::string& name);

    engine::Layer* getBaseLayer() const { return _baseLayer.get(); }
    engine::Sprite* getBackground() const { return _background.get(); }
    engine::Layer* getMainKaiwaLayer() const { return _mainKaiwaLayer.get(); }
    engine::Layer* getLCharaPos() const { return _lCharaPos.get(); }
    engine::Layer* getCCharaPos() const { return _cCharaPos.get(); }
    engine::Layer* getRCharaPos() const { return _rCharaPos.get(); }
    engine::Sprite* getFilterImage() const { return _filterImage.get(); }
    engine::Layer* getStillLayer() const { return _stillLayer.get(); }
    engine::Layer* getTextboxLayer() const { return _textboxLayer.get(); }
    engine::Sprite* getTextboxName() const { return _textboxName.get(); }
    engine::Sprite* getName() const { return _name.get(); }
    engine::Layer* getLabelLayer() const { return _labelLayer.get(); }
    engine::Sprite* getGlyphPos() const { return _glyphPos.get(); }
    engine::LayerColor* getFadeLayer() const { return _fadeLayer.get(); }

protected:
    CCBTypewriter() = default;

private:
    engine::RefPtr<engine::Layer> _baseLayer;
    engine::RefPtr<engine::Sprite> _background;
    engine::RefPtr<engine::Layer> _mainKaiwaLayer;
    engine::RefPtr<engine::Layer> _lCharaPos;
    engine::RefPtr<engine::Layer> _cCharaPos;
    engine::RefPtr<engine::Layer> _rCharaPos;
    engine::RefPtr<engine::Sprite> _filterImage;
    engine::RefPtr<engine::Layer> _stillLayer;
    engine::RefPtr<engine::Layer> _textboxLayer;
    engine::RefPtr<engine::Sprite> _textboxName;
    engine::RefPtr<engine::Sprite> _name;
    engine::RefPtr<engine::Layer> _labelLayer;
    engine::RefPtr<engine::Sprite> _glyphPos;
    engine::RefPtr<engine::LayerColor> _fadeLayer;
    CallBackHandler _menuHandler;
    VoidCallBackHandler _animeEndHandler;
};

} // namespace Typewriter
