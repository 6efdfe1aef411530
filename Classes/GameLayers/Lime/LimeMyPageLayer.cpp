/*
 * Puts the player's page into a vertical scroll view when the layer first enters the stage, sizing
 * the view from the window, the header and the ad space, and keeps both for later entries.
 */
#include "GameLayers/Lime/LimeMyPageLayer.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "GameLayers/Lime/LimeMyPageLayerCcb.h"
#include "GameLayers/Lime/LimeMyPageLayerCreator.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace Lime {

LimeMyPageLayer* LimeMyPageLayer::create()
{
    auto* layer = new LimeMyPageLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void LimeMyPageLayer::onEnter()
{
    Layer::onEnter();
    // Made once: entering again keeps the page it has.
    if (_scrollView)
        return;
    LimeMyPageLayerCcb* page = LimeMyPageLayerCreator::createItem();
    if (!page)
        return;
    page->setIgnoreAnchorPointForPosition(false);
    page->setAnchorPoint(engine::Vec2(0, 0));
    page->setPosition(engine::Vec2(0, 0));

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // A window of 1136 without header space gives 1136 - 171 = 965; a footer space of 100 for the
    // ads leaves 865. The view then sits at 1136 - 865 = 271, its top edge on the window's.
    float height = win.height - (common::CommFunc::getHeaderSpace() + kChromeHeight);
    if (!common::DataManager::getInstance()->isAdDeleted())
        height -= common::CommFunc::getFooterSpace();
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(win.width, height));
    if (!view)
        return;
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(true);
    view->setClippingEnabled(true);
    view->setInnerContainerSize(page->getContentSize());
    view->setPosition(engine::Vec2(0, win.height - height));
    // On a window taller than the page the container grows to the view: the page stays at
    // its top.
    const float container = view->getInnerContainerSize().height;
    // A page of 800 in a container of 965 is lifted to 165; a page of 1200 stays at 0 and scrolls.
    page->setPosition(engine::Vec2(0, std::max(0.0f, container - page->getContentSize().height)));
    view->addChild(page);
    view->jumpToTop();
    // Stored only after page and view were made, so an entry that failed earlier tries again next
    // time.
    _scrollView = view;
    _page = page;
    addChild(view);
}

void LimeMyPageLayer::onExit()
{
    Layer::onExit();
    engine::log("LimeMyPageLayer::onExit");
}

} // namespace Lime
