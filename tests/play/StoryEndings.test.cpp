/*
 * Plays the date stories and after-stories and checks what their end changes: clear flags, the
 * total, newly opened characters and the dialog that follows. A test seeds the store, reaches
 * home, sets the view type and posts a tagged event that starts the story, then reads or skips to
 * its end. The view type tells the two ways in apart: an ending from a conversation can win
 * something, and one from the friend list does not.
 */
#include "RouteTest.h"

#include "Common/GameCommon.h"
#include "Common/GameManager.h"
#include "Common/Typewriter/TypewriterLayer.h"
#include "ScriptRunner.h"

#include <gtest/gtest.h>

namespace {

using gametest::RouteTest;

// The stories that follow a happy ending, played from the conversation and the friend list.
class StoryEndings : public RouteTest {
protected:
    Typewriter::TypewriterLayer* player() const
    {
        return dynamic_cast<Typewriter::TypewriterLayer*>(find("Typewriter::TypewriterLayer"));
    }
    // The conversation of the character is the view, as when its happy ending comes.
    static void inConversation(int relationId)
    {
        // View type 5 is the conversation, where the friend list test sets 2. The tests read the
        // value back afterwards to see that the story returned to where it was started.
        common::GameManager::getInstance()->setNowViewType(5);
        common::GameManager::getInstance()->setViewRelationId(relationId);
    }
    // Taps the text area every half second until the story has gone; false past 5 minutes.
    bool readToTheEnd()
    {
        // 600 rounds of half a second make the limit of 300 seconds. A tap is sent when the player
        // takes touches, and the player is looked up again after the wait because the story may
        // have closed meanwhile.
        for (int i = 0; i < 600 && player(); ++i) {
            runSeconds(0.5);
            if (player() && player()->isTouchEnabled() && !tap("textArea"))
                return false;
        }
        // Leaves time for the close and for what comes after it. If another story has opened by
        // then, player() finds that one and the result is false.
        runSeconds(2.5);
        return player() == nullptr;
    }
    bool skipToTheEnd()
    {
        if (!player() || !tap("skipButton"))
            return false;
        runSeconds(2.5);
        return player() == nullptr;
    }
    void seedCleared(int relationId)
    {
        // Keys carry the number with two digits, so 3 gives "03" and the key
        // simChara03HappyEndFirstClear.
        const std::string id = (relationId < 10 ? "0" : "") + std::to_string(relationId);
        seedStoreBool("simChara" + id + "HappyEndFirstClear", true);
        seedStoreBool("simOpenChara" + id, true);
    }
};

TEST_F(StoryEndings, AFirstHappyEndingPlaysTheDateStoryAndItsCloseOpensTheNextCharacter)
{
    ASSERT_TRUE(reachHome());
    inConversation(1);
    // The tag carries the character's number. One frame is run after the post before the player is
    // looked for.
    postTagged("SimViewCharaEd03", 1);
    frames(1);
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(run("expect-log analytics Talk [DateStory01]"));
    EXPECT_FALSE(storeBool("simChara01HappyEndFirstClear")) << "nothing is won before the story ends";
    ASSERT_TRUE(readToTheEnd());
    EXPECT_TRUE(storeBool("simChara01HappyEndFirstClear"));
    EXPECT_EQ(storeInt("simTotalHappyEndClear"), 1);
    EXPECT_TRUE(storeBool("simOpenChara04"));
    // A lower bound and not an exact time, because the clock has moved on while the story was
    // read.
    EXPECT_GE(storeInt("simChara04QuestionNo01ReadTime"), kStart) << "its first question arrives now";
    EXPECT_TRUE(expectText("新的角色开放了。"));
    EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 5);

    // A second happy ending of the same character plays the story and wins nothing more.
    ASSERT_TRUE(tap("closeButton"));
    runSeconds(0.5);
    postTagged("SimViewCharaEd03", 1);
    frames(1);
    ASSERT_TRUE(skipToTheEnd());
    EXPECT_EQ(storeInt("simTotalHappyEndClear"), 1);
}

TEST_F(StoryEndings, SevenClearedOpenTheEighthCharacter)
{
    // These six and the ending of character 7 below make the seven. Seeding 7 as cleared too would
    // turn its ending into a repeat.
    for (int c : {1, 2, 3, 4, 5, 6})
        seedCleared(c);
    seedStoreBool("simOpenChara07", true);
    ASSERT_TRUE(reachHome());
    inConversation(7);
    postTagged("SimViewCharaEd03", 7);
    frames(1);
    ASSERT_TRUE(skipToTheEnd());
    EXPECT_TRUE(storeBool("simChara07HappyEndFirstClear"));
    EXPECT_TRUE(storeBool("simOpenChara08"));
    EXPECT_TRUE(expectText("新的角色开放了。"));
}

TEST_F(StoryEndings, TheEighthClearPlaysTheFavouritesAfterStoryAndItsCloseTellsOfTheAfterStories)
{
    for (int c = 1; c <= 7; ++c)
        seedCleared(c);
    seedStoreBool("simOpenChara08", true);
    // The favourite differs from the character who ends here, so AfterStory03 in the log shows
    // that the favourite was used and not character 8.
    seedStore("simCharaMyFavorite", 3);
    ASSERT_TRUE(reachHome());
    inConversation(8);
    postTagged("SimViewCharaEd03", 8);
    frames(1);
    ASSERT_TRUE(player());
    // skipToTheEnd() would give false here, since a new player stands in the old one's place once
    // the 2.5 seconds are over.
    ASSERT_TRUE(tap("skipButton"));
    runSeconds(2.5);
    // The date story has closed and the favourite's after-story plays in its place.
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(storeBool("simChara08HappyEndFirstClear"));
    EXPECT_TRUE(run("expect-log analytics Talk [AfterStory03]"));
    ASSERT_TRUE(readToTheEnd());
    EXPECT_TRUE(expectText("AfterStory开放了！"));
    EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 5);
}

TEST_F(StoryEndings, FewerThanSevenAndNoNextCharacterAskForAReview)
{
    // No character is seeded as cleared, so this ending is the first one, well below seven.
    seedStoreBool("simOpenChara05", true);
    ASSERT_TRUE(reachHome());
    inConversation(5);
    postTagged("SimViewCharaEd03", 5);
    frames(1);
    ASSERT_TRUE(skipToTheEnd());
    EXPECT_TRUE(storeBool("simChara05HappyEndFirstClear"));
    EXPECT_TRUE(run("expect Dialog::ReviewDialog"));
}

TEST_F(StoryEndings, AStoryFromTheFriendListWinsNothingAndGoesBackToTheList)
{
    seedCleared(2);
    ASSERT_TRUE(reachHome());
    common::GameManager::getInstance()->setNowViewType(2);
    for (const char* story : {"SimViewCharaEd03", "SimViewCharaEdAfter"}) {
        SCOPED_TRACE(story);
        postTagged(story, 2);
        frames(1);
        ASSERT_NE(player(), nullptr);
        ASSERT_TRUE(skipToTheEnd());
        EXPECT_EQ(common::GameManager::getInstance()->getNowViewType(), 2);
        // seedCleared() sets flags and leaves the total alone, so the total starts at 0 and a win
        // counted by either story would show.
        EXPECT_EQ(storeInt("simTotalHappyEndClear"), 0);
        // The step is meant to fail: the announcement of the after-stories must not be on the
        // screen.
        EXPECT_FALSE(run("expect-text AfterStory开放了！"));
    }
}

} // namespace
