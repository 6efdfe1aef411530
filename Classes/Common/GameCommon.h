#pragma once

#include "Common/CallBackHandler.h"
#include "GameItems/LimeItems/AnswerTimeline.h"
#include "GameItems/LimeItems/ParameterTimeline.h"
#include "GameItems/LimeItems/TalkDetailFooter.h"
#include "GameItems/LimeItems/TalkDetailFooterCreator.h"
#include "PlatformBridges/ADFMovieRewardDelegate.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"
#include "engine/events/Observers.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace engine {
class LayerColor;
class Scene;
} // namespace engine

namespace Lime {
class ChoiceAnswerItem;
class FooterItem;
class MovieBtnItem;
class ParameterItem;
class TalkDetailFooter;
} // namespace Lime

namespace MainMenu {
class MainMovieBtnItem;
class MenuButtonItem;
class MenuHeaderItem;
} // namespace MainMenu

namespace SubMenu {
class SubMenuHeaderItem;
}

namespace common {

class DataManager;
class PopupBase;

// The base layer of every full screen (home, messenger, conversation, quests, shop,
// settings). Each screen is one scene holding one GameCommon subclass. The base owns three
// containers (plain nodes with anchor (0, 1) at the window's top-left corner, so their
// children use that corner as origin and negative y downward):
//   UI container        z 4,   tag 4:   headers, menus, footers;
//   game-sub container  z 20,  tag 20:  full-screen popups;
//   dialog container    z 400, tag 400: dialogs and overlays.
// While on stage it answers the fourteen screen notifications (observers added on enter and
// all removed on exit), hosts popups, opens the dialogs the screens share, swaps scenes with
// a 0.2 s fade or a 0.3 s slide, and is the video-reward network's delegate (the screen made
// last is the one that hears the videos).
//
// Widget fields only point at nodes the scene graph owns; an operation on a widget the
// screen does not have does nothing, and a creator that gives nothing adds nothing.
// Subclasses call the base's init, onEnter, onEnterTransitionDidFinish and onExit first.
// Main thread only.
class GameCommon : public engine::Layer, public Adfurikun::ADFMovieRewardDelegate {
public:
    // Tags (and z-orders) of the containers and of the action of the home video button.
    static constexpr int kUiContainerTag = 4;
    static constexpr int kGameSubContainerTag = 20;
    static constexpr int kDialogContainerTag = 400;
    static constexpr int kMovieBtnActionTag = 1192;
    // Tag and z-order of the idle ad timer in the dialog container.
    static constexpr int kIdleTimerTag = 10000;
    // Seconds of the scene changes.
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kSlideSeconds = 0.3f;

    ~GameCommon() override;

    // The layer, the video delegate, then the three containers. False when the layer fails.
    bool init() override;
    // Observes the screen notifications.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // Removes every observer of the screen and empties the game manager's handler slots that
    // point at it, then the layer's exit.
    void onExit() override;

    // ---- Rewarded video (delegate; called by the network on the main thread) ----

    void prepareSuccess(const char* appId) override;
    // Pauses the director and stops the frame loop while the video plays.
    void startPlaying(const char* appId, const char* type) override;
    // Resumes the engine (when it was paused for the video) and posts "simMovieAdClose".
    void finishedPlaying(const char* appId) override;
    // Resumes the engine when it was paused for the video; posts nothing.
    void failedPlaying(const char* appId) override;
    // The video's page closed: resumes the engine when it is still paused for the video, so
    // a bridge that reports only the close does not leave the game frozen.
    void adClose(const char* appId) override;
    // "simMovieAdPlay".
    void __playMovie(engine::Ref* sender);
    // Stops the music and effects, asks the network to play and grants the reward at once
    // (whatever the video's outcome): in the conversation the last answer is taken back,
    // elsewhere the home header refills stamina.
    void playMovie();

    // ---- Containers ----

    engine::Node* getUiContainer() const { return _uiContainer; }
    engine::Node* getGameSubContainer() const { return _gameSubContainer; }
    engine::Node* getDialogContainer() const { return _dialogContainer; }

    // ---- Shared widgets ----

