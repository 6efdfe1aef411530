/*
 * Tests the replaceable global audio engine and the recorder that stands in for real sound. Calls
 * made through the global instance reach whichever engine was installed last. The recorder turns
 * calls into text lines in order, and it also keeps enough state to answer questions about music
 * and volume. The tests compare those lines literally, so their format is part of what is checked.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

using engine::AudioEngine;
using engine::RecordingAudioEngine;

namespace {

TEST(AudioEngine, InstalledEngineIsTheInstanceAndNullRestoresARecorder)
{
    // The test keeps its own shared pointer, so the recorder can still be inspected after another
    // engine replaces it.
    auto recorder = std::make_shared<RecordingAudioEngine>();
    AudioEngine::install(recorder);
    EXPECT_EQ(&AudioEngine::getInstance(), recorder.get());
    AudioEngine::getInstance().playEffect("Sounds/button00.mp3");
    EXPECT_EQ(recorder->calls().size(), 1u);

    // Installing null does not leave the global empty: a different recorder takes over. This also
    // detaches the test's recorder from the global state.
    AudioEngine::install(nullptr);
    EXPECT_NE(&AudioEngine::getInstance(), recorder.get());
    EXPECT_NE(dynamic_cast<RecordingAudioEngine*>(&AudioEngine::getInstance()), nullptr);
    AudioEngine::getInstance().stopAllEffects();
    // Still one, because stopAllEffects went to the replacement.
    EXPECT_EQ(recorder->calls().size(), 1u);
}

TEST(AudioEngine, RecorderKeepsEveryCallInOrder)
{
    RecordingAudioEngine audio;
    audio.setBackgroundMusicVolume(0.5f);
    audio.preloadBackgroundMusic("Sounds/game.mp3");
    audio.playBackgroundMusic("Sounds/game.mp3", true);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic(false);
    audio.playBackgroundMusic("Sounds/badend.mp3", false);
    audio.stopBackgroundMusic(true);
    audio.setEffectsVolume(0.25f);
    audio.preloadEffect("Sounds/cancell.mp3");
    // The arguments after the name are loop, pitch, pan and gain, as the expected lines below
    // show.
    const unsigned a = audio.playEffect("Sounds/cancell.mp3", false, 1.0f, 0.0f, 1.0f);
    const unsigned b = audio.playEffect("Sounds/login.mp3", true, 1.5f, -0.5f, 0.75f);
    audio.stopEffect(a);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    // Zero is kept out of the valid ids, and two effects started one after the other must get
    // different ids.
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    // Numbers are written with two decimals. The words loop and release appear just when their
    // flag is true, so stopping with false gives the bare method name. The id returned by
    // playEffect is repeated in the stopEffect line, which lets a reader match the two.
    EXPECT_EQ(audio.calls(), (std::vector<std::string>{
                                 "setBackgroundMusicVolume 0.50",
                                 "preloadBackgroundMusic Sounds/game.mp3",
                                 "playBackgroundMusic Sounds/game.mp3 loop",
                                 "pauseBackgroundMusic",
                                 "resumeBackgroundMusic",
                                 "stopBackgroundMusic",
                                 "playBackgroundMusic Sounds/badend.mp3",
                                 "stopBackgroundMusic release",
                                 "setEffectsVolume 0.25",
                                 "preloadEffect Sounds/cancell.mp3",
                                 "playEffect Sounds/cancell.mp3 pitch 1.00 pan 0.00 gain 1.00",
                                 "playEffect Sounds/login.mp3 loop pitch 1.50 pan -0.50 gain 0.75",
                                 "stopEffect " + std::to_string(a),
                                 "pauseAllEffects",
                                 "resumeAllEffects",
                                 "stopAllEffects",
                             }));
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
}

TEST(AudioEngine, RecorderTracksMusicStateAndClampsVolumes)
{
    RecordingAudioEngine audio;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("Sounds/game.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "Sounds/game.mp3");
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Stopping forgets the track name as well as the playing state, unlike pausing, which can be
    // resumed.
    audio.stopBackgroundMusic(false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "resume does not start stopped music";

    // An input volume, the value that must be kept and the text that must be logged. The log shows
    // the kept value: 1.5 is held to 1.0 and logged as 1.00, and -0.25 becomes 0.00.
    struct VolumeCase {
        float in;
        float kept;
        const char* line;
    };
    for (const VolumeCase& c : {VolumeCase{0.75f, 0.75f, "0.75"}, VolumeCase{1.5f, 1.0f, "1.00"},
                                VolumeCase{-0.25f, 0.0f, "0.00"}, VolumeCase{0.0f, 0.0f, "0.00"}}) {
        // Drops the music calls made above and the lines of the previous case, so the comparison
        // sees two lines.
        audio.clearCalls();
        audio.setBackgroundMusicVolume(c.in);
        audio.setEffectsVolume(c.in);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(audio.getEffectsVolume(), c.kept);
        EXPECT_EQ(audio.calls(), (std::vector<std::string>{std::string("setBackgroundMusicVolume ") + c.line,
                                                           std::string("setEffectsVolume ") + c.line}));
    }
}

} // namespace
