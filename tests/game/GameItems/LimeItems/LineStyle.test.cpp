/*
 * Checks the size, placing and colours of the two text boxes of a conversation: the speech bubble
 * and the grey marker line. Expected sizes are worked out by hand from the font's advances, the
 * label's scale and the padding, so a change to the font, scale or wrap width moves the tables
 * too. The size tests walk through the limits where the rule changes, and the look tests take the
 * two children, box first and text second, and check them one by one.
 */
#include "GameItems/LimeItems/LineMarkerText.h"
#include "GameItems/LimeItems/LineStyleText.h"
#include "game/GameItems/WidgetTest.h"

#include "engine/scene/Label.h"
#include "engine/ui/Scale9Sprite.h"

#include <string>

namespace {

using LineStyle::LineMarkerText;
using LineStyle::LineStyleText;

// Every text of these tables is measured in fonts/myFontCommon.fnt (no kerning): a CJK
// character advances 40 units, "h" and "n" 24, "N" 29, "x" 20, "m" 36, "&" 28, "s" 18, "k" 20.
std::string times(const std::string& piece, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

// Adds nothing to the base fixture and just gives the suite its name.
class LineStyleTest : public gametest::WidgetTest {};

// Text up to 29 wide gives the least width of 63; beyond that the width is text + 63, so "你好" is
// 80 x 0.6 + 63 = 111. One line is a fixed 56 high, while more lines take 28.8 each + 28. Wrapping
// can make a bubble narrower: 16 characters give 447, but 17 break after 9 (9 x 40 = 360 fits in
// 384 units) and give 216 + 63 = 279.
TEST_F(LineStyleTest, BubbleSizeFollowsTheShownText)
{
    struct Case {
        std::string text;
        float width;
        float height;
        const char* why;
    };
    // Shown = 0.6 x units; one line is 0.6 x 48 = 28.8 high.
    const std::vector<Case> cases = {
        {"", 63, 56, "no text: the least bubble"},
        {"你", 63, 56, "24 shown"},
        {"hn", 63, 56, "48 units, 28.8 shown: at most 29"},
        {"Nx", 29.4f + 63, 56, "49 units, 29.4 shown: just over 29"},
        {"你好", 48 + 63, 56, ""},
        {times("你", 16), 384 + 63, 56, "exactly 384 shown does not wrap"},
        {times("你", 17), 216 + 63, 57.6f + 28, "408 shown wraps at 384 units: 9 + 8 characters, measured again"},
        {times("你", 25), 216 + 63, 86.4f + 28, "three lines of 9, 9 and 7"},
        {"你\n好", 63, 57.6f + 28, "a line break: 24 wide, two lines"},
    };
    for (const Case& c : cases) {
        // The side decides where the bubble goes, not how large it is, so both must give the same
        // numbers.
        for (bool characterSide : {true, false}) {
            LineStyleText* line = LineStyleText::create(c.text, characterSide);
            ASSERT_NE(line, nullptr);
            EXPECT_NEAR(line->getLineContentSizeWidth(), c.width, 1e-3) << c.text << " " << c.why;
            EXPECT_NEAR(line->getLineContentSizeHeight(), c.height, 1e-3) << c.text << " " << c.why;
            EXPECT_EQ(line->getLineContentSize().width, line->getLineContentSizeWidth());
            // Callers that lay out bubbles must ask for the line content size, since the usual
            // content size stays zero.
            EXPECT_EQ(line->getContentSize().width, 0) << "the node itself keeps no size";
            EXPECT_EQ(line->getContentSize().height, 0);
        }
    }
}

TEST_F(LineStyleTest, TheCharacterBubbleGrowsRightAndThePlayersIsMirroredLeft)
{
    const engine::Color3B pink(253, 169, 198);
    LineStyleText* mine = LineStyleText::create("你好", false, engine::Color3B::BLACK, pink);
    LineStyleText* theirs = LineStyleText::create("你好");
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    layer->addChild(mine);
    layer->addChild(theirs);
    mine->setPosition(600, 1000);
    theirs->setPosition(40, 1000);
    // The casts below go by child order, so the count is fixed first.
    ASSERT_EQ(mine->getChildren().size(), 2u);
    ASSERT_EQ(theirs->getChildren().size(), 2u);

    auto* theirBubble = dynamic_cast<engine::Scale9Sprite*>(theirs->getChildren()[0]);
    auto* myBubble = dynamic_cast<engine::Scale9Sprite*>(mine->getChildren()[0]);
    auto* theirText = dynamic_cast<engine::Label*>(theirs->getChildren()[1]);
    auto* myText = dynamic_cast<engine::Label*>(mine->getChildren()[1]);
    ASSERT_TRUE(theirBubble && myBubble && theirText && myText);

    // Bubble corners in the window: the character's from its origin rightwards and down, the
    // player's from its origin leftwards and down.
    const engine::Rect theirBox = theirBubble->getBoundingBox();
    // The boxes are relative to the line node, so they start or end at 0 although the nodes stand
    // at x 40 and 600.
    const engine::Rect myBox = myBubble->getBoundingBox();
    EXPECT_NEAR(theirBox.getMinX(), 0, 1e-3);
    EXPECT_NEAR(theirBox.getMaxX(), 111, 1e-3);
    EXPECT_NEAR(theirBox.getMaxY(), 0, 1e-3);
    EXPECT_NEAR(theirBox.getMinY(), -56, 1e-3);
    EXPECT_NEAR(myBox.getMinX(), -111, 1e-3);
    EXPECT_NEAR(myBox.getMaxX(), 0, 1e-3);
    // The player's bubble is the same picture flipped by a negative scale.
    EXPECT_EQ(myBubble->getScaleX(), -1);
    EXPECT_EQ(theirBubble->getScaleX(), 1);

    EXPECT_EQ(theirBubble->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(myBubble->getColor(), pink);
    EXPECT_EQ(theirText->getColor(), engine::Color3B::BLACK);
    // Of the 63 units of padding, 34 lie between the origin and the text, which leaves 29 on the
    // far side.
    EXPECT_EQ(theirText->getPosition(), engine::Vec2(34, -12));
    EXPECT_EQ(theirText->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(myText->getPosition(), engine::Vec2(-34, -12));
    // The player's text is not flipped: it is anchored at its top right and grows leftwards
    // instead.
    EXPECT_EQ(myText->getAnchorPoint(), engine::Vec2(1, 1));
    // These are the factors behind the size table: 0.6 x 48 = 28.8 for a line.
    EXPECT_FLOAT_EQ(theirText->getScale(), 0.6f);
    EXPECT_EQ(theirText->getLineHeight(), 48);
}

// Above 40 shown, the width is text + 40, but text that reaches 400 gets a fixed 420. So 399 gives
// 439, wider than the 420 for 400. The height stays 40 up to two lines; three lines take 3 x 15 +
// 20 = 65. In the 21-character case, lines of 10, 10 and 1 make those three.
TEST_F(LineStyleTest, MarkerSizeFollowsTheShownText)
{
    struct Case {
        std::string text;
        float width;
        float height;
        const char* why;
    };
    // Shown = 0.5 x units; one line is 0.5 x 30 = 15 high.
    const std::vector<Case> cases = {
        {"", 40, 40, "no text: the least box"},
        {"你好", 40, 40, "40 shown: at most 40"},
        {"m&s", 41 + 40, 40, "41 shown: just over 40"},
        {times("你", 19) + "ks", 399 + 40, 40, "399 shown"},
        {times("你", 20), 420, 40, "exactly 400 shown does not wrap and counts as 400"},
        {times("你", 21), 420, 45 + 20, "wrapped at 400 units, 10 characters a line, counted as 400"},
        {"你\n好", 40, 40, "two lines are 30 high"},
        {"你\n好\n吗", 40, 45 + 20, "three lines are 45 high"},
    };
    for (const Case& c : cases) {
        LineMarkerText* marker = LineMarkerText::create(c.text);
        ASSERT_NE(marker, nullptr);
        // Unlike the bubble, the marker carries its size as its own content size.
        EXPECT_NEAR(marker->getContentSize().width, c.width, 1e-3) << c.text << " " << c.why;
        EXPECT_NEAR(marker->getContentSize().height, c.height, 1e-3) << c.text << " " << c.why;
    }
}

TEST_F(LineStyleTest, TheMarkerIsAGreyHalfTransparentBoxWithWhiteText)
{
    LineMarkerText* marker = LineMarkerText::create("明人退出了聊天");
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(marker->getChildren().size(), 2u);
    auto* box = dynamic_cast<engine::Scale9Sprite*>(marker->getChildren()[0]);
    auto* text = dynamic_cast<engine::Label*>(marker->getChildren()[1]);
    ASSERT_TRUE(box && text);
    EXPECT_EQ(box->getColor(), engine::Color3B(166, 166, 166));
    // 125 out of 255 is a little under half.
    EXPECT_EQ(box->getOpacity(), 125);
    EXPECT_EQ(box->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(box->getContentSize(), marker->getContentSize());
    EXPECT_EQ(text->getColor(), engine::Color3B::WHITE);
    // Half of the padding on each side: 20 of the 40 in width and 10 of the 20 in height.
    EXPECT_EQ(text->getPosition(), engine::Vec2(20, -10));
    EXPECT_FLOAT_EQ(text->getScale(), 0.5f);
    EXPECT_EQ(text->getLineHeight(), 30);
}

} // namespace
