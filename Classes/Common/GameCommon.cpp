/*
 * Hosts the widgets, popups and scene changes that game screens share. Init builds three
 * containers hung from the window's top left corner, for widgets, sub-layers and dialogs, and the
 * create methods fill them and keep pointers that later calls test for null. While the layer is on
 * stage, named notifications arrive through _observers and are turned into calls of the matching
 * view or replace method, mostly using the sender's tag as an id or view number. Popups go through
 * __host, scene changes through __changeScene. Endings run from a story or dialog, through its
 * close handler, to setHappyEndFirstClear, which stores the win and picks what to show next.
 */
#include "Common/GameCommon.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/DialogBase.h"
#include "Common/DialogBaseCreator.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "Common/LoadingPopup.h"
#include "Common/PopupBase.h"
#include "Common/RectangleBase.h"
#include "Common/SimFunc.h"
#include "Common/Sounds.h"
#include "Common/Typewriter/TypewriterLayer.h"
#include "GameDialog/BadDialog.h"
#include "GameDialog/BadDialogCreator.h"
#include "GameDialog/CharaDetailDialogCreator.h"
#include "GameDialog/DailyBonusDialog.h"
#include "GameDialog/DailyBonusDialogCreator.h"
#include "GameDialog/MainUseItemDialog.h"
#include "GameDialog/MainUseItemDialogCreator.h"
#include "GameDialog/MyProfileDialog.h"
#include "GameDialog/MyProfileDialogCreator.h"
#include "GameDialog/ReviewDialog.h"
#include "GameDialog/ReviewDialogCreator.h"
#include "GameDialog/VideoDialog.h"
#include "GameDialog/VideoDialogCreator.h"
#include "GameLayers/HelpLayer.h"
#include "GameLayers/HelpLayerCreator.h"
#include "GameLayers/ItemShopLayer.h"
#include "GameLayers/QuestLayer.h"
#include "GameLayers/SettingLayer.h"
#include "GameItems/CharacterItems.h"
#include "GameLayers/Lime/LimeTalkDetailLayer.h"
#include "GameItems/CharacterItemsCreator.h"
#include "GameItems/CharacterPhotoItems.h"
#include "GameItems/LimeItems/ChoiceAnswerItem.h"
#include "GameItems/LimeItems/ChoiceAnswerItemCreator.h"
#include "GameItems/LimeItems/MovieBtnItem.h"
#include "GameItems/LimeItems/MovieBtnItemCreator.h"
#include "GameItems/LimeItems/ParameterItem.h"
#include "GameItems/LimeItems/ParameterItemCreator.h"
#include "GameItems/MainMovieBtnItem.h"
#include "GameItems/MainMovieBtnItemCreator.h"
#include "GameItems/MenuButtonItem.h"
#include "GameItems/MenuButtonItemCreator.h"
#include "GameItems/MenuHeaderItem.h"
#include "GameItems/MenuHeaderItemCreator.h"
#include "GameItems/SubMenuHeaderItem.h"
#include "GameItems/SubMenuHeaderItemCreator.h"
#include "GameLayers/Lime/TalkDetailPhotoLayer.h"
#include "GameItems/LimeItems/FooterItem.h"
#include "GameItems/LimeItems/FooterItemCreator.h"
#include "GameLayers/Lime/LimeLayer.h"
#include "MainGame.h"
#include "PlatformBridges/AdManager.h"
#include "PlatformBridges/ADFMovieReward.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/GoogleAnalytics.h"
#include "PlatformBridges/OpenUrl.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Utf8.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/director/TransitionSlideInL.h"
#include "engine/director/TransitionSlideInR.h"
#include "engine/events/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace common {

namespace {

constexpr const char* kNotOpenTitle = "未开放的角色";
// The %s is filled by notOpenCharacterComment through a plain string replacement, not by printf,
// so the text must keep exactly this two-character marker.
constexpr const char* kNotOpenByStory = "观看%s的Date Story后开放";
constexpr const char* kNotOpenBySeven = "观看７个人的Date Story后可开放。";
// The locked-character text never grows past this many bytes.
constexpr std::size_t kNotOpenMaxBytes = 254;

engine::Size winSize()
{
    return engine::Director::getInstance()->getWinSize();
}

// The container's origin sits at the top left of the window, so children place themselves with y
// at 0 for the top edge and negative values further down. Returns null when the node cannot be
// made; users of the containers check for that.
engine::Node* makeContainer(engine::Node* parent, int z, int tag)
{
    engine::Node* container = engine::Node::create();
    if (!container)
        return nullptr;
    container->setAnchorPoint(engine::Vec2(0, 1));
    container->setPosition(engine::Vec2(0, winSize().height));
    parent->addChild(container, z, tag);
    return container;
}

// The character whose date story opens a locked one: 4 by 1, 5 by 2, 6 by 3, 7 by 6.
int openedBy(int relationId)
{
    switch (relationId) {
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 7: return 6;
    default: return 0;
    }
}

// The longest start of `text` of at most `bytes` bytes that ends on a character boundary.
std::string cutUtf8(const std::string& text, std::size_t bytes)
{
    // Steps one character at a time and stops before the one that would pass the limit. With
    // three-byte characters and a limit of 4, the first ends at 3 and the second would end at 6,
    // so 3 bytes are kept.
    std::size_t end = 0;
    while (end < text.size()) {
        char32_t codePoint = 0;
        std::size_t length = engine::Utf8::decodeAt(text, end, codePoint);
        // A byte that does not decode counts as one byte long; without this the loop would stand
        // still on malformed text.
        if (length == 0)
            length = 1;
        if (end + length > bytes)
            break;
        end += length;
    }
    return text.substr(0, end);
}

// The tag of a notification's sender node; `none` when it is not a node.
int tagOf(engine::Ref* sender, int none = 0)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : none;
}

} // namespace

GameCommon::GameCommon() = default;

// __createCharacter and createLimeFooter register this object with the manager, which may happen
// before the layer enters the stage. Resetting here as well as in onExit covers a layer destroyed
// without having entered.
GameCommon::~GameCommon()
{
    GameManager::getInstance()->resetCallBackTarget(this);
}

