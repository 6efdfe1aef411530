/*
 * Runs the SDL audio engine on real sound files through SDL's dummy driver, so no sound hardware
 * is needed. It covers playback state, effect counting, volume limits and missing files.
 */
#include "engine/backend/SdlAudioEngine.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::string sound(const std::string& name)
{
    return std::string(TEST_RESOURCES_DIR) + "/Sounds/" + name;
}

class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be set before the engine is created, since SDL picks its driver when audio is
        // opened. The final 1 replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        _audio = engine::SdlAudioEngine::create();
        // A skip during SetUp also keeps the test body from running, so the tests can use _audio
        // without a null check.
        if (!_audio)
            GTEST_SKIP() << "no audio device, even the dummy one";
    }
    std::shared_ptr<engine::SdlAudioEngine> _audio;
};

TEST_F(SdlAudioEngineTest, PlaysMusicAndEffects)
{
    _audio->playBackgroundMusic(sound("game.mp3"), true);
    EXPECT_TRUE(_audio->isBackgroundMusicPlaying());
    _audio->pauseBackgroundMusic();
    EXPECT_FALSE(_audio->isBackgroundMusicPlaying());
    _audio->resumeBackgroundMusic();
    EXPECT_TRUE(_audio->isBackgroundMusicPlaying());
    _audio->stopBackgroundMusic(true);
    EXPECT_FALSE(_audio->isBackgroundMusicPlaying());

    // Both effects loop so that neither can end by itself before the counts are compared.
    unsigned first = _audio->playEffect(sound("tap.mp3"), true);
    unsigned second = _audio->playEffect(sound("lime.mp3"), true, 1.0f, -0.5f, 0.5f);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(_audio->getPlayingEffectCount(), 2);
    _audio->stopEffect(first);
    EXPECT_EQ(_audio->getPlayingEffectCount(), 1);
    _audio->stopAllEffects();
    EXPECT_EQ(_audio->getPlayingEffectCount(), 0);
}

TEST_F(SdlAudioEngineTest, VolumesAreClamped)
{
    _audio->setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(_audio->getBackgroundMusicVolume(), 1.0f);
    _audio->setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(_audio->getEffectsVolume(), 0.0f);
    _audio->setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(_audio->getEffectsVolume(), 0.25f);
}

TEST_F(SdlAudioEngineTest, MissingFilesPlayNothing)
{
    engine::LogCapture logs;
    EXPECT_EQ(_audio->playEffect(sound("none.mp3")), 0u);
    _audio->playBackgroundMusic(sound("none.mp3"), false);
    EXPECT_FALSE(_audio->isBackgroundMusicPlaying());
    // One log entry for the effect and one for the music.
    EXPECT_EQ(logs.count("none.mp3"), 2u);
    // An id that was not handed out here must be accepted quietly.
    _audio->stopEffect(12345);
}

} // namespace
