/*
 * Keeps the state of the rewarded video in one shared struct and turns calls into delegate
 * callbacks. Initialising makes a video ready and reports prepareSuccess; play reports
 * startPlaying and, unless told to wait, goes straight on to endVideo, which reports the outcome.
 * Callbacks run synchronously inside these calls, so play and endVideo update the state first and
 * a delegate may call back in. A delegate set after the video became ready gets no prepareSuccess
 * for it, so it should be set before initialising.
 */
#include "PlatformBridges/ADFMovieReward.h"

#include "PlatformBridges/ADFMovieRewardDelegate.h"

#include "engine/base/Log.h"

namespace Adfurikun {

namespace {

constexpr const char* kVideoType = "stand-in";

struct State {
    bool initialised = false;
    std::string appId;
    ADFMovieRewardDelegate* delegate = nullptr;
    std::string delegateAppId;
    bool ready = false;
    bool playing = false;
    // Copied when play starts, so that endVideo reports the id that was played even if
    // initializeWithAppID has changed appId since.
    std::string playingAppId;
    bool endsAtOnce = true;
    ADFMovieReward::Outcome outcome = ADFMovieReward::Outcome::Watched;
};

State& state()
{
    static State s;
    return s;
}

std::string text(const char* s)
{
    return s ? std::string(s) : std::string();
}

// Looked up again for every call: a delegate may be replaced or destroyed by the call before.
ADFMovieRewardDelegate* delegateFor(const std::string& appId)
{
    // A delegate hears only about the id it was set with; for another id the result is null and
    // the callback is skipped.
    const State& s = state();
    return s.delegate && s.delegateAppId == appId ? s.delegate : nullptr;
}

} // namespace

void ADFMovieReward::initializeWithAppID(const char* appId)
{
    State& s = state();
    s.initialised = true;
    s.appId = text(appId);
    engine::log("[video] rewarded videos initialised");
    // Needs initialised and appId set above, because setVideoReady reports nothing before
    // initialisation and addresses the delegate by appId.
    setVideoReady(true);
}

void ADFMovieReward::setDelegate(ADFMovieRewardDelegate* delegate, const char* appId)
{
    State& s = state();
    s.delegate = delegate;
    s.delegateAppId = delegate ? text(appId) : std::string();
}

bool ADFMovieReward::isPrepared(const char* appId)
{
    const State& s = state();
    // Does not look at playing, so the answer stays true while a video runs; play checks for that
    // itself.
    return s.initialised && s.ready && s.appId == text(appId);
}

void ADFMovieReward::play(const char* appId)
{
    State& s = state();
    // An own copy, so the text passed to the callbacks stays valid whatever a delegate does to the
    // shared state.
    const std::string id = text(appId);
    if (s.playing) {
        engine::log("[video] a rewarded video is already playing");
        return;
    }
    if (!isPrepared(appId)) {
        engine::log("[video] no rewarded video ready to play");
        if (ADFMovieRewardDelegate* d = delegateFor(id))
            d->failedPlaying(id.c_str());
        return;
    }
    // Set before startPlaying is told, so a play called from that callback is refused and an
    // endVideo called from it finds a video to end.
    s.playing = true;
    s.playingAppId = id;
    engine::log("[video] playing a rewarded video");
    if (ADFMovieRewardDelegate* d = delegateFor(id))
        d->startPlaying(id.c_str(), kVideoType);
    // Both settings are read after the callback, which may have changed them. If the delegate has
    // already ended the video, this call finds none playing and reports nothing twice.
    if (s.endsAtOnce)
        endVideo(s.outcome);
}

void ADFMovieReward::setVideoReady(bool ready)
{
    State& s = state();
    // Only the change from not ready to ready is reported; setting true twice gives one
    // prepareSuccess.
    const bool becameReady = ready && !s.ready;
    s.ready = ready;
    if (!becameReady || !s.initialised)
        return;
    engine::log("[video] a rewarded video is ready");
    if (ADFMovieRewardDelegate* d = delegateFor(s.appId))
        d->prepareSuccess(s.appId.c_str());
}

void ADFMovieReward::setEndsAtOnce(bool atOnce, Outcome outcome)
{
    State& s = state();
    s.endsAtOnce = atOnce;
    s.outcome = outcome;
}

bool ADFMovieReward::endVideo(Outcome outcome)
{
    State& s = state();
    if (!s.playing)
        return false;
    // Cleared before the callbacks, so a delegate can start the next video from finishedPlaying.
    // The id is copied below because that play would overwrite playingAppId.
    s.playing = false;
    const std::string id = s.playingAppId;
    switch (outcome) {
    case Outcome::Watched:
        engine::log("[video] the rewarded video was watched to its end");
        if (ADFMovieRewardDelegate* d = delegateFor(id))
            d->finishedPlaying(id.c_str());
        if (ADFMovieRewardDelegate* d = delegateFor(id))
            d->adClose(id.c_str());
        break;
    case Outcome::Failed:
        engine::log("[video] the rewarded video failed");
        if (ADFMovieRewardDelegate* d = delegateFor(id))
            d->failedPlaying(id.c_str());
        break;
    case Outcome::Closed:
        engine::log("[video] the rewarded video was closed");
        if (ADFMovieRewardDelegate* d = delegateFor(id))
            d->adClose(id.c_str());
        break;
    }
    return true;
}

bool ADFMovieReward::isPlaying()
{
    return state().playing;
}

std::string ADFMovieReward::getAppId()
{
    return state().appId;
}

void ADFMovieReward::reset()
{
    state() = State();
}

void ADFMovieReward::forgetDelegate(ADFMovieRewardDelegate* delegate)
{
    State& s = state();
    // The comparison protects a successor: if B has replaced A, destroying A leaves B in place.
    if (s.delegate == delegate) {
        s.delegate = nullptr;
        s.delegateAppId.clear();
    }
}

} // namespace Adfurikun
