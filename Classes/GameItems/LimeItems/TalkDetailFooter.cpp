/*
 * Runs the answer bar: fills three answer rows from the scenario, shuffles them, plays the open
 * and close slides and passes taps on to the screen. A tap that starts a slide sets _busy; the
 * layout's callbacks, __callbackOpenItem and __callbackCloseItem, clear it and settle _open_, so
 * both flags follow the animation and not the tap. createItem or setRecord has to run before
 * setAnser, which looks the question up in the kept _record. Row, label and frame are all
 * addressed by one answer kind, 0 to 2, which is also the tag expected on the answer buttons.
 */
#include "GameItems/LimeItems/TalkDetailFooter.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/SimFunc.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <utility>

namespace Lime {

namespace {
constexpr float kAnswerLineHeight = 20;
constexpr int kHelpView = 5;
const engine::Color3B kPressed(166, 166, 166);
} // namespace

// Until autorelease nothing else owns the object, so a failed init deletes it directly.
TalkDetailFooter* TalkDetailFooter::create()
{
    auto* footer = new TalkDetailFooter;
    if (!footer->init()) {
        delete footer;
        return nullptr;
    }
    footer->autorelease();
    return footer;
}

// Built once, on the first call. The strings have to match the names in the layout file, since
// they are the link between it and these members and handlers.
const TalkDetailFooter::Table& TalkDetailFooter::layoutTable()
{
    static const Table table = Table()
                                   .member("ChoiceBad", &TalkDetailFooter::_choiceBad)
                                   .member("ChoiceBadText", &TalkDetailFooter::_choiceBadText)
                                   .member("ChoiceBadFrame", &TalkDetailFooter::_choiceBadFrame)
                                   .member("ChoiceGood", &TalkDetailFooter::_choiceGood)
                                   .member("ChoiceGoodText", &TalkDetailFooter::_choiceGoodText)
                                   .member("ChoiceGoodFrame", &TalkDetailFooter::_choiceGoodFrame)
                                   .member("ChoiceEx", &TalkDetailFooter::_choiceEx)
                                   .member("ChoiceExText", &TalkDetailFooter::_choiceExText)
                                   .member("ChoiceExFrame", &TalkDetailFooter::_choiceExFrame)
                                   .control("onChoice", &TalkDetailFooter::__onChoice)
                                   .control("onTalkChoice", &TalkDetailFooter::__onTalkChoice)
                                   .control("onHelp", &TalkDetailFooter::__onHelp)
                                   .callFunc("callbackOpenItem", &TalkDetailFooter::__callbackOpenItem)
                                   .callFunc("callbackCloseItem", &TalkDetailFooter::__callbackCloseItem);
    return table;
}

TalkDetailFooter::~TalkDetailFooter() = default;

bool TalkDetailFooter::init()
{
    return engine::Layer::init();
}

// Kinds must keep the same numbers here, in getRowText, in getRowFrame and in kKeys of setAnser;
// -1, used for no row, gives null.
engine::Node* TalkDetailFooter::getRow(int kind) const
{
    switch (kind) {
    case 0: return _choiceBad.get();
    case 1: return _choiceGood.get();
    case 2: return _choiceEx.get();
    default: return nullptr;
    }
}

engine::Label* TalkDetailFooter::getRowText(int kind) const
{
    switch (kind) {
    case 0: return _choiceBadText.get();
    case 1: return _choiceGoodText.get();
    case 2: return _choiceExText.get();
    default: return nullptr;
    }
}

engine::Sprite* TalkDetailFooter::getRowFrame(int kind) const
{
    switch (kind) {
    case 0: return _choiceBadFrame.get();
    case 1: return _choiceGoodFrame.get();
    case 2: return _choiceExFrame.get();
    default: return nullptr;
    }
}

void TalkDetailFooter::setRecord(const engine::VariantMap& record, int relationId)
{
    _record = record;
    _relationId = relationId;
}

void TalkDetailFooter::createItem(const engine::VariantMap& record, int relationId)
{
    setRecord(record, relationId);
    auto* data = common::DataManager::getInstance();
    if (data->isItemUseAllOpenChoice() || data->isItemUseCharaOpenChoice(relationId)) {
        for (int kind = 0; kind < 3; ++kind)
            if (engine::Sprite* frame = getRowFrame(kind))
                frame->setVisible(true);
    }
    for (int kind = 0; kind < 3; ++kind)
        if (engine::Label* text = getRowText(kind))
            text->setLineHeight(kAnswerLineHeight);
}

// Colors the first child of each row, so a row that is missing or has no children is skipped. Kind
// -1 matches no row and turns them all white.
void TalkDetailFooter::__tintRows(int pressedKind)
{
    for (int kind = 0; kind < 3; ++kind) {
        engine::Node* row = getRow(kind);
        if (!row || row->getChildren().empty())
            continue;
        row->getChildren().front()->setColor(kind == pressedKind ? kPressed : engine::Color3B::WHITE);
    }
}

void TalkDetailFooter::setAnser(int questionNo)
{
    __tintRows(-1);
    // Kept in a member, so the answer references taken below stay valid through the loop and
    // getQuestion can return the same question later.
    _question = common::SimFunc::getLimeQuestionList(_record, questionNo);
    static const char* const kKeys[3] = {"AnswerBad", "AnswerGood", "AnswerExcellent"};
    for (int kind = 0; kind < 3; ++kind) {
        if (!common::CommFunc::mapKeyExists(_question, kKeys[kind]))
            continue;
        const engine::VariantMap& answer = _question.at(kKeys[kind]).asVariantMap();
        engine::Label* text = getRowText(kind);
        if (text && common::CommFunc::mapKeyExists(answer, "Text"))
            text->setString(answer.at("Text").asString());
    }
    // As the game always shuffled: each place swaps with a draw of three (not uniform).
    std::array<float, 3> heights = kRowHeights;
    // With draws 1, 2, 0 the heights go from -11, -111, -211 to -111, -11, -211, then -111, -211,
    // -11, then -11, -211, -111: bad ends at -11, good at -211 and excellent at -111.
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const auto j = static_cast<std::size_t>(engine::Random::lrand48() % 3);
        std::swap(heights[i], heights[j]);
    }
    for (int kind = 0; kind < 3; ++kind)
        if (engine::Node* row = getRow(kind))
            row->setPosition(engine::Vec2(0, heights[static_cast<std::size_t>(kind)]));
}

