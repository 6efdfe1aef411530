/*
 * Plays a scripted dialogue scene line by line and closes itself when the lines run out or the
 * skip button is tapped. _phase runs from Opening through Playing, sometimes ClosingStill, to
 * Closing and Closed, and the steps check it so that a late callback does nothing. In Playing,
 * __startAnimation applies pictures and timelines, __textStartAction places the figures, the text
 * node types, and __textEndAction moves _lineCnt on; a tap in __textLoad begins the next round.
 * The waits between steps are actions on the player itself, so __textClose can end them together
 * before its fade.
 */
#include "Common/Typewriter/TypewriterLayer.h"

#include "Common/Characters/Character.h"
#include "Common/Characters/CharacterName.h"
#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/LayoutCreator.h"
#include "Common/Sounds.h"
#include "Common/Still/StillSprite.h"
#include "Common/Typewriter/CCBTypewriter.h"
#include "Common/Typewriter/CCBTypewriterLoader.h"
#include "Common/Typewriter/TypewriterNode.h"
#include "PlatformBridges/GoogleAnalytics.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Typewriter {

namespace {

using engine::VariantMap;
using engine::VariantValue;
using Type = VariantValue::Type;

constexpr float kDesignHeight = 1136;
constexpr float kAdvanceDelay = 0.5f;
constexpr float kStartActionWait = 0.85f;
constexpr float kEndActionWait = 0.5f;
constexpr float kSeDelay = 0.1f;
// Voice waits count up from here. Other tags used on the player must stay clear of this range, or
// __textLoad would stop their actions as well.
constexpr int kFirstVoiceTag = 1000;
constexpr int kSkipButtonTag = 1;
// The longest chain of timelines followed when looking for a reported end.
constexpr int kLongestChain = 16;

// Returns a reference into the map, or to the shared Null value when the key is missing, so
// callers need no check of their own. The map has to outlive the reference; the player's copies in
// _script and _artTable do.
const VariantValue& valueOf(const VariantMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? VariantValue::Null : it->second;
}

bool has(const VariantMap& map, const char* key)
{
    return common::CommFunc::mapKeyExists(map, key);
}

bool isMap(const VariantValue& v)
{
    return v.getType() == Type::MAP;
}

// A boolean is let through beside numbers, so a flag such as "visibleFlag" passes the check in
// __setCharacter whether the script writes true or 1.
bool isScalar(const VariantValue& v)
{
    return v.isNumber() || v.getType() == Type::BOOLEAN;
}

const VariantMap& mapOf(const VariantMap& map, const char* key)
{
    return valueOf(map, key).asVariantMap();
}

// A value that is not a string gives the fallback just as a missing key does, so a number written
// for a path counts as no path.
std::string textOf(const VariantMap& map, const char* key, const std::string& fallback = "")
{
    const VariantValue& v = valueOf(map, key);
    return v.getType() == Type::STRING ? v.asString() : fallback;
}

bool flagOf(const VariantMap& map, const char* key)
{
    return valueOf(map, key).asBool();
}

// Seconds of a script's wait: 0 to the longest wait (not a number: 0).
float secondsOf(const VariantValue& v)
{
    const float s = v.asFloat();
    // NaN has to be caught by isfinite: its comparison with 0 is false, so the second test alone
    // would let it through to the delay. A wait of -2 gives 0, and one above kLongestWait gives
    // kLongestWait.
    if (!std::isfinite(s) || s < 0)
        return 0;
    return std::min(s, TypewriterLayer::kLongestWait);
}

// An "r", "g", "b" map; false when one of the three is missing.
bool colorOf(const VariantValue& v, engine::Color3B& out)
{
    // out is written only after all three parts have passed, so on false the caller's colour
    // stands; __textClose relies on this for its black default. Parts are clamped before they are
    // narrowed to a byte: 300 becomes 255 and not 44, and -5 becomes 0.
    if (!isMap(v))
        return false;
    const VariantMap& m = v.asVariantMap();
    const VariantValue& r = valueOf(m, "r");
    const VariantValue& g = valueOf(m, "g");
    const VariantValue& b = valueOf(m, "b");
    if (!isScalar(r) || !isScalar(g) || !isScalar(b))
        return false;
    auto part = [](const VariantValue& c) { return std::uint8_t(std::clamp(c.asInt(), 0, 255)); };
    out = engine::Color3B(part(r), part(g), part(b));
    return true;
}

// Indexed by timeline type minus one, so the order is fixed by the numbers that scripts carry in
// "startViewAnime" and "playViewAnime". A new name can only go at the end, together with the upper
// bound in timelineName.
const char* kTimelines[] = {
    "mainTimeline", "stillBeforeTimeline", "stillAfterTimeline", "stillAfterNextTimeline",
    "stillBeforeNextTimeline", "fadeOutTimeline", "fadeInTimeline", "viewFadeOutTimeline",
    "viewFadeInTimeline", "swingTimeline", "Chara0201DateAnimeTimeline", "Chara08DateAnimeTimeline",
    "wakeUpTimeline", "waitTimeline",
};

// Gives a printf format that takes exactly one int. The callers pass the figure's number, so a
// changed text must keep its single placeholder.
const char* slotLog(int position)
{
    switch (position) {
    case positionLeft: return "_clTag [%d]";
    case positionRight: return "_crTag [%d]";
    default: return "_ccTag [%d]";
    }
}

} // namespace

const char* TypewriterLayer::timelineName(int type)
{
    // Type 1 gives "mainTimeline" and 14 gives "waitTimeline"; 0, 15 and other numbers get the
    // default name instead of reading outside the table.
    return type >= 1 && type <= 14 ? kTimelines[type - 1] : "Default Timeline";
}

