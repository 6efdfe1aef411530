#pragma once

#include "Common/LayoutBacked.h"

#include "engine/scene/Node.h"

namespace Lime {

// The timelines of the conversation's video offer button.
enum MovieTimeline : int {
    // "Default Timeline": out of sight.
    MovieTimelineDefault = 0,
    // "inMovieBtnTimeline": slides in.
    MovieTimelineIn = 1,
    // "outMovieBtnTimeline": slides out.
    MovieTimelineOut = 2,
};

// The button that offers a rewarded video taking back the last answer, read from
// "ccbItems/LimeTalkDetailMovieBtn.ccbi" (node name "movieNode"). Its origin is the window's
// top-left corner; the button hangs below it, out of sight on the left until it slides in for
// a question. A tap posts "simLimeMovieDialog" with a node tagged with that question and
// slides the button out. Main thread.
class MovieBtnItem : public engine::Node, public common::LayoutBacked<MovieBtnItem> {
public:
    // Autoreleased (timeline 0, question 0); null when the node cannot be made.
    static MovieBtnItem* create();
    static const Table& layoutTable();

    bool init() override;

    // Keeps the timeline and plays it; 1 also forgets the question (question 0).
    void setTimeLine(MovieTimeline timeline);
    // The same, 1 keeping questionNo as the question of the offer.
    void setTimeLine(MovieTimeline timeline, int questionNo);
    MovieTimeline getTimeline() const { return _timeline; }
    int getQuestionNo() const { return _questionNo; }

    // "onMovie".
    void __onMovie(engine::Ref* sender, unsigned controlEvent);

protected:
    MovieBtnItem() = default;

private:
    MovieTimeline _timeline = MovieTimelineDefault;
    int _questionNo = 0;
};

} // namespace Lime
