/*
 * Runs the conversation with one character: it rebuilds the stored history as a column of blocks
 * in a scroll view, then appends answers, new questions and ending texts as they come. The factory
 * hands over the data before the screen enters, onEnter builds the bars and measures the view, and
 * createLayer fills the column once the transition has ended. _lineBlockList holds the blocks from
 * top to bottom, _contentHeight their summed height, _containerHeight the visible height and
 * _innerHeight the larger of the two. Each change to the column must keep these in step.
 */
#include "GameLayers/Lime/LimeTalkDetailLayer.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/LayoutCreator.h"
#include "Common/SimFunc.h"
#include "Common/Sounds.h"
#include "GameItems/LimeItems/LineMarkerText.h"
#include "GameItems/LimeItems/LineStyleText.h"
#include "GameItems/LimeItems/ParameterTimeline.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace Lime {

namespace {

constexpr const char* kFont = "fonts/myFontCommon.fnt";
constexpr int kLabelSize = 18;
constexpr float kSmallLineHeight = 10.0f;
constexpr float kHeaderBand = 78.0f;
constexpr float kRefreshSeconds = 0.3f;
constexpr float kBarMoveSeconds = 0.15f;
constexpr float kVideoOfferDelay = 0.5f;
// Serves both as the layer's tag and as its z order.
constexpr int kFadeLayerTag = 450;
// Lets __viewUp and __viewDown find and stop a column move that is still running.
constexpr int kBarMoveActionTag = 323;
constexpr const char* kPicSheet = "ccbResources/Menu/Lime/LimeTalkPic.plist";
constexpr const char* kPicTexture = "ccbResources/Menu/Lime/LimeTalkPic.png";
constexpr const char* kCommonSheet = "ccbResources/Menu/Lime/LimeCommon.plist";
constexpr const char* kCommonTexture = "ccbResources/Menu/Lime/LimeCommon.png";
constexpr const char* kMessageSound = "Sounds/lime.mp3";
constexpr const char* kReadMark = "既読";

// The conversation that is the game manager's open one. A conversation replacing another
// (the route restarted, a reopening) enters before the one it replaces leaves.
LimeTalkDetailLayer* openScreen = nullptr;

const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kPink(253, 169, 198);
const engine::Color3B kPressedGrey(166, 166, 166);

// The kind forms the leading digits of a block's tag, so the values must stay distinct. blockTag
// explains the limits that keep the tags unique.
enum BlockKind {
    kFirstText = 1,
    kFirstImage = 11,
    kSecondText = 2,
    kSecondImage = 22,
    kAnswer = 3,
    kEndingText = 4,
    kEndingImage = 5,
    kEndingMarker = 7,
};

engine::Size winSize()
{
    return engine::Director::getInstance()->getWinSize();
}

// The pointer leads into the given map, so the map has to outlive it; do not pass a temporary.
const engine::VariantValue* at(const engine::VariantMap& map, const char* key)
{
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The fallback covers only a missing key. A value that is present is converted by asInt.
int intOr(const engine::VariantMap& map, const char* key, int otherwise)
{
    const engine::VariantValue* value = at(map, key);
    return value ? value->asInt() : otherwise;
}

// Returns a copy, and an empty map when the key is missing, so callers can look up further keys
// without a test.
engine::VariantMap mapOf(const engine::VariantMap& map, const std::string& key)
{
    auto found = map.find(key);
    return found == map.end() ? engine::VariantMap() : found->second.asVariantMap();
}

engine::VariantVector vectorOf(const engine::VariantMap& map, const char* key)
{
    const engine::VariantValue* value = at(map, key);
    return value ? value->asVariantVector() : engine::VariantVector();
}

// The stored key, sound and affection bonus of an answer kind; null key for any other kind.
struct AnswerKind {
    // Names the answer's entry in the question's map and is also what gets stored, so createLayer
    // can find the reply text again from the stored key.
    const char* key;
    const char* sound;
    float bonus;
};

AnswerKind answerKind(int kind)
{
    switch (kind) {
    case AnswerTimelineBad: return {"AnswerBad", "Sounds/lime_bad.mp3", 0.1f};
    case AnswerTimelineGood: return {"AnswerGood", "Sounds/lime_good.mp3", 0.0f};
    case AnswerTimelineExcellent: return {"AnswerExcellent", "Sounds/lime_ex.mp3", 0.0f};
    default: return {nullptr, nullptr, 0.0f};
    }
}

// The statuses at which __setNextEvent can decide an ending. A status added there needs adding
// here too, or its question appears without the key timeline.
bool isKeyStatus(int status)
{
    switch (status) {
    case 2:
    case 4:
    case 6:
    case 92:
    case 94:
    case 96: return true;
    default: return false;
    }
}

engine::Label* smallLabel(const std::string& text)
{
    engine::Label* label = common::CommFunc::createWithFont(text, kFont, kLabelSize);
    if (label)
        label->setColor(kWhite);
    return label;
}

std::string timeText(int unixTime)
{
    return common::CommFunc::getTimeHM("%02d:%02d", unixTime).asString();
}

} // namespace

// ---- Making the screen ----

LimeTalkDetailLayer::LimeTalkDetailLayer() = default;

// Covers a screen destroyed while it is still the open one. The guard goes before the texture
// work, so a background load that finishes late finds it expired and leaves this object alone. The
// path is empty when the game list named no wallpaper, and then there is nothing to unload.
LimeTalkDetailLayer::~LimeTalkDetailLayer()
{
    if (openScreen == this)
        openScreen = nullptr;
    _backgroundGuard.reset();
    bgImage.reset();
    if (!_bgImagePath.empty()) {
        engine::TextureCache::getInstance()->unbindImageAsync(_bgImagePath);
        engine::TextureCache::getInstance()->removeTextureForKey(_bgImagePath);
    }
}

// Writes the three numbers side by side and reads them back as one: kind 3, question 12, index 1
// gives 31201. Number and index must stay below 100: kind 1 with number 101 and index 1 would give
// 110101, the same as kind 11 with number 1 and index 1. __showNewBlock relies on distinct tags to
// tell a repeated block from a new one.
int LimeTalkDetailLayer::blockTag(int kind, int number, int index)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d%02d%02d", kind, number, index);
    return std::atoi(text);
}

engine::Scene* LimeTalkDetailLayer::scene(int relationId, const engine::VariantMap& gameList,
                                          const engine::VariantMap& characterRecord)
{
    engine::Scene* made = engine::Scene::create();
    if (!made)
        return nullptr;
    auto* layer = common::LayoutCreator::create<LimeTalkDetailLayer>("LimeLayer", "ccbItems/LimeTalkDetail.ccbi");
    if (!layer)
        return nullptr;
    // Set before the layer is added to the scene, because onEnter and initViewItem read all three.
    layer->_relationTag = relationId;
    layer->_gameList = gameList;
    layer->_charaList = characterRecord;
    made->addChild(layer);
    return made;
}