// Both maps are copied, so the caller need not keep them. A failed init deletes the object and
// returns null; on success the player is autoreleased and lives on only if something retains it.
TypewriterLayer* TypewriterLayer::create(engine::Ref* owner, const VariantMap& artTable, const VariantMap& script,
                                         bool dim)
{
    engine::log("TypewriterLayer::create 1");
    auto* player = new TypewriterLayer;
    if (!player->initAsTypewriterLayer(owner, artTable, script, dim)) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

TypewriterLayer::~TypewriterLayer() = default;

bool TypewriterLayer::initAsTypewriterLayer(engine::Ref* owner, const VariantMap& artTable, const VariantMap& script,
                                            bool dim)
{
    engine::log("TypewriterLayer::initAsTypewriterLayer ---------- ");
    _artTable = artTable;
    _script = script;
    // The event goes out when the player is made, not when it is shown. A script without "memo" is
    // not tracked.
    if (has(_script, "memo")) {
        const std::string memo = valueOf(_script, "memo").asString();
        engine::log("analytics Talk [%s]", memo.c_str());
        Ext::GoogleAnalytics::trackEvent("Talk", memo.c_str(), "", 0);
    }
    // The lines play from "1" up to the first missing number.
    const VariantMap& lines = mapOf(_script, "serifDic");
    // _lineEnd ends as the number of the last line to play. Entries "1", "2" and "4" give 2,
    // because "3" is missing; the size is then 3, the mismatch is logged and "4" is not played. A
    // script without lines gives 0, which __show answers by closing.
    while (lines.count(std::to_string(_lineEnd + 1)))
        ++_lineEnd;
    if (_lineEnd != int(lines.size()))
        engine::log("TypewriterLayer: the script's lines stop at %d of %d entries", _lineEnd, int(lines.size()));
    return init(owner, dim);
}

// Builds the layers and hooks up the layout. Only a failed PopupBase::init returns false. A
// missing layout still returns true, and __show then closes the scene, so the end handler is
// called in that case too.
bool TypewriterLayer::init(engine::Ref* owner, bool dim)
{
    engine::log("TypewriterLayer::init");
    if (!PopupBase::init(-200, false))
        return false;
    _owner = owner;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::log("TypewriterLayer::width[%f] height[%f]", win.width, win.height);

    // Made even without dimming, then with alpha 0, because it is the parent of the layout.
    _dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, dim ? 75 : 0), win.width, win.height);
    _dimLayer->setIgnoreAnchorPointForPosition(false);
    _dimLayer->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    addChild(_dimLayer);

    // At 101 it lies over the dim layer and the layout inside it, so its fades cover the whole
    // scene. The layout has a fade layer of its own, which is a different node and takes its
    // colour from the script.
    _fadeLayer = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), win.width, win.height);
    _fadeLayer->setIgnoreAnchorPointForPosition(false);
    _fadeLayer->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    addChild(_fadeLayer, 101, kFadeLayerTag);

    _layout = engine::RefPtr<CCBTypewriter>(
        common::LayoutCreator::create<CCBTypewriter, CCBTypewriterLoader>("mainLayer", "ccbItems/TextBox.ccbi"));
    if (!_layout) {
        engine::log("TypewriterLayer: no layout; the scene will close as it opens");
        return true;
    }
    _layout->setCallBackHandlerMenu(CallBackHandler(this, &TypewriterLayer::__textAllSkip));
    _layout->setCallBackHandlerAnimeEnd(VoidCallBackHandler(this, &TypewriterLayer::__layerAnimeEnd));
    _dimLayer->addChild(_layout.get(), 100);
    _layout->setPosition(engine::Vec2(0, win.height));

    float bottom = 100;
    // Wide windows get the smaller margin: 768 by 1024 is 0.75 and gives 50, while 640 by 960 is
    // about 0.67 and keeps 100. The check for removed ads comes last and overrides both with 0.
    if (win.width / win.height > 0.74f) {
        bottom = 50;
        engine::log("アイパッドですね");
    }
    if (common::DataManager::getInstance()->isAdDeleted())
        bottom = 0;
    engine::log("//---- bottomSize:%f ----//", bottom);
    // Makes up for the difference to the design height, as the layout hangs from the top of the
    // window. A height of 960 with a bottom of 100 puts the box at 100 + 176 = 276. __textBoxAnime
    // brings the box back to this same value.
    _boxHome = bottom + (kDesignHeight - win.height);
    if (engine::Layer* box = _layout->getTextboxLayer())
        box->setPositionY(_boxHome);

    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("glyph.png")) {
        _glyph = engine::Sprite::createWithSpriteFrame(frame);
        if (engine::Sprite* holder = _layout->getGlyphPos())
            holder->addChild(_glyph);
        else
            _layout->addChild(_glyph);
        _glyph->setVisible(false);
        // The two halves cancel out, 5 up and 5 down, so the cursor does not drift over the
        // endless repeat. The action is started once here, and later steps only switch the
        // visibility.
        _glyph->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::Spawn::create(engine::MoveBy::create(0.25f, engine::Vec2(0, 5)), engine::FadeTo::create(0.25f, 100)),
            engine::Spawn::create(engine::MoveBy::create(0.25f, engine::Vec2(0, -5)), engine::FadeTo::create(0.25f, 255)))));
    } else {
        engine::log("TypewriterLayer: no sprite frame \"glyph.png\"; no cursor");
    }
    return true;
}

// ---- Life cycle ----

void TypewriterLayer::show()
{
    __show();
}

void TypewriterLayer::__show()
{
    if (_shown)
        return;
    _shown = true;
    engine::RefPtr<TypewriterLayer> keep(this);
    __setTiming(timingPosShow);
    engine::log("TypewriterLayer::__show");
    _touchEnabled = false;
    _busy = true;
    PopupBase::show();
    // Read again after the base call: if the scene has begun to close in the meantime, no opening
    // timeline is started.
    if (_phase != Phase::Opening)
        return;
    if (!_layout || _lineEnd < 1) {
        engine::log("TypewriterLayer: nothing to play; closing");
        __textClose();
        return;
    }
    __playViewAnime(valueOf(_script, "startViewAnime").asInt());
}

void TypewriterLayer::hide()
{
    if (_hidden)
        return;
    // Set before the base call, so a hide that comes back in here does nothing. The music is left
    // until this point and can play through the closing fade, whereas __textClose cuts the effects
    // at once.
    _hidden = true;
    engine::RefPtr<TypewriterLayer> keep(this);
    common::Sounds::stopBgm();
    common::Sounds::stopAllSe();
    PopupBase::hide();
}

// Runs step once after the given seconds, as an action on this node. The tag names the wait: a new
// wait with the same tag replaces the pending one, and stopActionByTag cancels it.
void TypewriterLayer::__after(float seconds, int tag, void (TypewriterLayer::*step)())
{
    stopActionByTag(tag);
    auto* wait = engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([this, step] {
                                              // The step may drop the last outside reference to
                                              // the player, so the callback holds one of its own
                                              // until the step has returned.
                                              engine::RefPtr<TypewriterLayer> keep(this);
                                              (this->*step)();
                                          }));
    wait->setTag(tag);
    runAction(wait);
}

