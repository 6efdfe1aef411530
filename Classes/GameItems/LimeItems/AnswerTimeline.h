#pragma once

namespace Lime {

// The three kinds of answer; an answer button's tag is its kind.
enum AnswerTimeline : int {
    AnswerTimelineBad = 0,
    AnswerTimelineGood = 1,
    AnswerTimelineExcellent = 2,
};

} // namespace Lime