engine::Scene* LimeTalkDetailLayer::scene()
{
    engine::Scene* made = engine::Scene::create();
    LimeTalkDetailLayer* layer = create();
    if (!made || !layer)
        return nullptr;
    made->addChild(layer);
    return made;
}

LimeTalkDetailLayer* LimeTalkDetailLayer::create()
{
    auto* layer = new LimeTalkDetailLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

const LimeTalkDetailLayer::Table& LimeTalkDetailLayer::layoutTable()
{
    static const Table table = Table().member("bgImage", &LimeTalkDetailLayer::bgImage);
    return table;
}

bool LimeTalkDetailLayer::init()
{
    if (!GameCommon::init())
        return false;
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kPicSheet, kPicTexture);
    frames->addSpriteFramesWithFile(kCommonSheet, kCommonTexture);
    _screenObservers.observe("simLimeMovieDialog", [this](engine::Ref* sender) { __viewMovie(sender); });
    auto* manager = common::GameManager::getInstance();
    manager->setCallBackReadChoice(this, &LimeTalkDetailLayer::__setReadChoice);
    manager->setCallBackNewQuestion(this, &LimeTalkDetailLayer::__setNewQuestion);
    manager->setCallBackRecoveryChoice(this, &LimeTalkDetailLayer::__recoveryChoice);
    return true;
}

void LimeTalkDetailLayer::onEnter()
{
    GameCommon::onEnter();
    auto* manager = common::GameManager::getInstance();
    // Set on entry, before a conversation being replaced runs its onExit. That one then sees it is
    // no longer the open screen and leaves the handlers and the relation id alone.
    openScreen = this;
    manager->setNowViewType(5);
    manager->setViewRelationId(_relationTag);
    // A screen entered again (a popup's scene change that was refused) keeps its handlers.
    manager->setCallBackReadChoice(this, &LimeTalkDetailLayer::__setReadChoice);
    manager->setCallBackNewQuestion(this, &LimeTalkDetailLayer::__setNewQuestion);
    manager->setCallBackRecoveryChoice(this, &LimeTalkDetailLayer::__recoveryChoice);

    const engine::Size win = winSize();
    if (!_scrollView) {
        // Created at window size and cut to the visible part further down, once the footer height
        // is known.
        _scrollView = engine::ScrollView::create(win);
        if (_scrollView) {
            _scrollView->setInnerContainerSize(win);
            _scrollView->setClippingEnabled(true);
            _scrollView->setBounceEnabled(true);
            _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
            addChild(_scrollView);
        }
    }

    createLimeMovieBtn();
    _footerHeight = kHeaderBand;
    if (!common::DataManager::getInstance()->isAdDeleted())
        _footerHeight += common::CommFunc::getFooterSpace();
    createTalkDetailFooter(_footerHeight, this, &LimeTalkDetailLayer::__viewUp, &LimeTalkDetailLayer::__viewDown,
                           &LimeTalkDetailLayer::__setCharaPercentage, &LimeTalkDetailLayer::__setEndingText);
    createSubMenuHeaderLime(this, &LimeTalkDetailLayer::__viewClose);
    createChoiceAnswer();

    // On a window of 1136 without ads or header space this is 1136 - (78 + 78) = 980; an ad space
    // of 100 leaves 880. The view stands on the footer, so its position is the footer height.
    _containerHeight = win.height - (_footerHeight + kHeaderBand + common::CommFunc::getHeaderSpace());
    engine::log("//---- containerSizeH:%f ----//", _containerHeight);
    if (_scrollView) {
        _scrollView->setViewSize(engine::Size(win.width, _containerHeight));
        _scrollView->setPosition(engine::Vec2(0, _footerHeight));
    }

    if (!_fadeLayer) {
        _fadeLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), win.width, win.height);
        if (_fadeLayer) {
            _fadeLayer->setIgnoreAnchorPointForPosition(false);
            _fadeLayer->setAnchorPoint(engine::Vec2(0, 1));
            _fadeLayer->setPosition(engine::Vec2(0, win.height));
            // Drawn only while it fades: a clear layer over the whole window costs a frame's
            // share for nothing.
            _fadeLayer->setVisible(false);
            addChild(_fadeLayer, kFadeLayerTag, kFadeLayerTag);
        }
    }
    // Comes last because it fills in the footer and the header made above.
    initViewItem();
}

// Takes wallpaper, names and question number from the data handed to scene. Keys missing from the
// game list are skipped, leaving the member as it was. The question number read here is the one
// from which createLayer starts counting down.
void LimeTalkDetailLayer::initViewItem()
{
    auto* data = common::DataManager::getInstance();
    if (common::CommFunc::mapKeyExists(_gameList, "LimeBack")) {
        _bgImagePath = _gameList.at("LimeBack").asString();
        __loadBackground();
    }
    if (common::CommFunc::mapKeyExists(_gameList, "CharacterID"))
        _characterId = _gameList.at("CharacterID").asInt();
    _charaLimeName = common::SimFunc::getCharaLimeName(_charaList);
    _charaLimeIcon = common::SimFunc::getCharaLimeIcon(_charaList);

    _questionNo = data->getCharaQuestionNo(_relationTag);
    // Opening the conversation marks the current question as browsed; __setNewQuestion does the
    // same for one that arrives while the screen is open.
    data->setCharaChoiceBrowse(_relationTag, _questionNo);

    createTalkDetailFooter(_gameList, _relationTag);
    setAnserTalkDetailFooter(_questionNo);
    changeSubMenuHeader(5, common::SimFunc::getCharaLimeTitle(_charaList));
    createPercentage(_relationTag);
    setTimelinePercentage(ParameterTimelineDefault);
    runTimeline("Default Timeline");
}

void LimeTalkDetailLayer::__loadBackground()
{
    if (!bgImage || _bgImagePath.empty())
        return;
    auto* textures = engine::TextureCache::getInstance();
    // A texture already in the cache is shown at once, without a worker.
    if (textures->getTextureForKey(_bgImagePath)) {
        __showBackground();
        return;
    }
    // A picture the size of the screen takes longer to decode than a frame lasts: it is
    // decoded on a worker and shown when it is there.
    std::weak_ptr<bool> alive = _backgroundGuard;
    textures->addImageAsync(_bgImagePath, [this, alive](engine::Texture2D* texture) {
        if (alive.expired() || !texture)
            return;
        __showBackground();
    });
}

void LimeTalkDetailLayer::__showBackground()
{
    common::CommFunc::changeImage(bgImage.get(), _bgImagePath, false);
    // The wallpaper covers the plain colour under it, which then need not be drawn.
    if (engine::Node* plain = getChildByName("backColor"))
        plain->setVisible(false);
}

void LimeTalkDetailLayer::onEnterTransitionDidFinish()
{
    GameCommon::onEnterTransitionDidFinish();
    auto* data = common::DataManager::getInstance();
    if (!data->getHelpFirstViewList(5)) {
        data->setHelpFirstViewList(5, true);
        viewHelp(5);
    }
    // By now onEnter has set the question number and the visible height, both of which createLayer
    // needs.
    createLayer(_relationTag, _gameList, _charaList);
}