bool GameCommon::init()
{
    if (!Layer::init())
        return false;
    Adfurikun::ADFMovieReward::setDelegate(this, AdSettings::kVideoRewardAppId);

    const engine::Size win = winSize();
    // The tag serves as the z order too, so changing one of these tags also changes which
    // container is drawn in front.
    _uiContainer = makeContainer(this, kUiContainerTag, kUiContainerTag);
    if (_uiContainer) {
        const float headerSpace = CommFunc::getHeaderSpace();
        if (auto* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, headerSpace)) {
            band->setAnchorPoint(engine::Vec2(0, 1));
            band->setPosition(engine::Vec2(0, 0));
            _uiContainer->addChild(band);
        }
    }
    _gameSubContainer = makeContainer(this, kGameSubContainerTag, kGameSubContainerTag);
    _dialogContainer = makeContainer(this, kDialogContainerTag, kDialogContainerTag);
    if (_dialogContainer) {
        if (auto* idle = RectangleBase::create()) {
            idle->setIgnoreAnchorPointForPosition(false);
            idle->setAnchorPoint(engine::Vec2(0, 1));
            idle->setPosition(engine::Vec2(0, 0));
            _dialogContainer->addChild(idle, kIdleTimerTag, kIdleTimerTag);
        }
    }
    return true;
}

// Binds a member function to a notification. The lambda holds a plain pointer to this layer, so
// the registration must not outlive it; onExit clears the list.
void GameCommon::__observe(const char* name, void (GameCommon::*handler)(engine::Ref*))
{
    _observers.observe(name, [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
}

// Registration is paired with the clearing in onExit, so a layer that leaves the stage and comes
// back does not handle a notification twice, and one that is off stage does not react.
void GameCommon::onEnter()
{
    Layer::onEnter();
    __observe("SimShowLoading", &GameCommon::__showLoading);
    __observe("simMainHelp", &GameCommon::__viewHelp);
    __observe("simMovieAdPlay", &GameCommon::__playMovie);
    __observe("SimViewCharaEd01", &GameCommon::__viewCharaEd01);
    __observe("SimViewCharaEd02", &GameCommon::__viewCharaEd02);
    __observe("SimViewCharaEd03", &GameCommon::__viewCharaEd03);
    __observe("SimViewCharaEdAfter", &GameCommon::__viewCharaEdAfter);
    __observe("SimViewCharaDetail", &GameCommon::__viewCharaDetail);
    __observe("SimViewTalkDetail", &GameCommon::__replaceTalkDetail);
    __observe("SimMyPageViewUser", &GameCommon::__viewChangeProf);
    __observe("simMainMenuTouch", &GameCommon::__callOpenMenu);
    __observe("simMainMovieDialog", &GameCommon::__viewMainMovie);
    __observe("SimMainNotOpenCharacter", &GameCommon::__viewNotOpenCharacter);
    __observe("SimItemSetStatusPowerMaxError", &GameCommon::__viewSetStatusPowerMaxError);
}

void GameCommon::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
}

void GameCommon::onExit()
{
    // Observers go first, so no notification starts a dialog or scene change on a layer that is
    // leaving.
    _observers.clear();
    GameManager::getInstance()->resetCallBackTarget(this);
    Layer::onExit();
}

// ---- Rewarded video ----

void GameCommon::prepareSuccess(const char*)
{
    engine::log("GameCommon::prepareSuccess");
}

// Halts the game for the length of the video. The flag records that the pause came from here, so
// __resumeAfterVideo does not resume a director that something else paused.
void GameCommon::startPlaying(const char*, const char*)
{
    engine::log("GameCommon::startPlaying");
    auto* director = engine::Director::getInstance();
    director->pause();
    director->stopAnimation();
    _pausedForVideo = true;
}

// Finishing, failing and closing all lead here, and more than one may arrive for a single video.
// The first call clears the flag and resumes; the rest return at once.
void GameCommon::__resumeAfterVideo()
{
    if (!_pausedForVideo)
        return;
    _pausedForVideo = false;
    auto* director = engine::Director::getInstance();
    director->resume();
    director->startAnimation();
}

void GameCommon::finishedPlaying(const char*)
{
    engine::log("GameCommon::finishedPlaying");
    // Observers of the notification may remove this layer from its parent, so a reference is held
    // until the method ends.
    engine::RefPtr<GameCommon> keep(this);
    __resumeAfterVideo();
    // Posted after the director runs again, so observers that start actions or change scene do so
    // in a game that is no longer paused.
    engine::NotificationCenter::getInstance().postNotification("simMovieAdClose");
}

void GameCommon::failedPlaying(const char*)
{
    engine::log("GameCommon::failedPlaying");
    __resumeAfterVideo();
}

void GameCommon::adClose(const char*)
{
    engine::log("GameCommon::adClose");
    __resumeAfterVideo();
}

void GameCommon::__playMovie(engine::Ref*)
{
    playMovie();
}

// Starts the video, silencing music and effects first. The view type picks what goes with it: in
// view 5 the open conversation is rewound, in other views the menu header's power is set to its
// maximum.
void GameCommon::playMovie()
{
    engine::RefPtr<GameCommon> keep(this);
    Sounds::stopBgm();
    Sounds::stopAllSe();
    Adfurikun::ADFMovieReward::play(AdSettings::kVideoRewardAppId);

    auto* manager = GameManager::getInstance();
    if (manager->getNowViewType() == 5) {
        const int relationId = manager->getViewRelationId();
        const int questionNo = manager->resetActionListGetQuestionNo(relationId);
        // A question number of 0 or less leaves the stored messages as they are.
        if (questionNo > 0)
            manager->clearLimeCharaDateInMessage(relationId, questionNo);
        Ext::GoogleAnalytics::trackEvent("Video", "View", "RewindTimeline", 0);
    } else {
        __setStatusPowerMax();
        Ext::GoogleAnalytics::trackEvent("Video", "View", "PhysicalTimeline", 0);
    }
}

// ---- Shared widgets ----

void GameCommon::createMenuHeader()
{
    if (!_uiContainer)
        return;
    MainMenu::MenuHeaderItem* header = MainMenu::MenuHeaderItemCreator::createUi();
    if (!header)
        return;
    // Lowered by its own height plus the header space, as its position is that of its lower edge.
    // A height of 100 and a space of 20 give y = -120.
    header->setPosition(engine::Vec2(0, -(header->getContentSize().height + CommFunc::getHeaderSpace())));
    header->setCallBackHelp(this, &GameCommon::__viewHelp);
    header->setCallBackReservation(this, &GameCommon::viewReservation);
    header->setCallBackLimeMesse(this, &GameCommon::__replaceLimeScene);
    header->setCallBackUseItem(this, &GameCommon::__viewItemUse);
    header->setCallBackMovieBtn(this, &GameCommon::__viewMovieBtn);
    _menuHeader = header;
    _uiContainer->addChild(header);
}

// Adds the menu and, when a running photo card reports a new message, switches on two of its
// badges. The cards are read from _characterContainer, so createCharacter has to come first for
// the badges to be set here.
void GameCommon::createMenuButton()
{
    if (!_uiContainer)
        return;
    MainMenu::MenuButtonItem* menu = MainMenu::MenuButtonItemCreator::createUi();
    if (!menu)
        return;
    menu->setPosition(engine::Vec2(0, -menu->getContentSize().height));
    _menuButton = menu;
    _uiContainer->addChild(menu, 5, 5);
    if (!_characterContainer)
        return;
    for (engine::Node* character : _characterContainer->getChildren()) {
        auto* card = dynamic_cast<Character::CharacterPhotoItems*>(character);
        if (card && card->isRunning() && card->__getMeterFlag() == SimSettingConst::meterStarusNewMessage) {
            menu->Button0BatchOn(nullptr);
            menu->Button9BatchOn(nullptr);
            // One card with news is enough to light the badges, so the rest are not looked at.
            break;
        }
    }
}

void GameCommon::createMainMovieBtn()
{
    if (!_uiContainer)
        return;
    MainMenu::MainMovieBtnItem* button = MainMenu::MainMovieBtnItemCreator::createItem();
    if (!button)
        return;
    button->setPosition(engine::Vec2(0, 40));
    _mainMovieBtn = button;
    _uiContainer->addChild(button);
}

// Makes the container for the character cards and fills it. It is a child of the layer itself with
// its origin at the bottom left, unlike the widget containers, whose y runs down from the top.
void GameCommon::createCharacter()
{
    engine::Node* container = engine::Node::create();
    if (!container)
        return;
    container->setAnchorPoint(engine::Vec2(0, 0));
    const float height = winSize().height;
    const float d = 1136.0f - height;
    // The cards are laid out for a height of 1136; a shorter window shifts them down by the
    // difference, less the whole part of the footer space. Height 960 with a footer space of 50.7
    // gives d = 176 and y = -90 - 176 + 50 = -216. At 1136 or taller, y stays at -90.
    const float y = d > 0 ? -90.0f - d + std::trunc(CommFunc::getFooterSpace()) : -90.0f;
    engine::log("GameCommon::createCharacter height[%f] d[%f] y[%f]", height, d, y);
    container->setPosition(engine::Vec2(0, y));
    _characterContainer = container;
    addChild(container, 0, 0);
    __createCharacter();
}

// Gives a character whose happy end is cleared a plain item, and another one a photo card that
// reports taps back to this screen. A character whose item cannot be made is left out.
void GameCommon::__createCharacter()
{
    if (!_characterContainer)
        return;
    auto* data = DataManager::getInstance();
    for (const auto& [key, row] : SimFunc::getCharacterList()) {
        // The list's keys are text; the number made from one becomes the child's tag.
        const int id = engine::VariantValue(key).asInt();
        engine::Node* character = nullptr;
        if (data->getHappyEndClear(id)) {
            character = Character::CharacterItemsCreator::createItems(id);
        } else if (auto* card = Character::CharacterItemsCreator::createPhotoItem(id, data->getOpenChara(id))) {
            card->setCallBackTapChara(this, &GameCommon::__tapCharaPowerUpdate);
            character = card;
        }
        if (!character)
            continue;
        // The id as tag is what setCharacterPos and __newCharaLimeMessage use to find a character
        // again. All share z 0, so the tag does not affect their drawing order.
        _characterContainer->addChild(character, 0, id);
    }
    GameManager::getInstance()->setCallBackNewCharaMessage(this, &GameCommon::__newCharaLimeMessage);
}

// Copies position and rotation from a layer of placeholders, matched by number: the character
// tagged 3 takes the third child, places[2]. Reordering the placeholders therefore moves
// characters. A tag below 1 or beyond the last placeholder leaves its character where it is.
void GameCommon::setCharacterPos(engine::Node* layer)
{
    if (!_characterContainer || !layer)
        return;
    const auto& places = layer->getChildren();
    for (engine::Node* character : _characterContainer->getChildren()) {
        const int tag = character->getTag();
        if (tag < 1 || static_cast<std::size_t>(tag) > places.size())
            continue;
        engine::Node* place = places[static_cast<std::size_t>(tag) - 1];
        character->setPosition(place->getPosition());
        character->setRotation(place->getRotation());
    }
}

void GameCommon::__tapCharaPowerUpdate(engine::Ref*)
{
    if (_menuHeader)
        _menuHeader->tapCharaPowerUpdate();
}

// The sender's tag is the id of the character with news. The matching photo card refreshes its
// meter, and the header is told of the message even when the match is a plain item without a
// meter.
void GameCommon::__newCharaLimeMessage(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!_characterContainer || !node)
        return;
    for (engine::Node* character : _characterContainer->getChildren()) {
        if (character->getTag() != node->getTag())
            continue;
        if (auto* card = dynamic_cast<Character::CharacterPhotoItems*>(character))
            card->setCharaViewMeter();
        onLimeMesse();
    }
}

