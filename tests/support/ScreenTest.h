#pragma once

#include "support/GameTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ScriptRunner;

namespace engine {
class Node;
class Scene;
class SdlRenderer;
}

namespace gametest {

// The fixture of screen tests: the game played as a player meets it, headless.
// Each test gets a fresh temporary data folder with its own store, the repository's Resources
// as the asset root, a manual clock (1767225600, UTC+9, set before the start with clock()),
// a headless director drawing into a 640 x 1136 offscreen surface, the recording audio
// engine, a Java recorder, and every random source seeded with 1 (see ScriptRunner::seed).
// Frames do not draw; expectScreenshot draws once.
//
// The checks return an AssertionResult carrying the runner's message, so a test writes
//     ASSERT_TRUE(startGame());
//     ASSERT_TRUE(run("wait-for MainMenu\ntap menuButton"));
//     EXPECT_TRUE(expectText("欢迎"));
//     EXPECT_EQ(storeInt("userPoint"), 10);
// Screenshots are compared with tests/fixtures/screens/NAME.png; after an intended change
// `bash tools/update-screenshots.sh` writes every expected picture anew (look at them before
// committing). Main thread.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest();
    ~ScreenTest() override;
    void SetUp() override;
    void TearDown() override;

    // Starts the game through the library's start entry and runs frames until the first
    // scene runs. Fails when the game does not start.
    [[nodiscard]] ::testing::AssertionResult startGame();
    // The start runs `scene` (held by the caller) instead of the game: parts tested on a stage
    // of their own. Before startGame.
    void startOnScene(engine::Scene* scene);
    // startGame, then seconds of frames (workers waited for: the loading scene loads its
    // background picture on one) until the home screen's header stands, 12 s at the most.
    [[nodiscard]] ::testing::AssertionResult reachHome();
    // Script lines (see host/ScriptRunner.h), one a line; fails at the first failing one.
    // Set-up lines (store-set, start-time) only before startGame.
    [[nodiscard]] ::testing::AssertionResult run(const std::string& scriptLines);
    // tap, expect-text, expect-gone and wait-for of the script, for one target or text.
    [[nodiscard]] ::testing::AssertionResult tap(const std::string& target);
    [[nodiscard]] ::testing::AssertionResult expectText(const std::string& text);
    [[nodiscard]] ::testing::AssertionResult expectGone(const std::string& target);
    [[nodiscard]] ::testing::AssertionResult waitFor(const std::string& target, double seconds = 10);

    // n frames of 1/60 s; the clock does not move.
    void frames(int n);
    // Frames of 1/60 s for that long, the clock moving with them (as the script's run).
    void runSeconds(double seconds);
    // The clock moves; no frame runs.
    void advance(long long seconds);
    // The node a target names (as the script's targets), or null.
    engine::Node* find(const std::string& target) const;
    // The texts of every visible label on the screen.
    std::vector<std::string> visibleTexts() const;

    // Stored values (the defaults when absent).
    int storeInt(const std::string& key, int defaultValue = 0) const;
    std::string storeString(const std::string& key, const std::string& defaultValue = "") const;
    bool storeHas(const std::string& key) const;
    // Stores a value before startGame (a failure afterwards: a store seed is where a test
    // starts from, not a change behind the game's back).
    void seedStore(const std::string& key, int value);
    void seedStore(const std::string& key, const std::string& value);
    void seedStore(const std::string& key, const char* value) { seedStore(key, std::string(value)); }
    void seedStoreBool(const std::string& key, bool value);
    void seedStoreFloat(const std::string& key, float value);

    // Draws the screen and compares it with tests/fixtures/screens/NAME.png: the same size,
    // at most one pixel in 200 off by more than 24 in a channel. A mismatch saves the picture
    // as screens-NAME.png in the temporary folder. With UPDATE_SCREENSHOTS=1 it writes the
    // expected picture instead and skips the test.
    void expectScreenshot(const std::string& name);

    engine::ManualClock& clock() { return _clock.clock(); }
    engine::RecordingAudioEngine& audio() { return *_audio; }
    JavaRecorder& java() { return _java; }
    ScriptRunner& runner() { return *_runner; }
    engine::SdlRenderer& renderer() { return *_renderer; }
    const std::filesystem::path& dataFolder() const { return _store.folder(); }
    bool isStarted() const;

private:
    engine::ScopedManualClock _clock{1767225600, 9 * 3600};
    ScopedStore _store;
    ScopedResourceRoot _resources;
    std::string _previousWritable;
    JavaRecorder _java;
    std::shared_ptr<engine::RecordingAudioEngine> _audio;
    std::unique_ptr<engine::SdlRenderer> _renderer;
    std::unique_ptr<ScriptRunner> _runner;
};

} // namespace gametest
