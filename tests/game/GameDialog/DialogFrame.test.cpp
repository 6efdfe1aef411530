/*
 * Checks the pop-in and close effects that dialogs share, against a real popup placed in a scene.
 * The fixture builds a popup with a transparent frame sprite and a label inside it, and the layer
 * holds the popup. Tests call the static helpers on that frame, step time with frame(), then read
 * scale, visibility and opacity, or whether the popup has left the layer and told its opener.
 */
#include "Common/PopupBase.h"
#include "DialogFixture.h"
#include "GameDialog/DialogFrame.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace {

using Dialog::DialogFrame;

struct Opener : engine::Ref {
    void closed(engine::Ref*) { ++closes; }
    int closes = 0;
};

// A popup with a frame sprite holding a label, as every framed dialog has.
class DialogFrameTest : public gametest::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        popup = common::PopupBase::create(-400, 640, 1136, 0, 0, false);
        frameSprite = engine::Sprite::create();
        frameSprite->setContentSize(engine::Size(400, 300));
        // Opacity starts at 0, so 255 after the pop-in shows that the fade ran.
        frameSprite->setOpacity(0);
        text = engine::Label::create();
        frameSprite->addChild(text);
        popup->addChild(frameSprite);
        popup->setCallBackHandlerClose(&opener, &Opener::closed);
        layer->addChild(popup);
    }
    common::PopupBase* popup = nullptr;
    engine::Sprite* frameSprite = nullptr;
    engine::Label* text = nullptr;
    Opener opener;
};

TEST_F(DialogFrameTest, TheFrameStartsSmallAndHiddenAndPopsInWithItsLabels)
{
    DialogFrame::prepare(frameSprite);
    EXPECT_FALSE(frameSprite->isVisible());
    EXPECT_FLOAT_EQ(frameSprite->getScale(), 0.8f);
    DialogFrame::popIn(frameSprite);
    EXPECT_TRUE(frameSprite->isVisible());
    frame(0.1f);
    // A tenth of a second is halfway: 0.8 + 0.2 / 2 = 0.9. The next 0.15 s runs past the end,
    // where the scale must rest at 1.
    EXPECT_NEAR(frameSprite->getScale(), 0.9f, 1e-3);
    frame(0.15f);
    EXPECT_FLOAT_EQ(frameSprite->getScale(), 1.0f);
    EXPECT_EQ(frameSprite->getOpacity(), 255);
    EXPECT_EQ(text->getDisplayedOpacity(), 255) << "the label fades in with its frame";
}

TEST_F(DialogFrameTest, TheDailyCardStartsAtNineTenthsAndStaysShown)
{
    DialogFrame::prepare(frameSprite, 0.9f, false);
    EXPECT_TRUE(frameSprite->isVisible());
    EXPECT_FLOAT_EQ(frameSprite->getScale(), 0.9f);
}

TEST_F(DialogFrameTest, TheAnimatedCloseShrinksAndFadesTheFrameThenHides)
{
    DialogFrame::prepare(frameSprite);
    DialogFrame::popIn(frameSprite);
    frame(0.25f);
    audio->clearCalls();
    // The layer holds the popup and closing removes it from there, so this reference keeps it
    // readable for the getParent() check after the close.
    engine::RefPtr<common::PopupBase> keep(popup);
    DialogFrame::animatedClose(popup, frameSprite);
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/cancell.mp3"});
    frame(0.1f);
    // The sound plays at once, but the popup stays in the layer until the shrink is over.
    EXPECT_EQ(popup->getParent(), layer);
    EXPECT_NEAR(frameSprite->getScale(), 0.9f, 1e-3);
    frame(0.15f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(opener.closes, 1);
}

TEST_F(DialogFrameTest, ThePlainCloseHidesAtOnceAndAFrameOrPopupThatIsMissingIsSkipped)
{
    DialogFrame::prepare(nullptr);
    DialogFrame::popIn(nullptr);
    DialogFrame::plainClose(nullptr);
    DialogFrame::animatedClose(nullptr, frameSprite);
    EXPECT_EQ(popup->getParent(), layer);
    DialogFrame::plainClose(popup); // only the scene held it
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(opener.closes, 1);
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/cancell.mp3"});
}

} // namespace