void GameCommon::onLimeMesse()
{
    if (_menuHeader)
        _menuHeader->callLimeMesse();
}

void GameCommon::__viewMovieBtn()
{
    // A button already slid in is left alone, so its running 50-second timer is not restarted.
    if (!_mainMovieBtn || _mainMovieBtn->getTimeline() == MainMenu::MainMovieTimelineIn)
        return;
    // The remote setting is a percentage; anything outside 0 to 100 is taken at the nearer end.
    const int percent = std::clamp(Ads::AdManager::getFrequency("video_1"), 0, 100);
    // The draw runs from 0 to 99 and passes when below the percentage: at 30 the draws 0 to 29
    // pass, 30 in 100. At 0 none passes, at 100 each one does.
    const int draw = static_cast<int>(engine::Random::arc4random() % 100);
    if (draw >= percent)
        return;
    // Checked after the draw, so a button slides in just when a video is ready to play.
    if (!Adfurikun::ADFMovieReward::isPrepared(AdSettings::kVideoRewardAppId))
        return;
    _mainMovieBtn->setTimeLine(MainMenu::MainMovieTimelineIn);
    // The delayed call holds its own reference, so the button stays valid for the 50 seconds even
    // if the screen lets go of it meanwhile.
    engine::RefPtr<MainMenu::MainMovieBtnItem> button = _mainMovieBtn;
    auto* slideOut = engine::Sequence::create(
        engine::DelayTime::create(50.0f),
        engine::CallFunc::create([button] { button->setTimeLine(MainMenu::MainMovieTimelineOut); }));
    slideOut->setTag(kMovieBtnActionTag);
    // Stops an earlier timer with this tag. The new one is not running yet, so it is untouched;
    // stopping after runAction would end it as well.
    stopActionByTag(kMovieBtnActionTag);
    runAction(slideOut);
}

// Puts a sub-menu header for the given view just below the header space and wires its back button.
// If the item cannot be made, nothing is added and _subMenuHeader keeps its earlier value.
void GameCommon::createSubMenuHeader(int view, const CallBackHandler& back)
{
    if (!_uiContainer)
        return;
    SubMenu::SubMenuHeaderItem* header = SubMenu::SubMenuHeaderItemCreator::createUi(view);
    if (!header)
        return;
    header->setPosition(engine::Vec2(0, -CommFunc::getHeaderSpace()));
    header->setCallBackBackBtn(back);
    _subMenuHeader = header;
    _uiContainer->addChild(header);
}

