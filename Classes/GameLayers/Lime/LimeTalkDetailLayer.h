#pragma once

#include "Common/GameCommon.h"
#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "GameItems/LimeItems/AnswerTimeline.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"
#include "engine/base/Types.h"
#include "engine/events/Observers.h"
#include "engine/ui/Button.h"
#include "engine/storage/KeyValueStore.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class LayerColor;
class Node;
class Scene;
class ScrollView;
class Sprite;
} // namespace engine

namespace LineStyle {
class LineStyleText;
}

namespace Lime {

// The conversation screen: one character's chat as a column of line blocks in a vertical
// scroll view, with the answer bar under it, the sub header with the affection meter over it,
// the video offer button and the answer effect. Built from "ccbItems/LimeTalkDetail.ccbi"
// (node name "LimeLayer"; members "mAnimationManager" and "bgImage"; timelines
// "Default Timeline" and "KeyAnswerTimeline"). Screen 5.
//
// Every opening rebuilds the whole history from the stored progress and the question table;
// nothing of the column is stored. A block is a node as wide as the window tagged with its
// block tag, the number "%d%02d%02d" of (kind, question or entry number, index from 1):
// kinds 1/11 the first message group's texts/photos, 2/22 the second group's, 3 the player's
// answer, 4/5/7 an ending's message, photo and marker line. The list of blocks does not own
// them; the scroll view does, and the list is the display order, top first.
//
// While it is on stage the screen is the game manager's open conversation and takes its
// read-mark, new-message and answer-taken-back handlers. Main thread.
class LimeTalkDetailLayer : public common::GameCommon, public common::LayoutBacked<LimeTalkDetailLayer> {
public:
    // Height the visible column loses while the answer bar is open.
    static constexpr float kBarOpenHeight = 323.0f;
    // Seconds of the black fade of an ending entry: to black, held, back.
    static constexpr float kBlackFadeSeconds = 1.0f;
    // Affection needed for the happy ending (inclusive).
    static constexpr float kHappyEndAffection = 80.0f;

    // A new autoreleased scene holding the screen read from its layout, for the character
    // (relation id), its entry of "GameText/GameText.plist" and its entry of
    // "GameText/CharacterList.plist"; null when the layout cannot be read.
    static engine::Scene* scene(int relationId, const engine::VariantMap& gameList,
                                const engine::VariantMap& characterRecord);
    // A scene with a plain screen, without the layout.
    static engine::Scene* scene();
    static LimeTalkDetailLayer* create();

    // The block tag of (kind, number, index): "%d%02d%02d" read back as a number.
    static int blockTag(int kind, int number, int index);

    ~LimeTalkDetailLayer() override;

    // The screen base's, the sprite sheets, "simLimeMovieDialog", the three handlers.
    bool init() override;
    // View 5, the open conversation, the column, the bar, the header, the meter and the
    // effect; then initViewItem.
    void onEnter() override;
    // Help page 5 on the first visit, then the history (createLayer).
    void onEnterTransitionDidFinish() override;
    // Effects stopped, the handlers and the open conversation cleared, observers removed.
    void onExit() override;

    static const Table& layoutTable();

    // Fills the screen from its two entries: background, speaker, current question (seen now),
    // the bar's answers, the header's title and the meter.
    void initViewItem();
    // Builds the whole history: the stored ending's entries, then every question from the
    // current one back to 1, laid out from the top and scrolled to the bottom; the profile card
    // on the first visit; the key-question look.
    void createLayer(int relationId, const engine::VariantMap& gameList, const engine::VariantMap& characterRecord);

    // ---- Block builders: the block's height; atFront puts it first in the list, else last ----

    float __createLineBlockChara(int characterId, const std::string& text, const std::string& icon,
                                 const std::string& name, int time, int tag, bool atFront);
    float __createLineBlockCharaImage(int characterId, int photoNo, const std::string& icon,
                                      const std::string& name, int time, int tag, bool atFront);
    float __createLineBlockUser(const std::string& text, int questionNo, int time, int readUpTo, int tag,
                                bool atFront);
    // The ending's centred notice line.
    float __createMarker(const std::string& text, int tag, bool atFront);
    // Black text on a white bubble (character's side) or a pink one (player's side).
    LineStyle::LineStyleText* __lineStyleText(const std::string& text, bool characterSide);
    engine::Node* __lineMarkerText(const std::string& text);

    // True when the current question is a key question not yet answered.
    bool __setKeyQuestion();
    // 1: the key-question look; anything else: effects stopped and the default look.
    void __view(int on);
    // Lays every listed block out from the top and scrolls to the bottom in 0.3 s.
    void __itemRefresh();
    // Shows the last listed block by the one-new-block rule, without laying out.
    void __setNewItem(float height);

    // ---- Answers ----

    // The answer bar's answer: the sender is the pressed button, its tag the answer kind.
    void __setCharaPercentage(engine::Ref* sender);
    // The ending rule, then the ending or the next question's schedule.
    void __setNextEvent(int answerKind, const engine::VariantMap& question);
    // Ends the answer's store transaction, when one is open.
    void __commitAnswer();
    // "simLimeMovieDialog": the video offer for the question in the sender's tag.
    void __viewMovie(engine::Ref* sender);

    // ---- Live updates ----

