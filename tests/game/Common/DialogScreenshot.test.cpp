/*
 * Builds each of two dialogs through a factory function held in the test parameter, draws it off
 * screen and compares the captured frame with a stored picture. Every case takes the same path:
 * attach an offscreen renderer to the director, run a scene, add the dialog, step the main loop,
 * capture, tear down, compare. The director, the autorelease pool and the two caches are shared by
 * the whole process, so the test empties them before it judges the picture.
 */
#include "Common/DialogBase.h"
#include "Common/DialogBaseCreator.h"
#include "support/GameTestSupport.h"
#include "support/engine/ExpectedPicture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

namespace {

struct Shot {
    const char* name;
    std::function<common::DialogBase*(const std::string&, const std::string&)> create;
    const char* title;
    const char* comment;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shot.
// Without it a failing case would print its parameter as raw bytes.
void PrintTo(const Shot& shot, std::ostream* os)
{
    *os << shot.name;
}

class DialogScreenshot : public ::testing::TestWithParam<Shot> {};

// A screen holding a standard dialog with Chinese texts, drawn headless and compared with the
// picture committed beside the fixtures. `bash tools/update-screenshots.sh` writes the pictures anew
// (look at them before committing them).
TEST_P(DialogScreenshot, MatchesTheExpectedPicture)
{
    // Has to come before the renderer is created, because SDL reads the variable when its video
    // part starts. The last argument, 1, replaces a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    gametest::ScopedStore store;
    gametest::ScopedResourceRoot resources(TEST_RESOURCES_DIR "/");
    auto* director = engine::Director::getInstance();
    director->reset();
    auto renderer = engine::SdlRenderer::createOffscreen(640, 1136, 640);
    ASSERT_NE(renderer, nullptr);
    // The director gets a plain pointer while this function keeps the renderer, so the renderer
    // must outlive the reset further down.
    director->setRenderer(renderer.get());
    director->setClearColor(engine::Color4B(0, 0, 0, 255));

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(251, 227, 232, 255), 640, 1136));
    engine::Layer* dialogs = engine::Layer::create();
    scene->addChild(dialogs);
    director->runWithScene(scene);
    director->mainLoop(0);

    common::DialogBase* dialog = GetParam().create(GetParam().title, GetParam().comment);
    ASSERT_NE(dialog, nullptr);
    dialogs->addChild(dialog);
    director->mainLoop(0.25f); // the pop-in has ended
    // A step of zero length draws the scene once more without moving time on, so the captured
    // frame shows the state after the pop-in.
    director->mainLoop(0);
    ASSERT_NE(dialog->getTitleText(), nullptr);
    ASSERT_NE(dialog->getCommentText(), nullptr);
    // A glyph the font lacks is reported here by itself, which is easier to read than a picture
    // that differs.
    EXPECT_TRUE(dialog->getTitleText()->missingCharacters().empty());
    EXPECT_TRUE(dialog->getCommentText()->missingCharacters().empty());

    // Capture comes before the reset, while the scene is still there, and the RefPtr keeps the
    // image alive when the pool is cleared. The null check waits until after the teardown, so that
    // a failed capture does not leave the shared caches filled for the next test.
    engine::RefPtr<engine::Image> image(renderer->captureImage());
    director->reset();
    engine::AutoreleasePool::getInstance().clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    ASSERT_NE(image.get(), nullptr);

    // Rasterisation may differ a little: at most 0.5% of the pixels may be off by more than
    // 24 in a channel.
    enginetest::ExpectedPicture::check(*image, std::string(TEST_FIXTURES_DIR) + "/dialog/" + GetParam().expected,
                                       "UPDATE_SCREENSHOTS", 200, GetParam().expected);
}

// The last argument turns the name into the test's suffix, as in
// Dialogs/DialogScreenshot.MatchesTheExpectedPicture/Selection, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogScreenshot,
    ::testing::Values(Shot{"Selection", &common::DialogBaseCreator::createSelectionLayer, "确认",
                           "要开始新的故事吗？\n之前的记录会保留。", "selection_expected.png"},
                      Shot{"Comment", &common::DialogBaseCreator::createCommentLayer, "提示",
                           "观看７个人的Date Story后\n可开放。", "comment_expected.png"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
