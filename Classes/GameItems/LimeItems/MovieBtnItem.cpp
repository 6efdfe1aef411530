/*
 * Plays the timelines of the video offer button and reports a tap through the notification center.
 * The question number stored when the button slides in is the one a later tap sends.
 */
#include "GameItems/LimeItems/MovieBtnItem.h"

#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"

namespace Lime {

MovieBtnItem* MovieBtnItem::create()
{
    auto* button = new MovieBtnItem;
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

const MovieBtnItem::Table& MovieBtnItem::layoutTable()
{
    static const Table table = Table().control("onMovie", &MovieBtnItem::__onMovie);
    return table;
}

bool MovieBtnItem::init()
{
    return engine::Node::init();
}

void MovieBtnItem::setTimeLine(MovieTimeline timeline)
{
    setTimeLine(timeline, 0);
}

void MovieBtnItem::setTimeLine(MovieTimeline timeline, int questionNo)
{
    _timeline = timeline;
    switch (timeline) {
    case MovieTimelineIn:
        // Only sliding in changes the question; the other timelines leave the stored number alone.
        _questionNo = questionNo;
        runTimeline("inMovieBtnTimeline");
        break;
    case MovieTimelineOut:
        runTimeline("outMovieBtnTimeline");
        break;
    default:
        runTimeline("Default Timeline");
        break;
    }
}

void MovieBtnItem::__onMovie(engine::Ref*, unsigned)
{
    // An observer may remove the button while the notification runs. This reference keeps it alive
    // for the member accesses that follow.
    engine::RefPtr<MovieBtnItem> keep(this);
    engine::Node* question = engine::Node::create();
    if (question) {
        // The node is only a carrier: observers read the question number from its tag.
        question->setTag(_questionNo);
        engine::NotificationCenter::getInstance().postNotification("simLimeMovieDialog", question);
    }
    _timeline = MovieTimelineOut;
    runTimeline("outMovieBtnTimeline");
}

} // namespace Lime
