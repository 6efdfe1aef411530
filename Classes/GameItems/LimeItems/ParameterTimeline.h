#pragma once

namespace Lime {

// The meter's timelines.
enum ParameterTimeline : int {
    // "Default Timeline".
    ParameterTimelineDefault = 0,
    // "ChangeTimeline": the value is about to change.
    ParameterTimelineChange = 1,
    // "KeyAnserTimeline": the open question is a key question.
    ParameterTimelineKeyAnser = 2,
    // "KeyAnserMoveTimeline": the meter stands in the middle of the screen for an ending.
    ParameterTimelineKeyAnserMove = 3,
};

} // namespace Lime