// The same as the overload above, with a title handed to the header when it is created.
void GameCommon::createSubMenuHeader(int view, const std::string& title, const CallBackHandler& back)
{
    if (!_uiContainer)
        return;
    SubMenu::SubMenuHeaderItem* header = SubMenu::SubMenuHeaderItemCreator::createUi(view, title);
    if (!header)
        return;
    header->setPosition(engine::Vec2(0, -CommFunc::getHeaderSpace()));
    header->setCallBackBackBtn(back);
    _subMenuHeader = header;
    _uiContainer->addChild(header);
}

void GameCommon::changeSubMenuHeader(int view, const std::string& title)
{
    if (_subMenuHeader)
        _subMenuHeader->changeHeader(view, title);
}

// Adds the messenger's tab bar at the window's bottom edge and has the manager call back when the
// number on its talk tab may need refreshing.
void GameCommon::createLimeFooter(int view, const CallBackHandler& tab)
{
    if (!_uiContainer)
        return;
    Lime::FooterItem* bar = Lime::FooterItemCreator::createItem(view);
    if (!bar)
        return;
    bar->setCallBackView(tab);
    // While ads are still shown the bar is raised by the footer space. In a window 1136 high with
    // a space of 50 it sits at y = -1086; with ads removed it sits at -1136, the very bottom.
    const float raised = DataManager::getInstance()->isAdDeleted() ? 0.0f : CommFunc::getFooterSpace();
    bar->setPosition(engine::Vec2(0, raised - winSize().height));
    _uiContainer->addChild(bar);
    _limeFooter = engine::RefPtr<Lime::FooterItem>(bar);
    GameManager::getInstance()->setCallBackFooterBatch(this, &GameCommon::__setLimeTalkNumBatch);
}

void GameCommon::__setLimeTalkNumBatch()
{
    if (_limeFooter)
        _limeFooter->setTalkNumBatch();
}

void GameCommon::setPointSubMenuHeader()
{
    if (_subMenuHeader)
        _subMenuHeader->setPoint();
}

void GameCommon::__setPointSubMenuHeader(engine::Ref*)
{
    setPointSubMenuHeader();
}

// ---- Conversation widgets ----

namespace {
// The ending animation's times, in seconds.
constexpr float kDimWait = 0.5f;
constexpr float kDimFade = 1.0f;
constexpr std::uint8_t kDimAlpha = 200;
constexpr float kMeterWait = 3.0f;
constexpr float kMeterMove = 0.85f;
// Counted from the meter's arrival in the middle, the dimming clears from 1.0 to 2.0 seconds and
// the meter travels back from 1.5 to 2.35, so the screen is clear again before the meter is home.
constexpr float kClearWait = 1.0f;
constexpr float kMeterBackWait = 1.5f;
// From the start of the animation to the ending texts.
constexpr float kParamActionSeconds = kMeterWait + kMeterMove + kMeterBackWait + kMeterMove;
// Used both when the meter is first placed and when it travels back, so it returns to exactly
// where it started.
constexpr float kMeterPlaceY = -30.0f;
} // namespace

// Builds the conversation's header with two children that the ending animation needs: a
// full-window overlay for dimming and the meter. Without them __startLimeParamAction skips the
// dimming or falls back to a plain wait.
void GameCommon::createSubMenuHeaderLime(const CallBackHandler& back)
{
    createSubMenuHeader(5, back);
    if (!_subMenuHeader)
        return;
    const engine::Size win = winSize();
    const engine::Size header = _subMenuHeader->getContentSize();
    if (auto* overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), win.width, win.height)) {
        // Positions are relative to the header, so the overlay is lowered until its top meets the
        // header's top: window 1136 and header 100 give y = -1036. It starts at opacity 0 and
        // stays invisible until the ending animation fades it in.
        overlay->setPosition(engine::Vec2(0, -(win.height - header.height)));
        _dimOverlay = overlay;
        _subMenuHeader->addChild(overlay);
    }
    if (Lime::ParameterItem* meter = Lime::ParameterItemCreator::createItem()) {
        meter->setPosition(engine::Vec2(header.width, kMeterPlaceY));
        _parameter = meter;
        _subMenuHeader->addChild(meter);
    }
}

void GameCommon::createChoiceAnswer()
{
    if (!_uiContainer)
        return;
    Lime::ChoiceAnswerItem* effect = Lime::ChoiceAnswerItemCreator::createItem();
    if (!effect)
        return;
    effect->setPosition(engine::Vec2(0, -winSize().height / 2));
    _choiceAnswer = effect;
    _uiContainer->addChild(effect);
}

// Takes a footer made elsewhere, which must not be null, places it at the given height and
// remembers it for the later calls. It joins the layer itself, so y counts up from the bottom.
void GameCommon::__addTalkDetailFooter(float y, Lime::TalkDetailFooter* footer)
{
    footer->setPosition(engine::Vec2(0, y));
    _talkDetailFooter = footer;
    addChild(footer);
}

void GameCommon::createTalkDetailFooter(const engine::VariantMap& record, int relationId)
{
    if (_talkDetailFooter)
        _talkDetailFooter->createItem(record, relationId);
}

void GameCommon::setAnserTalkDetailFooter(int questionNo)
{
    if (_talkDetailFooter)
        _talkDetailFooter->setAnser(questionNo);
}

void GameCommon::createLimeMovieBtn()
{
    Lime::MovieBtnItem* button = Lime::MovieBtnItemCreator::createItem();
    if (!button)
        return;
    // A direct child of the layer, so y counts from the bottom here; the result is the line just
    // below the header space.
    button->setPosition(engine::Vec2(0, winSize().height - CommFunc::getHeaderSpace()));
    _limeMovieBtn = button;
    addChild(button);
}

// Like the meter and footer calls around it, this passes the request on and does nothing when the
// widget was not created, so screens need not check first.
void GameCommon::choiceSetTimeline(Lime::AnswerTimeline kind)
{
    if (_choiceAnswer)
        _choiceAnswer->setTimeline(kind);
}

void GameCommon::createPercentage(int relationId)
{
    if (_parameter)
        _parameter->createItem(relationId);
}

void GameCommon::setPercentage(float start, float amount)
{
    if (_parameter)
        _parameter->setCharaPercentage(start, amount);
}

void GameCommon::resetPercentage()
{
    if (_parameter)
        _parameter->resetCharaPercentage();
}

void GameCommon::setTimelinePercentage(Lime::ParameterTimeline timeline)
{
    if (_parameter)
        _parameter->setTimeline(timeline);
}