void TalkDetailFooter::setEndingTimeline()
{
    runTimeline("EndingTimeline");
}

void TalkDetailFooter::setDefaultTimeline()
{
    runTimeline("Default Timeline");
}

// Joins the function with _target only at the call, so setHandler and the setCallBack functions
// may run in any order before the first tap.
void TalkDetailFooter::__call(CallBackHandler::Function function, engine::Ref* object, const char* emptyLine)
{
    CallBackHandler(_target, function).call(object, emptyLine);
}

// Only picks and plays the slide; callers set _busy first, and the flags change again in the
// layout's callbacks.
void TalkDetailFooter::__runOpenClose(bool open)
{
    const bool noAds = common::DataManager::getInstance()->isAdDeleted();
    if (open)
        runTimeline(noAds ? "openChoiceTimelineNoAds" : "openChoiceTimeline");
    else
        runTimeline(noAds ? "closeChoiceTimelineNoAds" : "closeChoiceTimeline");
}

void TalkDetailFooter::__onTalkChoice(engine::Ref*, unsigned)
{
    auto* data = common::DataManager::getInstance();
    const int questionNo = data->getCharaQuestionNo(_relationId);
    // A recorded choice time other than 0 means the question is answered. This is tested before
    // _busy, so ending taps are reported even during a slide.
    if (data->getUserChoiceTimeCharaQuestionNo(_relationId, questionNo) != 0) {
        __call(_endingTap, this, "_selectorEnding:: non _handler");
        return;
    }
    if (_busy)
        return;
    _busy = true;
    if (_open_) {
        __runOpenClose(false);
        __call(_close, this, "_selectorClose:: non _handler");
    } else {
        __runOpenClose(true);
        __call(_open, this, "_selectorOpen:: non _handler");
    }
}

// A touch down tints the pressed row and any other event turns the rows white, even while a slide
// runs. Only a touch up inside goes on to close the bar, and _busy then makes further taps do
// nothing until the close callback.
void TalkDetailFooter::__onChoice(engine::Ref* sender, unsigned controlEvent)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int kind = node ? node->getTag() : -1;
    __tintRows(controlEvent == engine::Control::EventType::TOUCH_DOWN ? kind : -1);
    if (controlEvent != engine::Control::EventType::TOUCH_UP_INSIDE || _busy)
        return;
    _busy = true;
    __runOpenClose(false);
    __call(_close, this, "closeChoiceTimeline:: non _handler");
    __call(_anser, sender, "_selectorAnser:: non _handler");
}

void TalkDetailFooter::__onHelp(engine::Ref*, unsigned)
{
    if (_open_)
        return;
    engine::Node* help = engine::Node::create();
    if (!help)
        return;
    // The tag is the payload: the node is not added to a scene here, it only carries the view
    // number to the observers.
    help->setTag(kHelpView);
    engine::NotificationCenter::getInstance().postNotification("simMainHelp", help);
}

void TalkDetailFooter::__callbackOpenItem(engine::Node*)
{
    _busy = false;
    _open_ = true;
}

void TalkDetailFooter::__callbackCloseItem(engine::Node*)
{
    _busy = false;
    _open_ = false;
    runTimeline("Default Timeline");
}

} // namespace Lime
