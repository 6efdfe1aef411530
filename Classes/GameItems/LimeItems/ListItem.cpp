/*
 * Fills one talk-list row according to its kind, which setItem stores together with the record
 * before the row comes on stage. onEnter then branches once: a character row draws from the
 * previews kept by DataManager, while the two advertising kinds hide the layout's name and preview
 * labels and put tagged labels of their own in the same places. changeZedeVuvItem and
 * changeAdsItem later swap the record and rewrite those children, finding them by tag. Bound
 * members may be null, so they are tested before a method is called on them.
 */
#include "GameItems/LimeItems/ListItem.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/SimFunc.h"
#include "PlatformBridges/ZedeVuv.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>
#include <cstdio>

namespace Lime {

namespace {

constexpr const char* kLimeCommonSheet = "ccbResources/Menu/Lime/LimeCommon.plist";
constexpr const char* kPlaceholderIcon = "icon_no.png";
constexpr const char* kTitleEllipsis = "…";
constexpr float kCommentWidth = 450;
constexpr float kCommentHeight = 90;
// The advertising text takes the place of the preview, so it has the same width.
constexpr float kAdsTextWidth = 450;
constexpr float kAdsTextHeight = 80;
constexpr float kAdsTitleFontSize = 30;
constexpr float kAdsTextFontSize = 20;

// Both numbers are padded to two digits, so five past nine reads "09:05".
std::string nowTimeText()
{
    return common::CommFunc::getTimeHM("%02d:%02d", common::CommFunc::getNowTime()).asString();
}

// The scale is taken without its sign, so a mirrored icon (scale -0.5, content width 200) still
// measures 100 and not -100.
float displayedWidth(const engine::Node* node)
{
    return node->getContentSize().width * std::fabs(node->getScaleX());
}

} // namespace

ListItem* ListItem::create()
{
    auto* item = new ListItem;
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// The header only forward-declares Label and Sprite. The destructor, which releases the RefPtr
// members, is defined here, where both types are complete.
ListItem::~ListItem() = default;

// The table is built on the first call and shared by all rows. The strings are the names that tie
// the layout's nodes to the members, so a renamed node needs the same change here.
const ListItem::Table& ListItem::layoutTable()
{
    static const Table table = Table()
                                   .member("charaImage", &ListItem::_charaImage)
                                   .member("charaNameLabel", &ListItem::_charaNameLabel)
                                   .member("commentLabel", &ListItem::_commentLabel)
                                   .member("timeLabel", &ListItem::_timeLabel)
                                   .member("talkNumBatch", &ListItem::_talkNumBatch)
                                   .member("talkNum", &ListItem::_talkNum);
    return table;
}

bool ListItem::init()
{
    return engine::Layer::init();
}

// Only stores the values and draws nothing. onEnter reads the kind once, so a call after the first
// entry does not rebuild the row.
void ListItem::setItem(int itemType, const engine::VariantMap& data, int relationTag)
{
    _itemType = itemType;
    _itemData = data;
    _relationTag = relationTag;
}

void ListItem::onEnter()
{
    engine::Layer::onEnter();
    // The row may enter the stage repeatedly. Without this flag a later entry would overwrite what
    // the change methods have drawn since, for instance by putting the placeholder back over a
    // fetched ad picture.
    if (_filled)
        return;
    _filled = true;
    switch (_itemType) {
    case kCharaItem: __initCharaItem(); break;
    case kZedeVuvItem: __initZedeVuvItem(); break;
    case kAdsItem: __initAdsItem(); break;
    default: engine::log("ListItem::onEnter: a row of no kind (%d) stays empty", _itemType); break;
    }
}

// A missing key gives an empty string, so the label or picture that asked for it is treated as
// having no value. The lookup uses find, which adds nothing to the record.
std::string ListItem::__text(const char* key) const
{
    auto it = _itemData.find(key);
    return it == _itemData.end() ? std::string() : it->second.asString();
}

// ---- Character row ----

bool ListItem::isEndedPreview(const std::string& text)
{
    // The words are matched anywhere in the text and with exact case, so "BadEnd12" counts as
    // ended through "BadEnd1", while "happyend" does not.
    for (const char* word : {"BadEnd1", "BadEnd2", "HappyEnd"})
        if (text.find(word) != std::string::npos)
            return true;
    return false;
}

void ListItem::__initCharaItem()
{
    changeCharaItem();
}

void ListItem::changeCharaItem()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLimeCommonSheet);
    common::DataManager* data = common::DataManager::getInstance();
    if (_charaNameLabel) {
        _charaNameLabel->setString(common::SimFunc::getCharaLimeName(_itemData));
        _charaNameLabel->setVisible(true);
    }
    common::CommFunc::changeImage(_charaImage.get(), common::SimFunc::getCharaLimeIcon(_itemData), true);

