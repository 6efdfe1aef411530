/*
 * Checks the dialog that offers a video for a reward. The view type decides the offer: view 1
 * shows the stamina text and view 5 the rewind text for a question number. The tests follow the
 * faces on the television, the request posted when the video button is tapped, and the reward page
 * that a close notification brings up. No video plays here; the test posts that notification
 * itself.
 */
#include "Common/GameManager.h"
#include "DialogFixture.h"
#include "GameDialog/VideoDialog.h"
#include "GameDialog/VideoDialogCreator.h"

#include "engine/base/Random.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Dialog::VideoDialog;

class VideoOfferDialogTest : public gametest::DialogFixture {
protected:
    // Opens characters 1 to 3 after the base set-up; the range check on the faces relies on
    // exactly these.
    void SetUp() override
    {
        DialogFixture::SetUp();
        auto& kv = engine::KeyValueStore::getInstance();
        for (const char* key : {"simOpenChara01", "simOpenChara02", "simOpenChara03"})
            kv.setBoolForKey(key, true);
    }
    // The view type is set before the dialog is created, so the offer is chosen for the right
    // screen.
    VideoDialog* openOffer(int view, int questionNo)
    {
        common::GameManager::getInstance()->setNowViewType(view);
        return open(Dialog::VideoDialogCreator::createDialog(questionNo));
    }
    // A node that is not found counts as not shown, so true proves both that it exists and that it
    // is visible.
    static bool shows(VideoDialog* dialog, const char* name)
    {
        engine::Node* node = find(dialog, name);
        return node && node->isVisible();
    }
    static bool tvShowsFace(VideoDialog* dialog, int relation)
    {
        // Relation 2, for example, gives the frame "dialog_tv2.png".
        auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("dialog_tv" + std::to_string(relation) + ".png");
        return dialog->getTv() && dialog->getTv()->isFrameDisplayed(frame);
    }
};

TEST_F(VideoOfferDialogTest, OnTheHomeScreenItOffersStaminaWithFacesOfOpenCharactersOnly)
{
    for (long seed : {1L, 2L, 3L, 99L}) {
        // Fixed seeds make the drawn faces repeat from run to run, and several seeds give the
        // range check more than one draw.
        engine::Random::srand48(seed);
        VideoDialog* dialog = openOffer(1, 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(shows(dialog, "physicalText"));
        for (int slot = 0; slot < VideoDialog::kFaceSlots; ++slot) {
            EXPECT_GE(dialog->getFace(slot), 1);
            EXPECT_LE(dialog->getFace(slot), 3) << "only characters 1 to 3 are open";
        }
        EXPECT_TRUE(tvShowsFace(dialog, dialog->getFace(0)));
        // The step counts the faces shown so far, so it is already 1 when slot 0 is on the screen.
        EXPECT_EQ(dialog->getFaceStep(), 1);
        // Takes this offer away before the next seed opens its own.
        dialog->removeFromParent();
    }
    const std::vector<std::string> sent = events();
    EXPECT_EQ(sent.front(), "Video/Open/PhysicalTimeline");
}

TEST_F(VideoOfferDialogTest, TheTelevisionShowsEachFaceInTurnAndKeepsTheLastOne)
{
    VideoDialog* dialog = openOffer(1, 0);
    ASSERT_NE(dialog, nullptr);
    // The layout's five callbacks, one a second.
    for (int slot = 1; slot < VideoDialog::kFaceSlots; ++slot) {
        frame(1.0f);
        EXPECT_TRUE(tvShowsFace(dialog, dialog->getFace(slot))) << slot;
        // After slot 1 the step is 2, and after the last slot it equals kFaceSlots, where the
        // extra callbacks below must leave it.
        EXPECT_EQ(dialog->getFaceStep(), slot + 1);
    }
    // Callbacks beyond the six faces keep the last one.
    for (int extra = 0; extra < 3; ++extra)
        dialog->__callbackChangeChara(nullptr);
    EXPECT_TRUE(tvShowsFace(dialog, dialog->getFace(VideoDialog::kFaceSlots - 1)));
    EXPECT_EQ(dialog->getFaceStep(), VideoDialog::kFaceSlots);
}

TEST_F(VideoOfferDialogTest, InTheConversationItOffersTheRewindAndAsksForTheVideo)
{
    // The stored question number of character 2 equals the number offered, 4, so the offer still
    // holds and the tap may ask for the video.
    engine::KeyValueStore::getInstance().setIntegerForKey("simChara02QuestionNo", 4);
    common::GameManager::getInstance()->setViewRelationId(2);
    gametest::PostRecorder posts({"simMovieAdPlay"});
    VideoDialog* dialog = openOffer(5, 4);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shows(dialog, "rewindText"));
    EXPECT_EQ(events(), std::vector<std::string>{"Video/Open/RewindTimeline"});
    auto* show = find<engine::ControlButton>(dialog, "showVideoButton");
    audio->clearCalls();
    tap(show);
    EXPECT_EQ(posts.count("simMovieAdPlay"), 1u);
    EXPECT_TRUE(shows(dialog, "waitText"));
    // With the button off while waiting, a second press cannot ask for another video.
    EXPECT_FALSE(show->isEnabled());
    EXPECT_EQ(effects(), std::vector<std::string>{"Sounds/button00.mp3"});
}

TEST_F(VideoOfferDialogTest, AnOfferTheConversationHasMovedPastAsksForNothing)
{
    // The conversation stands at question 5 while the offer is for 4: the tap posts no request,
    // shows the error text and leaves the button enabled.
    engine::KeyValueStore::getInstance().setIntegerForKey("simChara02QuestionNo", 5);
    common::GameManager::getInstance()->setViewRelationId(2);
    gametest::PostRecorder posts({"simMovieAdPlay"});
    VideoDialog* dialog = openOffer(5, 4);
    ASSERT_NE(dialog, nullptr);
    tap(find(dialog, "showVideoButton"));
    EXPECT_EQ(posts.count("simMovieAdPlay"), 0u);
    EXPECT_TRUE(shows(dialog, "errorText"));
    EXPECT_TRUE(find<engine::ControlButton>(dialog, "showVideoButton")->isEnabled());
}

TEST_F(VideoOfferDialogTest, AWatchedVideoBringsTheMusicBackAndTheRewardPage)
{
    VideoDialog* dialog = openOffer(1, 0);
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<VideoDialog> keep(dialog); // looked at after it closed
    tap(find(dialog, "showVideoButton"));
    // Cleared after the tap, so the music found below must have been started by the close
    // notification.
    audio->clearCalls();
    engine::NotificationCenter::getInstance().postNotification("simMovieAdClose");
    EXPECT_TRUE(shows(dialog, "presentText"));
    bool music = false;
    for (const std::string& call : audio->calls())
        music = music || call.find("Sounds/game.mp3") != std::string::npos;
    EXPECT_TRUE(music);
    tap(find(dialog, "okButton"));
    EXPECT_EQ(dialog->getParent(), nullptr);
    // After it went, the notice changes nothing.
    engine::NotificationCenter::getInstance().postNotification("simMovieAdClose");
}

} // namespace