void LimeTalkDetailLayer::onExit()
{
    common::Sounds::stopAllSe();
    // Only while this screen is still the open conversation: one that replaced it has
    // already taken the handlers and the relation id.
    if (openScreen == this) {
        openScreen = nullptr;
        auto* manager = common::GameManager::getInstance();
        manager->resetCallBackLimeDetail();
        manager->setViewRelationId(0);
    }
    _screenObservers.clear();
    GameCommon::onExit();
}

// ---- History ----

LimeTalkDetailLayer::Speaker LimeTalkDetailLayer::__speaker(int characterId) const
{
    // Icon and name are looked up by relation id, so the character id is translated first. The
    // character id itself is kept for the button in __addSpeaker.
    const int relation = common::SimFunc::getRelation(characterId);
    return {common::SimFunc::getCharaLimeIcon(relation), common::SimFunc::getCharaLimeName(relation), characterId};
}

LimeTalkDetailLayer::Speaker LimeTalkDetailLayer::__groupSpeaker(const engine::VariantMap& question,
                                                                 const char* speakerKey) const
{
    // A speaker id that is missing or below 1 means the character this conversation belongs to,
    // whose name and icon were read in initViewItem.
    const int id = intOr(question, speakerKey, 0);
    if (id >= 1)
        return __speaker(id);
    return {_charaLimeIcon, _charaLimeName, _characterId};
}

std::vector<LimeTalkDetailLayer::QuestionMessage>
LimeTalkDetailLayer::__questionMessages(const engine::VariantMap& question, int questionNo) const
{
    // Describes one half of a question: the key of its speaker, the keys of its texts and images,
    // and the tag kinds for them.
    struct Group {
        const char* speakerKey;
        const char* texts;
        const char* images;
        int textKind;
        int imageKind;
    };
    std::vector<QuestionMessage> messages;
    // The order of this list is the order on screen: first group before second, and texts before
    // images within a group.
    for (const Group& group :
         {Group{"FirstTextCharaID", "QuestionFirstText", "QuestionFirstImage", kFirstText, kFirstImage},
          Group{"SecondTextCharaID", "QuestionSecondText", "QuestionSecondImage", kSecondText, kSecondImage}}) {
        // A group without its text key is left out whole, its images included.
        if (!common::CommFunc::mapKeyExists(question, group.texts))
            continue;
        const Speaker speaker = __groupSpeaker(question, group.speakerKey);
        const engine::VariantVector texts = vectorOf(question, group.texts);
        // Tag indices count from 1. For question 3, two first texts and one first image get the
        // tags 10301, 10302 and 110301.
        for (std::size_t i = 0; i < texts.size(); ++i)
            messages.push_back(
                {speaker, texts[i].asString(), 0, blockTag(group.textKind, questionNo, static_cast<int>(i + 1)), false});
        const engine::VariantVector images = vectorOf(question, group.images);
        for (std::size_t i = 0; i < images.size(); ++i)
            messages.push_back({speaker, std::string(), images[i].asInt(),
                                blockTag(group.imageKind, questionNo, static_cast<int>(i + 1)), true});
    }
    return messages;
}

float LimeTalkDetailLayer::__createQuestionBlock(const QuestionMessage& message, int time, bool atFront)
{
    const Speaker& who = message.speaker;
    if (message.isImage)
        return __createLineBlockCharaImage(who.characterId, message.photoNo, who.icon, who.name, time, message.tag,
                                           atFront);
    return __createLineBlockChara(who.characterId, message.text, who.icon, who.name, time, message.tag, atFront);
}

// Builds the column from the bottom up. Starting with the newest question, each block goes in at
// the front of the list and its height is added to the content height; nothing is attached to the
// scroll view until __layoutFromTop knows the full height.
void LimeTalkDetailLayer::createLayer(int relationId, const engine::VariantMap& gameList,
                                      const engine::VariantMap& characterRecord)
{
    (void)characterRecord;
    auto* data = common::DataManager::getInstance();
    _lineBlockList.clear();
    _contentHeight = 0;
    // Must come while the list is still empty: ending blocks are appended, and the history is then
    // put in front of them, so the ending stands below the last answer.
    __initEndingText();

    const int readUpTo = data->getCharaQuestionPushRead(relationId);
    for (int q = _questionNo; q >= 1; --q) {
        const int answerTime = data->getUserChoiceTimeCharaQuestionNo(relationId, q);
        const int messageTime = data->getCharaQuestionPushTime(relationId, q);
        const engine::VariantMap question = common::SimFunc::getLimeQuestionList(gameList, q);
        const std::string key = data->getCharaChoiceAnswerKey(relationId, q);
        // An unanswered question has no stored key and shows its messages alone. The answer goes
        // in before the messages because each insertion at the front lands above the previous one.
        if (!key.empty() && common::CommFunc::mapKeyExists(question, key.c_str())) {
            const engine::VariantMap answer = mapOf(question, key);
            const engine::VariantValue* text = at(answer, "Text");
            _contentHeight += __createLineBlockUser(text ? text->asString() : std::string(), q, answerTime, readUpTo,
                                                    blockTag(kAnswer, q, 1), true);
        }
        // Built upwards: the messages from the last to the first.
        const std::vector<QuestionMessage> messages = __questionMessages(question, q);
        for (auto m = messages.rbegin(); m != messages.rend(); ++m)
            _contentHeight += __createQuestionBlock(*m, messageTime, true);
    }
    // A short history still fills the view: content of 320 in a view of 980 gives an inner height
    // of 980, so the blocks start at the top.
    _innerHeight = std::max(_contentHeight, _containerHeight);
    __layoutFromTop();

    // On the first opening for a character the detail card comes up by itself. A temporary node
    // carries the relation id through __onButton, the same way as a tap on the icon. The flag is
    // stored first, so it happens once.
    if (relationId != 0 && !data->getFirstOpenTalkDetailChara(relationId)) {
        data->setFirstOpenTalkDetailChara(relationId, true);
        engine::RefPtr<engine::Node> card(engine::Node::create());
        if (card) {
            card->setTag(relationId);
            __onButton(card.get(), engine::Button::TouchEventType::ENDED);
        }
    }
    // A key question still waiting for its answer gets the key timeline again after the screen was
    // left and reopened.
    if (__setKeyQuestion()) {
        runTimeline("KeyAnswerTimeline");
        setTimelinePercentage(ParameterTimelineKeyAnser);
    } else {
        common::Sounds::stopAllSe();
        runTimeline("Default Timeline");
    }
}