const VariantMap& TypewriterLayer::__line(int number) const
{
    return valueOf(mapOf(_script, "serifDic"), std::to_string(number).c_str()).asVariantMap();
}

// ---- Timelines ----

void TypewriterLayer::__layerAnimeEnd()
{
    engine::log("TypewriterLayer::__layerAnimeEnd");
    engine::RefPtr<TypewriterLayer> keep(this);
    stopActionByTag(kTimelineActionTag);
    const int type = _animeType;
    _animeType = 0;
    _busy = false;
    if (_phase == Phase::Opening) {
        _phase = Phase::Playing;
        __addTypewriter();
        return;
    }
    // Without _waitLine the timeline ran beside the text, so its end moves nothing on.
    if (_phase != Phase::Playing || !_waitLine)
        return;
    _waitLine = false;
    if (type == textViewAnimeMain || type == textViewAnimeWait)
        __addTypewriter();
    else
        __textStartAction();
}

// Starts a timeline by its type and makes sure that its end reaches __layerAnimeEnd, through the
// layout's report or a timer. _busy stays set until then, and touchBegan ignores taps on it.
void TypewriterLayer::__playViewAnime(int type)
{
    engine::log("TypewriterLayer::__playViewAnime type[%d]", type);
    _animeType = type;
    _busy = true;
    const std::string name = timelineName(type);
    // For these two types a figure in the centre slot fades out as the timeline starts. A slot tag
    // of 0 means that the slot is empty.
    if ((type == textViewAnimeChara02Date || type == textViewAnimeChara08Date) && _slots[positionCentre].tag != 0)
        __setCharacterAction(positionCentre, actionFadeOut, _slots[positionCentre].tag);

    // A timer left from an earlier timeline would otherwise fire during the new one and end it
    // early.
    stopActionByTag(kTimelineActionTag);
    engine::AnimationManager* manager = _layout ? _layout->getAnimationManager() : nullptr;
    const bool started = _layout && _layout->runTimeline(name);

    // Re-apply the start colour and pictures.
    if (_layout) {
        engine::Color3B color;
        if (_layout->getFadeLayer() && colorOf(valueOf(_script, "startFadeColor"), color))
            _layout->getFadeLayer()->setColor(color);
        const std::string bg = textOf(_script, "startBgImage");
        if (_layout->getBackground() && !bg.empty()) {
            _layout->getBackground()->setVisible(true);
            __setImageItem(_layout->getBackground(), bg);
        }
        const std::string filter = textOf(_script, "startFilterImage");
        if (_layout->getFilterImage() && !filter.empty()) {
            _layout->getFilterImage()->setVisible(true);
            __setImageItem(_layout->getFilterImage(), filter);
        }
    }

    // A timeline whose end the layout never reports counts as ended after its length.
    bool reported = false;
    float length = 0;
    if (started) {
        std::string n = name;
        // Follows the chain of next timelines and adds up the lengths until a reported one is met.
        // If the layout leads from "Chara0201DateAnimeTimeline" by "Chara0202DateAnimeTimeline" to
        // "Chara0203DateAnimeTimeline", the third is reported and no timer is needed. The limit
        // ends a chain that runs in a circle: a timeline of 2 s that names itself adds up to 32 s,
        // which the cap below may shorten further.
        for (int hop = 0; hop < kLongestChain && !n.empty(); ++hop) {
            const float d = manager->getSequenceDuration(n);
            if (d < 0)
                break;
            length += d;
            if (CCBTypewriter::isReported(n)) {
                reported = true;
                break;
            }
            n = manager->getNextSequenceName(n);
        }
    }
    if (!reported) {
        engine::log("TypewriterLayer: the end of \"%s\" is not reported; it ends in %.2f s", name.c_str(), length);
        // If the timeline did not start, length is 0 and the end still comes from the timer, not
        // from inside this call. __startAnimation depends on that, because it sets _waitLine only
        // after __playViewAnime has returned.
        __after(std::min(length, kLongestWait), kTimelineActionTag, &TypewriterLayer::__layerAnimeEnd);
    }
}