    // The four lookups below share this one question number, so text, time, count and flag
    // describe the same question.
    const int questionNo = data->getCharaQuestionNo(_relationTag);
    std::string text = data->getLimeAggregateText(_relationTag, questionNo);
    const std::string time = data->getLimeAggregateTime(_relationTag, questionNo);
    const int count = data->getLimeAggregateNum(_relationTag, questionNo);
    // Sixteen bytes hold any 32-bit int: at most eleven characters with the sign, plus the
    // terminator.
    char countText[16];
    std::snprintf(countText, sizeof countText, "%d", count);

    // Tested before the user name is put into the text. A user named "HappyEnd" would otherwise
    // make a running conversation look ended.
    const bool ended = isEndedPreview(text);
    if (_timeLabel) {
        _timeLabel->setVisible(!ended);
        _timeLabel->setString(time);
    }
    common::CommFunc::strReplace(text, "●●●", data->getUserName());
    if (_commentLabel) {
        _commentLabel->setString(text);
        _commentLabel->setVisible(true);
        _commentLabel->setDimensions(kCommentWidth, kCommentHeight);
    }
    // The badge needs all three conditions. With the flag set and a count of 3 it shows "3"; with
    // a count of 0, or once the preview tells of an ending, it is hidden.
    const bool badge = data->getLimeAggregateFlag(_relationTag, questionNo) && !ended && count > 0;
    if (_talkNumBatch)
        _talkNumBatch->setVisible(badge);
    if (_talkNum) {
        _talkNum->setVisible(badge);
        _talkNum->setString(countText);
    }
}

// ---- Advertising rows ----

std::string ListItem::__getTrimTitle(const std::string& title)
{
    std::string kept;
    int characters = 0;
    std::size_t offset = 0;
    // Counts characters, not bytes. A title of 20 three-byte characters stops at offset 42 with 14
    // kept, and the ellipsis then makes 15. Whole characters are copied, so the cut never splits
    // one.
    while (offset < title.size() && characters < kTitleCharacters) {
        char32_t codePoint = 0;
        const std::size_t length = engine::Utf8::decodeAt(title, offset, codePoint);
        if (length == 0) {
            ++offset; // no character starts here: the byte is dropped
            continue;
        }
        kept.append(title, offset, length);
        offset += length;
        ++characters;
    }
    // A title of valid text shorter than the cut comes back as it was.
    if (characters < kTitleCharacters)
        return kept;
    // Reached as soon as 14 characters were kept, so a title of exactly 14 gets the ellipsis too;
    // one of 13 does not.
    return kept + kTitleEllipsis;
}

// The name is later appended to "ZedeVuv/", and these tests keep the resulting path directly in
// that folder. "shop.png" passes; "a/b.png" and "../b.png" are refused, and so is "a..b.png",
// because ".." is refused anywhere in the name.
bool ListItem::isPlainPictureName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

void ListItem::__initAdsLabels()
{
    // The tag shows whether the label already exists, so a second call adds no duplicate.
    if (!getChildByTag(kTitleTag)) {
        float width = _charaNameLabel ? _charaNameLabel->getContentSize().width : 0;
        auto* title = engine::Label::createWithSystemFont(__getTrimTitle(__text("title")), "", kAdsTitleFontSize,
                                                          engine::Size(width, 0), engine::TextHAlignment::LEFT,
                                                          engine::TextVAlignment::TOP);
        if (title) {
            title->setTextColor(engine::Color4B(0, 0, 0, 255));
            const engine::Size own = title->getContentSize();
            // The box gets one and a half times the height measured at creation, for example 60
            // for a label 40 high.
            title->setDimensions(own.width, own.height * 1.5f);
            if (_charaNameLabel) {
                title->setAnchorPoint(_charaNameLabel->getAnchorPoint());
                title->setPosition(_charaNameLabel->getPosition());
            }
            title->setVisible(true);
            addChild(title, 0, kTitleTag);
        }
    }
    // Hidden, not removed: its width, anchor and position are what the title above was laid out
    // from.
    if (_charaNameLabel)
        _charaNameLabel->setVisible(false);

    if (!getChildByTag(kTextTag)) {
        auto* text = engine::Label::createWithSystemFont(__text("text"), "", kAdsTextFontSize,
                                                         engine::Size(kAdsTextWidth, 0), engine::TextHAlignment::LEFT,
                                                         engine::TextVAlignment::TOP);
        if (text) {
            text->setTextColor(engine::Color4B(100, 100, 100, 255));
            if (_commentLabel) {
                text->setAnchorPoint(_commentLabel->getAnchorPoint());
                text->setPosition(_commentLabel->getPosition());
            }
            text->setVisible(true);
            addChild(text, 0, kTextTag);
            text->setDimensions(kAdsTextWidth, kAdsTextHeight);
        }
    }
    if (_commentLabel)
        _commentLabel->setVisible(false);
}

void ListItem::__showNowTime()
{
    if (!_timeLabel)
        return;
    _timeLabel->setVisible(true);
    _timeLabel->setString(nowTimeText());
}

