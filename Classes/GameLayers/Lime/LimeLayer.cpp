/*
 * Shows the messenger with its three tabs and passes control between them. The scene factory makes
 * the screen, notes the opening view and attaches it; onEnter then builds the tab layers in one
 * container, tagged by view. From there the tab bar calls __setViews, which hides the tabs and
 * lets __showTab reveal or make the chosen one. The view on show is kept in the game manager,
 * while _nowView stays at the view the screen was opened on. The notifications and the manager's
 * reset handler are taken in init and given up in onExit.
 */
#include "GameLayers/Lime/LimeLayer.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/SimFunc.h"
#include "GameLayers/Lime/LimeFriendLayer.h"
#include "GameLayers/Lime/LimeMyPageLayer.h"
#include "GameLayers/Lime/LimeTalkLayer.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <cstdlib>

namespace Lime {

namespace {

constexpr int kFriendsView = 2;
constexpr int kTalkView = 3;
constexpr int kMyPageView = 4;

const char* titleOf(int view)
{
    switch (view) {
    case kMyPageView: return "title_list.png";
    case kTalkView: return "title_talk.png";
    default: return "title_friends.png";
    }
}

} // namespace

// The view is stored before the layer joins the scene, because onEnter reads it for the header,
// the tab bar and the tab to show. If the scene cannot be made, the autoreleased layer is left to
// the pool.
engine::Scene* LimeLayer::scene(int view)
{
    LimeLayer* layer = create();
    if (!layer)
        return nullptr;
    layer->setNowView(view);
    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

engine::Scene* LimeLayer::scene()
{
    return scene(kFriendsView);
}

LimeLayer* LimeLayer::create()
{
    auto* layer = new LimeLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LimeLayer::~LimeLayer() = default;

bool LimeLayer::init()
{
    if (!GameCommon::init())
        return false;
    // Runs before a tab exists: the friend list is built from the stored progress when its layer
    // enters, so an after-story that has just come due is already in what it reads.
    LimeFriendLayer::unlockDueAfterStories();

    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("ccbResources/Common.plist", "ccbResources/Common.png");
    frames->addSpriteFramesWithFile("ccbResources/Menu/Lime/LimeCommon.plist", "ccbResources/Menu/Lime/LimeCommon.png");
    frames->addSpriteFramesWithFile("ccbResources/Menu/Lime/LimeTalkPic.plist", "ccbResources/Menu/Lime/LimeTalkPic.png");
    // The messenger's own pictures: rows, tabs, titles, badges.
    frames->addSpriteFramesWithFile("ccbResources/Menu/Lime/LimeTalk.plist", "ccbResources/Menu/Lime/LimeTalk.png");

    // Both lambdas hold a bare pointer to this screen; onExit clears them, so no notification
    // reaches it through them once it has left the stage.
    _limeObservers.observe("SimLimeClose", [this](engine::Ref* sender) { __closeView(sender); });
    _limeObservers.observe("SimViewPv", [this](engine::Ref* sender) { __viewEd(sender); });
    common::GameManager::getInstance()->setCallBackViewAllReset(this, &LimeLayer::__resetAllView);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (auto* background = engine::LayerColor::create(engine::Color4B(255, 232, 226, 255), win.width, win.height)) {
        background->setIgnoreAnchorPointForPosition(false);
        background->setAnchorPoint(engine::Vec2(0, 1));
        background->setPosition(engine::Vec2(0, win.height));
        addChild(background, 0);
    }
    _tabContainer = engine::Node::create();
    if (_tabContainer) {
        _tabContainer->setAnchorPoint(engine::Vec2(0, 1));
        addChild(_tabContainer, 0, 0);
        // On a window 1136 high with a header space of 0 the container lies at 1136 - 78 = 1058,
        // and the tab layers hang down from that point.
        _tabContainer->setPosition(engine::Vec2(0, win.height - (common::CommFunc::getHeaderSpace() + kTabTop)));
    }
    return true;
}

engine::Layer* LimeLayer::__createTabLayer(int view)
{
    switch (view) {
    case kTalkView: return LimeTalkLayer::create();
    case kMyPageView: return LimeMyPageLayer::create();
    default: return LimeFriendLayer::create();
    }
}

engine::Layer* LimeLayer::__addTabLayer(int view)
{
    if (!_tabContainer)
        return nullptr;
    engine::Layer* layer = __createTabLayer(view);
    if (!layer)
        return nullptr;
    // With the flag off the anchor counts for the position, so (0, 1) puts the layer's top-left
    // corner on the container's origin.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(engine::Vec2(0, 1));
    layer->setPosition(engine::Vec2(0, 0));
    _tabContainer->addChild(layer, 0, view);
    return layer;
}

engine::Node* LimeLayer::getTabLayer(int view) const
{
    return _tabContainer ? _tabContainer->getChildByTag(view) : nullptr;
}

void LimeLayer::onEnter()
{
    GameCommon::onEnter();
    common::GameManager::getInstance()->setNowViewType(_nowView);
    createSubMenuHeader(_nowView, titleOf(_nowView), CallBackHandler());
    // Filled only while empty, so entering again keeps the tabs and their scroll positions. They
    // are made hidden, then the opening one is shown.
    if (_tabContainer && _tabContainer->getChildrenCount() == 0) {
        for (int view : {kTalkView, kMyPageView, kFriendsView})
            if (engine::Layer* layer = __addTabLayer(view))
                layer->setVisible(false);
        if (engine::Node* current = getTabLayer(_nowView))
            current->setVisible(true);
    }
    createLimeFooter(_nowView, this, &LimeLayer::__setViews);

    common::DataManager* data = common::DataManager::getInstance();
    // The flag is stored before the page opens, so this help comes up once.
    if (!data->getHelpFirstViewList(3)) {
        data->setHelpFirstViewList(3, true);
        viewHelp(3);
    }
}

void LimeLayer::onEnterTransitionDidFinish()
{
    GameCommon::onEnterTransitionDidFinish();
}

void LimeLayer::onExit()
{
    common::GameManager::getInstance()->resetCallBackLimeList();
    _limeObservers.clear();
    GameCommon::onExit();
}

bool LimeLayer::onTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void LimeLayer::onTouchEnded(engine::Touch*, engine::Event*)
{
}

void LimeLayer::__showTab(int view, const char* title)
{
    common::GameManager::getInstance()->setNowViewType(view);
    // After __resetAllView the container is empty, so a tab that is missing is made when it is
    // first chosen; a new layer needs no call to become visible.
    if (engine::Node* layer = getTabLayer(view))
        layer->setVisible(true);
    else
        __addTabLayer(view);
    changeSubMenuHeader(view, title);
}

void LimeLayer::__setViews(engine::Ref* node)
{
    auto* tagged = dynamic_cast<engine::Node*>(node);
    // A sender that is null or no node falls back to the friend list.
    const int view = tagged ? tagged->getTag() : kFriendsView;
    if (_tabContainer)
        for (engine::Node* child : _tabContainer->getChildren())
            child->setVisible(false);
    if (view == kMyPageView) {
        __showTab(kMyPageView, titleOf(kMyPageView));
    } else if (view == kTalkView) {
        __showTab(kTalkView, titleOf(kTalkView));
    } else {
        common::DataManager* data = common::DataManager::getInstance();
        if (!data->getHelpFirstViewList(2)) {
            data->setHelpFirstViewList(2, true);
            viewHelp(2);
        }
        __showTab(kFriendsView, titleOf(kFriendsView));
    }
}

void LimeLayer::__closeView(engine::Ref*)
{
    replaceMainGameScene();
}

void LimeLayer::__viewEd(engine::Ref*)
{
    viewPV();
}

void LimeLayer::__resetAllView()
{
    if (!_tabContainer)
        return;
    // The extra reference keeps the screen alive until the method returns, whatever the removal of
    // the tabs releases.
    engine::RefPtr<LimeLayer> keep(this);
    for (engine::Node* layer : _tabContainer->getChildren())
        layer->removeAllChildren();
    _tabContainer->removeAllChildren();
    // __setViews takes its view from a node's tag, so a throwaway node carries the current one.
    // Only that tab is made again here.
    engine::RefPtr<engine::Node> node(engine::Node::create());
    node->setTag(common::GameManager::getInstance()->getNowViewType());
    __setViews(node.get());
}

} // namespace Lime