void TypewriterLayer::__setImageItem(engine::Sprite* sprite, const std::string& path)
{
    if (!sprite || path.empty())
        return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (!texture) {
        engine::log("TypewriterLayer: no picture \"%s\"", path.c_str());
        return;
    }
    sprite->setTexture(texture);
    // The new picture may differ in size from the old one, so the rect is set to the whole
    // picture. The sprite also ends up visible; a picture that cannot be loaded leaves it as it
    // was.
    sprite->setTextureRect(engine::Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
    sprite->setVisible(true);
}

namespace {

// Applies "visible" first and "path" second, and a picture that loads shows the sprite in any
// case. True means only that the line has the key, even if there was no sprite to change.
bool changePicture(TypewriterLayer* player, engine::Sprite* sprite, const VariantMap& line, const char* key)
{
    if (!has(line, key))
        return false;
    const VariantMap& change = mapOf(line, key);
    if (sprite && has(change, "visible"))
        sprite->setVisible(flagOf(change, "visible"));
    if (has(change, "path"))
        player->__setImageItem(sprite, textOf(change, "path"));
    return true;
}

} // namespace

bool TypewriterLayer::__setBackground(const VariantMap& line)
{
    if (has(line, "bgImage"))
        engine::log("TypewriterLayer::__setBackground");
    return changePicture(this, _layout ? _layout->getBackground() : nullptr, line, "bgImage");
}

bool TypewriterLayer::__setFilter(const VariantMap& line)
{
    return changePicture(this, _layout ? _layout->getFilterImage() : nullptr, line, "filterImage");
}

// True only when the entry has a "callback" key, whatever its value; __startAnimation then holds
// the text back until the timeline ends. An entry with just an "id" runs its timeline beside the
// text.
bool TypewriterLayer::__setPlayViewAnime(const VariantMap& line)
{
    if (!has(line, "playViewAnime"))
        return false;
    const VariantMap& anime = mapOf(line, "playViewAnime");
    if (!has(anime, "id"))
        return false;
    __playViewAnime(valueOf(anime, "id").asInt());
    return has(anime, "callback");
}

// ---- Line flow ----

void TypewriterLayer::__addTypewriter()
{
    engine::log("TypewriterLayer::__addTypewriter");
    ++_lineCnt;
    if (!_typewriter) {
        engine::Layer* labels = _layout ? _layout->getLabelLayer() : nullptr;
        _typewriter = engine::RefPtr<TypewriterNode>(TypewriterNode::create(this, mapOf(_script, "serifDic")));
        if (_typewriter) {
            _typewriter->setTextLoadStartHandler(&TypewriterLayer::__textLoadStart);
            _typewriter->setTextLoadEndHandler(&TypewriterLayer::__textEndAction);
            // Without a label layer the text hangs from the layout itself, with a top of 0. In a
            // label layer 200 high its top left corner comes to (10, 190).
            engine::Node* parent = labels ? static_cast<engine::Node*>(labels) : static_cast<engine::Node*>(_layout.get());
            const float top = labels ? labels->getContentSize().height : 0;
            if (parent)
                parent->addChild(_typewriter.get(), 100, kTypewriterTag);
            _typewriter->setAnchorPoint(engine::Vec2(0, 1));
            _typewriter->setPosition(engine::Vec2(10, top - 10));
        }
    }
    // One typed-text node for the whole scene: a timeline that skips a line moves it on.
    if (_typewriter)
        _typewriter->setNextLine(_lineCnt);
    engine::log("TypewriterLayer::処理終わり。キックします");
    __after(kAdvanceDelay, kAdvanceActionTag, &TypewriterLayer::__startAnimation);
}

// Applies the pictures, timeline and still of one line, then types the text or leaves it to
// __layerAnimeEnd. A pending fade comes first and calls this method again from the dark, which
// hides the change of pictures.
void TypewriterLayer::__startAnimation()
{
    if (_phase != Phase::Playing)
        return;
    engine::RefPtr<TypewriterLayer> keep(this);
    __setTiming(timingPosAdvance);
    engine::log("TypewriterLayer::__startAnimation");
    _touchEnabled = false;
    if (_longFade || _shortFade) {
        const bool longFade = _longFade;
        _longFade = _shortFade = false;
        _fadeLayer->stopAllActions();
        _fadeLayer->setColor(engine::Color3B::BLACK);
        auto again = engine::CallFunc::create([this] {
            engine::RefPtr<TypewriterLayer> hold(this);
            __startAnimation();
        });
        // The long fade darkens for 2 s and holds for 1 s, so the line starts after 3 s, and it is
        // clear again at 4 s. The short one starts the line after 1 s, stays dark for another
        // second and is clear at 2.5 s.
        engine::Action* fade =
            longFade ? engine::Sequence::create(engine::FadeTo::create(2, 255), engine::DelayTime::create(1), again,
                                                engine::DelayTime::create(0.5f), engine::FadeTo::create(0.5f, 0))
                     : engine::Sequence::create(engine::FadeTo::create(1, 255), again, engine::DelayTime::create(1),
                                                engine::FadeTo::create(0.5f, 0));
        fade->setTag(kFadeActionTag);
        _fadeLayer->runAction(fade);
        return;
    }
    // Reached when a main or wait timeline stood in for the last line: with five lines,
    // __addTypewriter makes _lineCnt 6.
    if (_lineCnt > _lineEnd) {
        __finishScript();
        return;
    }
    __setTiming(timingPosApply);
    const VariantMap& line = __line(_lineCnt);
    engine::log("__texNowtLineCnt [%d]", _lineCnt);
    _longFade = flagOf(line, "fadeFlag");
    _shortFade = flagOf(line, "fadeShortFlag");

    __setBackground(line);
    __setFilter(line);
    bool wait = false;
    if (__setPlayViewAnime(line)) {
        wait = true;
        if (_layout && _layout->getTextboxLayer())
            _layout->getTextboxLayer()->setVisible(false);
    }
    // A still that appears or disappears starts a timeline of its own, which takes the place of
    // the one started just above; _animeType and the timer then belong to the still.
    if (__setStill(line)) {
        wait = true;
        if (_layout && _layout->getTextboxLayer())
            _layout->getTextboxLayer()->setVisible(false);
    }
    if (wait)
        _waitLine = true;
    else
        __textStartAction();
}

// The skip button does not look at _touchEnabled, so it also works while lines are not accepting
// taps. Other senders, null included, count as a tap on the text area. The 0 in _result becomes
// the player's tag in __textCloseCallbacks, where the end handler can read it.
void TypewriterLayer::__textAllSkip(engine::Ref* sender)
{
    engine::log("textAllSkip::すきっぷorテキストエリアタップ");
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item && item->getTag() == kSkipButtonTag) {
        _result = 0;
        __textClose();
    } else {
        __textLoad(sender);
    }
}

void TypewriterLayer::__textLoad(engine::Ref*)
{
    // A tap has three outcomes: it completes a line that is being typed, does nothing before the
    // line's end, or goes on to the next line once it has ended. _touchEnabled is cleared first,
    // so that a second tap does not start the same advance again.
    if (!_touchEnabled || _phase != Phase::Playing || !_typewriter)
        return;
    engine::RefPtr<TypewriterLayer> keep(this);
    _touchEnabled = false;
    engine::log("TypewriterLayer::__textLoad 1");
    TypewriterNode* node = _typewriter.get();
    engine::log("TypewriterLayer::__textLoad 2");
    if (node->isTyping()) {
        // The line shows whole and ends: its exit actions hold taps off as at a typed end.
        node->textSkip();
        return;
    }
    if (!node->getLoadTextLineEndFlag()) {
        // The tap is dropped, so the flag must be set again, or later taps would be ignored too.
        _touchEnabled = true;
        return;
    }
    common::Sounds::stopAllVoice();
    // Voices of the old line that still wait for their time would otherwise speak over the next
    // one.
    for (int tag : _voiceTags)
        stopActionByTag(tag);
    _voiceTags.clear();
    stopActionByTag(kEndActionTag);
    engine::log("TypewriterLayer::__textLoad 3");
    if (node->getNextLine() <= _lineEnd) {
        __startAnimation();
        if (_glyph)
            _glyph->setVisible(false);
        return;
    }
    __finishScript();
}