    // The home header at (0, -(its height + header space)) in the UI container, its buttons
    // wired to the screen: help, reservation gift, messenger, stamina item, and stamina at
    // zero to the video button offer.
    void createMenuHeader();
    // The home menu in the UI container at z 5, tag 5, (0, -its height). The home cards are
    // made first and post their new-message badges as they enter, before any menu hears them,
    // so the menu starts with badges 0 and 9 raised when a card already shows a new message.
    void createMenuButton();
    // The home video button in the UI container at (0, 40).
    void createMainMovieBtn();
    // The character container (z 0, tag 0 of the screen) and its characters: a full figure
    // once the character's happy ending was cleared, else a photo card whose counted taps
    // spend stamina through the header. The container's y is -90 on a window 1136 high or
    // higher, else -90 - (1136 - height) + the footer space cut to a whole number.
    void createCharacter();
    void __createCharacter();
    // Each character takes the position and rotation of child number (its tag) of `layer`,
    // counting from 1; one without such a child stays where it is.
    void setCharacterPos(engine::Node* layer);
    // A counted tap on a card: the header spends one stamina.
    void __tapCharaPowerUpdate(engine::Ref* sender);
    // The message schedule's new message: the card tagged as the sender redraws its meter
    // and the header plays its messenger effect.
    void __newCharaLimeMessage(engine::Ref* sender);
    void onLimeMesse();
    // Stamina reached zero: the video button slides in for 50 seconds when it is out, a draw
    // of 0 to 99 is below "video_1" (taken as 0 to 100) and a video is ready.
    void __viewMovieBtn();

    // The sub header of the view (with a title picture) at (0, -header space) in the UI
    // container, its back button calling `back`.
    void createSubMenuHeader(int view, const CallBackHandler& back);
    void createSubMenuHeader(int view, const std::string& title, const CallBackHandler& back);
    template <typename T>
    void createSubMenuHeader(int view, T* target, void (T::*back)(engine::Ref*))
    {
        createSubMenuHeader(view, CallBackHandler(target, back));
    }
    template <typename T>
    void createSubMenuHeader(int view, const std::string& title, T* target, void (T::*back)(engine::Ref*))
    {
        createSubMenuHeader(view, title, CallBackHandler(target, back));
    }
    void changeSubMenuHeader(int view, const std::string& title);
    // The messenger's tab bar for the view in the UI container, its bottom edge at the
    // window's bottom, raised by the footer space while ads are on; its tabs call `tab`.
    // Its badge then follows the game manager's unread count (__setLimeTalkNumBatch).
    void createLimeFooter(int view, const CallBackHandler& tab);
    template <typename T>
    void createLimeFooter(int view, T* target, void (T::*tab)(engine::Ref*))
    {
        createLimeFooter(view, CallBackHandler(target, tab));
    }
    // The tab bar redraws its unread badge; nothing without a tab bar.
    void __setLimeTalkNumBatch();
    void setPointSubMenuHeader();
    void __setPointSubMenuHeader(engine::Ref* sender);

    // The widgets; null when the screen has none.
    MainMenu::MenuHeaderItem* getMenuHeader() const { return _menuHeader.get(); }
    MainMenu::MenuButtonItem* getMenuButton() const { return _menuButton.get(); }
    MainMenu::MainMovieBtnItem* getMainMovieBtn() const { return _mainMovieBtn.get(); }
    engine::Node* getCharacterContainer() const { return _characterContainer.get(); }
    SubMenu::SubMenuHeaderItem* getSubMenuHeader() const { return _subMenuHeader.get(); }
    // The height of the sub header's band as drawn, in points; `fallback` without one.
    float getSubMenuHeaderHeight(float fallback) const;
    Lime::FooterItem* getLimeFooter() const { return _limeFooter.get(); }

    // ---- Conversation widgets ----
    // Each driver does nothing when the screen has not made its widget.

    // The sub header of view 5 with the back handler; over it a black dim overlay of the
    // window's size (alpha 0) and the affection meter at (header width, -30), both in the
    // header.
    void createSubMenuHeaderLime(const CallBackHandler& back);
    template <typename T>
    void createSubMenuHeaderLime(T* target, void (T::*back)(engine::Ref*))
    {
        createSubMenuHeaderLime(CallBackHandler(target, back));
    }
    // The answer effect at (0, -window height / 2) in the UI container.
    void createChoiceAnswer();
    // The answer bar on the screen itself at (0, y), its handlers called on target: open and
    // close with the bar, answer with the answer button, ending tap with the bar.
    template <typename T>
    void createTalkDetailFooter(float y, T* target, void (T::*open)(engine::Ref*), void (T::*close)(engine::Ref*),
                                void (T::*answer)(engine::Ref*), void (T::*endingTap)(engine::Ref*));
    // The answer bar takes the character's scenario and relation id (and shows the reveal
    // frames when a reveal item is in use).
    void createTalkDetailFooter(const engine::VariantMap& record, int relationId);
    // The answer bar shows question q's answers.
    void setAnserTalkDetailFooter(int questionNo);
    // The video offer button on the screen itself at (0, window height - header space).
    void createLimeMovieBtn();

