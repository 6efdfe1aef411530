/*
 * Builds a character's stills in a single pass at creation and afterwards only changes opacities.
 * init hands the entry to __createStill, which loads the sheet, draws each still into its own
 * render texture and adds the result as a tagged child. _count and _current then drive the
 * stepping: both change methods find children by tag and take the next number from __below. The
 * fade variant also reports its end through the stored handler.
 */
#include "Common/Still/StillSprite.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"

#include <cstdint>

namespace Still {

namespace {

constexpr float kDesignHeight = 1136;

// A missing key gives the shared Null value, so callers need only a type check. Otherwise the
// reference points into the map, which must outlive it.
const engine::VariantValue& valueOf(const engine::VariantMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? engine::VariantValue::Null : it->second;
}

bool isText(const engine::VariantValue& v)
{
    return v.getType() == engine::VariantValue::Type::STRING && !v.asString().empty();
}

} // namespace

StillSprite* StillSprite::create(const engine::VariantMap& entry)
{
    auto* still = new StillSprite;
    if (!still->init(entry)) {
        delete still;
        return nullptr;
    }
    still->autorelease();
    return still;
}

bool StillSprite::init(const engine::VariantMap& entry)
{
    if (!engine::Sprite::init())
        return false;
    // Makes the children follow this sprite's own opacity, so fading the whole sprite fades its
    // stills too.
    setCascadeOpacityEnabled(true);
    __createStill(entry);
    return true;
}

void StillSprite::__createStill(const engine::VariantMap& entry)
{
    const engine::VariantValue& list = valueOf(entry, "StillList");
    if (list.getType() != engine::VariantValue::Type::MAP) {
        engine::log("StillSprite: no \"StillList\"");
        return;
    }
    const engine::VariantMap& stills = list.asVariantMap();
    auto* frames = engine::SpriteFrameCache::getInstance();
    const engine::VariantValue& paths = valueOf(stills, "SpritePathList");
    if (paths.getType() == engine::VariantValue::Type::MAP) {
        const engine::VariantMap& p = paths.asVariantMap();
        const engine::VariantValue& plist = valueOf(p, "SpriteFramesPlist");
        const engine::VariantValue& texture = valueOf(p, "SpriteFramesFileName");
        if (isText(plist) && isText(texture)) {
            // Stored before the load, so onExit asks for the removal even when the sheet could not
            // be read.
            _plist = plist.asString();
            if (!frames->addSpriteFramesWithFile(_plist, texture.asString()))
                engine::log("StillSprite: sheet \"%s\" not read", _plist.c_str());
        } else {
            engine::log("StillSprite: \"SpritePathList\" without its sheet");
        }
        const engine::VariantValue& base = valueOf(p, "SpritePath");
        if (isText(base))
            _basePath = base.asString();
        else
            engine::log("StillSprite: \"SpritePathList\" without \"SpritePath\"");
    }
    const engine::VariantValue& parts = valueOf(stills, "StillPartsList");
    if (parts.getType() != engine::VariantValue::Type::VECTOR) {
        engine::log("StillSprite: no \"StillPartsList\"");
        return;
    }

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const int width = int(win.width);
    const int height = int(win.height);
    // Holds a reference for the whole loop, because the same base sprite is drawn into every
    // canvas and has no parent to keep it.
    engine::RefPtr<engine::Sprite> base;
    if (!_basePath.empty()) {
        base = engine::RefPtr<engine::Sprite>(engine::Sprite::create(_basePath));
        if (!base)
            engine::log("StillSprite: no base picture \"%s\"", _basePath.c_str());
    }
    // Pins the top left corner to that of the canvas. In a window 960 high the sprite runs from y
    // 960 down to -176, so its lowest 176 units fall outside the picture.
    auto place = [&](engine::Sprite* sprite) {
        sprite->setContentSize(engine::Size(win.width, kDesignHeight));
        sprite->setAnchorPoint(engine::Vec2(0, 1));
        sprite->setPosition(engine::Vec2(0, win.height));
    };
    if (base)
        place(base.get());

    for (const engine::VariantValue& still : parts.asVariantVector()) {
        // Numbered by the stills added so far, not by list position. If the second of three cannot
        // be made, the third becomes still 2, which keeps the tags 1 to _count free of gaps for
        // __below.
        const int k = _count + 1;
        engine::RenderTexture* canvas = engine::RenderTexture::create(width, height);
        if (!canvas) {
            engine::log("StillSprite: still %d not drawn", k);
            continue;
        }
        canvas->begin();
        if (base)
            canvas->drawNode(base.get());
        // List order is stacking order: a later part covers earlier ones. A missing frame drops
        // that part only, and the still keeps the rest.
        for (const engine::VariantValue& name : still.asVariantVector()) {
            engine::SpriteFrame* frame = frames->getSpriteFrameByName(name.asString());
            if (!frame) {
                engine::log("StillSprite: no frame \"%s\" in still %d", name.asString().c_str(), k);
                continue;
            }
            engine::RefPtr<engine::Sprite> layer(engine::Sprite::createWithSpriteFrame(frame));
            if (!layer)
                continue;
            place(layer.get());
            canvas->drawNode(layer.get());
        }
        canvas->end();
        engine::Sprite* picture = engine::Sprite::createWithTexture(canvas->getTexture());
        if (!picture)
            continue;
        picture->setAnchorPoint(engine::Vec2(0, 1));
        picture->setPosition(engine::Vec2(0, kDesignHeight));
        // The render texture's rows run from bottom to top, so without the flip the still would
        // appear upside down.
        picture->setFlippedY(true);
        _count = k;
        addChild(picture, 0, k);
    }
    // Starts at the highest tag, the still drawn over all the others; 0 when none was made.
    _current = _count;
}

// With three stills the order is 3, 2, 1, 3. Callers return early when _count is 0, so the result
// is a tag in use.
int StillSprite::__below(int still) const
{
    return still < 2 ? _count : still - 1;
}

void StillSprite::viewNextStill()
{
    if (_count < 1)
        return;
    // Hiding comes before showing: with a single still both steps hit the same child, and this
    // order leaves it visible.
    if (engine::Node* top = getChildByTag(_current))
        top->setOpacity(0);
    if (_current < 2)
        engine::log("一番前に戻ったから、表示にしておく");
    _current = __below(_current);
    if (engine::Node* next = getChildByTag(_current))
        next->setOpacity(255);
}

void StillSprite::viewNextStillfadeIn(float seconds)
{
    __nextStillfadeTo(seconds, 0);
}

// _current moves on at once, not at the end of the fade, so getCurrentStill already gives the new
// still while the old one is fading.
void StillSprite::__nextStillfadeTo(float seconds, std::uint8_t opacity)
{
    if (_count < 1)
        return;
    engine::Node* old = getChildByTag(_current);
    if (_current < 2)
        engine::log("一番前に戻ったから、全部表示にしておく");
    _current = __below(_current);
    // Needed after a wrap, since earlier changes left this still at a lower opacity. It is set
    // before the fade starts so that the picture underneath is ready to show through.
    if (engine::Node* next = getChildByTag(_current))
        next->setOpacity(255);
    if (!old)
        return;
    old->runAction(engine::Sequence::create(engine::FadeTo::create(seconds, opacity),
                                            engine::CallFunc::create([this] { __callBackFadeAction(); })));
}

void StillSprite::__callBackFadeAction()
{
    _fadeEnd.call(nullptr, "__callBackFadeAction:: non _handler");
}

// The finished stills use the canvas textures, not the sheet, so they remain drawable after its
// frames are removed.
void StillSprite::onExit()
{
    if (!_plist.empty())
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(_plist);
    engine::Sprite::onExit();
}

} // namespace Still
