/*
 * Builds a headless game around a ScriptRunner, plays it and takes it down again. SetUp() prepares
 * the environment, the director and the renderer and hands the runner a starter, which runs in
 * startGame(). The checks turn into script lines that pass through run(), and outcome() makes the
 * runner's error text the failure message. Stored values are read and seeded directly in the
 * process-wide store that the fixture's ScopedStore has opened.
 */
#include "support/ScreenTest.h"

#include "GameApplication.h"
#include "ScriptRunner.h"
#include "support/engine/ExpectedPicture.h"

#include "engine/app/GLView.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"

#include <cstdlib>

namespace gametest {

namespace {

// The view and the offscreen surface share this size, and the expected pictures have it too, so
// changing it makes the screenshot comparisons fail.
constexpr int kWidth = 640;
constexpr int kHeight = 1136;

::testing::AssertionResult outcome(bool ok, const ScriptRunner& runner)
{
    // The runner comes by reference, so its error text is read here, after the script has run, in
    // whatever order the caller's arguments were evaluated.
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << runner.error();
}

} // namespace

ScreenTest::ScreenTest() : _resources(TEST_RESOURCES_DIR "/"), _audio(std::make_shared<engine::RecordingAudioEngine>())
{
}

ScreenTest::~ScreenTest() = default;

void ScreenTest::SetUp()
{
    // SDL reads these when its video and audio start, so they are set before the renderer is made.
    // The 1 overrides values from the caller's environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& files = engine::FileUtils::getInstance();
    // TearDown() puts this path back. The new one lies inside the store's folder and is removed
    // with it.
    _previousWritable = files.getWritablePath();
    files.setWritablePath((_store.folder() / "data").string());
    engine::AudioEngine::install(_audio);

    auto* director = engine::Director::getInstance();
    director->reset();
    director->setOpenGLView(engine::GLView::createWithRect("My Game", engine::Rect(0, 0, kWidth, kHeight)));
    _renderer = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
    // On failure this leaves SetUp() with _runner still null. TearDown() runs all the same, which
    // is why it and several methods below test _runner.
    ASSERT_NE(_renderer, nullptr) << "no offscreen renderer";
    director->setRenderer(_renderer.get());

    _runner = std::make_unique<ScriptRunner>(_clock.clock(), *_renderer);
    // The starter is kept here and called later, so startOnScene() can still replace it before
    // startGame().
    _runner->setStarter([] {
        engine::Application* app = startGameLibrary(nullptr, nullptr);
        return app && app->applicationDidFinishLaunching();
    });
    ScriptRunner::seed(1);
}

void ScreenTest::TearDown()
{
    // Workers end first, then one frame of 0 s runs while the scene, the runner and the renderer
    // still stand. The scene goes before the renderer it was drawn with.
    engine::WorkerThreads::waitAll();
    auto* director = engine::Director::getInstance();
    if (_runner)
        _runner->frame(0);
    director->reset();
    engine::AutoreleasePool::getInstance().clear();
    settle();
    // The runner was given a reference to the renderer and the director a bare pointer, so both
    // let go of it before it is destroyed.
    _runner.reset();
    director->setRenderer(nullptr);
    _renderer.reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::AudioEngine::install(nullptr);
    engine::Random::setArc4Source(nullptr);
    engine::ParticleSystemQuad::setDefaultRandomSeed(1);
    engine::FileUtils::getInstance().setWritablePath(_previousWritable);
}

bool ScreenTest::isStarted() const
{
    return _runner && _runner->isGameStarted();
}

::testing::AssertionResult ScreenTest::startGame()
{
    if (!_runner)
        return ::testing::AssertionFailure() << "the fixture did not set up";
    if (isStarted())
        return ::testing::AssertionFailure() << "the game has started already";
    return outcome(_runner->startGame(), *_runner);
}

::testing::AssertionResult ScreenTest::run(const std::string& scriptLines)
{
    if (!_runner)
        return ::testing::AssertionFailure() << "the fixture did not set up";
    return outcome(_runner->runLines(scriptLines, "script"), *_runner);
}

::testing::AssertionResult ScreenTest::tap(const std::string& target)
{
    return run("tap " + target);
}

::testing::AssertionResult ScreenTest::expectText(const std::string& text)
{
    return run("expect-text " + text);
}

::testing::AssertionResult ScreenTest::expectGone(const std::string& target)
{
    return run("expect-gone " + target);
}

void ScreenTest::startOnScene(engine::Scene* scene)
{
    // The lambda keeps a bare pointer until startGame() calls it, so the caller's scene must live
    // at least that long.
    _runner->setStarter([scene] {
        engine::Director::getInstance()->runWithScene(scene);
        return true;
    });
}

::testing::AssertionResult ScreenTest::reachHome()
{
    if (auto started = startGame(); !started)
        return started;
    // At most ten turns, however long the workers take in real time. If the header is still
    // missing, the waitFor() below gives it 2 s more and supplies the failure message.
    for (int second = 0; second < 10 && !find("MenuHeaderItem"); ++second)
        if (auto ran = run("run 1\nwait-workers"); !ran)
            return ran;
    return waitFor("MenuHeaderItem", 2);
}

::testing::AssertionResult ScreenTest::waitFor(const std::string& target, double seconds)
{
    // std::to_string writes six decimals, so the default of 10 reaches the script as 10.000000.
    return run("wait-for " + target + " " + std::to_string(seconds));
}

void ScreenTest::frames(int n)
{
    for (int i = 0; i < n; ++i)
        _runner->frame(1.0f / 60.0f);
}

void ScreenTest::runSeconds(double seconds)
{
    _runner->runFrames(seconds);
}

void ScreenTest::advance(long long seconds)
{
    _clock->advance(seconds);
}

engine::Node* ScreenTest::find(const std::string& target) const
{
    return _runner ? _runner->find(target) : nullptr;
}

std::vector<std::string> ScreenTest::visibleTexts() const
{
    return _runner ? _runner->visibleTexts() : std::vector<std::string>{};
}

int ScreenTest::storeInt(const std::string& key, int defaultValue) const
{
    return engine::KeyValueStore::getInstance().getIntegerForKey(key, defaultValue);
}

std::string ScreenTest::storeString(const std::string& key, const std::string& defaultValue) const
{
    return engine::KeyValueStore::getInstance().getStringForKey(key, defaultValue);
}

bool ScreenTest::storeHas(const std::string& key) const
{
    return engine::KeyValueStore::getInstance().hasKey(key);
}

void ScreenTest::seedStore(const std::string& key, int value)
{
    // ADD_FAILURE marks the test as failed but does not return, so the value is written all the
    // same. The other seed methods behave alike.
    if (isStarted())
        ADD_FAILURE() << "seedStore(" << key << ") after the game started";
    engine::KeyValueStore::getInstance().setIntegerForKey(key, value);
}

void ScreenTest::seedStore(const std::string& key, const std::string& value)
{
    if (isStarted())
        ADD_FAILURE() << "seedStore(" << key << ") after the game started";
    engine::KeyValueStore::getInstance().setStringForKey(key, value);
}

void ScreenTest::seedStoreBool(const std::string& key, bool value)
{
    if (isStarted())
        ADD_FAILURE() << "seedStoreBool(" << key << ") after the game started";
    engine::KeyValueStore::getInstance().setBoolForKey(key, value);
}

void ScreenTest::seedStoreFloat(const std::string& key, float value)
{
    if (isStarted())
        ADD_FAILURE() << "seedStoreFloat(" << key << ") after the game started";
    engine::KeyValueStore::getInstance().setFloatForKey(key, value);
}

void ScreenTest::expectScreenshot(const std::string& name)
{
    // A failed ASSERT leaves this method and not the test that called it, so the test's next
    // statements still run.
    ASSERT_NE(_renderer, nullptr);
    engine::Director::getInstance()->drawScene();
    engine::RefPtr<engine::Image> image(_renderer->captureImage());
    ASSERT_NE(image.get(), nullptr) << "cannot read the screen";
    // One pixel in 200 of 640 x 1136 is 3635 pixels that may differ.
    enginetest::ExpectedPicture::check(*image, std::string(TEST_FIXTURES_DIR) + "/screens/" + name + ".png",
                                       "UPDATE_SCREENSHOTS", 200, "screens-" + name + ".png");
}

} // namespace gametest