// Ends the script once, as the phase check drops a second call. "closeStillImage" on the last line
// holds a "stillImage" entry like that of a line and plays through __setStill before the closing
// fade.
void TypewriterLayer::__finishScript()
{
    if (_phase != Phase::Playing)
        return;
    // Leaving Playing stops the line flow at once. The timeline that __setStill may start below
    // still ends in __layerAnimeEnd, which then clears its flags and starts no text.
    _phase = Phase::ClosingStill;
    _touchEnabled = false;
    engine::log("TypewriterLayer::__textLoad 4 __texNowtLineCnt [%d]", _lineCnt - 1);
    if (_glyph)
        _glyph->setVisible(false);
    const VariantMap& last = __line(_lineEnd);
    if (!has(last, "closeStillImage")) {
        __textClose();
        return;
    }
    const VariantMap& closing = mapOf(last, "closeStillImage");
    if (!has(closing, "delayTime"))
        engine::log("TypewriterLayer: \"closeStillImage\" without \"delayTime\"");
    if (_layout && _layout->getTextboxLayer())
        _layout->getTextboxLayer()->setVisible(false);
    __setStill(closing);
    __after(secondsOf(valueOf(closing, "delayTime")), kCloseStillActionTag, &TypewriterLayer::__textClose);
}

void TypewriterLayer::touchBegan(bool)
{
    // One move of the box at a time, and none while a timeline runs.
    if (_busy || _boxMoving)
        return;
    _boxMoving = true;
    __textBoxAnime();
}

void TypewriterLayer::__textClose()
{
    // The skip button and the normal end both come here, and the first one wins, so the fade and
    // the end handler run once.
    if (_phase == Phase::Closing || _phase == Phase::Closed)
        return;
    engine::RefPtr<TypewriterLayer> keep(this);
    _phase = Phase::Closing;
    _touchEnabled = false;
    common::Sounds::stopAllSe();
    // Every wait of the scene ends here: pending lines, fades, cues, figures and stills.
    stopAllActions();
    engine::Color3B color = engine::Color3B::BLACK;
    if (!colorOf(valueOf(_script, "endFadeColor"), color))
        engine::log("TypewriterLayer: no \"endFadeColor\"; closing to black");
    // The fade layer runs its own actions, which stopAllActions on the player does not reach. A
    // fade between lines that is still under way would change the opacity against the closing
    // fade.
    _fadeLayer->stopAllActions();
    _fadeLayer->setColor(color);
    _fadeLayer->runAction(engine::Sequence::create(engine::FadeTo::create(2, 255), engine::CallFunc::create([this] {
                                                       engine::RefPtr<TypewriterLayer> hold(this);
                                                       __textCloseCallbacks();
                                                   })));
}

void TypewriterLayer::__textCloseCallbacks()
{
    if (_phase == Phase::Closed)
        return;
    _phase = Phase::Closed;
    if (!_handlerAllLoadEnd.isEmpty()) {
        // Set before the call, so the handler can read the result from the player it is given. The
        // player is hidden only after the handler has returned.
        setTag(_result);
        _handlerAllLoadEnd.call(this);
    }
    hide();
}

// ---- Text box ----

void TypewriterLayer::__clearSlots()
{
    // The records are reset even if the layout has no node for a slot, so the checks for entrances
    // and exits do not see actions of the previous line.
    for (int position = 0; position < 3; ++position) {
        _slots[position] = Slot();
        if (engine::Node* slot = __slotNode(position))
            slot->removeAllChildrenWithCleanup(true);
    }
}

// Sets the stage for one line: empties the slots, hides the box, puts up the name and the figures,
// then waits if a figure makes an entrance. Figures do not carry over, so a line must name each
// figure that is to stay on screen.
void TypewriterLayer::__textStartAction()
{
    if (_phase != Phase::Playing || !_layout)
        return;
    engine::RefPtr<TypewriterLayer> keep(this);
    __setTiming(timingPosBoxStart);
    __clearSlots();
    const VariantMap& line = __line(_lineCnt);
    engine::log("__texNowtLineCnt [%d]", _lineCnt);

    engine::log("///キャラクタ名前の表示／非表示///");
    const bool nameFlag = flagOf(line, "nameFlag");
    if (engine::Layer* box = _layout->getTextboxLayer())
        box->setVisible(false);
    if (engine::Sprite* holder = _layout->getName())
        holder->removeAllChildrenWithCleanup(true);
    if (engine::Sprite* frame = _layout->getTextboxName())
        frame->setVisible(false);
    if (nameFlag && has(line, "character")) {
        const int type = valueOf(mapOf(line, "character"), "characterType").asInt();
        const bool unnamed = flagOf(line, "nameNoneFlag");
        // With "nameNoneFlag" the plate is asked for under number 0 instead of the character's
        // own. The frame is shown only if a plate was made, so it does not stand empty.
        if (common::CharacterName* plate = common::CharacterName::create(unnamed ? 0 : type)) {
            if (engine::Sprite* holder = _layout->getName()) {
                holder->addChild(plate);
                plate->setAnchorPoint(engine::Vec2(0, 0.5f));
                plate->setVisible(true);
                plate->setPosition(engine::Vec2(0, 0));
            }
            if (engine::Sprite* frame = _layout->getTextboxName())
                frame->setVisible(true);
        }
    }

    engine::log("///キャラクタの表示／非表示///");
    __setCharacter(line);

    bool entrance = false;
    for (int position : {positionLeft, positionCentre, positionRight})
        if (_slots[position].startAction >= 1) {
            engine::log(slotLog(position), _slots[position].tag);
            entrance = true;
        }
    // One wait serves all slots. It lasts 0.85 s while slides and jumps take 1.5 s, so the text
    // begins before such an entrance is over.
    if (entrance)
        __after(kStartActionWait, kStartActionTag, &TypewriterLayer::__textStartActionEnd);
    else
        __textStartActionEnd();
}

void TypewriterLayer::__textStartActionEnd()
{
    if (_phase != Phase::Playing || !_typewriter)
        return;
    engine::RefPtr<TypewriterLayer> keep(this);
    __setTiming(timingPosTypeStart);
    engine::log("TypewriterLayer::__textStartActionEnd");
    if (_layout && _layout->getTextboxLayer())
        _layout->getTextboxLayer()->setVisible(true);
    // Set again right before loading, so the node types the line the player is at and not the one
    // its own counter has reached.
    _typewriter->setNextLine(_lineCnt);
    _typewriter->loadText();
}

void TypewriterLayer::__textLoadStart(engine::Ref*)
{
    if (_phase != Phase::Playing)
        return;
    // From here a tap can complete the line while it is still being typed.
    _touchEnabled = true;
    engine::log("_textLoadStart::テキストの読み込み開始。返します");
    _handlerLoadStart.call(this);
}