void LimeTalkDetailLayer::__layoutFromTop()
{
    if (!_scrollView)
        return;
    // y counts from the bottom, so the walk starts at the inner height and drops by each block's
    // height. With an inner height of 980, blocks of 120 and 200 land at 860 and 660. _layoutY
    // ends at the lower edge of the last block.
    const engine::Size win = winSize();
    _scrollView->setInnerContainerSize(engine::Size(win.width, _innerHeight));
    _scrollView->setViewSize(engine::Size(win.width, _containerHeight));
    _scrollView->setPosition(engine::Vec2(0, _footerHeight));
    _scrollView->jumpToBottom();
    _layoutY = _innerHeight;
    for (engine::Node* block : _lineBlockList) {
        // Blocks that already have a parent are only moved; adding a child twice is not allowed.
        if (!block->getParent())
            _scrollView->addChild(block);
        _layoutY -= block->getContentSize().height;
        block->setPositionY(_layoutY);
    }
}

// ---- Block builders ----

void LimeTalkDetailLayer::__putBlock(engine::Node* block, bool atFront)
{
    // Keeps the list in screen order: history is put in at the top, live blocks at the bottom. The
    // block is not yet in the scroll view after this.
    if (atFront)
        _lineBlockList.insert(_lineBlockList.begin(), block);
    else
        _lineBlockList.push_back(block);
}

void LimeTalkDetailLayer::__addSpeaker(engine::Node* block, int characterId, const std::string& icon,
                                       const std::string& name, float h)
{
    // One icon serves the normal, pressed and disabled states.
    engine::Button* button = engine::Button::create(icon, icon, icon, engine::Button::TextureResType::PLIST);
    if (button) {
        button->setOpacity(255);
        button->setScale(0.75f);
        // The tag is the relation id, not the character id; __onButton sends the button itself
        // along as the notification's object.
        button->setTag(common::SimFunc::getRelation(characterId));
        button->setAnchorPoint(engine::Vec2(0, 1));
        button->setPosition(engine::Vec2(10, h - 20));
        button->addTouchEventListener([this](engine::Ref* sender, engine::Button::TouchEventType type) {
            // Opening another view from the handler may release this screen, so a reference is
            // held until the handler returns.
            engine::RefPtr<LimeTalkDetailLayer> keep(this);
            __onButton(sender, type);
        });
        block->addChild(button);
    }
    if (engine::Label* label = smallLabel(name)) {
        label->setAnchorPoint(engine::Vec2(0, 1));
        label->setPosition(engine::Vec2(90, h - 20));
        block->addChild(label);
    }
}

void LimeTalkDetailLayer::__addTimeLabel(engine::Node* block, int time, engine::Vec2 position, engine::Vec2 anchor)
{
    engine::Label* label = smallLabel(timeText(time));
    if (!label)
        return;
    label->setLineHeight(kSmallLineHeight);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    block->addChild(label);
}

LineStyle::LineStyleText* LimeTalkDetailLayer::__lineStyleText(const std::string& text, bool characterSide)
{
    // Both sides use the same bubble class; the character's gets white as its last colour and the
    // player's gets pink.
    return LineStyle::LineStyleText::create(text, characterSide, kBlack, characterSide ? kWhite : kPink);
}

engine::Node* LimeTalkDetailLayer::__lineMarkerText(const std::string& text)
{
    return LineStyle::LineMarkerText::create(text);
}

// Returns the block's height, or 0 when no block could be made. Without a bubble the block still
// carries speaker and time at a height of 70. With a bubble 60 high it is 130, the name at 110 and
// the bubble at 85.
float LimeTalkDetailLayer::__createLineBlockChara(int characterId, const std::string& text, const std::string& icon,
                                                  const std::string& name, int time, int tag, bool atFront)
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kCommonSheet, kCommonTexture);
    engine::Node* block = engine::Node::create();
    if (!block)
        return 0;
    block->setTag(tag);
    std::string shown = text;
    // The player's name replaces the placeholder before the bubble is made, since its length
    // changes the size measured below.
    common::CommFunc::strReplace(shown, "●●●", common::DataManager::getInstance()->getUserName());
    LineStyle::LineStyleText* bubble = __lineStyleText(shown, true);
    const float bw = bubble ? bubble->getLineContentSizeWidth() : 0;
    const float bh = bubble ? bubble->getLineContentSizeHeight() : 0;
    const float h = bh + 70;
    // Must equal the returned height: the layout loops step by the content size while
    // _contentHeight sums the returned values, and a difference would shift the column against its
    // container.
    block->setContentSize(engine::Size(winSize().width, h));
    __addSpeaker(block, characterId, icon, name, h);
    if (bubble) {
        bubble->setPosition(engine::Vec2(90, h - 45));
        block->addChild(bubble);
    }
    __addTimeLabel(block, time, engine::Vec2(bw + 100, h - bh - 20), engine::Vec2(0, 1));
    __putBlock(block, atFront);
    return h;
}

float LimeTalkDetailLayer::__createLineBlockCharaImage(int characterId, int photoNo, const std::string& icon,
                                                       const std::string& name, int time, int tag, bool atFront)
{
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kPicSheet, kPicTexture);
    frames->addSpriteFramesWithFile(kCommonSheet, kCommonTexture);
    engine::Node* block = engine::Node::create();
    if (!block)
        return 0;
    block->setTag(tag);
    char frame[32];
    // Photo 7 becomes the frame "sam_7.png".
    std::snprintf(frame, sizeof frame, "sam_%d.png", photoNo);
    engine::Button* photo = engine::Button::create(frame, "", "", engine::Button::TextureResType::PLIST);
    // A photo that cannot be made counts as size 0, which leaves a block of 70 with the speaker
    // and the time.
    const engine::Size size = photo ? photo->getContentSize() : engine::Size();
    const float h = size.height + 70;
    block->setContentSize(engine::Size(winSize().width, h));
    __addSpeaker(block, characterId, icon, name, h);
    if (photo) {
        photo->setOpacity(255);
        // __onImageButton reads the photo number back from this tag to open the photo.
        photo->setTag(photoNo);
        photo->setAnchorPoint(engine::Vec2(0, 1));
        photo->setPosition(engine::Vec2(90, h - 45));
        photo->addTouchEventListener([this](engine::Ref* sender, engine::Button::TouchEventType type) {
            engine::RefPtr<LimeTalkDetailLayer> keep(this);
            __onImageButton(sender, type);
        });
        block->addChild(photo);
    }
    __addTimeLabel(block, time, engine::Vec2(size.width + 100, h - size.height - 20), engine::Vec2(0, 1));
    __putBlock(block, atFront);
    return h;
}