void GameCommon::defaultPercentage()
{
    if (_parameter)
        _parameter->setDefaultPercentage();
}

// Offers the video button for one question of the conversation, under the same kind of draw as
// __viewMovieBtn but with its own remote setting. The question number is handed to the button
// along with the timeline.
void GameCommon::viewLimeMovieBtn(int questionNo)
{
    // The remote setting is a percentage; anything outside 0 to 100 is taken at the nearer end.
    const int percent = std::clamp(Ads::AdManager::getFrequency("video_2"), 0, 100);
    const int draw = static_cast<int>(engine::Random::arc4random() % 100);
    if (draw >= percent)
        return;
    if (_limeMovieBtn && Adfurikun::ADFMovieReward::isPrepared(AdSettings::kVideoRewardAppId))
        _limeMovieBtn->setTimeLine(Lime::MovieTimelineIn, questionNo);
}

void GameCommon::outLimeMovieBtn()
{
    // Slides out just a button that is in; calling this for one that was not offered, or has
    // already left, plays nothing.
    if (_limeMovieBtn && _limeMovieBtn->getTimeline() == Lime::MovieTimelineIn)
        _limeMovieBtn->setTimeLine(Lime::MovieTimelineOut);
}

void GameCommon::viewPhoto(int photoNo)
{
    __setViewGameSub(Lime::TalkDetailPhotoLayer::create(photoNo));
}

void GameCommon::__startLimeParamAction(engine::Ref* sender, std::function<void()> startEndingText)
{
    _startEndingText = std::move(startEndingText);
    const engine::Size win = winSize();
    if (_dimOverlay) {
        // Ends a fade still running from an earlier start, which would otherwise work against the
        // new one on the same opacity.
        _dimOverlay->stopAllActions();
        _dimOverlay->runAction(
            engine::Sequence::create(engine::DelayTime::create(kDimWait), engine::FadeTo::create(kDimFade, kDimAlpha)));
    }
    // With no meter to carry the sequence, the layer itself waits the same 3 + 0.85 + 1.5 + 0.85 =
    // 6.2 seconds, so the ending texts come at their usual time instead of being lost.
    if (!_parameter || !_subMenuHeader) {
        engine::log("GameCommon::startLimeParamAction: no meter; the ending texts follow in %.2f s",
                    kParamActionSeconds);
        runAction(engine::Sequence::create(engine::DelayTime::create(kParamActionSeconds),
                                           engine::CallFunc::create([this] { __finishLimeParamAction(); })));
        return;
    }
    Lime::ParameterItem* meter = _parameter.get();
    const engine::Size box = meter->getContentSize();
    // The x is the right edge of a box centred in the window, and y its distance down from the
    // top. Window 640 by 1136 and box 200 by 136 give x = 420 and y = -500.
    const engine::Vec2 middle((win.width + box.width) / 2, -(win.height - box.height) / 2);
    meter->stopAllActions();
    meter->runAction(engine::Sequence::create(engine::DelayTime::create(kMeterWait),
                                              engine::MoveTo::create(kMeterMove, middle),
                                              engine::CallFunc::create([this, meter, sender] {
                                                  meter->setTimeline(Lime::ParameterTimelineKeyAnserMove);
                                                  // The sender is just passed along and not read by
                                                  // __endLimeParamAction, so it need not live as long
                                                  // as the wait.
                                                  __endLimeParamAction(sender);
                                              })));
}

// Second half of the ending animation, called when the meter has reached the middle. Clears the
// dimming and sends the meter back to its place beside the header, then finishes.
void GameCommon::__endLimeParamAction(engine::Ref*)
{
    if (_dimOverlay)
        _dimOverlay->runAction(
            engine::Sequence::create(engine::DelayTime::create(kClearWait), engine::FadeTo::create(kDimFade, 0)));
    if (!_parameter || !_subMenuHeader) {
        // Nothing is left to animate, so the ending goes on at once; returning without this call
        // would leave the ending texts waiting for good.
        __finishLimeParamAction();
        return;
    }
    const engine::Vec2 place(_subMenuHeader->getContentSize().width, kMeterPlaceY);
    _parameter->runAction(engine::Sequence::create(engine::DelayTime::create(kMeterBackWait),
                                                   engine::MoveTo::create(kMeterMove, place),
                                                   engine::CallFunc::create([this] { __finishLimeParamAction(); })));
}

// Common end of both paths: switches the footer to its ending timeline, then runs the stored
// callback once.
void GameCommon::__finishLimeParamAction()
{
    // The callback may remove this layer, so a reference is held until it returns.
    engine::RefPtr<GameCommon> keep(this);
    if (_talkDetailFooter)
        _talkDetailFooter->setEndingTimeline();
    std::function<void()> start = std::move(_startEndingText);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. Doing this
    // before the call also lets the callback start another animation without its own callback
    // being wiped.
    _startEndingText = nullptr;
    if (start)
        start();
}

// ---- Hosting ----

bool GameCommon::__host(engine::Node* container, int z, PopupBase* popup, const CallBackHandler& close)
{
    // Callers hand over the result of a create call unchecked, so a popup that could not be made
    // ends here with a log line and false.
    if (!popup) {
        engine::log("GameCommon: no popup to show");
        return false;
    }
    if (!container) {
        engine::log("GameCommon: the screen has no container for the popup");
        return false;
    }
    // A layer normally ignores its anchor point when placed. With that turned off, the anchor (0,
    // 1) puts the popup's top left corner on the container's origin.
    popup->setIgnoreAnchorPointForPosition(false);
    popup->setAnchorPoint(engine::Vec2(0, 1));
    popup->setPosition(engine::Vec2(0, 0));
    container->addChild(popup, z);
    // An empty handler is not passed on, so a close handler the popup already carries stays in
    // force.
    if (!close.isEmpty())
        popup->setCallBackHandlerClose(close);
    return true;
}

// Dialogs are added at z -1, behind children of the dialog container with a higher z order.
bool GameCommon::__setViewDialog(PopupBase* popup, const CallBackHandler& close)
{
    return __host(_dialogContainer, -1, popup, close);
}

// Used for content that belongs above the screen but apart from the dialogs, such as photos and
// stories.
bool GameCommon::__setViewGameSub(PopupBase* popup, const CallBackHandler& close)
{
    return __host(_gameSubContainer, 0, popup, close);
}

// ---- Loading popup and messages ----

void GameCommon::__showLoading(engine::Ref*)
{
    showLoading();
}

// Shows at most one loading popup: further calls do nothing until closeLoading clears the flag.
// Calls are not counted, so a single closeLoading ends the loading state however many times it was
// asked for.
void GameCommon::showLoading()
{
    if (_loadingShown)
        return;
    _loadingShown = true;
    viewDialog(LoadingPopup::create());
}