void TypewriterLayer::__textEndAction(engine::Ref*)
{
    if (_phase != Phase::Playing)
        return;
    engine::RefPtr<TypewriterLayer> keep(this);
    __setTiming(timingPosTyped);
    bool exits = false;
    for (int position : {positionLeft, positionCentre, positionRight}) {
        const Slot& slot = _slots[position];
        if (slot.endAction >= 1) {
            engine::log(slotLog(position), slot.tag);
            __setCharacterAction(position, slot.endAction, slot.tag);
            exits = true;
        }
    }
    if (exits) {
        // Taps stay off for 0.5 s so that the exits can be seen before the next line empties the
        // slots. A slide of 1.5 s may still be running when they come back.
        _touchEnabled = false;
        __after(kEndActionWait, kEndActionTag, &TypewriterLayer::__textLoadEnd);
    } else {
        __textLoadEnd();
    }
    // Raised after the exits and the timingPosTyped sounds, which belong to the line just typed.
    ++_lineCnt;
}

void TypewriterLayer::__textLoadEnd()
{
    if (_phase != Phase::Playing)
        return;
    _touchEnabled = true;
    if (_glyph)
        _glyph->setVisible(true);
    engine::log("_textLoadEnd::テキストの読み込みが終了。返します");
    _handlerLoadEnd.call(this);
}

void TypewriterLayer::__textBoxAnime()
{
    engine::Layer* box = _layout ? _layout->getTextboxLayer() : nullptr;
    if (!box) {
        _boxMoving = false;
        return;
    }
    auto done = engine::CallFunc::create([this] { _boxMoving = false; });
    engine::Action* move = nullptr;
    // Takes the box down with a small bounce: from a home of 100 it goes to 80, 120 and -280
    // within 0.35 s.
    if (!_boxHidden) {
        _boxHidden = true;
        move = engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(0, -20)),
                                        engine::MoveBy::create(0.1f, engine::Vec2(0, 40)),
                                        engine::MoveBy::create(0.15f, engine::Vec2(0, -400)), done);
    } else {
        _boxHidden = false;
        // The way back starts at a fixed -400 and ends at _boxHome instead of undoing the steps
        // above, so no error adds up over repeated moves.
        box->setPositionY(-400);
        move = engine::Sequence::create(engine::MoveTo::create(0.25f, engine::Vec2(box->getPositionX(), _boxHome)), done);
    }
    move->setTag(kBoxActionTag);
    box->runAction(move);
}

// ---- Stills ----

bool TypewriterLayer::__setStill(const VariantMap& map)
{
    if (!has(map, "stillImage"))
        return false;
    const VariantMap& still = mapOf(map, "stillImage");
    const int tag = valueOf(still, "stillCharaTag").asInt();
    // One still is made per scene. The flag is set even if the creation fails, so a later "make"
    // is not tried again. Tag 3 takes the entry "3" of the art table; 0 or less makes nothing.
    if (has(still, "make") && !_stillMade && tag >= 1) {
        _stillMade = true;
        _still = engine::RefPtr<Still::StillSprite>(Still::StillSprite::create(mapOf(_artTable, std::to_string(tag).c_str())));
        if (_still) {
            if (engine::Layer* layer = _layout ? _layout->getStillLayer() : nullptr)
                layer->addChild(_still.get());
            _still->setAnchorPoint(engine::Vec2(0, 1));
            _still->setPosition(engine::Vec2(0, 0));
        }
    }
    bool wait = false;
    if (has(still, "visible")) {
        __playViewAnime(flagOf(still, "visible") ? textViewAnimeStillBefore : textViewAnimeStillAfter);
        wait = has(still, "textBox");
        // The colour has to come after __playViewAnime, which puts "startFadeColor" back on the
        // same layer.
        engine::Color3B color;
        if (has(still, "fadeColor") && _layout && _layout->getFadeLayer() && colorOf(valueOf(still, "fadeColor"), color))
            _layout->getFadeLayer()->setColor(color);
    }
    if (has(still, "change")) {
        // Changes the picture after "delayTime" and passes "change" on as the argument of the
        // fade. The wait has no tag, so a tap leaves it running, while __textClose ends it.
        const float change = secondsOf(valueOf(still, "change"));
        auto* step = engine::Sequence::create(engine::DelayTime::create(secondsOf(valueOf(still, "delayTime"))),
                                              engine::CallFunc::create([this, change] {
                                                  if (_still)
                                                      _still->viewNextStillfadeIn(change);
                                              }));
        runAction(step);
    }
    return wait;
}

// ---- Sound cues ----

void TypewriterLayer::__setTiming(int timing)
{
    engine::log("TypewriterLayer::__setTiming");
    const int n = std::max(_lineCnt, 1);
    const VariantMap& lines = mapOf(_script, "serifDic");
    if (!lines.count(std::to_string(n)))
        return;
    const VariantMap& line = __line(n);
    engine::log("TypewriterLayer::__setSound timingNum[%d] status[%d]", n, timing);
    if (!has(line, "sound"))
        return;
    engine::log("*********** sound status[%d] ***********", timing);
    const VariantMap& sound = mapOf(line, "sound");
    if (has(sound, "bgm")) {
        engine::log("*********** bgm status[%d] ***********", timing);
        __setBgm(mapOf(sound, "bgm"), timing);
    }
    if (has(sound, "se")) {
        engine::log("*********** se status[%d] ***********", timing);
        __setSe(mapOf(sound, "se"), timing);
    }
    if (has(sound, "voice")) {
        engine::log("*********** voice status[%d] ***********", timing);
        __setVoice(mapOf(sound, "voice"), timing);
    }
}

void TypewriterLayer::__setBgm(const VariantMap& bgm, int timing)
{
    const VariantValue& entry = valueOf(bgm, std::to_string(timing).c_str());
    // A missing entry leaves the music alone, a map without "path" stops it, and a map with a path
    // plays that one. An empty path changes nothing.
    if (entry.isNull())
        return;
    if (!isMap(entry)) {
        engine::log("TypewriterLayer: a music cue that is no map left out");
        return;
    }
    const VariantMap& cue = entry.asVariantMap();
    if (!has(cue, "path")) {
        common::Sounds::stopBgm();
        return;
    }
    const std::string path = textOf(cue, "path");
    if (!path.empty())
        common::Sounds::playBgm(path.c_str(), true);
}

