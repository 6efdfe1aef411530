/*
 * Shows one help page as a popup that closes itself at the end of a touch. The popup base does the
 * touch handling and hiding; here it gets only its priority, the binding of the page and the
 * reaction to a touch.
 */
#include "GameLayers/HelpLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"

namespace Help {

namespace {
constexpr int kPriority = -400;
} // namespace

HelpLayer* HelpLayer::create()
{
    auto* layer = new HelpLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool HelpLayer::init()
{
    return PopupBase::init(kPriority, false);
}

const HelpLayer::Table& HelpLayer::layoutTable()
{
    static const Table table = Table().member("HelpLayer", &HelpLayer::_page);
    return table;
}

void HelpLayer::touchEnded(bool)
{
    engine::log("HelpLayer::touchEnded");
    // Without a parent the page is not on the stage, so the call ends after the log line.
    if (getParent())
        hide();
}

} // namespace Help