void GameCommon::closeLoading()
{
    if (!_loadingShown)
        return;
    // Cleared before the notification goes out, so an observer that calls showLoading again is not
    // turned away.
    _loadingShown = false;
    engine::NotificationCenter::getInstance().postNotification("SimCloseLoading");
}

void GameCommon::__viewNotOpenCharacter(engine::Ref* sender)
{
    viewNotOpenCharacter(tagOf(sender));
}

// Builds the text for a locked character. Relations 4 to 7 name the character whose story opens
// them; for any other id the name is not used and the text about seven characters is returned.
std::string GameCommon::notOpenCharacterComment(int relationId, const std::string& name)
{
    if (openedBy(relationId) == 0)
        return kNotOpenBySeven;
    const std::string pattern = kNotOpenByStory;
    const std::size_t at = pattern.find("%s");
    // The marker's two bytes are not part of the result. In UTF-8 the pattern has 30 bytes, so 28
    // are fixed and 226 remain for the name: 75 three-byte characters take 225, and a 76th would
    // end at 228 and is dropped.
    const std::size_t fixed = pattern.size() - 2;
    const std::string cut = cutUtf8(name, kNotOpenMaxBytes - fixed);
    return pattern.substr(0, at) + cut + pattern.substr(at + 2);
}

void GameCommon::viewNotOpenCharacter(int relationId)
{
    const int by = openedBy(relationId);
    // The name belongs to the character that does the opening, not to the locked one: for relation
    // 5 it is that of character 2.
    const std::string name = by ? SimFunc::getRelationName(by) : std::string();
    viewDialog(DialogBaseCreator::createCommentLayer(kNotOpenTitle, notOpenCharacterComment(relationId, name)));
}

void GameCommon::__viewSetStatusPowerMaxError(engine::Ref*)
{
    viewDialog(DialogBaseCreator::createCommentLayer("没有使用。", "体力完全回复了"));
}

void GameCommon::viewReservation()
{
    viewDialog(DialogBaseCreator::createCommentLayer("送来了！", "请在道具界面确认。"));
}

// Asks before leaving the game. The address is opened by __viewPV, which runs from the confirm
// button; the other button just closes the dialog.
void GameCommon::viewPV()
{
    DialogBase* dialog = DialogBaseCreator::createSelectionLayer("", "打开YouTube。可以么？");
    if (!dialog)
        return;
    dialog->setCallBackOnBegin(this, &GameCommon::__viewPV);
    viewDialog(dialog);
}

void GameCommon::__viewPV()
{
    Ext::OpenUrl::show(GameSettings::kOpeningMovieUrl);
}

// ---- Scene switching ----

bool GameCommon::__changeScene(const char* what, const std::function<engine::Scene*()>& make, Transition transition)
{
    // A second request while a change is under way, such as a quick double tap, would replace the
    // scene again in mid-transition. It is refused before the factory runs, so no unused scene is
    // built.
    if (_sceneChanging) {
        engine::log("GameCommon: %s refused: this screen is already changing scene", what);
        return false;
    }
    engine::Scene* scene = make ? make() : nullptr;
    if (!scene) {
        engine::log("GameCommon: %s: the scene could not be made", what);
        return false;
    }
    // Stays null when the transition cannot be created, and the current scene is then kept.
    engine::Scene* change = nullptr;
    switch (transition) {
    case Transition::Fade: change = engine::TransitionFade::create(kFadeSeconds, scene); break;
    case Transition::SlideFromLeft: change = engine::TransitionSlideInL::create(kSlideSeconds, scene); break;
    case Transition::SlideFromRight: change = engine::TransitionSlideInR::create(kSlideSeconds, scene); break;
    }
    if (!change)
        return false;
    // Set after both the scene and its transition exist, so a failed attempt leaves the screen
    // free to try again. It is set before replaceScene, so a request arriving during that call is
    // refused.
    _sceneChanging = true;
    engine::Director::getInstance()->replaceScene(change);
    return true;
}

void GameCommon::replaceMainGameScene()
{
    __changeScene("replaceMainGameScene", [] { return MainGame::createScene(true); }, Transition::Fade);
}

void GameCommon::replaceSettingScene()
{
    __changeScene("replaceSettingScene", &Setting::SettingLayer::scene, Transition::Fade);
}

void GameCommon::replaceItemShopScene()
{
    __changeScene("replaceItemShopScene", &ItemShop::ItemShopLayer::scene, Transition::Fade);
}

void GameCommon::replaceQuestScene()
{
    __changeScene("replaceQuestScene", &Quest::QuestLayer::scene, Transition::Fade);
}

void GameCommon::replaceLimeScene(bool fade, int view)
{
    // Without the fade the list slides in from the left, the reverse of the slide from the right
    // that opens a conversation, so going back looks like going back.
    __changeScene("replaceLimeScene", [view] { return Lime::LimeLayer::scene(view); },
                  fade ? Transition::Fade : Transition::SlideFromLeft);
}

// Opens the conversation with one character, from the game list and character record given. The
// character's new-message mark is taken off first, before the scene is built.
void GameCommon::replaceLimeTalkDetailScene(bool fade, int relationId, const engine::VariantMap& gameList,
                                            const engine::VariantMap& character)
{
    GameManager::getInstance()->offLimeBatch(relationId);
    __changeScene("replaceLimeTalkDetailScene",
                  [relationId, gameList, character] { return Lime::LimeTalkDetailLayer::scene(relationId, gameList, character); },
                  fade ? Transition::Fade : Transition::SlideFromRight);
}

void GameCommon::__replaceLimeScene()
{
    replaceLimeScene(true, 3);
}

void GameCommon::__callOpenMenu(engine::Ref* sender)
{
    // The fallback is -1 because 0 is a real choice here: a sender that is not a node matches no
    // case instead of opening the messenger.
    switch (tagOf(sender, -1)) {
    case 0: replaceLimeScene(true, 3); break;
    case 1: replaceItemShopScene(); break;
    case 2: replaceQuestScene(); break;
    case 3: replaceSettingScene(); break;
    default: break;
    }
}

void GameCommon::__replaceTalkDetail(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node)
        return;
    const int relationId = node->getTag();
    // The sender's name carries an option: "fade" anywhere in it selects the fade, any other name
    // the slide from the right. The tag is the character's id.
    const bool fade = node->getName().find("fade") != std::string::npos;
    replaceLimeTalkDetailScene(fade, relationId, SimFunc::getRelationGameList(relationId),
                               SimFunc::toRelationTagGetCharacterList(relationId));
}

// ---- Dialogs ----

void GameCommon::__viewHelp(engine::Ref* sender)
{
    // A sender that is not a node gives view 0.
    const int view = tagOf(sender);
    engine::log("GameCommon::__viewHelp view[%d]", view);
    viewHelp(view);
}

