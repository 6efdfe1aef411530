/*
 * Builds and keeps the scrolling talk list: a row for each opened character, plus a promotion row
 * and a native ad row unless ads are deleted. Initialisation only registers the update handler;
 * the rows are made once, when the enter transition has finished, from the stored talk data. _list
 * holds the rows in display order, and a change to it has to end in __itemRefresh, which does the
 * real layout and recomputes the height totals. Later updates come in through __updateView, which
 * restamps or adds a row, sorts, and may renew an ad row. Touches are routed by the button's tag:
 * an ad id or a relation id.
 */
#include "GameLayers/Lime/LimeTalkLayer.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "Common/SimFunc.h"
#include "Common/Sounds.h"
#include "GameItems/LimeItems/ListItemCreator.h"
#include "PlatformBridges/Adfurikun.h"
#include "PlatformBridges/GoogleAnalytics.h"
#include "PlatformBridges/OpenUrl.h"
#include "PlatformBridges/ZedeVuv.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalList.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Lime {

namespace {

// Background of character and ad rows alike. Row heights are read from the button made with it,
// not from the item laid on top.
constexpr const char* kRowPicture = "list_bg1.png";
// Inclusive limit, tested before the text is scanned: 255 bytes can pass, 256 are refused.
constexpr std::size_t kPackageNameMaxBytes = 255;

engine::Size winSize()
{
    return engine::Director::getInstance()->getWinSize();
}

// Narrowed to int so that it compares directly with the int times __charaTime returns.
int nowSeconds()
{
    return static_cast<int>(common::CommFunc::getNowTime());
}

// The next draw of the shared 48-bit generator as r = int(U x 10 + 1), U in [0, 1), in
// single precision. The caller holds the generator (engine::Random::Sequence).
int drawOneToTen()
{
    // lrand48 yields 31 bits, so dividing by 2^31 gives the fraction: a draw of 1073741824 becomes
    // 0.5, and the result is int(5 + 1) = 6.
    const float u = static_cast<float>(engine::Random::lrand48()) * (1.0f / 2147483648.0f);
    return static_cast<int>(u * 10.0f + 1.0f);
}

// Five draws thrown away, then one kept.
int drawAfterFiveDiscarded()
{
    for (int i = 0; i < 5; ++i)
        engine::Random::lrand48();
    return drawOneToTen();
}

// Plain ASCII ranges instead of isalpha, so the answer depends neither on the locale nor on the
// sign of char.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters, digits and - . _ ~ pass through; every other byte becomes % and two upper-case hex
// digits, so '/' (0x2F) turns into "%2F".
std::string percentEncode(const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned: a byte of 0x80 or more in a signed char would be negative, and c >> 4
    // would index before the hex table.
    for (unsigned char c : text) {
        if (isLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c)) || c == '-' || c == '.' || c == '_' ||
            c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

// Changes A to Z only and keeps the length, so offsets found in the result also fit the original
// text.
std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A missing key reads as an empty string, so callers need a single emptiness test for both absent
// and blank values.
std::string textOf(const engine::VariantMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

} // namespace

// The layer comes back autoreleased: the caller must add or retain it. Null when init fails.
LimeTalkLayer* LimeTalkLayer::create()
{
    auto* layer = new LimeTalkLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// The game manager holds a handler bound to this object; it has to be dropped before the memory
// goes, or the next update would call into a destroyed layer.
LimeTalkLayer::~LimeTalkLayer()
{
    common::GameManager::getInstance()->resetCallBackTarget(this);
}

// Only the handler is registered here. Updates can therefore arrive before any row exists;
// __updateView drops them while _list is empty.
bool LimeTalkLayer::init()
{
    if (!engine::Layer::init())
        return false;
    common::GameManager::getInstance()->setCallBackUpdateView(this, &LimeTalkLayer::__updateView);
    return true;
}

// Runs again whenever the layer re-enters the stage; _built keeps the rows from being created
// twice.
void LimeTalkLayer::onEnterTransitionDidFinish()
{
    engine::Layer::onEnterTransitionDidFinish();
    if (!_built)
        __build();
}

// ---- Checks of outside addresses ----

bool LimeTalkLayer::isPackageName(const std::string& text)
{
    // Accepts dot-separated parts, at least two, each starting with a letter and going on with
    // letters, digits or underscores. "com.example" passes; "example", "com.1x" and "com..x" do
    // not.
    if (text.empty() || text.size() > kPackageNameMaxBytes)
        return false;
    int parts = 0;
    std::size_t start = 0;
    // <= rather than < gives a trailing dot one more round: for "a.b." start equals the size, the
    // part is empty and the name is refused. Without a trailing dot start ends at size + 1 and the
    // loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string::npos)
            end = text.size();
        if (end == start || !isLetter(text[start]))
            return false;
        for (std::size_t i = start + 1; i < end; ++i)
            if (!isLetter(text[i]) && !isDigit(text[i]) && text[i] != '_')
                return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

std::string LimeTalkLayer::storeAddressOf(const std::string& packageId)
{
    // An empty result means refused; __callZedeVuv relies on that to open nothing.
    if (!isPackageName(packageId))
        return std::string();
    return std::string(GameSettings::kStoreDetailsUrl) + "?id=" + percentEncode(packageId);
}

bool LimeTalkLayer::isWebLink(const std::string& link)
{
    const std::string lower = lowerAscii(link);
    std::size_t rest = 0;
    if (lower.rfind("https://", 0) == 0)
        rest = 8;
    else if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else
        return false;
    if (link.size() <= rest || link[rest] == '/')
        return false;
    // Spaces, control characters and DEL are refused anywhere in the link. The unsigned cast lets
    // bytes from 0x80 up pass; as negative chars they would count as below 0x20.
    return std::none_of(link.begin(), link.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) == 0x7F; });
}

// ---- Build ----

void LimeTalkLayer::__init()
{
    // The view gets the window height less header and chrome, and less the footer space only while
    // ads are shown. This height is also the lower bound of the content height later on.
    const engine::Size win = winSize();
    const bool adsOff = common::DataManager::getInstance()->isAdDeleted();
    _containerSizeH = win.height - (common::CommFunc::getHeaderSpace() + kChromeHeight);
    if (!adsOff)
        _containerSizeH -= common::CommFunc::getFooterSpace();
    _scrollView = engine::RefPtr<engine::ScrollView>(engine::ScrollView::create(engine::Size(win.width, _containerSizeH)));
    if (!_scrollView)
        return;
    _scrollView->setName("talkList");
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceEnabled(true);
    _scrollView->setClippingEnabled(true);
    _scrollView->setInnerContainerSize(engine::Size(win.width, 0));
    _scrollView->setPosition(engine::Vec2(0, win.height - _containerSizeH));
    addChild(_scrollView.get());
}

// The id goes into the button's tag, which __onButton uses to choose the action and which travels
// with the button to the detail screen. A null item still gives a working, empty row; null is
// returned only when the button itself cannot be made.
engine::Button* LimeTalkLayer::__makeButton(int id, ListItem* item)
{
    engine::Button* button = engine::Button::create(kRowPicture, "", "", engine::Button::TextureResType::PLIST);
    if (!button)
        return nullptr;
    button->setAnchorPoint(engine::Vec2(0, 0));
    button->setPosition(engine::Vec2(0, 0));
    button->setTag(id);
    button->setName("talkRow" + std::to_string(id));
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::Button::TouchEventType type) { __onButton(sender, type); });
    if (item) {
        item->setAnchorPoint(engine::Vec2(0, 0));
        item->setPosition(engine::Vec2(0, 0));
        item->setTag(id);
        button->addChild(item);
    }
    return button;
}

