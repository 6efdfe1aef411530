#pragma once

#include <string>

namespace Adfurikun {

class ADFMovieRewardDelegate;

// Stands in for the video-reward network's bridge: rewarded videos for an application id.
// Nothing is played: each call logs what the phone would show, and the stand-in controls
// below decide whether a video is ready and how a video ends.
//
// After initializeWithAppID a video is ready, and play() runs it to its end at once
// (startPlaying, finishedPlaying, adClose). Main thread only.
class ADFMovieReward {
public:
    ADFMovieReward() = delete;

    static void initializeWithAppID(const char* appId);
    // The delegate (not retained) that hears about the videos of that application id; the
    // last one set replaces the one before. Null clears it.
    static void setDelegate(ADFMovieRewardDelegate* delegate, const char* appId);
    // Whether a video of that application id is ready: false before initialisation and for
    // another id.
    static bool isPrepared(const char* appId);
    // Plays the ready video: the delegate hears startPlaying, then how it ended. Without a
    // ready video nothing plays and the delegate hears failedPlaying; while a video plays,
    // another play does nothing (one log line).
    static void play(const char* appId);

    // ---- Stand-in controls (desktop host and tests) ----

    enum class Outcome { Watched, Failed, Closed };
    // Makes a video ready or not; becoming ready tells the delegate prepareSuccess.
    static void setVideoReady(bool ready);
    // Whether play() ends the video at once with `outcome` (true, the default) or leaves it
    // playing until endVideo.
    static void setEndsAtOnce(bool atOnce, Outcome outcome = Outcome::Watched);
    // Ends the video now playing: Watched tells finishedPlaying then adClose, Failed
    // failedPlaying, Closed adClose. False when none plays.
    static bool endVideo(Outcome outcome);
    static bool isPlaying();
    // The id given to initializeWithAppID ("" before).
    static std::string getAppId();
    // Back to the start: not initialised, no delegate, no video, ends at once when watched.
    static void reset();

    // The delegate's destructor calls it: forgets the delegate if it is the one set.
    static void forgetDelegate(ADFMovieRewardDelegate* delegate);
};

} // namespace Adfurikun