    // The answer effect plays the reaction to the kind.
    void choiceSetTimeline(Lime::AnswerTimeline kind);
    // The meter shows the character's stored affection.
    void createPercentage(int relationId);
    // The meter counts from start by amount.
    void setPercentage(float start, float amount);
    // The meter redraws the stored value.
    void resetPercentage();
    void setTimelinePercentage(Lime::ParameterTimeline timeline);
    void defaultPercentage();
    // The video button slides in for question q when a draw of 0 to 99 is below "video_2"
    // (taken as 0 to 100) and a video is ready.
    void viewLimeMovieBtn(int questionNo);
    // Slides the video button out when it is in.
    void outLimeMovieBtn();
    // The photo viewer of the photo in the game-sub container, without a close handler.
    void viewPhoto(int photoNo);

    // The ending animation, 6.2 s: the overlay darkens (0.5 s to 1.5 s), the meter travels to
    // the middle of the screen (3 s to 3.85 s) and plays its key-answer move, the overlay
    // clears (4.85 s to 5.85 s), the meter travels back (5.35 s to 6.2 s); then the answer bar
    // plays its ending timeline and the sender (the conversation screen) starts its ending
    // texts (T::startLimeEndingText). Without the meter or the header the same 6.2 s pass
    // before the bar and the texts go on.
    template <typename T>
    void startLimeParamAction(T* sender)
    {
        __startLimeParamAction(sender, [sender] { sender->startLimeEndingText(); });
    }
    void __startLimeParamAction(engine::Ref* sender, std::function<void()> startEndingText);
    // The second half: from the meter in the middle back to its place.
    void __endLimeParamAction(engine::Ref* sender);

    Lime::ChoiceAnswerItem* getChoiceAnswer() const { return _choiceAnswer.get(); }
    Lime::TalkDetailFooter* getTalkDetailFooter() const { return _talkDetailFooter.get(); }
    Lime::ParameterItem* getParameter() const { return _parameter.get(); }
    Lime::MovieBtnItem* getLimeMovieBtn() const { return _limeMovieBtn.get(); }
    engine::LayerColor* getDimOverlay() const { return _dimOverlay.get(); }

    // ---- Hosting ----

    // Adds the popup to the dialog container (anchor (0, 1) honoured, at (0, 0), z -1) and,
    // when a handler is given, makes it the popup's close handler. A null popup or a screen
    // without the container adds nothing (one log line) and returns false.
    bool __setViewDialog(PopupBase* popup, const CallBackHandler& close = CallBackHandler());
    template <typename T>
    bool __setViewDialog(PopupBase* popup, void (T::*close)(engine::Ref*))
    {
        return __setViewDialog(popup, CallBackHandler(static_cast<T*>(this), close));
    }
    // The same in the game-sub container, at z 0.
    bool __setViewGameSub(PopupBase* popup, const CallBackHandler& close = CallBackHandler());
    template <typename T>
    bool __setViewGameSub(PopupBase* popup, void (T::*close)(engine::Ref*))
    {
        return __setViewGameSub(popup, CallBackHandler(static_cast<T*>(this), close));
    }
    bool viewDialog(PopupBase* popup) { return __setViewDialog(popup); }
    bool viewGameSub(PopupBase* popup) { return __setViewGameSub(popup); }

    // ---- Loading popup and messages ----

    // Opens the loading popup in the dialog container, once per screen: the mark it sets is
    // cleared only by closeLoading.
    void __showLoading(engine::Ref* sender);
    void showLoading();
    // Clears the mark and posts "SimCloseLoading"; nothing when the mark is not set.
    void closeLoading();
    bool isLoadingShown() const { return _loadingShown; }

