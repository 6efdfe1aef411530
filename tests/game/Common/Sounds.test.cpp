/*
 * Checks which audio engine calls the sound helpers make for the stored volume levels, by
 * comparing the log of a recording engine with an exact list. Each test triggers sounds through
 * Sounds and reads the calls back in order. Music also depends on the path that DataManager
 * records as playing, which decides whether the same file is started again. Tests that care only
 * about later calls clear the log after their preparation.
 */
#include "Common/DataManager.h"
#include "Common/Sounds.h"
#include "engine/audio/AudioEngine.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using common::DataManager;
using common::Sounds;
using Lines = std::vector<std::string>;

// The recorder has to be installed before a sound is triggered, and it is taken out again after
// each test so that the next one does not write into an old log.
class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::AudioEngine::install(audio);
        // Three different levels, so the volume in a logged call tells which setting was used:
        // music 2 gives 0.50, effects 4 give 1.00 and voices 1 give 0.25.
        data->setBgmEnable(2);
        data->setSeEnable(4);
        data->setVoiceEnable(1);
    }
    void TearDown() override { engine::AudioEngine::install(nullptr); }

    Lines calls() const { return audio->calls(); }

    gametest::ScopedStore store;
    std::shared_ptr<engine::RecordingAudioEngine> audio = std::make_shared<engine::RecordingAudioEngine>();
    DataManager* data = DataManager::getInstance();
};

TEST_F(SoundsTest, PreloadsTheCommonSoundsInOrder)
{
    Sounds::preload();
    // The whole list is compared, so the order and the repeated lime.mp3 entry matter too.
    EXPECT_EQ(calls(), (Lines{"preloadBackgroundMusic Sounds/game.mp3", "preloadEffect Sounds/ng.mp3",
                              "preloadEffect Sounds/button00.mp3", "preloadEffect Sounds/cancell.mp3",
                              "preloadEffect Sounds/login.mp3", "preloadEffect Sounds/login_item.mp3",
                              "preloadEffect Sounds/lime.mp3", "preloadEffect Sounds/lime.mp3",
                              "preloadEffect Sounds/lime_ex.mp3", "preloadEffect Sounds/lime_good.mp3",
                              "preloadEffect Sounds/lime_bad.mp3", "preloadEffect Sounds/badend.mp3"}));
}

TEST_F(SoundsTest, MusicVolumeFollowsTheStoredLevel)
{
    // The volume is the level divided by 4, so level 3 gives 0.75.
    const std::vector<std::pair<int, const char*>> levels = {
        {0, "0.00"}, {1, "0.25"}, {2, "0.50"}, {3, "0.75"}, {4, "1.00"}};
    for (const auto& [level, volume] : levels) {
        audio->clearCalls();
        data->setBgmEnable(level);
        // Without arguments the music starts on each pass, although the pass before has already
        // started the same file. The overload with a path would only set the volume.
        Sounds::playBgm();
        EXPECT_EQ(calls(), (Lines{std::string("setBackgroundMusicVolume ") + volume,
                                  "playBackgroundMusic Sounds/game.mp3 loop"}))
            << "level " << level;
    }
    EXPECT_EQ(data->getPlayingBgmPath().asString(), "Sounds/game.mp3");
}

TEST_F(SoundsTest, SameMusicIsNotRestarted)
{
    Sounds::playBgm();
    audio->clearCalls();
    // The level changes from 2 to 3 to show that the new volume still reaches the running music
    // while no play call is made.
    data->setBgmEnable(3);
    Sounds::playBgm("Sounds/game.mp3", true);
    EXPECT_EQ(calls(), (Lines{"setBackgroundMusicVolume 0.75"}));
    EXPECT_EQ(audio->currentMusic(), "Sounds/game.mp3");
}