void GameCommon::viewHelp(int view)
{
    viewDialog(Help::HelpLayerCreator::createLayer(view));
}

void GameCommon::__viewCharaDetail(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node)
        return;
    // The sender's name is used as a switch: any non-empty name asks for the list form of the
    // dialog.
    viewCharaDetail(node->getTag(), !node->getName().empty());
}

void GameCommon::viewCharaDetail(int relationId, bool listMode)
{
    // An unknown id yields an empty record; no dialog is built from it.
    const engine::VariantMap record = SimFunc::toRelationTagGetCharacterList(relationId);
    if (record.empty()) {
        engine::log("GameCommon::viewCharaDetail: no character %d", relationId);
        return;
    }
    viewDialog(Dialog::CharaDetailDialogCreator::createLayer(record, listMode));
}

void GameCommon::__viewChangeProf(engine::Ref*)
{
    viewChangeProf();
}

void GameCommon::viewChangeProf()
{
    viewDialog(Dialog::MyProfileDialogCreator::createLayer(Dialog::Change));
}

// First-time profile entry. The manager's schedule and game data thread start right after the
// dialog is hosted, not when it closes; closing it leads to __viewPrologue.
void GameCommon::viewProf()
{
    __setViewDialog(Dialog::MyProfileDialogCreator::createLayer(Dialog::SetProf), &GameCommon::__viewPrologue);
    auto* manager = GameManager::getInstance();
    manager->startSchedule();
    manager->startGameDataThread();
    manager->setNowViewType(1);
}

// Runs when the first profile dialog closes. Stores the tutorial flag, then opens help view 1
// unless it has been seen before.
void GameCommon::__viewPrologue(engine::Ref*)
{
    auto* data = DataManager::getInstance();
    data->setTutorialFlag();
    if (!data->getHelpFirstViewList(1)) {
        // Marked as seen before it is shown, so a game stopped with the help still open does not
        // show it again.
        data->setHelpFirstViewList(1, true);
        viewHelp(1);
    }
}

void GameCommon::__viewMainMovie(engine::Ref*)
{
    // Cancels the pending slide-out that __viewMovieBtn started, so the button's timeline does not
    // change under the open dialog. Question number 0 stands for the main screen's video, which
    // belongs to no question.
    stopActionByTag(kMovieBtnActionTag);
    viewMovie(0);
}

void GameCommon::viewMovie(int questionNo)
{
    viewDialog(Dialog::VideoDialogCreator::createDialog(questionNo));
}

// Opens the item dialog; its use handler is __setStatusPowerMax, so using the item fills the
// header's power. The handler is set before hosting, so it is in place once the dialog can be
// touched.
void GameCommon::__viewItemUse()
{
    Dialog::MainUseItemDialog* dialog = Dialog::MainUseItemDialogCreator::createLayer();
    if (!dialog)
        return;
    dialog->setCallBackHandlerUse(this, &GameCommon::__setStatusPowerMax);
    viewDialog(dialog);
}

void GameCommon::__setStatusPowerMax()
{
    if (_menuHeader)
        _menuHeader->setStatusPowerMax();
}

void GameCommon::viewDailyBonus()
{
    // The card grants the bonus of this day, read once here, even when scratched after midnight.
    const std::string day = DataManager::getInstance()->getDailyBonusDay();
    // A day already granted shows no card, so this may be called each time the screen opens.
    if (DataManager::getInstance()->isGrantDailyBonus(day))
        return;
    Dialog::DailyBonusDialog* card = Dialog::DailyBonusDialogCreator::createLayer();
    if (!card)
        return;
    card->setBonusDay(day);
    viewDialog(card);
}

// Asks for a review unless one is already recorded. The sender is not read, and
// setHappyEndFirstClear passes null.
void GameCommon::__viewReview(engine::Ref*)
{
    if (DataManager::getInstance()->isReviewed())
        return;
    viewDialog(Dialog::ReviewDialogCreator::createDialog(0));
}

void GameCommon::__callbackViewReview()
{
    CommFunc::reviewJump();
}

void GameCommon::__viewBackLimeMyPage(engine::Ref*)
{
    GameManager::getInstance()->setNowViewType(4);
}

void GameCommon::__setActiveMenuButton()
{
    engine::NotificationCenter::getInstance().postNotification("sim_main_menu_dialog_close");
}

// ---- Ending flows ----

namespace {

constexpr const char* kBadEndSound = "Sounds/badend.mp3";

// View types 3 and 5 count as the messenger. The ending flows use this to tell an ending reached
// in play, which is recorded, from one watched again elsewhere, which is not.
bool inMessenger()
{
    const int view = GameManager::getInstance()->getNowViewType();
    return view == 3 || view == 5;
}

} // namespace

// The two bad endings differ just in which pair of DataManager methods reads and stores their
// first-clear flag; __viewBadEnding does the rest.
void GameCommon::viewCharaEd01(int relationId)
{
    __viewBadEnding(relationId, &DataManager::getBadEnd01FirstClear, &DataManager::setBadEnd01FirstClear);
}

void GameCommon::viewCharaEd02(int relationId)
{
    __viewBadEnding(relationId, &DataManager::getBadEnd02FirstClear, &DataManager::setBadEnd02FirstClear);
}

// Shows the dialog and plays the sound in any view. Inside the messenger it also puts the footer
// back to its default timeline and records the ending, unless the flag was already set on entry.
void GameCommon::__viewBadEnding(int relationId, bool (DataManager::*cleared)(int),
                                 bool (DataManager::*setCleared)(int, bool))
{
    auto* data = DataManager::getInstance();
    const bool before = (data->*cleared)(relationId);
    __setViewDialog(Dialog::BadDialogCreator::createBadDialog(relationId));
    Sounds::playSE(kBadEndSound);
    if (!inMessenger())
        return;
    if (_talkDetailFooter)
        _talkDetailFooter->setDefaultTimeline();
    if (!before)
        (data->*setCleared)(relationId, true);
}

// Plays one story of a character and arranges for `close` to run when it ends. The text is looked
// up by id and then by kind, as in "3" and then "DateStory"; a missing entry leaves an empty
// story, which is still handed to the player.
void GameCommon::__playStory(int relationId, const char* kind, void (GameCommon::*close)(engine::Ref*))
{
    const engine::VariantMap art = engine::FileUtils::getInstance().getVariantMapFromFile("GameText/CharaIllustType.plist");
    const engine::VariantMap stories = engine::FileUtils::getInstance().getVariantMapFromFile("GameText/CharaText.plist");
    engine::VariantMap story;
    auto entry = stories.find(std::to_string(relationId));
    if (entry != stories.end()) {
        const engine::VariantMap& both = entry->second.asVariantMap();
        auto it = both.find(kind);
        if (it != both.end())
            story = it->second.asVariantMap();
    }
    // Must be set before the player is created: when that fails, the close handler runs at once
    // and reads this id to know who is won.
    _storyRelationId = relationId;
    auto* player = Typewriter::TypewriterLayer::create(this, art, story, true);
    if (!player) {
        // No player: the story counts as closed, so what it wins is not lost.
        (this->*close)(nullptr);
        return;
    }
    __setViewGameSub(player, CallBackHandler(this, close));
}