    // "SimMainNotOpenCharacter": the sender's tag is the relation id.
    void __viewNotOpenCharacter(engine::Ref* sender);
    // The message for a locked character: ids 4 to 7 name the character whose date story
    // opens it, any other id the seven-story text.
    void viewNotOpenCharacter(int relationId);
    // The comment of that message: the name is cut at a character boundary so that the text
    // stays within 254 bytes.
    static std::string notOpenCharacterComment(int relationId, const std::string& name);
    // "SimItemSetStatusPowerMaxError": stamina is full, the item was not used.
    void __viewSetStatusPowerMaxError(engine::Ref* sender);
    // The reservation gift arrived.
    void viewReservation();
    // Asks whether to open the opening movie; its confirm opens the link.
    void viewPV();
    void __viewPV();

    // ---- Scene switching ----
    // A screen changes scene once: after a change has been asked for, further changes from
    // the same screen are refused with a log line, so two quick presses replace the scene
    // once. A scene that cannot be made changes nothing.

    void replaceMainGameScene();
    void replaceSettingScene();
    void replaceItemShopScene();
    void replaceQuestScene();
    // Messenger (view): fade when the flag is set, else slide in from the left.
    void replaceLimeScene(bool fade, int view);
    // Conversation of the character: its messenger badge is cleared first; fade when the
    // flag is set, else slide in from the right.
    void replaceLimeTalkDetailScene(bool fade, int relationId, const engine::VariantMap& gameList,
                                    const engine::VariantMap& character);
    // The messenger on the talk list, fading.
    void __replaceLimeScene();
    // "simMainMenuTouch": by the sender's tag 0 messenger, 1 shop, 2 quests, 3 settings.
    void __callOpenMenu(engine::Ref* sender);
    // "SimViewTalkDetail": the sender's tag is the relation id; a sender whose name contains
    // "fade" fades, any other slides in from the right.
    void __replaceTalkDetail(engine::Ref* sender);
    bool isSceneChanging() const { return _sceneChanging; }

    // ---- Dialogs ----

    // "simMainHelp": the help overlay of the view in the sender's tag.
    void __viewHelp(engine::Ref* sender);
    void viewHelp(int view);
    // "SimViewCharaDetail": the card of the character in the sender's tag, in list mode unless
    // the sender has a name (the conversation names it).
    void __viewCharaDetail(engine::Ref* sender);
    // The character card of the relation id; nothing (one log line) for a character the list
    // does not have.
    void viewCharaDetail(int relationId, bool listMode);
    // "SimMyPageViewUser".
    void __viewChangeProf(engine::Ref* sender);
    void viewChangeProf();
    // First start: the name dialog in first-entry mode, closing into __viewPrologue; then
    // the message schedule starts.
    void viewProf();
    void __viewPrologue(engine::Ref* sender);
    // "simMainMovieDialog": stops the home video button's timer, opens the video offer.
    void __viewMainMovie(engine::Ref* sender);
    void viewMovie(int questionNo);
    void __viewItemUse();
    void __setStatusPowerMax();
    // The daily bonus dialog unless today's bonus was granted.
    void viewDailyBonus();
    void __viewReview(engine::Ref* sender);
    void __callbackViewReview();
    void __viewBackLimeMyPage(engine::Ref* sender);
    // Posts "sim_main_menu_dialog_close".
    void __setActiveMenuButton();

    // ---- Ending flows (relation id = the character) ----

    // Bad ending 1: the end-of-route dialog in its bad-end form and "Sounds/badend.mp3"; in
    // the messenger or the conversation (views 3, 5) the answer bar goes back to its default
    // look and the first clear of bad ending 1 is stored.
    void viewCharaEd01(int relationId);
    // Bad ending 2, the same with its own first-clear flag.
    void viewCharaEd02(int relationId);
    // The happy ending's date story ("DateStory" of "GameText/CharaText.plist", an empty
    // script when there is none) in the scenario player, in the game-sub container. In views 3
    // and 5 the answer bar goes back to its default look and the close runs
    // __viewCharaHappyEndClose; elsewhere (the friend list) __viewBackLimeFriend.
    void viewCharaEd03(int relationId);
    // The after-story the same way; its close runs __viewChara08Clear in views 3 and 5, else
    // __viewBackLimeFriend.
    void viewCharaEdAfter(int relationId);
    // A conversation reopened after a bad ending: the bad-end form and "Sounds/badend.mp3".
    void viewCharaBadEnd(int relationId);
    // A conversation reopened after its happy ending: the happy-end form.
    void viewCharaHappyEnd(int relationId);
    // Notification handlers: the relation id is the sender's tag.
    void __viewCharaEd01(engine::Ref* sender);
    void __viewCharaEd02(engine::Ref* sender);
    void __viewCharaEd03(engine::Ref* sender);
    void __viewCharaEdAfter(engine::Ref* sender);
    // The date story closed in the messenger: view 5, then the first clear of the character
    // whose story was played (setHappyEndFirstClear).
    void __viewCharaHappyEndClose(engine::Ref* sender);
    // The after-story closed in the messenger: view 5 and the message that after-stories open
    // in the friend list.
    void __viewChara08Clear(engine::Ref* sender);
    // A story closed elsewhere: the friend list is the view again.
    void __viewBackLimeFriend(engine::Ref* sender);
    // View 5 and the bad-end form for the open conversation's character, with its sound.
    void __viewCharaBadEndClose(engine::Ref* sender);
    // What a first happy ending of the character wins, once: the total of cleared characters
    // and the first-clear flag, then the next character opened with a message, or character 8
    // once seven are cleared, or the favourite's after-story once all eight are, or else the
    // review offer. Nothing when its first clear is already stored. The story's close calls
    // it, and so does a conversation reopened after a happy ending whose close never came
    // (the app ended during the ending), so the unlock is never lost.
    void setHappyEndFirstClear(int relationId);

protected:
    GameCommon();

