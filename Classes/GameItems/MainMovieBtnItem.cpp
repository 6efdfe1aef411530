/*
 * Plays the slides of the video button and turns a tap into a notification. The layout calls
 * __onMovie, which posts the request and then uses setTimeLine to slide the button out.
 */
#include "GameItems/MainMovieBtnItem.h"

#include "Common/GameManager.h"

#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"

namespace MainMenu {

namespace {
constexpr int kConversationView = 5;
} // namespace

MainMovieBtnItem* MainMovieBtnItem::create()
{
    auto* button = new MainMovieBtnItem;
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

const MainMovieBtnItem::Table& MainMovieBtnItem::layoutTable()
{
    static const Table table = Table().control("onMovie", &MainMovieBtnItem::__onMovie);
    return table;
}

bool MainMovieBtnItem::init()
{
    return engine::Node::init();
}

void MainMovieBtnItem::setTimeLine(MainMovieTimeline timeline)
{
    // Stored without comparing, so asking for the same timeline twice plays it again.
    _timeline = timeline;
    switch (timeline) {
    case MainMovieTimelineOut:
        runTimeline("outMovieBtnTimeline");
        break;
    case MainMovieTimelineIn:
        runTimeline("inMovieBtnTimeline");
        break;
    default:
        runTimeline("Default Timeline");
        break;
    }
}

void MainMovieBtnItem::__onMovie(engine::Ref*, unsigned)
{
    if (common::GameManager::getInstance()->getNowViewType() == kConversationView)
        return;
    // An observer may drop the button while the notification runs; this reference keeps it alive
    // for the setTimeLine call that follows.
    engine::RefPtr<MainMovieBtnItem> keep(this);
    engine::NotificationCenter::getInstance().postNotification("simMainMovieDialog");
    setTimeLine(MainMovieTimelineOut);
}

} // namespace MainMenu