// Time of the latest event in the character's current question: the player's choice, or the push
// time when no choice is recorded. A choice time of 0 with a push time of 500 gives 500.
int LimeTalkLayer::__charaTime(int relationId)
{
    common::DataManager* data = common::DataManager::getInstance();
    const int questionNo = data->getCharaQuestionNo(relationId);
    int time = data->getUserChoiceTimeCharaQuestionNo(relationId, questionNo);
    if (time < 1)
        time = data->getCharaQuestionPushTime(relationId, questionNo);
    return time;
}

void LimeTalkLayer::__build()
{
    // Set before anything can fail, so a failed scroll view is not tried again on the next entry.
    _built = true;
    __init();
    if (!_scrollView)
        return;
    common::DataManager* data = common::DataManager::getInstance();
    const engine::VariantMap characters = common::SimFunc::getCharacterList();
    for (const auto& [key, value] : characters) {
        const int id = std::atoi(key.c_str());
        // Characters not opened yet get no row here; __updateView adds one when an update names an
        // id it cannot find.
        if (!data->getOpenChara(id))
            continue;
        ListItem* item = ListItemCreator::createCharaItem(value.asVariantMap(), id);
        engine::Button* button = __makeButton(id, item);
        if (!button)
            continue;
        _itemsSizeH += button->getContentSize().height;
        _list.push_back({id, __charaTime(id), engine::RefPtr<engine::Button>(button), engine::RefPtr<ListItem>(item)});
    }
    std::sort(_list.begin(), _list.end(), limeListSortKey());
    _innerContainerSizeH = std::max(_itemsSizeH, _containerSizeH);
    _scrollView->setInnerContainerSize(engine::Size(winSize().width, _innerContainerSizeH));
    for (const limeListKey& row : _list)
        _scrollView->addChild(row.button.get());

    // The ad rows go in after the sort, and nothing further down sorts again, so the places drawn
    // for them stand until the next __updateView.
    if (!data->isAdDeleted()) {
        _adsList = ZedeVuv::ZedeVuvListText();
        ListItem* promotion = ListItemCreator::createZedeVuvItem(_adsList);
        if (engine::Button* button = __makeButton(kZedeVuvId, promotion))
            __setNewItem({kZedeVuvId, 0, engine::RefPtr<engine::Button>(button), engine::RefPtr<ListItem>(promotion)},
                         true);

        _adfurikunAds = common::GameManager::getInstance()->getNativeAdsData(false);
        if (!textOf(_adfurikunAds, "title").empty()) {
            ListItem* ad = ListItemCreator::createAdsItem(_adfurikunAds);
            if (engine::Button* button = __makeButton(kNativeAdId, ad))
                __setNewItem({kNativeAdId, nowSeconds(), engine::RefPtr<engine::Button>(button),
                              engine::RefPtr<ListItem>(ad)},
                             true);
        }
        __changeAdsPos(true);
    }
    __itemRefresh();
}