    // The scene a switch asks for; null when it cannot be made.
    enum class Transition { Fade, SlideFromLeft, SlideFromRight };
    bool __changeScene(const char* what, const std::function<engine::Scene*()>& make, Transition transition);

private:
    void __observe(const char* name, void (GameCommon::*handler)(engine::Ref*));
    bool __host(engine::Node* container, int z, PopupBase* popup, const CallBackHandler& close);
    // A bad ending's dialog and sound; in views 3 and 5 the answer bar's default look and the
    // first clear stored through `setCleared` unless `cleared` already gave it.
    void __viewBadEnding(int relationId, bool (DataManager::*cleared)(int), bool (DataManager::*setCleared)(int, bool));
    // Opens the character's story of that kind ("DateStory", "AfterStory") with its close.
    void __playStory(int relationId, const char* kind, void (GameCommon::*close)(engine::Ref*));
    void __resumeAfterVideo();
    void __addTalkDetailFooter(float y, Lime::TalkDetailFooter* footer);
    void __finishLimeParamAction();

    // The screen notifications, observed from enter to exit.
    engine::Observers _observers{this};
    // Held as well as owned by the scene graph, so that an operation after a widget was
    // taken off the screen never reaches a freed node.
    engine::RefPtr<MainMenu::MenuHeaderItem> _menuHeader;
    engine::RefPtr<MainMenu::MenuButtonItem> _menuButton;
    engine::RefPtr<MainMenu::MainMovieBtnItem> _mainMovieBtn;
    engine::RefPtr<engine::Node> _characterContainer;
    engine::RefPtr<SubMenu::SubMenuHeaderItem> _subMenuHeader;
    engine::RefPtr<Lime::ChoiceAnswerItem> _choiceAnswer;
    engine::RefPtr<Lime::TalkDetailFooter> _talkDetailFooter;
    engine::RefPtr<Lime::ParameterItem> _parameter;
    engine::RefPtr<Lime::MovieBtnItem> _limeMovieBtn;
    engine::RefPtr<engine::LayerColor> _dimOverlay;
    // What the ending animation calls when it is over.
    std::function<void()> _startEndingText;
    engine::RefPtr<Lime::FooterItem> _limeFooter;
    engine::Node* _dialogContainer = nullptr;
    engine::Node* _gameSubContainer = nullptr;
    engine::Node* _uiContainer = nullptr;
    bool _loadingShown = false;
    bool _sceneChanging = false;
    bool _pausedForVideo = false;
    // The character whose story plays now (0 when none).
    int _storyRelationId = 0;
};

template <typename T>
void GameCommon::createTalkDetailFooter(float y, T* target, void (T::*open)(engine::Ref*),
                                        void (T::*close)(engine::Ref*), void (T::*answer)(engine::Ref*),
                                        void (T::*endingTap)(engine::Ref*))
{
    Lime::TalkDetailFooter* footer = Lime::TalkDetailFooterCreator::createItem();
    if (!footer)
        return;
    footer->setHandler(target);
    footer->setCallBackOpenChoice(open);
    footer->setCallBackCloseChoice(close);
    footer->setCallBackAnser(answer);
    footer->setCallBackEndingTap(endingTap);
    __addTalkDetailFooter(y, footer);
}

} // namespace common
