#pragma once

#include "Common/CallBackHandler.h"
#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"
#include "engine/scene/Layer.h"

#include <array>
#include <type_traits>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace Lime {

// The answer bar at the foot of the conversation, read from
// "ccbItems/LimeTalkDetailFooter.ccbi" (node name "limeHeaderNode"). Closed, it shows the
// talk and help buttons in a 78-high band below its origin; the talk button slides the sheet
// of the current question's three answers open (323 up) and closed again; tapping an answer
// closes it and reports the answer button (its tag is the answer kind) to the screen. Once
// the current question is answered, the talk button reports ending taps instead. With an
// answer-reveal item in use a frame on each answer tells its kind.
//
// The handler target (the screen that holds the bar) is not retained; it outlives the bar.
// Main thread.
class TalkDetailFooter : public engine::Layer, public common::LayoutBacked<TalkDetailFooter> {
public:
    // The rows' heights before the shuffle, in the rows' holder.
    static constexpr std::array<float, 3> kRowHeights = {-11, -111, -211};

    // Autoreleased, with no members yet; null when the layer cannot be made.
    static TalkDetailFooter* create();
    static const Table& layoutTable();

    ~TalkDetailFooter() override;
    bool init() override;

    // The object the four handlers are called on.
    void setHandler(engine::Ref* target) { _target = target; }
    // Called with the bar when it starts to open.
    template <typename T>
    void setCallBackOpenChoice(void (T::*function)(engine::Ref*)) { _open = asFunction(function); }
    // Called with the bar when it starts to close.
    template <typename T>
    void setCallBackCloseChoice(void (T::*function)(engine::Ref*)) { _close = asFunction(function); }
    // Called with the tapped answer button after the close handler.
    template <typename T>
    void setCallBackAnser(void (T::*function)(engine::Ref*)) { _anser = asFunction(function); }
    // Called with the bar when the talk button is tapped once the question is answered.
    template <typename T>
    void setCallBackEndingTap(void (T::*function)(engine::Ref*)) { _endingTap = asFunction(function); }

    // Keeps the character's scenario (its entry of "GameText/GameText.plist") and relation id,
    // shows the reveal frames when the all-characters or this character's reveal item is in
    // use, and sets the answer labels' line height to 20.
    void createItem(const engine::VariantMap& record, int relationId);
    // Keeps the scenario and relation id only.
    void setRecord(const engine::VariantMap& record, int relationId);
    // Loads question q: the rows white, each answer's "Text" in its label (a missing answer
    // keeps its label), and the rows shuffled: for i = 0, 1, 2 the heights i and
    // lrand48() % 3 swap; bad, good and excellent take heights 0, 1 and 2.
    void setAnser(int questionNo);
    // "EndingTimeline": the talk button now shows the ending texts.
    void setEndingTimeline();
    // "Default Timeline".
    void setDefaultTimeline();

    // Layout handlers.
    void __onTalkChoice(engine::Ref* sender, unsigned controlEvent);
    void __onChoice(engine::Ref* sender, unsigned controlEvent);
    void __onHelp(engine::Ref* sender, unsigned controlEvent);
    void __callbackOpenItem(engine::Node* node);
    void __callbackCloseItem(engine::Node* node);

    bool isOpen() const { return _open_; }
    bool isBusy() const { return _busy; }
    int getRelationId() const { return _relationId; }
    const engine::VariantMap& getQuestion() const { return _question; }
    // The row, label and frame of an answer kind (0 bad, 1 good, 2 excellent); null otherwise.
    engine::Node* getRow(int kind) const;
    engine::Label* getRowText(int kind) const;
    engine::Sprite* getRowFrame(int kind) const;

protected:
    TalkDetailFooter() = default;

private:
    template <typename T>
    static CallBackHandler::Function asFunction(void (T::*function)(engine::Ref*))
    {
        static_assert(std::is_base_of_v<engine::Ref, T>, "handler targets are engine::Ref objects");
        return static_cast<CallBackHandler::Function>(function);
    }
    void __call(CallBackHandler::Function function, engine::Ref* object, const char* emptyLine);
    void __tintRows(int pressedKind);
    void __runOpenClose(bool open);

    engine::RefPtr<engine::Node> _choiceBad;
    engine::RefPtr<engine::Label> _choiceBadText;
    engine::RefPtr<engine::Sprite> _choiceBadFrame;
    engine::RefPtr<engine::Node> _choiceGood;
    engine::RefPtr<engine::Label> _choiceGoodText;
    engine::RefPtr<engine::Sprite> _choiceGoodFrame;
    engine::RefPtr<engine::Node> _choiceEx;
    engine::RefPtr<engine::Label> _choiceExText;
    engine::RefPtr<engine::Sprite> _choiceExFrame;
    bool _open_ = false;
    bool _busy = false;
    engine::VariantMap _question;
    engine::Ref* _target = nullptr;
    CallBackHandler::Function _open = nullptr;
    CallBackHandler::Function _close = nullptr;
    CallBackHandler::Function _anser = nullptr;
    CallBackHandler::Function _endingTap = nullptr;
    int _relationId = 0;
    engine::VariantMap _record;
};

} // namespace Lime