// ---- Rows ----

void LimeTalkLayer::__setNewItem(limeListKey key, bool random)
{
    if (!_scrollView || !key.button)
        return;
    // A row newer than the first goes to the front, any other to the end; inward is the place one
    // step further in. With four rows, the promotion at time 0 gets place 4 or, by the draw, 3. An
    // empty list gives 0 for both, so the insert stays in range.
    std::size_t place = _list.size();
    std::size_t inward = _list.empty() ? 0 : _list.size() - 1;
    if (_list.empty() || key.time > _list.front().time) {
        place = 0;
        inward = std::min<std::size_t>(1, _list.size());
    }
    if (random) {
        // Holds the generator over all six draws, so no other user takes one in between. A result
        // of 6 or more, about half of the cases, moves the row inward.
        engine::Random::Sequence hold;
        if (drawAfterFiveDiscarded() > 5)
            place = inward;
    }
    // Fetched before key is moved into the list, because key.button must not be relied on
    // afterwards.
    engine::Button* button = key.button.get();
    _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(place), std::move(key));
    _scrollView->addChild(button);
    const float height = button->getContentSize().height;
    _itemsSizeH += height;
    _innerContainerSizeH = std::max(_itemsSizeH, _containerSizeH);
    // Provisional place under the lowest row; both callers run __itemRefresh afterwards, which
    // stacks the rows in list order.
    _innerContainerPosH -= height;
    button->setPositionY(_innerContainerPosH);
}

void LimeTalkLayer::__changeAdsPos(bool atBuild)
{
    if (common::DataManager::getInstance()->isAdDeleted())
        return;
    // At build the native ad is always the one renewed, without a draw. Later calls renew each
    // kind in about one case in ten and otherwise change nothing.
    int picked = kNativeAdId;
    if (!atBuild) {
        engine::Random::Sequence hold;
        // Seeded with the current time, so two calls within the same second draw the same r.
        engine::Random::srand48(static_cast<long>(common::CommFunc::getNowTime()));
        const int r = drawAfterFiveDiscarded();
        if (r == 2)
            picked = kZedeVuvId;
        else if (r == 3)
            picked = kNativeAdId;
        else
            return;
    }
    for (limeListKey& row : _list) {
        if (row.id != picked)
            continue;
        // Only the time changes here, not the row's place in _list. It is stamped even when the
        // row has no item to redraw.
        row.time = nowSeconds();
        if (!row.item)
            continue;
        if (picked == kNativeAdId) {
            row.item->changeAdsItem(_adfurikunAds);
        } else {
            // _adsList is replaced together with the row's content, because __callZedeVuv opens
            // whatever _adsList holds.
            _adsList = ZedeVuv::ZedeVuvListText();
            row.item->changeZedeVuvItem(_adsList);
        }
    }
}

