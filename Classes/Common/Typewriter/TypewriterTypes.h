#pragma once

namespace Typewriter {

// The layout timelines of the scenario player by number (a script's "startViewAnime" and a
// line's "playViewAnime" "id"); any other number plays "Default Timeline".
enum textViewAnimeType {
    textViewAnimeMain = 1,            // "mainTimeline"
    textViewAnimeStillBefore = 2,     // "stillBeforeTimeline"
    textViewAnimeStillAfter = 3,      // "stillAfterTimeline"
    textViewAnimeStillAfterNext = 4,  // "stillAfterNextTimeline"
    textViewAnimeStillBeforeNext = 5, // "stillBeforeNextTimeline"
    textViewAnimeFadeOut = 6,         // "fadeOutTimeline"
    textViewAnimeFadeIn = 7,          // "fadeInTimeline"
    textViewAnimeViewFadeOut = 8,     // "viewFadeOutTimeline"
    textViewAnimeViewFadeIn = 9,      // "viewFadeInTimeline"
    textViewAnimeSwing = 10,          // "swingTimeline"
    textViewAnimeChara02Date = 11,    // "Chara0201DateAnimeTimeline", chained to 0202 and 0203
    textViewAnimeChara08Date = 12,    // "Chara08DateAnimeTimeline", chained to 0802
    textViewAnimeWakeUp = 13,         // "wakeUpTimeline"
    textViewAnimeWait = 14,           // "waitTimeline"
};

// The moments at which a line's sound cues play (2, 6 and 8 are never raised).
enum timingPos {
    timingPosShow = 1,       // the scene is shown
    timingPosAdvance = 3,    // each start of a line advance, before a pending fade
    timingPosApply = 4,      // just before the line is applied
    timingPosBoxStart = 5,   // the line's text box starts
    timingPosTypeStart = 7,  // typing is about to begin
    timingPosTyped = 9,      // the line is fully typed
};

// The slot of a character.
enum positionTypeTag {
    positionLeft = 0,   // "lCharaPos"
    positionRight = 1,  // "rCharaPos"
    positionCentre = 2, // "cCharaPos"
};

// The entrance and exit actions of a character (0 none).
enum actionTypeTag {
    actionNone = 0,
    actionJumpInLeft = 1,
    actionJumpOutLeft = 2,
    actionJumpInRight = 3,
    actionJumpOutRight = 4,
    actionSlideInLeft = 5,
    actionSlideOutLeft = 6,
    actionSlideInRight = 7,
    actionSlideOutRight = 8,
    actionHopOnce = 9,
    actionHopTwice = 10,
    actionHopThrice = 11,
    actionFadeIn = 12,
    actionFadeOut = 13,
};

} // namespace Typewriter
