#pragma once

#include "Common/LayoutBacked.h"

#include "engine/scene/Node.h"

namespace MainMenu {

// The timelines of the home video button.
enum MainMovieTimeline {
    // "Default Timeline": out of sight.
    MainMovieTimelineDefault = 0,
    // "inMovieBtnTimeline": slides in.
    MainMovieTimelineIn = 1,
    // "outMovieBtnTimeline": slides out.
    MainMovieTimelineOut = 2,
};

// The home screen's watch-a-video button, read from "ccbItems/MainMovieBtn.ccbi" (node name
// "movieNode"). It waits out of sight; the screen slides it in when the last stamina point is
// spent and a video is ready, and out again after 50 seconds. A tap asks the screen for the
// video offer ("simMainMovieDialog") and slides it out. Its content draws below its origin.
// Main thread.
class MainMovieBtnItem : public engine::Node, public common::LayoutBacked<MainMovieBtnItem> {
public:
    // Autoreleased, with no members yet; null when the node cannot be made.
    static MainMovieBtnItem* create();
    static const Table& layoutTable();

    bool init() override;

    // Remembers the timeline and plays it; a value other than 1 and 2 plays "Default Timeline".
    void setTimeLine(MainMovieTimeline timeline);
    MainMovieTimeline getTimeline() const { return _timeline; }

    // "onMovie": nothing in the conversation (view 5); otherwise posts "simMainMovieDialog"
    // and slides out.
    void __onMovie(engine::Ref* sender, unsigned controlEvent);

protected:
    MainMovieBtnItem() = default;

private:
    MainMovieTimeline _timeline = MainMovieTimelineDefault;
};

} // namespace MainMenu