// Lays the player's bubble out from the right edge. On a width of 640 with a bubble 200 wide, the
// read mark and the time end at 640 - 16 - 200 = 424, to the left of the bubble. The block is 50
// higher than the bubble.
float LimeTalkDetailLayer::__createLineBlockUser(const std::string& text, int questionNo, int time, int readUpTo,
                                                 int tag, bool atFront)
{
    engine::Node* block = engine::Node::create();
    if (!block)
        return 0;
    block->setTag(tag);
    const float width = winSize().width;
    LineStyle::LineStyleText* bubble = __lineStyleText(text, false);
    const float bw = bubble ? bubble->getLineContentSizeWidth() : 0;
    const float bh = bubble ? bubble->getLineContentSizeHeight() : 0;
    const float h = bh + 50;
    block->setContentSize(engine::Size(width, h));
    if (bubble) {
        bubble->setPosition(engine::Vec2(width - 10, h - 10));
        block->addChild(bubble);
    }
    if (engine::Label* read = smallLabel(kReadMark)) {
        // __setReadChoice finds the label by this name.
        read->setName("Kidoku");
        read->setLineHeight(kSmallLineHeight);
        read->setAnchorPoint(engine::Vec2(1, 1));
        read->setPosition(engine::Vec2(width - 16 - bw, h - bh + 30));
        // The label is made in either case and only hidden, so it can be switched on later. With
        // questions read up to 4, answer 4 shows the mark and answer 5 does not.
        read->setVisible(readUpTo >= questionNo);
        block->addChild(read);
    }
    __addTimeLabel(block, time, engine::Vec2(width - 16 - bw, h - bh + 10), engine::Vec2(1, 1));
    __putBlock(block, atFront);
    return h;
}

float LimeTalkDetailLayer::__createMarker(const std::string& text, int tag, bool atFront)
{
    engine::Node* block = engine::Node::create();
    if (!block)
        return 0;
    block->setTag(tag);
    engine::Node* marker = __lineMarkerText(text);
    const float h = marker ? marker->getContentSize().height : 0;
    const float width = winSize().width;
    // The 100 is added even when the marker cannot be made, and the same sum is returned, which
    // keeps the layout and the content height equal.
    block->setContentSize(engine::Size(width, h + 100));
    if (marker) {
        marker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        marker->setPosition(engine::Vec2(width / 2, h + 100));
        block->addChild(marker);
    }
    __putBlock(block, atFront);
    return h + 100;
}

// ---- Column ----

engine::Node* LimeTalkDetailLayer::__blockWithTag(int tag) const
{
    if (!_scrollView)
        return nullptr;
    // Searches what is attached to the scroll view, not the list. A block just put in the list is
    // therefore not found, and that is what lets __showNewBlock detect a repeat.
    for (engine::Node* child : _scrollView->getInnerContainer()->getChildren())
        if (child->getTag() == tag)
            return child;
    return nullptr;
}

std::vector<int> LimeTalkDetailLayer::getBlockTags() const
{
    std::vector<int> tags;
    tags.reserve(_lineBlockList.size());
    for (const engine::Node* block : _lineBlockList)
        tags.push_back(block->getTag());
    return tags;
}

// Expects the block just built to be the last in the list. It attaches that block and adds its
// height; the final positions come from __itemRefresh, which the caller runs after its last block.
float LimeTalkDetailLayer::__showNewBlock(float height)
{
    if (_lineBlockList.empty() || !_scrollView)
        return 0;
    engine::Node* block = _lineBlockList.back();
    // The same message is already on show, so the new copy is dropped from the list and 0
    // returned. This keeps a question reported twice from appearing twice.
    if (__blockWithTag(block->getTag())) {
        _lineBlockList.pop_back();
        return 0;
    }
    _scrollView->addChild(block);
    _contentHeight += height;
    _innerHeight = std::max(_contentHeight, _containerHeight);
    block->setPositionY(_layoutY);
    return height;
}

void LimeTalkDetailLayer::__setNewItem(float height)
{
    __showNewBlock(height);
}

void LimeTalkDetailLayer::__itemRefresh()
{
    if (!_scrollView)
        return;
    // A longer column moves all blocks, not just the new one: when the inner height grows from 980
    // to 1100, a first block of 120 goes from 860 to 980. That is why the whole list is placed
    // again.
    _scrollView->setInnerContainerSize(engine::Size(winSize().width, _innerHeight));
    _layoutY = _innerHeight;
    for (engine::Node* block : _lineBlockList) {
        _layoutY -= block->getContentSize().height;
        block->setPositionY(_layoutY);
    }
    _scrollView->scrollToBottom(kRefreshSeconds, true);
}

bool LimeTalkDetailLayer::__setKeyQuestion()
{
    // A stored answer time above 0 means the question has been answered, and then it no longer
    // counts as a key question.
    if (common::DataManager::getInstance()->getUserChoiceTimeCharaQuestionNo(_relationTag, _questionNo) > 0)
        return false;
    const engine::VariantMap question = common::SimFunc::getLimeQuestionList(_gameList, _questionNo);
    return common::CommFunc::mapKeyExists(question, "QuestionStatus") && isKeyStatus(question.at("QuestionStatus").asInt());
}

void LimeTalkDetailLayer::__view(int on)
{
    if (on == 1) {
        runTimeline("KeyAnswerTimeline");
        setTimelinePercentage(ParameterTimelineKeyAnser);
    } else {
        common::Sounds::stopAllSe();
        runTimeline("Default Timeline");
    }
}

// ---- Answers ----

void LimeTalkDetailLayer::__setCharaPercentage(engine::Ref* sender)
{
    auto* data = common::DataManager::getInstance();
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node gives -1, which answerKind turns into a null key, so the method
    // ends before anything is stored.
    const int kind = button ? button->getTag() : -1;
    const AnswerKind answer = answerKind(kind);
    if (!answer.key) {
        engine::log("LimeTalkDetailLayer::__setCharaPercentage: no answer of kind %d", kind);
        return;
    }
    // One answer per question: a second report for an answered one scores nothing.
    if (data->getUserChoiceTimeCharaQuestionNo(_relationTag, _questionNo) > 0) {
        engine::log("LimeTalkDetailLayer::__setCharaPercentage: question %d is answered already", _questionNo);
        return;
    }
    // The calls below can lead on to an ending and other views; the reference keeps the screen
    // alive until the method returns.
    engine::RefPtr<LimeTalkDetailLayer> keep(this);
    common::Sounds::stopAllSe();
    runTimeline("Default Timeline");
    common::Sounds::playSE(answer.sound);
    choiceSetTimeline(static_cast<AnswerTimeline>(kind));

    const engine::VariantMap question = common::SimFunc::getLimeQuestionList(_gameList, _questionNo);
    const engine::VariantMap chosen = mapOf(question, answer.key);
    const engine::VariantValue* pointValue = at(chosen, "Point");
    const engine::VariantValue* replyValue = at(chosen, "Text");
    const float point = pointValue ? pointValue->asFloat() : 0.0f;
    const std::string reply = replyValue ? replyValue->asString() : std::string();

    // The affection, the answer and what it decides (an ending's flag, count and best) are
    // stored together or not at all, so a game stopped in between neither loses the answer
    // nor scores it twice.
    engine::KeyValueStore::Batch batch;
    // Points at a local object, so it must be null again before the method returns. __commitAnswer
    // clears it on both paths through __setNextEvent, and the last line here does so once more.
    _answerBatch = &batch;
    const float delta = point + answer.bonus;
    const float old = data->getCharaParam(_relationTag);
    float updated = old + delta;
    // Keeps the affection between 0 and 100: 98.5 plus 3 is stored as 100, and 1 minus 2 as 0. The
    // second test is written with a negation so that a value that is not a number also ends at
    // 100.
    if (updated < 0)
        updated = 0;
    if (!(updated < 100))
        updated = 100;
    // Stored before __setNextEvent runs, which reads the affection back to choose between the
    // endings.
    data->setCharaParam(_relationTag, updated);
    setTimelinePercentage(ParameterTimelineChange);
    // The display gets the old value and the full change, not the limited result.
    setPercentage(old, delta);

    // One moment is used for the stored answer time and the label of the new block, so a rebuilt
    // history shows the same time.
    const int now = static_cast<int>(common::CommFunc::getNowTime());
    data->setCharaChoiceAnswerKey(_relationTag, _questionNo, answer.key);
    data->setUserChoiceTimeCharaQuestionNo(_relationTag, _questionNo, now);

    // Read up to 0 is below any question number, so the new answer starts without its read mark.
    const float h = __createLineBlockUser(reply, _questionNo, now, 0, blockTag(kAnswer, _questionNo, 1), false);
    __showNewBlock(h);
    __itemRefresh();
    __setNextEvent(kind, question);
    _answerBatch = nullptr;
}

