#pragma once

namespace Adfurikun {

// What the video-reward network tells the object set with ADFMovieReward::setDelegate.
// Every call comes on the main thread; appId is the application id the delegate was set
// with. A delegate that is destroyed stops being the delegate.
class ADFMovieRewardDelegate {
public:
    virtual ~ADFMovieRewardDelegate();

    // A video is ready to play.
    virtual void prepareSuccess(const char* appId) = 0;
    // The video starts; type names the kind of video.
    virtual void startPlaying(const char* appId, const char* type) = 0;
    // The video was watched to its end.
    virtual void finishedPlaying(const char* appId) = 0;
    // The video could not be played or broke off.
    virtual void failedPlaying(const char* appId) = 0;
    // The video's page was closed.
    virtual void adClose(const char* appId) = 0;
};

} // namespace Adfurikun