    void __setReadChoice(engine::Ref* sender);
    void __setNewQuestion(engine::Ref* sender);
    void __recoveryChoice(engine::Ref* sender);
    void __viewUp(engine::Ref* sender);
    void __viewDown(engine::Ref* sender);
    // Icon button: the character's card on touch ended.
    void __onButton(engine::Ref* sender, engine::Button::TouchEventType touchEvent);
    // Photo button: grey while pressed, the photo viewer on touch ended.
    void __onImageButton(engine::Ref* sender, engine::Button::TouchEventType touchEvent);
    // Back to the messenger's talk list, unless an ending was reached in this visit.
    void __viewClose(engine::Ref* sender);

    // ---- Endings ----

    // Called when the meter is back in its place after the ending animation.
    void startLimeEndingText();
    // The talk button while the current question is answered: the next ending entry, or after
    // the last the ending itself.
    void __setEndingText(engine::Ref* sender);
    // A stored ending: its dialog again and all its entries appended.
    void __initEndingText();

    // ---- State, for the screen's own tests and tools ----

    int getRelationTag() const { return _relationTag; }
    int getQuestionNo() const { return _questionNo; }
    int getCharacterId() const { return _characterId; }
    const std::vector<engine::Node*>& getLineBlockList() const { return _lineBlockList; }
    // The block tags in display order.
    std::vector<int> getBlockTags() const;
    engine::ScrollView* getScrollView() const { return _scrollView; }
    engine::LayerColor* getFadeLayer() const { return _fadeLayer; }
    float getFooterHeight() const { return _footerHeight; }
    float getContainerHeight() const { return _containerHeight; }
    float getContentHeight() const { return _contentHeight; }
    float getInnerHeight() const { return _innerHeight; }
    int getEndingTextNo() const { return _endingTextNo; }
    bool isBadEnd01() const { return _isBadEnd01; }
    bool isBadEnd02() const { return _isBadEnd02; }
    bool isHappyEnd() const { return _isHappyEnd; }
    bool isEnded() const { return _isEnded; }
    bool isEndingBusy() const { return _isEndingBusy; }
    engine::Sprite* getBgImage() const { return bgImage.get(); }

private:
    LimeTalkDetailLayer();

    // Speaker of a message group: icon, name and character id.
    struct Speaker {
        std::string icon;
        std::string name;
        int characterId = 0;
    };
    Speaker __groupSpeaker(const engine::VariantMap& question, const char* speakerKey) const;
    Speaker __speaker(int characterId) const;
    // One of a question's character messages: a text, or a photo when isImage.
    struct QuestionMessage {
        Speaker speaker;
        std::string text;
        int photoNo = 0;
        int tag = 0;
        bool isImage = false;
    };
    // The question's messages in reading order: the first group's texts and photos, then the
    // second group's; a group without texts is left out.
    std::vector<QuestionMessage> __questionMessages(const engine::VariantMap& question, int questionNo) const;
    float __createQuestionBlock(const QuestionMessage& message, int time, bool atFront);
    // The entries of the ending the flags name (bad 1, bad 2, happy), in number order.
    std::vector<engine::VariantMap> __endingEntries(bool badEnd01, bool badEnd02, bool happyEnd) const;
    // The one-new-block step for the block just appended; its height, or 0 when it was a repeat.
    float __showNewBlock(float height);
    // An ending entry's blocks; live (sounds, the one-new-block step) or on reopening.
    void __addEndingEntry(const engine::VariantMap& entry, int entryNo, int time, bool live, float& total);
    engine::Node* __blockWithTag(int tag) const;
    void __putBlock(engine::Node* block, bool atFront);
    void __layoutFromTop();
    // The icon button and name label of a character block of height h.
    void __addSpeaker(engine::Node* block, int characterId, const std::string& icon, const std::string& name,
                      float h);
    // The background picture from the texture cache, or decoded on a worker when not there.
    void __loadBackground();
    void __showBackground();
    void __addTimeLabel(engine::Node* block, int time, engine::Vec2 topLeft, engine::Vec2 anchor);

    engine::ScrollView* _scrollView = nullptr;
    engine::RefPtr<engine::Sprite> bgImage;
    engine::LayerColor* _fadeLayer = nullptr;
    std::string _bgImagePath;
    std::string _charaLimeName;
    std::string _charaLimeIcon;
    std::vector<engine::Node*> _lineBlockList;
    int _questionNo = 0;
    int _characterId = 0;
    int _endingTextNo = 1;
    float _footerHeight = 0;
    float _containerHeight = 0;
    float _contentHeight = 0;
    float _innerHeight = 0;
    float _layoutY = 0;
    bool _isBadEnd01 = false;
    bool _isBadEnd02 = false;
    bool _isHappyEnd = false;
    bool _isEnded = false;
    bool _isEndingBusy = true;
    // The store transaction of the answer being scored (see __setCharaPercentage), or null.
    engine::KeyValueStore::Batch* _answerBatch = nullptr;
    engine::VariantMap _gameList;
    engine::VariantMap _charaList;
    int _relationTag = 0;
    engine::Observers _screenObservers{this};
    // Gone with the screen: a background decoded after it went is not shown.
    std::shared_ptr<bool> _backgroundGuard = std::make_shared<bool>(true);
};

using LimeTalkDetailLayerLoader = common::LayoutLoader<LimeTalkDetailLayer>;

} // namespace Lime