// Decides what an answer leads to. The question's status picks the rule, a missing one counting as
// 1. Either an ending is flagged, stored and started, or the next question is scheduled. The
// answer is committed on both paths before other work begins.
void LimeTalkDetailLayer::__setNextEvent(int answerKind, const engine::VariantMap& question)
{
    auto* data = common::DataManager::getInstance();
    const int status = intOr(question, "QuestionStatus", 1);
    const float affection = data->getCharaParam(_relationTag);
    const bool happyOrBad2 = affection >= kHappyEndAffection;
    bool videoOffer = false;
    switch (status) {
    case 2: _isBadEnd01 = answerKind == AnswerTimelineBad; break;
    case 92: _isBadEnd01 = answerKind != AnswerTimelineExcellent; break;
    case 4: _isBadEnd02 = answerKind != AnswerTimelineExcellent; break;
    case 94: _isBadEnd02 = answerKind == AnswerTimelineBad; break;
    case 6:
        // Status 6 accepts a good or an excellent answer, status 96 only an excellent one; both
        // also need the affection for the happy ending. A good answer with enough affection is
        // thus a happy ending at 6 and the second bad ending at 96.
        if (answerKind == AnswerTimelineBad || !happyOrBad2)
            _isBadEnd02 = true;
        else
            _isHappyEnd = true;
        break;
    case 96:
        if (answerKind != AnswerTimelineExcellent || !happyOrBad2)
            _isBadEnd02 = true;
        else
            _isHappyEnd = true;
        break;
    // Other statuses never end the story. Anything short of an excellent answer brings the offer
    // of a video.
    default: videoOffer = answerKind != AnswerTimelineExcellent; break;
    }

    if (_isBadEnd01 || _isBadEnd02 || _isHappyEnd) {
        // Blocks __viewClose until __setEndingText has passed the last ending entry.
        _isEnded = true;
        if (_isBadEnd01) {
            engine::log(" ***** BadEnd01 ***** ");
            data->setTotalViewBadEnd();
            data->setBadEnd01Clear(_relationTag, true);
        } else if (_isBadEnd02) {
            engine::log(" ***** BadEnd02 ***** ");
            data->setTotalViewBadEnd();
            data->setBadEnd02Clear(_relationTag, true);
        } else {
            engine::log(" ***** HappyEnd ***** ");
            data->setHappyEndClear(_relationTag, true);
            // The best value only rises; a later ending with less affection leaves it.
            if (affection > data->getCharaMaxParam(_relationTag))
                data->setCharaMaxParam(_relationTag, affection);
        }
        __commitAnswer();
        // No further question will follow, so the answer is marked as read right away. The
        // temporary node gives __setReadChoice the relation id it compares.
        engine::RefPtr<engine::Node> read(engine::Node::create());
        if (read) {
            read->setTag(_relationTag);
            __setReadChoice(read.get());
        }
        // Holds back __setEndingText until startLimeEndingText clears it, so a tap cannot show
        // ending lines early.
        _isEndingBusy = true;
        engine::log(" ***** startLimeParamAction ***** ");
        startLimeParamAction(this);
        common::GameManager::getInstance()->setCharaLimeDate(_relationTag);
        return;
    }

    __commitAnswer();
    const int next = _questionNo + 1;
    const engine::VariantMap nextQuestion = common::SimFunc::getLimeQuestionList(_gameList, next);
    // When the next question has no entry, the defaults apply: status 1 and a standby time of 0.
    const int nextStatus = intOr(nextQuestion, "QuestionStatus", 1);
    const int standby = intOr(nextQuestion, "QuestionStandbyTime", 0);
    engine::log("QuestionNext -> Status::%d QuestionNextStandbyTime::%d ", nextStatus, standby);
    common::GameManager::getInstance()->createLimeCharaDateInMessageThread(_relationTag, next, nextStatus, standby);
    if (videoOffer) {
        // Copied because _questionNo may already have moved on when the delay of half a second is
        // over.
        const int questionNo = _questionNo;
        runAction(engine::Sequence::create(engine::DelayTime::create(kVideoOfferDelay),
                                           engine::CallFunc::create([this, questionNo] { viewLimeMovieBtn(questionNo); })));
    }
}

// After the first call the pointer is null, so a second one does nothing. A failed commit is only
// logged; the conversation goes on.
void LimeTalkDetailLayer::__commitAnswer()
{
    // Ended before the schedule and the previews are asked for: their workers and locks must
    // not wait on a store this thread holds.
    if (_answerBatch && !_answerBatch->commit())
        engine::log("LimeTalkDetailLayer: the answer to question %d was not stored", _questionNo);
    _answerBatch = nullptr;
}

void LimeTalkDetailLayer::__viewMovie(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int questionNo = node ? node->getTag() : 0;
    engine::log("__viewMovie questionNo:%d", questionNo);
    viewMovie(questionNo);
}

// ---- Live updates ----

void LimeTalkDetailLayer::__setReadChoice(engine::Ref* sender)
{
    // The manager reports read marks by relation id; one meant for another character is ignored.
    // Only the answer to the current question is looked up, and nothing happens when it is not on
    // show.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || node->getTag() != _relationTag)
        return;
    if (engine::Node* block = __blockWithTag(blockTag(kAnswer, _questionNo, 1)))
        if (engine::Node* read = block->getChildByName("Kidoku"))
            read->setVisible(true);
}