TEST_F(SoundsTest, OtherMusicReplacesThePlayingOne)
{
    Sounds::playBgm();
    audio->clearCalls();
    // The volume is set first, then the old music stops before the new one starts. With false for
    // the second argument the logged call has no "loop".
    Sounds::playBgm("Sounds/date.mp3", false);
    EXPECT_EQ(calls(), (Lines{"setBackgroundMusicVolume 0.50", "stopBackgroundMusic",
                              "playBackgroundMusic Sounds/date.mp3"}));
    EXPECT_EQ(data->getPlayingBgmPath().asString(), "Sounds/date.mp3");
}

TEST_F(SoundsTest, AfterAStopTheSameMusicStartsAgain)
{
    Sounds::playBgm();
    Sounds::stopBgm();
    // Stopping replaces the recorded path with the word "stop". No file has that path, so the next
    // playBgm with a path counts as a change and starts the music.
    EXPECT_EQ(data->getPlayingBgmPath().asString(), "stop");
    audio->clearCalls();
    Sounds::playBgm("Sounds/game.mp3", true);
    EXPECT_EQ(calls(), (Lines{"setBackgroundMusicVolume 0.50", "playBackgroundMusic Sounds/game.mp3 loop"}));
}

TEST_F(SoundsTest, RecordedPathFromAnEarlierRunStartsNothing)
{
    // The record survives a restart while nothing plays: the restart rule trusts it, the
    // start of the game therefore uses playBgm().
    data->setPlayingBgmPath("Sounds/game.mp3");
    // The recorded path equals the requested one, so nothing starts, even though the engine is
    // silent.
    Sounds::playBgm("Sounds/game.mp3", true);
    EXPECT_FALSE(Sounds::isPlayBgm());
    Sounds::playBgm();
    EXPECT_TRUE(Sounds::isPlayBgm());
}

TEST_F(SoundsTest, EffectsAndVoicesShareTheEffectsVolume)
{
    // Effects and voices share one engine volume, so it is set before each sound. The voice lowers
    // it to 0.25, and the next effect has to raise it to 1.00 again.
    Sounds::playSE("Sounds/button00.mp3");
    Sounds::playVoice("Voice/natsuki_01.mp3");
    Sounds::playSE("Sounds/lime.mp3", true);
    // Both stop calls end in the same engine call, so stopping the voices stops the effects too,
    // and the other way round.
    Sounds::stopAllVoice();
    Sounds::stopAllSe();
    EXPECT_EQ(calls(), (Lines{"setEffectsVolume 1.00", "playEffect Sounds/button00.mp3 pitch 1.00 pan 0.00 gain 1.00",
                              "setEffectsVolume 0.25", "playEffect Voice/natsuki_01.mp3 pitch 1.00 pan 0.00 gain 1.00",
                              "setEffectsVolume 1.00",
                              "playEffect Sounds/lime.mp3 loop pitch 1.00 pan 0.00 gain 1.00", "stopAllEffects",
                              "stopAllEffects"}));
}

TEST_F(SoundsTest, StopsByIdAndDirectVolume)
{
    const unsigned se = Sounds::playSE("Sounds/ng.mp3");
    const unsigned voice = Sounds::playVoice("Voice/a.mp3");
    // Clears the volume and play calls that were needed only to get the two ids.
    audio->clearCalls();
    Sounds::stopSe(se);
    Sounds::stopVoice(voice);
    // This volume goes to the engine as given and does not pass through the stored level.
    Sounds::setBgmVolume(0.3f);
    Sounds::preloadBgm("Sounds/date.mp3");
    Sounds::preloadSe("Sounds/x.mp3");
    // Adds no call to the list, which ends with the preload of x.mp3.
    Sounds::stagePreload(3);
    EXPECT_EQ(calls(), (Lines{"stopEffect " + std::to_string(se), "stopEffect " + std::to_string(voice),
                              "setBackgroundMusicVolume 0.30", "preloadBackgroundMusic Sounds/date.mp3",
                              "preloadEffect Sounds/x.mp3"}));
    EXPECT_EQ(Sounds::getBgmPath(nullptr).asString(), "Sounds/game.mp3");
    EXPECT_TRUE(Sounds::getSePath(nullptr).isNull());
}

} // namespace
