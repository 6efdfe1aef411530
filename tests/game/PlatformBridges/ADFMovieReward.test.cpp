/*
 * Plays reward videos through the static ADFMovieReward and checks which callbacks reach the
 * delegate and in what order. RecordingDelegate turns each callback into a string in a list owned
 * by the test, and the tests compare whole lists, so a call too many fails as surely as a missing
 * one. The player's state is shared by all tests and is reset around each of them. Whether a
 * delegate is set before or after initialising matters, since a video that is ready at that moment
 * is announced to the delegate already set.
 */
#include "PlatformBridges/ADFMovieReward.h"
#include "PlatformBridges/ADFMovieRewardDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Adfurikun::ADFMovieReward;
using Outcome = Adfurikun::ADFMovieReward::Outcome;
using Calls = std::vector<std::string>;

constexpr const char* kAppId = "0123456789abcdef01234567";

// Records what it hears, with the application id when it is not kAppId.
class RecordingDelegate : public Adfurikun::ADFMovieRewardDelegate {
public:
    // Keeps a reference, so the list must outlive the delegate.
    explicit RecordingDelegate(Calls& calls) : _calls(calls) {}
    void prepareSuccess(const char* appId) override { add("prepareSuccess", appId); }
    void startPlaying(const char* appId, const char*) override { add("startPlaying", appId); }
    void finishedPlaying(const char* appId) override
    {
        add("finishedPlaying", appId);
        // Taken out first: the call may destroy this delegate.
        if (auto then = std::move(onFinished))
            then();
    }
    void failedPlaying(const char* appId) override { add("failedPlaying", appId); }
    void adClose(const char* appId) override { add("adClose", appId); }
    std::function<void()> onFinished;

private:
    void add(const char* what, const char* appId)
    {
        // For kAppId only the callback's name is stored; another id is added after a space, so a
        // call made for the wrong application breaks the comparison.
        _calls.push_back(std::string(appId) == kAppId ? what : std::string(what) + " " + appId);
    }
    Calls& _calls;
};

class ADFMovieRewardTest : public ::testing::Test {
protected:
    // The state is static and outlives a test, so it is cleared on both sides: a test neither
    // inherits settings nor leaves any behind.
    void SetUp() override { ADFMovieReward::reset(); }
    void TearDown() override { ADFMovieReward::reset(); }
    Calls _calls;
};

// One run of play(): the settings made before it, the callbacks expected in order, and whether
// isPrepared() holds beforehand.
struct PlayCase {
    const char* name;
    bool initialise;
    const char* delegateAppId;
    bool ready;
    bool endsAtOnce;
    Outcome outcome;
    Calls calls;
    bool prepared;
};

// GoogleTest finds this overload by the argument's type and prints the case's name on a failure
// instead of its raw bytes.
void PrintTo(const PlayCase& c, std::ostream* os)
{
    *os << c.name;
}

class ADFMovieRewardPlayTest : public ADFMovieRewardTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ADFMovieRewardPlayTest, PlayTellsTheDelegateHowTheVideoWent)
{
    const PlayCase& c = GetParam();
    RecordingDelegate delegate(_calls);
    // Initialising comes before the delegate is set, so the announcement of a ready video is not
    // heard and the expected lists begin with play() itself.
    if (c.initialise)
        ADFMovieReward::initializeWithAppID(kAppId);
    ADFMovieReward::setDelegate(&delegate, c.delegateAppId);
    ADFMovieReward::setVideoReady(c.ready);
    ADFMovieReward::setEndsAtOnce(c.endsAtOnce, c.outcome);
    EXPECT_EQ(ADFMovieReward::isPrepared(kAppId), c.prepared);
    // Being prepared belongs to one application id; another id gets false even while a video is
    // ready.
    EXPECT_FALSE(ADFMovieReward::isPrepared("ffffffffffffffffffffffff"));

    ADFMovieReward::play(kAppId);
    EXPECT_EQ(_calls, c.calls);
    EXPECT_FALSE(ADFMovieReward::isPlaying());
}