// Appends the messages of a question that arrived while the screen is open. The movie button goes
// away first, even when the question belongs to another character; the rest runs only for this
// one.
void LimeTalkDetailLayer::__setNewQuestion(engine::Ref* sender)
{
    outLimeMovieBtn();
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || node->getTag() != _relationTag)
        return;
    engine::RefPtr<LimeTalkDetailLayer> keep(this);
    auto* data = common::DataManager::getInstance();
    // Everything below depends on the new number: the tags, the footer and the test for a key
    // question.
    _questionNo = data->getCharaQuestionNo(_relationTag);
    data->setCharaChoiceBrowse(_relationTag, _questionNo);
    setAnserTalkDetailFooter(_questionNo);
    const engine::VariantMap question = common::SimFunc::getLimeQuestionList(_gameList, _questionNo);
    const int messageTime = data->getCharaQuestionPushTime(_relationTag, _questionNo);
    // Each message is built at the end of the list and shown at once, so __showNewBlock finds it
    // as the last block. The column is laid out once, after the loop.
    for (const QuestionMessage& m : __questionMessages(question, _questionNo))
        __showNewBlock(__createQuestionBlock(m, messageTime, false));
    __itemRefresh();
    common::Sounds::playSE(kMessageSound);
    if (__setKeyQuestion()) {
        runTimeline("KeyAnswerTimeline");
        setTimelinePercentage(ParameterTimelineKeyAnser);
    }
}

// Takes the player's latest answer off the column again after resetting the percentage display.
// _questionNo is not changed, so the question can be answered anew.
void LimeTalkDetailLayer::__recoveryChoice(engine::Ref*)
{
    resetPercentage();
    if (!_scrollView)
        return;
    // The answer block of the current question, wherever it stands; nothing when it is not
    // shown (then nothing is taken off the column).
    engine::Node* answer = __blockWithTag(blockTag(kAnswer, _questionNo, 1));
    if (!answer) {
        engine::log("LimeTalkDetailLayer::__recoveryChoice: no answer block of question %d", _questionNo);
        return;
    }
    auto listed = std::find(_lineBlockList.begin(), _lineBlockList.end(), answer);
    // Leaves the list and the content height before the node is removed, as the removal may free
    // the block.
    if (listed != _lineBlockList.end())
        _lineBlockList.erase(listed);
    _contentHeight -= answer->getContentSize().height;
    _innerHeight = std::max(_contentHeight, _containerHeight);
    _scrollView->removeChild(answer, true);
    __itemRefresh();
}

// Makes room for the opened answer bar. The new height is recorded even when the column does not
// move, because __viewDown adds the same amount back; the two calls must come in pairs or the
// height drifts.
void LimeTalkDetailLayer::__viewUp(engine::Ref*)
{
    _containerHeight -= kBarOpenHeight;
    engine::log("//---- LimeTalkDetailLayer::__viewUp containerSizeH:%f ----//", _containerHeight);
    // Content that fits into the reduced height stays where it is: with 980 visible and a bar of
    // 300, a column of 500 is below 680 and needs no move.
    if (!_scrollView || _contentHeight < _containerHeight)
        return;
    _scrollView->stopActionByTag(kBarMoveActionTag);
    auto* move = engine::Sequence::create(engine::MoveTo::create(kBarMoveSeconds, engine::Vec2(0, _footerHeight + kBarOpenHeight)),
                                          engine::CallFunc::create([this] {
                                              // The view is cut only after the move, so it keeps
                                              // its full height while sliding up, and then jumps
                                              // to the newest block.
                                              _scrollView->setViewSize(engine::Size(winSize().width, _containerHeight));
                                              _scrollView->jumpToBottom();
                                          }));
    move->setTag(kBarMoveActionTag);
    _scrollView->runAction(move);
}

void LimeTalkDetailLayer::__viewDown(engine::Ref*)
{
    _containerHeight += kBarOpenHeight;
    if (!_scrollView)
        return;
    // A move still under way would size the closed column as an open one when it ends.
    _scrollView->stopActionByTag(kBarMoveActionTag);
    _scrollView->setViewSize(engine::Size(winSize().width, _containerHeight));
    _scrollView->setPosition(engine::Vec2(0, _footerHeight));
    _scrollView->jumpToBottom();
}

void LimeTalkDetailLayer::__onButton(engine::Ref* sender, engine::Button::TouchEventType touchEvent)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Reacts to the release inside the button. createLayer also calls this with a plain node and
    // ENDED to open the card by itself.
    if (!node || touchEvent != engine::Button::TouchEventType::ENDED)
        return;
    // The receiver gets the node with this name and the relation id as its tag.
    node->setName("chara");
    engine::NotificationCenter::getInstance().postNotification("SimViewCharaDetail", node);
}

void LimeTalkDetailLayer::__onImageButton(engine::Ref* sender, engine::Button::TouchEventType touchEvent)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node)
        return;
    // Grey while the touch begins; any other event, a cancelled touch included, restores the
    // colour.
    node->setColor(touchEvent == engine::Button::TouchEventType::BEGAN ? kPressedGrey : kWhite);
    if (touchEvent == engine::Button::TouchEventType::ENDED)
        viewPhoto(node->getTag());
}

void LimeTalkDetailLayer::__viewClose(engine::Ref*)
{
    // The screen cannot be left while an ending is running.
    if (_isEnded)
        return;
    // Back to the messenger's talk list, sliding in from the left.
    replaceLimeScene(false, 3);
}

// ---- Endings ----

std::vector<engine::VariantMap> LimeTalkDetailLayer::__endingEntries(bool badEnd01, bool badEnd02, bool happyEnd) const
{
    // Exactly one of the three flags has to be set; none or several give an empty list.
    engine::VariantMap ending;
    if (badEnd01 && !badEnd02 && !happyEnd)
        ending = common::SimFunc::getBadEnd01TextList(_gameList);
    else if (badEnd02 && !badEnd01 && !happyEnd)
        ending = common::SimFunc::getBadEnd02TextList(_gameList);
    else if (happyEnd && !badEnd01 && !badEnd02)
        ending = common::SimFunc::getHappyEndTextList(_gameList);
    else
        return {};
    // Entries by their numbers in order; a gap in the numbers skips nothing after it, and a
    // key that is no number is left out with a log line.
    std::map<int, engine::VariantMap> byNumber;
    // The keys are text, which would sort "10" before "2"; the map by int puts them in numeric
    // order. The upper limit of 99 keeps the number within its two digits in blockTag.
    for (const auto& [key, entry] : common::SimFunc::getLimeTextList(ending)) {
        char* end = nullptr;
        const long number = std::strtol(key.c_str(), &end, 10);
        if (key.empty() || *end != '\0' || number < 1 || number > 99) {
            engine::log("LimeTalkDetailLayer: ending entry \"%s\" is no number from 1 to 99, left out", key.c_str());
            continue;
        }
        engine::VariantMap body = entry.asVariantMap();
        // Stored with the entry because its place in the list can differ from its number: keys 1,
        // 3 and 10 become places 0, 1 and 2. The callers need the number for the tags, so that
        // live and rebuilt blocks get the same ones.
        body["__number"] = engine::VariantValue(static_cast<int>(number));
        byNumber[static_cast<int>(number)] = std::move(body);
    }
    std::vector<engine::VariantMap> entries;
    entries.reserve(byNumber.size());
    for (auto& [number, entry] : byNumber)
        entries.push_back(std::move(entry));
    return entries;
}