void TypewriterLayer::__setSe(const VariantMap& se, int timing)
{
    const VariantMap& cue = mapOf(se, std::to_string(timing).c_str());
    const std::string path = textOf(cue, "path");
    if (path.empty())
        return;
    // The path is captured by value because the effect plays 0.1 s later, when the local is gone.
    // A tap does not cancel the wait; the close does.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSeDelay),
                                       engine::CallFunc::create([path] { common::Sounds::playSE(path.c_str()); })));
}

void TypewriterLayer::__setVoice(const VariantMap& voice, int timing)
{
    const VariantValue& entry = valueOf(voice, std::to_string(timing).c_str());
    if (entry.isNull())
        return;
    int tag = kFirstVoiceTag;
    // Voices get tags from 1000 up, so two voices wait under 1000 and 1001, and an entry without a
    // path uses no number. Voices at another timing of the same line begin at 1000 again; the tag
    // is then listed twice, and __textLoad stops it once per listing.
    for (const VariantValue& element : entry.asVariantVector()) {
        const VariantMap& cue = element.asVariantMap();
        const std::string path = textOf(cue, "path");
        if (path.empty())
            continue;
        auto* play = engine::Sequence::create(engine::DelayTime::create(secondsOf(valueOf(cue, "time"))),
                                              engine::CallFunc::create([path] { common::Sounds::playVoice(path.c_str()); }));
        play->setTag(tag);
        runAction(play);
        _voiceTags.push_back(tag);
        ++tag;
    }
}

// ---- Characters ----

engine::Node* TypewriterLayer::__slotNode(int position) const
{
    if (!_layout)
        return nullptr;
    switch (position) {
    case positionLeft: return _layout->getLCharaPos();
    case positionRight: return _layout->getRCharaPos();
    case positionCentre: return _layout->getCCharaPos();
    default: return nullptr;
    }
}

TypewriterLayer::Slot* TypewriterLayer::__slot(int position)
{
    // Positions 0 to 2 index _slots. The number comes from the script unchecked, so others give
    // null here instead of reaching outside the array.
    return position >= 0 && position < 3 ? &_slots[position] : nullptr;
}

const TypewriterLayer::Slot* TypewriterLayer::__slot(int position) const
{
    return position >= 0 && position < 3 ? &_slots[position] : nullptr;
}

int TypewriterLayer::getSlotTag(int position) const
{
    // A position outside the slots reads as 0, the same as an empty slot.
    const Slot* slot = __slot(position);
    return slot ? slot->tag : 0;
}

int TypewriterLayer::getSlotStartAction(int position) const
{
    const Slot* slot = __slot(position);
    return slot ? slot->startAction : 0;
}

int TypewriterLayer::getSlotEndAction(int position) const
{
    const Slot* slot = __slot(position);
    return slot ? slot->endAction : 0;
}

void TypewriterLayer::__setCharacter(const VariantMap& line)
{
    // The main character goes first, then the partners. If two name the same position the later
    // one takes it, since __creatCharacter empties the slot.
    if (has(line, "character"))
        __setCharacter(true, mapOf(line, "character"));
    if (has(line, "partner01"))
        __setCharacter(false, mapOf(line, "partner01"));
    if (has(line, "partner02"))
        __setCharacter(false, mapOf(line, "partner02"));
}

void TypewriterLayer::__setCharacter(bool mainFlag, const VariantMap& dictionary)
{
    // These five have no fallback, so a figure that lacks one is left out whole. A missing
    // "illustType" falls back to "Def".
    for (const char* key : {"position", "characterType", "visibleFlag", "actionStartType", "actionEndType"})
        if (!isScalar(valueOf(dictionary, key))) {
            engine::log("TypewriterLayer: a figure without \"%s\" left out", key);
            return;
        }
    const int position = valueOf(dictionary, "position").asInt();
    const int type = valueOf(dictionary, "characterType").asInt();
    const std::string illustType = textOf(dictionary, "illustType", "Def");
    engine::log("charaTag [%d] illustType[%s]", type, illustType.c_str());
    // The art is found by number and then by kind: figure 3 without "illustType" reads the entry
    // "3" and, inside it, "Def".
    const VariantValue& entry = valueOf(_artTable, std::to_string(type).c_str());
    const VariantValue& illust = valueOf(entry.asVariantMap(), illustType.c_str());
    if (!isMap(entry) || !isMap(illust)) {
        engine::log("TypewriterLayer: no art \"%s\" of figure %d; left out", illustType.c_str(), type);
        return;
    }
    const VariantMap& art = illust.asVariantMap();
    std::string timeline = textOf(art, "illustTimeline", "Default Timeline");
    // A timeline named by the line goes before the art's own. An empty name is allowed and makes
    // __creatCharacter play the default.
    if (has(dictionary, "charaAnimeTimeline"))
        timeline = valueOf(dictionary, "charaAnimeTimeline").asString();
    const characterKey key(mainFlag, flagOf(dictionary, "visibleFlag"), position, type, timeline,
                           textOf(art, "illustTypeBody"), flagOf(art, "illustTypeBodyFlag"), textOf(art, "illustTypeMe"),
                           flagOf(art, "illustTypeMeFlag"), textOf(art, "illustTypeMayu"), flagOf(art, "illustTypeMayuFlag"),
                           textOf(art, "illustTypeKuchi"), flagOf(art, "illustTypeKuchiFlag"), flagOf(art, "illustTypeEtc01"),
                           flagOf(art, "illustTypeEtc02"), flagOf(art, "illustTypeEtc03"),
                           valueOf(dictionary, "actionStartType").asInt(), valueOf(dictionary, "actionEndType").asInt());
    __creatCharacter(key);
}