void LimeTalkLayer::__itemRefresh()
{
    if (!_scrollView)
        return;
    std::vector<engine::Node*> rows;
    rows.reserve(_list.size());
    for (const limeListKey& row : _list)
        rows.push_back(row.button.get());
    // The rows stand flush from the top of the content, which is never lower than the view.
    _itemsSizeH = engine::VerticalList::stack(_scrollView.get(), rows);
    // Rows of 300 in a view of 800 give a content height of 800 and a lower edge of 500, where
    // __setNewItem would hang the next row. Rows of 1000 give 1000 and 0.
    _innerContainerSizeH = std::max(_itemsSizeH, _containerSizeH);
    _innerContainerPosH = _innerContainerSizeH - _itemsSizeH;
}

void LimeTalkLayer::__updateView(engine::Ref* node)
{
    auto* tagged = dynamic_cast<engine::Node*>(node);
    // The sender carries the relation id in its tag; anything that is not a node counts as 0 and
    // is ignored.
    const int id = tagged ? tagged->getTag() : 0;
    if (id == 0 || _list.empty())
        return;
    const int now = nowSeconds();
    bool found = false;
    for (limeListKey& row : _list) {
        if (row.id != id)
            continue;
        found = true;
        row.time = now;
        if (row.item)
            row.item->changeCharaItem();
        if (common::GameManager::getInstance()->getNowViewType() == 3)
            common::Sounds::playSE("Sounds/lime.mp3");
    }
    // First event of a character without a row: it is added with the current time and without a
    // random place, as the sort below orders the list anyway.
    if (!found) {
        ListItem* item = ListItemCreator::createCharaItem(common::SimFunc::toRelationTagGetCharacterList(id), id);
        if (engine::Button* button = __makeButton(id, item))
            __setNewItem({id, now, engine::RefPtr<engine::Button>(button), engine::RefPtr<ListItem>(item)}, false);
    }
    std::sort(_list.begin(), _list.end(), limeListSortKey());
    __changeAdsPos(false);
    __itemRefresh();
}

// ---- Touches ----

void LimeTalkLayer::__onButton(engine::Ref* sender, engine::Button::TouchEventType type)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button)
        return;
    // Every event first restores white, so a cancelled touch does not leave the row grey.
    button->setColor(engine::Color3B(255, 255, 255));
    if (type == engine::Button::TouchEventType::BEGAN) {
        button->setColor(engine::Color3B(200, 200, 200));
        return;
    }
    if (type != engine::Button::TouchEventType::ENDED)
        return;
    // The action may lead to this layer being removed from the stage; the reference keeps it alive
    // until the switch is done.
    engine::RefPtr<LimeTalkLayer> keep(this);
    switch (button->getTag()) {
    case kNativeAdId: __callAds(); break;
    case kZedeVuvId: __callZedeVuv(); break;
    default: __callChara(sender); break;
    }
}

void LimeTalkLayer::__callChara(engine::Ref* sender)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button)
        return;
    // Keeps the button alive while the observers run, even if they take down the list that owns
    // it.
    engine::RefPtr<engine::Node> keep(button);
    button->setName("SlideIn");
    engine::NotificationCenter::getInstance().postNotification("SimViewTalkDetail", button);
}

void LimeTalkLayer::__callZedeVuv()
{
    // Despite the key's name the value is treated as a package name, and the store address is
    // built from it.
    if (!common::CommFunc::mapKeyExists(_adsList, "AndroidURL"))
        return;
    const std::string packageId = textOf(_adsList, "AndroidURL");
    const std::string address = storeAddressOf(packageId);
    if (address.empty()) {
        engine::log("LimeTalkLayer::__callZedeVuv: \"AndroidURL\" is no package name; nothing opened");
        return;
    }
    Ext::OpenUrl::show(address.c_str());
    Ext::GoogleAnalytics::trackEvent("ZedeVuv", "Android", packageId.c_str(), 0);
}

void LimeTalkLayer::__callAds()
{
    const std::string link = textOf(_adfurikunAds, "linkUrl");
    if (!isWebLink(link)) {
        engine::log("LimeTalkLayer::__callAds: the native ad has no http or https link; nothing opened");
        return;
    }
    Ext::OpenUrl::show(link.c_str());
    Ads::Adfurikun::clickNativeAd();
    // Data without a title is not taken over, so the row keeps its previous ad and link. __build
    // uses the same title test to decide whether there is an ad row at all.
    engine::VariantMap taken = common::GameManager::getInstance()->getNativeAdsData(true);
    if (!textOf(taken, "title").empty())
        _adfurikunAds = std::move(taken);
}

} // namespace Lime
