/*
 * Plays short scripts on an offscreen renderer and compares the captured picture with a stored
 * PNG. A test opens its script, runs simulated time until text is being typed, taps to show the
 * line whole, and runs a little longer before the capture.
 */
#include "ScenarioTest.h"

#include "support/engine/ExpectedPicture.h"

#include "engine/render/Image.h"

namespace {

using namespace scenariotest;

// The player drawn as the player sees it, compared with the pictures under
// tests/fixtures/screens (`bash tools/update-screenshots.sh` writes them anew).
class ScenarioScreenshot : public ScenarioTest {
protected:
    // Has to happen in the constructor: SetUp() runs after it and reads the flag to decide whether
    // to make the renderer that captureImage() needs.
    ScenarioScreenshot() { drawn = true; }
    void expectPicture(const std::string& name)
    {
        // Zero seconds, so the picture shows the moment at which the last run() stopped.
        frame(0);
        engine::RefPtr<engine::Image> image(renderer->captureImage());
        ASSERT_NE(image.get(), nullptr);
        enginetest::ExpectedPicture::check(*image, std::string(TEST_FIXTURES_DIR) + "/screens/" + name + ".png",
                                           "UPDATE_SCREENSHOTS", 200, name);
    }
};

TEST_F(ScenarioScreenshot, ALineWithTwoFiguresAndANamePlate)
{
    VariantMap smile = figure(0, 1);
    smile["illustType"] = "DateSmile";
    open(script({line("抱歉，让你久等了！\n走吧，我们去捞金鱼！",
                      VariantMap{{"nameFlag", true}, {"character", smile}, {"partner01", figure(1, 2)}})}));
    run(2.0);
    tapText();
    run(0.5);
    ASSERT_EQ(player->getSlotTag(0), 1);
    ASSERT_EQ(player->getSlotTag(1), 2);
    expectPicture("scenario_two_figures");
}

TEST_F(ScenarioScreenshot, AStillOverTheScene)
{
    open(script({line("（夜空中绽放的烟花下，他握住了我的手。）",
                      VariantMap{{"stillImage", VariantMap{{"stillCharaTag", 1}, {"make", true}, {"visible", true},
                                                           {"textBox", true}}}})}));
    run(3.5);
    tapText();
    run(0.5);
    ASSERT_NE(player->getStill(), nullptr);
    ASSERT_EQ(player->getStill()->getStillCount(), 4);
    expectPicture("scenario_still");
}

TEST_F(ScenarioScreenshot, HalfWayIntoTheLongFade)
{
    open(script({line("天色渐渐暗了下来。", VariantMap{{"fadeFlag", true}, {"character", figure(2, 3)}, {"nameFlag", true}}),
                 line("第二天。")}));
    run(2.0);
    tapText();
    run(0.5);
    // The tap before this one completed the line; this one advances. The long fade takes 2 s to
    // full black, so 1 s later it is half way.
    tapText();
    run(1.0);
    expectPicture("scenario_fade");
}

} // namespace