void ListItem::__showPr()
{
    if (_talkNumBatch)
        _talkNumBatch->setVisible(true);
    if (_talkNum) {
        _talkNum->setVisible(true);
        _talkNum->setString("PR");
        // The badge text shrinks by 0.1 the first time only, from 1.0 to 0.9 for example. Without
        // the flag each call would shrink it further.
        if (!_prShown)
            _talkNum->setScale(_talkNum->getScale() - 0.1f);
    }
    _prShown = true;
}

void ListItem::__setZedeVuvPicture()
{
    // The old picture goes first, so an entry whose name is refused or whose picture cannot be
    // made shows no picture rather than the previous entry's.
    if (engine::Node* old = getChildByTag(kPictureTag))
        old->removeFromParent();
    const std::string name = __text("imageName");
    if (!isPlainPictureName(name)) {
        if (!name.empty())
            engine::log("ListItem: picture name \"%s\" refused", name.c_str());
        return;
    }
    auto flag = _itemData.find("zipFlag");
    const bool fromArchive = flag != _itemData.end() && flag->second.asBool();
    engine::Sprite* picture = fromArchive ? ZedeVuv::getZipSprite(name) : engine::Sprite::create("ZedeVuv/" + name);
    // The width is a divisor below, so a picture without width is dropped here.
    if (!picture || picture->getContentSize().width <= 0)
        return;
    if (_charaImage) {
        picture->setAnchorPoint(_charaImage->getAnchorPoint());
        picture->setPosition(_charaImage->getPosition());
        // Gives the picture the icon's displayed width: an icon shown 80 wide and a picture 320
        // wide give a scale of 0.25. The height follows the same scale.
        picture->setScale(displayedWidth(_charaImage.get()) / picture->getContentSize().width);
    }
    addChild(picture, 0, kPictureTag);
}

void ListItem::__initZedeVuvItem()
{
    __initAdsLabels();
    // Hiding the icon does not disturb the next step, which still reads its anchor, position,
    // content width and scale.
    if (_charaImage)
        _charaImage->setVisible(false);
    __setZedeVuvPicture();
    __showNowTime();
    __showPr();
}

// Shows the placeholder only. The picture's address is not asked for here but in __setUrlImage,
// which changeAdsItem calls.
void ListItem::__initAdsItem()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLimeCommonSheet);
    common::CommFunc::changeImage(_charaImage.get(), kPlaceholderIcon, true);
    // Measured while the placeholder is showing, because later pictures have other sizes and are
    // scaled to this width.
    if (_charaImage && _iconWidth <= 0)
        _iconWidth = displayedWidth(_charaImage.get());
    __initAdsLabels();
    __showNowTime();
    __showPr();
}

void ListItem::changeZedeVuvItem(const engine::VariantMap& entry)
{
    // The record is replaced first, since __text and __setZedeVuvPicture read from it. Before the
    // first entry the tagged labels do not exist and the casts give null; onEnter then builds them
    // from this new record.
    _itemData = entry;
    if (auto* title = dynamic_cast<engine::Label*>(getChildByTag(kTitleTag)))
        title->setString(__getTrimTitle(__text("title")));
    __setZedeVuvPicture();
    if (auto* text = dynamic_cast<engine::Label*>(getChildByTag(kTextTag)))
        text->setString(__text("text"));
    if (_timeLabel)
        _timeLabel->setString(nowTimeText());
}

void ListItem::changeAdsItem(const engine::VariantMap& record)
{
    _itemData = record;
    if (auto* title = dynamic_cast<engine::Label*>(getChildByTag(kTitleTag)))
        title->setString(__getTrimTitle(__text("title")));
    __setUrlImage();
    if (auto* text = dynamic_cast<engine::Label*>(getChildByTag(kTextTag)))
        text->setString(__text("text"));
    if (_timeLabel)
        _timeLabel->setString(nowTimeText());
}

void ListItem::__setUrlImage()
{
    if (!_charaImage)
        return;
    if (_iconWidth <= 0)
        _iconWidth = displayedWidth(_charaImage.get());
    const std::string url = __text("imgUrl");
    engine::SpriteFrame* frame = nullptr;
    // An address already asked for is only looked up in the frame cache, under the address itself
    // as the name, so repeated calls start no second request.
    if (url == _requestedUrl) {
        auto* frames = engine::SpriteFrameCache::getInstance();
        if (!url.empty() && frames->hasSpriteFrame(url))
            frame = frames->getSpriteFrameByName(url);
    } else {
        _requestedUrl = url;
        frame = common::DataManager::getInstance()->getUrlSprite(url);
    }
    // No frame yet: the icon keeps its present picture, and a later call with the same address can
    // still find the frame.
    if (!frame)
        return;
    _charaImage->setSpriteFrame(frame);
    _charaImage->setVisible(true);
    const float width = _charaImage->getContentSize().width;
    // With a kept width of 100, a picture 200 wide gets scale 0.5 and one 50 wide gets scale 2.
    if (width > 0)
        _charaImage->setScale(_iconWidth / width);
}

} // namespace Lime