// A watched video reports its end and then its closing, a failed one no closing, and a closed one
// no finish. If play() cannot start, failedPlaying is the only call. A delegate set for another id
// hears nothing, although the video is prepared.
const PlayCase kPlayCases[] = {
    {"Watched", true, kAppId, true, true, Outcome::Watched, {"startPlaying", "finishedPlaying", "adClose"}, true},
    {"Failed", true, kAppId, true, true, Outcome::Failed, {"startPlaying", "failedPlaying"}, true},
    {"Closed", true, kAppId, true, true, Outcome::Closed, {"startPlaying", "adClose"}, true},
    {"NotInitialised", false, kAppId, true, true, Outcome::Watched, {"failedPlaying"}, false},
    {"NoVideoReady", true, kAppId, false, true, Outcome::Watched, {"failedPlaying"}, false},
    {"DelegateOfAnotherApp", true, "ffffffffffffffffffffffff", true, true, Outcome::Watched, {}, true},
};

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ADFMovieRewardPlayTest, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ADFMovieRewardTest, AVideoLeftPlayingEndsOnlyOnce)
{
    RecordingDelegate delegate(_calls);
    ADFMovieReward::initializeWithAppID(kAppId);
    ADFMovieReward::setDelegate(&delegate, kAppId);
    // The video now stays on until endVideo() is called, which lets the test act while it is
    // playing.
    ADFMovieReward::setEndsAtOnce(false);
    ADFMovieReward::play(kAppId);
    EXPECT_TRUE(ADFMovieReward::isPlaying());
    ADFMovieReward::play(kAppId);
    EXPECT_EQ(_calls, Calls{"startPlaying"}) << "a second play while one plays does nothing";
    EXPECT_TRUE(ADFMovieReward::endVideo(Outcome::Watched));
    // With no video playing, endVideo() returns false and the delegate hears nothing more.
    EXPECT_FALSE(ADFMovieReward::endVideo(Outcome::Failed));
    EXPECT_EQ(_calls, (Calls{"startPlaying", "finishedPlaying", "adClose"}));
}

TEST_F(ADFMovieRewardTest, BecomingReadyTellsPrepareSuccessOnce)
{
    RecordingDelegate delegate(_calls);
    // Here the delegate is set first, so that it hears the announcement made on initialising.
    ADFMovieReward::setDelegate(&delegate, kAppId);
    ADFMovieReward::initializeWithAppID(kAppId);
    ADFMovieReward::setVideoReady(true);
    ADFMovieReward::setVideoReady(false);
    EXPECT_FALSE(ADFMovieReward::isPrepared(kAppId));
    ADFMovieReward::setVideoReady(true);
    // The first call comes from initialising with a video ready. Setting ready again changes
    // nothing, and the second call comes from the change from false to true.
    EXPECT_EQ(_calls, (Calls{"prepareSuccess", "prepareSuccess"}));
    EXPECT_EQ(ADFMovieReward::getAppId(), kAppId);
}

TEST_F(ADFMovieRewardTest, ADestroyedDelegateHearsNothing)
{
    ADFMovieReward::initializeWithAppID(kAppId);
    {
        RecordingDelegate gone(_calls);
        ADFMovieReward::setDelegate(&gone, kAppId);
    }
    ADFMovieReward::play(kAppId);
    EXPECT_TRUE(_calls.empty());

    // The delegate goes away while it hears the video's end: the close that follows is not
    // delivered to it.
    auto delegate = std::make_unique<RecordingDelegate>(_calls);
    // Destroys the delegate from inside its own finishedPlaying callback, before the player goes
    // on to adClose.
    delegate->onFinished = [&delegate] { delegate.reset(); };
    ADFMovieReward::setDelegate(delegate.get(), kAppId);
    ADFMovieReward::play(kAppId);
    EXPECT_EQ(_calls, (Calls{"startPlaying", "finishedPlaying"}));
}

TEST_F(ADFMovieRewardTest, TheLastDelegateSetIsTheOneThatHears)
{
    Calls older;
    RecordingDelegate first(older);
    RecordingDelegate second(_calls);
    ADFMovieReward::initializeWithAppID(kAppId);
    ADFMovieReward::setDelegate(&first, kAppId);
    ADFMovieReward::setDelegate(&second, kAppId);
    ADFMovieReward::play(kAppId);
    EXPECT_TRUE(older.empty());
    // The three calls of a watched video: start, finish and close.
    EXPECT_EQ(_calls.size(), 3u);
    {
        RecordingDelegate destroyedLater(older);
        (void)destroyedLater; // never set: its end must not clear the delegate set
    }
    _calls.clear();
    ADFMovieReward::play(kAppId);
    EXPECT_EQ(_calls.size(), 3u);
}

} // namespace