// Puts a figure into its slot, sets its pictures and starts its entrance. An invisible figure, an
// unknown slot or a figure that cannot be made returns before the slot is emptied, so whatever
// stands there stays.
void TypewriterLayer::__creatCharacter(const characterKey& key)
{
    if (!key.visibleFlag)
        return;
    engine::Node* slotNode = __slotNode(key.position);
    Slot* slot = __slot(key.position);
    if (!slotNode || !slot) {
        engine::log("__creatCharacter posTag couldn't be found");
        return;
    }
    common::Character* figure = common::Character::create(key.characterType);
    if (!figure)
        return;
    figure->setAnchorPoint(engine::Vec2(0.5f, 0));
    figure->setPosition(engine::Vec2(0, 0));
    // The number doubles as the node's tag, by which __setCharacterAction finds the figure later.
    figure->setTag(key.characterType);
    figure->setVisible(true);
    // A figure that takes a slot takes the slot's records too.
    slotNode->removeAllChildrenWithCleanup(true);
    *slot = Slot();
    slotNode->addChild(figure);
    figure->setCharacter(key.characterType);
    figure->setVisible(true);

    bool eyes = true;
    if (!key.illustTimeline.empty()) {
        engine::log("illustTimeline.c_str()) [%s]", key.illustTimeline.c_str());
        figure->playAnime(key.illustTimeline);
        // With another timeline the "me" picture is not set from the art. The default is
        // recognised as a part of the name, not by equality.
        eyes = key.illustTimeline.find("Default Timeline") != std::string::npos;
    } else {
        figure->playAnime("Default Timeline");
    }
    if (eyes)
        figure->setImageItemMe(key.me, key.meFlag);
    figure->setImageItemBody(key.body, key.bodyFlag);
    figure->setImageItemMayu(key.mayu, key.mayuFlag);
    figure->setImageItemKuchi(key.kuchi, key.kuchiFlag);
    figure->setImageItemEtc01(key.etc01);
    figure->setImageItemEtc02(key.etc02);
    figure->setImageItemEtc03(key.etc03);

    slot->tag = key.characterType;
    if (key.mainFlag) {
        figure->setLocalZOrder(10);
        figure->setAnime(key.characterType);
    } else {
        figure->setLocalZOrder(5);
        figure->setAnimeWaitShade(key.characterType);
    }
    if (key.actionStartType >= 1) {
        // Kept for __textStartAction, which reads it to decide whether to wait for the entrance.
        // The exit below is only stored and starts in __textEndAction.
        slot->startAction = key.actionStartType;
        engine::log(slotLog(key.position), key.characterType);
        __setCharacterAction(key.position, key.actionStartType, key.characterType);
    }
    if (key.actionEndType >= 1)
        slot->endAction = key.actionEndType;
}

// Turns an action type into a motion and runs it on the node. The result is the running action; it
// is empty for unknown types and for fades, which the figure plays itself and which need a
// Character.
engine::RefPtr<engine::Action> TypewriterLayer::__runCharacterActionType(engine::Node* character, int, int actionType,
                                                                        int)
{
    auto* figure = dynamic_cast<common::Character*>(character);
    if (!character)
        return {};
    // The resting place is read before an entrance moves the figure away, as it is the entrance's
    // goal. With a layer 640 wide the figure starts at -100 or 1280, measured from its slot node,
    // at its own height.
    const engine::Vec2 place = character->getPosition();
    const engine::Vec2 offLeft(-100, place.y);
    const engine::Vec2 offRight(2 * getContentSize().width, place.y);
    engine::FiniteTimeAction* motion = nullptr;
    bool wrap = true;
    switch (actionType) {
    case actionJumpInLeft:
        engine::log("aJumpFlameInLTag L-> ");
        character->setPosition(offLeft);
        motion = engine::JumpTo::create(1.5f, place, 20, 3);
        break;
    case actionJumpOutLeft:
        engine::log("aJumpFlameOutLTag ->L");
        motion = engine::JumpTo::create(1.5f, offLeft, 20, 3);
        break;
    case actionJumpInRight:
        engine::log("aJumpFlameInRTag R-> ");
        character->setPosition(offRight);
        motion = engine::JumpTo::create(1.5f, place, 20, 2);
        break;
    case actionJumpOutRight:
        engine::log("aJumpFlameOutRTag ->R");
        motion = engine::JumpTo::create(1.5f, offRight, 20, 3);
        break;
    case actionSlideInLeft:
        engine::log("aFrameInTag L-> ");
        character->setPosition(offLeft);
        motion = engine::MoveTo::create(1.5f, place);
        break;
    case actionSlideOutLeft:
        engine::log("aFlameOutTag ->L");
        motion = engine::MoveTo::create(1.5f, offLeft);
        break;
    case actionSlideInRight:
        engine::log("aFrameInTag R-> ");
        character->setPosition(offRight);
        motion = engine::MoveTo::create(1.5f, place);
        break;
    case actionSlideOutRight:
        engine::log("aFlameOutTag ->R");
        motion = engine::MoveTo::create(1.5f, offRight);
        break;
    case actionHopOnce:
        // A jump by nothing lands where it began, so the hops need no goal.
        motion = engine::JumpBy::create(0.3f, engine::Vec2(0, 0), 20, 1);
        wrap = false;
        break;
    case actionHopTwice:
        motion = engine::JumpBy::create(0.5f, engine::Vec2(0, 0), 20, 2);
        wrap = false;
        break;
    case actionHopThrice:
        motion = engine::JumpBy::create(1.0f, engine::Vec2(0, 0), 20, 3);
        wrap = false;
        break;
    case actionFadeIn:
        engine::log("aFadeInTag ");
        if (figure)
            figure->playAnimeFadeTo(0.5f, 255);
        return {};
    case actionFadeOut:
        engine::log("aFadeOutTag ");
        if (figure)
            figure->playAnimeFadeTo(0.5f, 0);
        return {};
    default:
        return {};
    }
    engine::Action* action = wrap ? engine::Sequence::create(motion) : static_cast<engine::Action*>(motion);
    return engine::RefPtr<engine::Action>(character->runAction(action));
}

void TypewriterLayer::__setCharacterAction(int position, int actionType, int characterType)
{
    engine::Node* slotNode = __slotNode(position);
    Slot* slot = __slot(position);
    if (!slotNode || !slot) {
        engine::log("__actionType posTag couldn't be found");
        return;
    }
    engine::Node* figure = slotNode->getChildByTag(characterType);
    if (!figure)
        return;
    // Keeps only the latest action. After a fade the record is empty, so __stopCharacterAction
    // does not stop fades.
    slot->running = __runCharacterActionType(figure, characterType, actionType, position);
}

void TypewriterLayer::__stopCharacterAction(int position, int characterType)
{
    engine::Node* slotNode = __slotNode(position);
    Slot* slot = __slot(position);
    if (!slotNode || !slot) {
        engine::log("__actionType posTag couldn't be found");
        return;
    }
    engine::Node* figure = slotNode->getChildByTag(characterType);
    // The slot's reference keeps the action object alive even after it has finished, so the
    // pointer passed on here does not dangle.
    if (figure && slot->running)
        figure->stopAction(slot->running.get());
    slot->running = nullptr;
}

} // namespace Typewriter