// Serves two callers. Live, each block is shown at once and sounds are played; when rebuilding
// history, the blocks only join the list and their heights go into total, to be placed by
// __layoutFromTop.
void LimeTalkDetailLayer::__addEndingEntry(const engine::VariantMap& entry, int entryNo, int time, bool live,
                                           float& total)
{
    auto add = [&](float h) {
        if (live)
            __showNewBlock(h);
        else
            total += h;
    };
    const engine::VariantValue* leave = at(entry, "LeaveFlag");
    const engine::VariantValue* texts = at(entry, "Text");
    // The texts of a leave entry become centred markers. If the entry also has the opponent flag,
    // they appear as bubbles too.
    if (leave && leave->asBool() && texts) {
        const engine::VariantVector lines = texts->asVariantVector();
        for (std::size_t i = 0; i < lines.size(); ++i)
            add(__createMarker(lines[i].asString(), blockTag(kEndingMarker, entryNo, static_cast<int>(i + 1)), false));
        if (live)
            __itemRefresh();
    }
    const engine::VariantValue* fade = at(entry, "BlackFadeOutFlag");
    // A fade entry shows no bubbles while the ending plays, whereas the rebuilt history does
    // contain them.
    if (live && fade && fade->asBool())
        return;

    const engine::VariantValue* opponent = at(entry, "OpponentFlag");
    // It is the presence of the flag that allows messages; its value then chooses the side for the
    // texts. Images go on the character's side either way.
    if (!opponent)
        return;
    const int speaker = intOr(entry, "CharaID", _characterId);
    const Speaker who = __speaker(speaker);
    if (texts) {
        const engine::VariantVector lines = texts->asVariantVector();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int index = static_cast<int>(i + 1);
            const int tag = blockTag(kEndingText, entryNo, index);
            if (opponent->asBool()) {
                if (live)
                    common::Sounds::playSE(kMessageSound);
                add(__createLineBlockChara(speaker, lines[i].asString(), who.icon, who.name, time, tag, false));
            } else {
                // The index is passed both as the question number and as the number read up to, so
                // the read mark shows on these lines.
                add(__createLineBlockUser(lines[i].asString(), index, time, index, tag, false));
            }
        }
    }
    if (const engine::VariantValue* images = at(entry, "Image")) {
        if (live)
            common::Sounds::playSE(kMessageSound);
        const engine::VariantVector photos = images->asVariantVector();
        for (std::size_t i = 0; i < photos.size(); ++i)
            add(__createLineBlockCharaImage(speaker, photos[i].asInt(), who.icon, who.name, time,
                                            blockTag(kEndingImage, entryNo, static_cast<int>(i + 1)), false));
    }
}

// Ends the wait set up in __setNextEvent and shows the first ending entry.
void LimeTalkDetailLayer::startLimeEndingText()
{
    _isEndingBusy = false;
    __setEndingText(nullptr);
}

// Moves the ending on by one entry per call. The footer was given this method as a handler in
// onEnter, so a call may come at any time; the busy flag swallows those that arrive during a fade
// or after the end.
void LimeTalkDetailLayer::__setEndingText(engine::Ref*)
{
    if (_isEndingBusy)
        return;
    _isEndingBusy = true;
    engine::RefPtr<LimeTalkDetailLayer> keep(this);
    const std::vector<engine::VariantMap> entries = __endingEntries(_isBadEnd01, _isBadEnd02, _isHappyEnd);
    // The number counts from 1: with five entries, the call that finds 6 opens the closing story.
    // An ending without entries goes there on the first call. The busy flag stays set on this
    // path, so the story opens once, while _isEnded is cleared and lets the screen be closed.
    if (_endingTextNo > static_cast<int>(entries.size())) {
        if (_isBadEnd01 && !_isBadEnd02 && !_isHappyEnd)
            viewCharaEd01(_relationTag);
        else if (_isBadEnd02 && !_isBadEnd01 && !_isHappyEnd)
            viewCharaEd02(_relationTag);
        else if (_isHappyEnd && !_isBadEnd01 && !_isBadEnd02)
            viewCharaEd03(_relationTag);
        _isEnded = false;
        return;
    }
    _isEndingBusy = false;
    const engine::VariantMap& entry = entries[static_cast<std::size_t>(_endingTextNo - 1)];
    const int entryNo = entry.at("__number").asInt();
    ++_endingTextNo;

    const engine::VariantValue* fade = at(entry, "BlackFadeOutFlag");
    if (fade && fade->asBool() && _fadeLayer) {
        // Calls are ignored for three times the fade length: darkening, holding and clearing. The
        // entry itself is added right after the fade has been started.
        _isEndingBusy = true;
        _fadeLayer->setVisible(true);
        _fadeLayer->runAction(engine::Sequence::create(engine::FadeTo::create(kBlackFadeSeconds, 255),
                                                       engine::DelayTime::create(kBlackFadeSeconds),
                                                       engine::FadeTo::create(kBlackFadeSeconds, 0),
                                                       engine::CallFunc::create([this] {
                                                           _fadeLayer->setVisible(false);
                                                           _isEndingBusy = false;
                                                       })));
    }
    // Live blocks add their height through __showNewBlock, so the sum is not used here.
    float unused = 0;
    __addEndingEntry(entry, entryNo, static_cast<int>(common::CommFunc::getNowTime()), true, unused);
    __itemRefresh();
}

// Puts a finished ending back under the history when the conversation is opened. It runs from
// createLayer, before the questions are added, and leaves everything alone unless exactly one
// ending is stored.
void LimeTalkDetailLayer::__initEndingText()
{
    auto* data = common::DataManager::getInstance();
    const bool badEnd01 = data->getBadEnd01Clear(_relationTag);
    const bool badEnd02 = data->getBadEnd02Clear(_relationTag);
    const bool happyEnd = data->getHappyEndClear(_relationTag);
    if (badEnd01 + badEnd02 + happyEnd != 1)
        return;
    const std::vector<engine::VariantMap> entries = __endingEntries(badEnd01, badEnd02, happyEnd);
    if (happyEnd) {
        viewCharaHappyEnd(_relationTag);
        // An ending whose story never closed (the app ended during the ending) wins now what
        // its close would have: the first clear and the next character.
        setHappyEndFirstClear(_relationTag);
    } else {
        viewCharaBadEnd(_relationTag);
        if (badEnd01 && !data->getBadEnd01FirstClear(_relationTag))
            data->setBadEnd01FirstClear(_relationTag, true);
        if (badEnd02 && !data->getBadEnd02FirstClear(_relationTag))
            data->setBadEnd02FirstClear(_relationTag, true);
    }
    // Ending lines have no stored times of their own, so they all carry the time of the last
    // answer.
    const int time = data->getUserChoiceTimeCharaQuestionNo(_relationTag, _questionNo);
    for (const engine::VariantMap& entry : entries)
        __addEndingEntry(entry, entry.at("__number").asInt(), time, false, _contentHeight);
}

} // namespace Lime
