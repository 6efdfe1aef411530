/*
 * Builds one page holding a zoomable scroll view with the photo and a close button, and animates
 * that page instead of the popup itself. init assembles the tree, onEnter collapses the page, and
 * onEnterTransitionDidFinish grows it to full size. __hide plays the reverse and calls hide() only
 * once the animation has ended, with _closing barring a second run.
 */
#include "GameLayers/Lime/TalkDetailPhotoLayer.h"

#include "Common/CommFunc.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <cstdio>

namespace Lime {

namespace {
constexpr int kPriority = -400;
} // namespace

TalkDetailPhotoLayer* TalkDetailPhotoLayer::create(int photoNo)
{
    auto* viewer = new TalkDetailPhotoLayer;
    if (!viewer->init(photoNo)) {
        delete viewer;
        return nullptr;
    }
    viewer->autorelease();
    return viewer;
}

TalkDetailPhotoLayer::~TalkDetailPhotoLayer() = default;

bool TalkDetailPhotoLayer::init(int photoNo)
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!PopupBase::init(kPriority, win.width, win.height, false))
        return false;

    // The later callbacks use _root without a check, so failing to make it fails init. The scroll
    // view, photo and button may be missing.
    _root = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height);
    if (!_root)
        return false;
    _root->setAnchorPoint(engine::Vec2(0, 0));
    _root->setPosition(engine::Vec2(0, 0));
    addChild(_root);

    _scrollView = engine::ScrollView::create(win);
    if (_scrollView) {
        _scrollView->setInnerContainerSize(win);
        _scrollView->setPosition(engine::Vec2(0, 0));
        _scrollView->setZoomScale(1.0f);
        _scrollView->setMinScale(1.0f);
        _scrollView->setMaxScale(2.0f);
        _scrollView->setBounceable(true);
        _scrollView->setDirection(engine::ScrollView::Direction::BOTH);
        _root->addChild(_scrollView);

        char path[255];
        std::snprintf(path, sizeof path, "ccbResources/Menu/Lime/Photo/pic_%d.jpg", photoNo);
        _photo = engine::Sprite::create(path);
        if (_photo && _photo->getContentSize().width > 0) {
            _photo->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            _photo->setPosition(engine::Vec2(win.width * 0.5f, win.height * 0.5f));
            // The width alone sets the scale: a 1280-wide picture in a 640-wide window gets 0.5.
            // Height follows the same factor, and the centred anchor spreads any overflow evenly
            // above and below. The width test above keeps this division from zero.
            _photo->setScale(win.width / _photo->getContentSize().width);
            _scrollView->addChild(_photo);
        } else {
            engine::log("TalkDetailPhotoLayer: no photo %s", path);
            // A sprite of zero width also ends here; it was not added to the scroll view, so
            // getPhoto() must not report it.
            _photo = nullptr;
        }
    }

    _closeButton = engine::Button::create("pic_off.png", "", "", engine::Button::TextureResType::PLIST);
    if (_closeButton) {
        const float header = common::CommFunc::getHeaderSpace() + 40;
        // Wider windows halve the distance from the top: 768 by 1024 gives 0.75, so a header of 60
        // puts the button 30 down, while 640 by 1136 gives 0.56 and keeps 60.
        const float d = win.width / win.height > 0.74f ? header * 0.5f : header;
        _closeButton->setPosition(engine::Vec2(win.width - 50, win.height - d));
        _closeButton->setOpacity(255);
        _closeButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::Button::TouchEventType type) { __hide(sender, type); });
        _root->addChild(_closeButton);
    }
    common::CommFunc::setCascadeOpacity(_root);
    _root->setVisible(true);
    return true;
}

void TalkDetailPhotoLayer::onEnter()
{
    PopupBase::onEnter();
    _root->setOpacity(0);
    _root->setScale(0);
}

void TalkDetailPhotoLayer::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    _root->setVisible(true);
    _root->runAction(engine::Spawn::create(engine::ScaleTo::create(kOpenCloseSeconds, 1.0f),
                                           engine::FadeTo::create(kOpenCloseSeconds, 255)));
}

void TalkDetailPhotoLayer::onExit()
{
    PopupBase::onExit();
}

void TalkDetailPhotoLayer::__hide(engine::Ref*, engine::Button::TouchEventType type)
{
    if (type != engine::Button::TouchEventType::ENDED || _closing)
        return;
    _closing = true;
    _root->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kOpenCloseSeconds, 0.0f),
                              engine::FadeTo::create(kOpenCloseSeconds, 0)),
        engine::CallFunc::create([this] {
            // hide() takes the viewer off its parent, which may drop the last reference while this
            // callback still runs; keep holds it until the callback returns.
            engine::RefPtr<TalkDetailPhotoLayer> keep(this);
            hide();
        })));
}

} // namespace Lime