// In the messenger, closing the story wins the character through __viewCharaHappyEndClose.
// Elsewhere it is a replay, and closing it just returns to view type 2.
void GameCommon::viewCharaEd03(int relationId)
{
    engine::log("GameCommon::viewCharaEd03 relation[%d]", relationId);
    if (inMessenger()) {
        if (_talkDetailFooter)
            _talkDetailFooter->setDefaultTimeline();
        __playStory(relationId, "DateStory", &GameCommon::__viewCharaHappyEndClose);
    } else {
        __playStory(relationId, "DateStory", &GameCommon::__viewBackLimeFriend);
    }
}

// As with the date story, the view decides the close handler: in the messenger a message about the
// opened stories follows, elsewhere the view type simply goes back to 2.
void GameCommon::viewCharaEdAfter(int relationId)
{
    engine::log("GameCommon::viewCharaEdAfter relation[%d]", relationId);
    __playStory(relationId, "AfterStory",
                inMessenger() ? &GameCommon::__viewChara08Clear : &GameCommon::__viewBackLimeFriend);
}

// Shows the bad ending dialog with its sound and records nothing, unlike __viewBadEnding.
void GameCommon::viewCharaBadEnd(int relationId)
{
    __setViewDialog(Dialog::BadDialogCreator::createBadDialog(relationId));
    Sounds::playSE(kBadEndSound);
}

void GameCommon::viewCharaHappyEnd(int relationId)
{
    __setViewDialog(Dialog::BadDialogCreator::createHappyDialog(relationId));
}

void GameCommon::__viewCharaEd01(engine::Ref* sender)
{
    viewCharaEd01(tagOf(sender));
}

void GameCommon::__viewCharaEd02(engine::Ref* sender)
{
    viewCharaEd02(tagOf(sender));
}

void GameCommon::__viewCharaEd03(engine::Ref* sender)
{
    viewCharaEd03(tagOf(sender));
}

void GameCommon::__viewCharaEdAfter(engine::Ref* sender)
{
    engine::log("GameCommon: SimViewCharaEdAfter");
    viewCharaEdAfter(tagOf(sender));
}

// Close handler of a date story played in the messenger. It restores view type 5 and then awards
// the win.
void GameCommon::__viewCharaHappyEndClose(engine::Ref*)
{
    auto* manager = GameManager::getInstance();
    manager->setNowViewType(5);
    // The character whose story was played wins it (the open conversation's when none was).
    const int played = _storyRelationId;
    // Cleared before the win is awarded, because setHappyEndFirstClear can go on to play another
    // story, which stores a new id here; clearing afterwards would wipe it.
    _storyRelationId = 0;
    setHappyEndFirstClear(played > 0 ? played : manager->getViewRelationId());
}

void GameCommon::__viewChara08Clear(engine::Ref*)
{
    // An after story awards no win, so its id is just dropped.
    _storyRelationId = 0;
    GameManager::getInstance()->setNowViewType(5);
    viewDialog(DialogBaseCreator::createCommentLayer(
        "AfterStory开放了！",
        "一次好感度达到95%以上通关的角色\n从朋友一览可以观看AfterStory。\n（解放前的最高好感度会被继承）"));
}

void GameCommon::__viewBackLimeFriend(engine::Ref*)
{
    _storyRelationId = 0;
    GameManager::getInstance()->setNowViewType(2);
}

void GameCommon::__viewCharaBadEndClose(engine::Ref*)
{
    auto* manager = GameManager::getInstance();
    manager->setNowViewType(5);
    viewCharaBadEnd(manager->getViewRelationId());
}

// Records a character's first happy end, opens the next character if one is due, and shows what
// follows. Ids below 1 and characters already won return at once, so the total is not raised twice
// for one character.
void GameCommon::setHappyEndFirstClear(int relationId)
{
    auto* data = DataManager::getInstance();
    if (relationId < 1 || data->getHappyEndFirstClear(relationId))
        return;
    // The win, its count and the character it opens: all stored or none, so a game stopped
    // in between wins it on the next opening of the conversation, once. What follows (the
    // opened character's schedule, dialogs, stories) comes after the store is let go.
    int opened = 0;
    int cleared = 0;
    bool eighthOpen = false;
    {
        engine::KeyValueStore::Batch batch;
        data->setTotalHappyEndClear();
        // Stored before the count below, which therefore includes the character just won.
        data->setHappyEndFirstClear(relationId, true);
        const int next = SimFunc::getNextOpenRelationship(relationId);
        // The wins are counted just when no direct successor is left to open; otherwise `cleared`
        // stays 0.
        if (next == 0) {
            for (const auto& entry : SimFunc::getCharacterList())
                if (data->getHappyEndFirstClear(engine::VariantValue(entry.first).asInt()))
                    ++cleared;
            eighthOpen = data->getOpenChara(8);
        }
        // A direct successor comes first. Without one, character 8 opens once seven are won and it
        // is still locked: cleared = 7 and eighthOpen false give 8. With character 8 already open
        // the result is 0.
        opened = next != 0 ? next : cleared >= 7 && !eighthOpen ? 8 : 0;
        if (opened != 0) {
            data->setOpenChara(opened, true);
            // Schedules the opened character's question 1 for the present moment.
            data->setCharaQuestionPushTime(opened, 1, static_cast<int>(CommFunc::getNowTime()));
            data->setTotalOpenChara();
        }
    }
    // Three outcomes: a character was opened and is announced; or all eight are won, with
    // character 8 open since before this win, and the favourite's after story plays; or neither,
    // and a review is asked for. The second cannot hide an opening, as that case is tested first.
    if (opened != 0) {
        GameManager::getInstance()->setLimeDateListThread(opened);
        viewDialog(DialogBaseCreator::createCommentLayer("有新信息。", "新的角色开放了。"));
    } else if (cleared >= 8 && eighthOpen) {
        viewCharaEdAfter(data->getMyFavorite());
    } else {
        __viewReview(nullptr);
    }
}

// Gives layouts a usable height in every case: the fallback stands in both when there is no
// sub-menu header and when its height is 0.
float GameCommon::getSubMenuHeaderHeight(float fallback) const
{
    const float height = _subMenuHeader ? _subMenuHeader->getContentSize().height : 0.0f;
    return height > 0 ? height : fallback;
}

} // namespace common
