/*
 * Checks the rows of the conversation list, from their text helpers up to complete rows on a
 * layer. The first part feeds titles and picture names straight to the static functions, with
 * broken UTF-8 and path-like names among them. The second part shows three kinds of row:
 * characters, drawn from values stored in DataManager; cross promotion, drawn from a map; and ads,
 * whose picture comes from a local HTTP server. Rows are created once and then redrawn through
 * their change methods, so much of the checking is about what a second redraw must keep or
 * replace.
 */
#include "GameItems/LimeItems/ListItem.h"
#include "GameItems/LimeItems/ListItemCreator.h"
#include "../WidgetTest.h"

#include "Common/DataManager.h"
#include "Common/SimFunc.h"
#include "support/engine/LocalHttpServer.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Lime::ListItem;
using Lime::ListItemCreator;

// ---- Title cut ----

struct TrimCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string title;
    std::string shown;
};

class TitleCutTest : public ::testing::TestWithParam<TrimCase> {};

// Characters count, not bytes: kStars is 42 bytes long and is still kept whole. Reaching fourteen
// is enough for the ellipsis, even when nothing is cut off.
TEST_P(TitleCutTest, FourteenCharactersThenAnEllipsisNeverPastTheEnd)
{
    // A copy without spare capacity, so that a read past the end is seen by the sanitizer.
    const std::vector<char> bytes(GetParam().title.begin(), GetParam().title.end());
    const std::string title(bytes.begin(), bytes.end());
    EXPECT_EQ(ListItem::__getTrimTitle(title), GetParam().shown);
}

// Constants of one file are initialised from top to bottom, so k13 must stay above k14, which is
// built from it.
const std::string k13 = "abcdefghijklm";
const std::string k14 = k13 + "n";
const std::string kStars = "星空喵喵岛星空喵喵岛星空喵喵"; // 14 characters of 3 bytes

// In MalformedInTheMiddle the two broken bytes after 13 letters are dropped, x becomes the
// fourteenth character, and yz is cut. Literals such as "\x80\x80" "abc" are split because a hex
// escape would otherwise swallow the letters a, b and c as further digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleCutTest,
    ::testing::Values(TrimCase{"Empty", "", ""}, TrimCase{"Thirteen", k13, k13}, TrimCase{"Fourteen", k14, k14 + "…"},
                      TrimCase{"Twenty", k14 + "opqrst", k14 + "…"},
                      TrimCase{"FourteenOfThreeBytes", kStars, kStars + "…"},
                      TrimCase{"ThirteenOfThreeBytes", "星空喵喵岛星空喵喵岛星空喵", "星空喵喵岛星空喵喵岛星空喵"},
                      TrimCase{"FourByteCharactersCountOnce", "🐱🐱🐱", "🐱🐱🐱"},
                      // A character cut off at the end of the text.
                      TrimCase{"CutOffThreeByteCharacter", "星空\xE5\x96", "星空"},
                      TrimCase{"CutOffFourByteLeadAtTheEnd", "abc\xF0", "abc"},
                      TrimCase{"LoneContinuationBytes", "\x80\x80" "abc", "abc"},
                      TrimCase{"BytesThatStartNothing", "\xFF\xFE" "ab\xC0\xAF", "ab"},
                      // Bytes dropped do not count: the fourteenth character comes after them.
                      TrimCase{"MalformedInTheMiddle", k13 + "\xE5\xFF" "xyz", k13 + "x…"}),
    [](const auto& info) { return std::string(info.param.name); });

// An accepted name is not empty and has no slash, no backslash and no two dots in a row. That last
// rule also refuses "x..png", while single dots and dashes pass.
TEST(PictureNameTest, NamesWithAFolderOrDotsAreRefused)
{
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {{"zv_hoshineko.png", true}, {"icon-2.png", true}, {"", false},
                          {"../ZedeVuvDefText.plist", false}, {"a/b.png", false}, {"/etc/passwd", false},
                          {"a\\b.png", false}, {"..", false}, {"x..png", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ListItem::isPlainPictureName(c.name), c.plain) << c.name;
}

// ---- Rows on stage ----

std::string pngBytes(int width, int height)
{
    const std::vector<std::uint8_t> png = gametest::solidPng(width, height, 200);
    // Built from a range and not from a C string, because PNG data contains zero bytes.
    return std::string(png.begin(), png.end());
}

class ListItemTest : public gametest::WidgetTest {
protected:
    // The row added to the running scene, which fills it.
    ListItem* show(ListItem* item)
    {
        // ASSERT_NE cannot be used in a function that returns a value, so a missing row is
        // reported here and handed on as null.
        EXPECT_NE(item, nullptr);
        if (item)
            layer->addChild(item);
        return item;
    }
    ListItem* chara(int relationId)
    {
        return show(ListItemCreator::createCharaItem(common::SimFunc::toRelationTagGetCharacterList(relationId),
                                                     relationId));
    }
    static float shownWidth(const engine::Node* node)
    {
        // The absolute value makes a mirrored node count with its full width.
        return node->getContentSize().width * std::fabs(node->getScaleX());
    }
    static bool showsPlaceholder(ListItem* row)
    {
        return row->getCharaImage()->isFrameDisplayed(
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("icon_no.png"));
    }
    static std::string label(ListItem* item, int tag)
    {
        auto* l = dynamic_cast<engine::Label*>(item->getChildByTag(tag));
        return l ? l->getString() : "<none>";
    }
    common::DataManager* data = common::DataManager::getInstance();
};

// The badge needs a count above 0, a true flag and a text that is not one of the ending marks.
// "opened" has 3 messages but a false flag, so it shows none. The ending marks hide the time as
// well.
TEST_F(ListItemTest, ACharacterRowShowsItsPreviewTimeAndBadge)
{
    struct Case {
        const char* what;
        const char* text;
        int count;
        bool flag;
        const char* comment;
        bool time;
        bool badge;
    };
    const Case cases[] = {
        {"unread", "你好●●●", 2, true, "你好小明", true, true},
        {"nothing unread", "你好", 0, true, "你好", true, false},
        {"opened", "你好", 3, false, "你好", true, false},
        {"bad end 1", "BadEnd1", 3, true, "BadEnd1", false, false},
        {"bad end 2", "BadEnd2", 1, true, "BadEnd2", false, false},
        {"happy end", "HappyEnd", 1, true, "HappyEnd", false, false},
    };
    // The name replaces the ●●● in a stored text: "你好●●●" is shown as "你好小明".
    ASSERT_TRUE(data->setUserName("小明"));
    // The preview is stored per character and question, so question 4 must be the current one for
    // the values under (2, 4) to show.
    ASSERT_TRUE(data->setCharaQuestionNo(2, 4));
    for (const Case& c : cases) {
        ASSERT_TRUE(data->setLimeAggregateText(2, 4, c.text));
        ASSERT_TRUE(data->setLimeAggregateTime(2, 4, "10:30"));
        ASSERT_TRUE(data->setLimeAggregateNum(2, 4, c.count));
        ASSERT_TRUE(data->setLimeAggregateFlag(2, 4, c.flag));
        ListItem* row = chara(2);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getItemType(), ListItem::kCharaItem);
        EXPECT_EQ(row->getCharaNameLabel()->getString(), common::SimFunc::getCharaLimeName(2)) << c.what;
        EXPECT_EQ(row->getCommentLabel()->getString(), c.comment) << c.what;
        EXPECT_EQ(row->getTimeLabel()->isVisible(), c.time) << c.what;
        // The time text is filled in for the ending marks too; the label is merely hidden.
        EXPECT_EQ(row->getTimeLabel()->getString(), "10:30") << c.what;
        EXPECT_EQ(row->getTalkNumBatch()->isVisible(), c.badge) << c.what;
        if (c.badge) {
            EXPECT_EQ(row->getTalkNum()->getString(), std::to_string(c.count)) << c.what;
        }
        // The next case builds a new row, so the old one is taken off the layer.
        row->removeFromParent();
    }
}

TEST_F(ListItemTest, ACharacterRowRedrawsFromTheStoredPreview)
{
    ASSERT_TRUE(data->setCharaQuestionNo(1, 1));
    ASSERT_TRUE(data->setLimeAggregateText(1, 1, "早上好"));
    // No flag is stored for this question, yet the badge is expected to show.
    ASSERT_TRUE(data->setLimeAggregateNum(1, 1, 1));
    ListItem* row = chara(1);
    EXPECT_TRUE(row->getTalkNumBatch()->isVisible());
    ASSERT_TRUE(data->setCharaQuestionNo(1, 2));
    ASSERT_TRUE(data->setLimeAggregateText(1, 2, "晚安"));
    // Moving to question 2 changes the pair that is read: its text appears, and with no count
    // stored for it the badge goes.
    row->changeCharaItem();
    EXPECT_EQ(row->getCommentLabel()->getString(), "晚安");
    EXPECT_FALSE(row->getTalkNumBatch()->isVisible());
}

TEST_F(ListItemTest, ACrossPromotionRowShowsItsEntryAndPr)
{
    // The title has 15 characters, one past the limit, so the same cut as in the title tests
    // applies.
    engine::VariantMap entry{{"title", kStars + "!"}, {"text", "和猫咪一起"}, {"imageName", "zv_hoshineko.png"},
                             {"AndroidURL", "net.example.hoshineko"}, {"zipFlag", false}};
    ListItem* row = show(ListItemCreator::createZedeVuvItem(entry));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(label(row, ListItem::kTitleTag), kStars + "…");
    EXPECT_EQ(label(row, ListItem::kTextTag), "和猫咪一起");
    // The character's own labels and icon are hidden, and the row's title, text and picture are
    // separate children found by their tags.
    EXPECT_FALSE(row->getCharaNameLabel()->isVisible());
    EXPECT_FALSE(row->getCommentLabel()->isVisible());
    EXPECT_FALSE(row->getCharaImage()->isVisible());
    engine::Node* picture = row->getChildByTag(ListItem::kPictureTag);
    ASSERT_NE(picture, nullptr);
    // The picture is scaled to the width of the hidden icon, whatever its own size.
    EXPECT_FLOAT_EQ(shownWidth(picture), shownWidth(row->getCharaImage()));
    EXPECT_TRUE(row->getTalkNumBatch()->isVisible());
    EXPECT_EQ(row->getTalkNum()->getString(), "PR");
    EXPECT_EQ(row->getTimeLabel()->getString(), "00:00"); // the manual clock's time, in UTC
    // Kept to show at the end that two more redraws leave the scale alone.
    const float prScale = row->getTalkNum()->getScale();

    // A new entry replaces the picture; a name with a folder in it gives none.
    engine::LogCapture log;
    row->changeZedeVuvItem({{"title", "旋律列车"}, {"text", "t"}, {"imageName", "../ZedeVuv/zv_uranai.png"}});
    EXPECT_EQ(label(row, ListItem::kTitleTag), "旋律列车");
    // The earlier picture must go even though the new name is refused, or the row would show the
    // wrong one.
    EXPECT_EQ(row->getChildByTag(ListItem::kPictureTag), nullptr);
    EXPECT_EQ(log.count("picture name \"../ZedeVuv/zv_uranai.png\" refused"), 1u);
    // A record without its keys shows empty texts.
    row->changeZedeVuvItem({});
    EXPECT_EQ(label(row, ListItem::kTitleTag), "");
    EXPECT_EQ(label(row, ListItem::kTextTag), "");
    EXPECT_FLOAT_EQ(row->getTalkNum()->getScale(), prScale);
}

class NativeAdRowTest : public ListItemTest {
protected:
    void SetUp() override
    {
        ListItemTest::SetUp();
        ASSERT_TRUE(enginetest::LocalHttpServer::proxyKeptOut());
        // The picture is 40 wide, the number the ad test looks for once it is displayed.
        server.serve("/ad.png", {"200 OK", pngBytes(40, 20)});
    }
    static void settleAll()
    {
        // Worker threads come first, so that settle() can then deal with what they have handed
        // over.
        engine::WorkerThreads::waitAll();
        gametest::settle();
    }
    int requests() const { return static_cast<int>(server.requests().size()); }
    // Each test has its own fixture and so its own server, and request counts start from zero.
    enginetest::LocalHttpServer server;
};

TEST_F(NativeAdRowTest, ThePictureIsAskedForOnceAndKeepsTheIconsWidth)
{
    const engine::VariantMap ad{{"title", "广告"}, {"text", "文字"}, {"imgUrl", server.url("/ad.png")},
                                {"linkUrl", "https://ad.example/x"}};
    ListItem* row = show(ListItemCreator::createAdsItem(ad));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(label(row, ListItem::kTitleTag), "广告");
    EXPECT_EQ(row->getTalkNum()->getString(), "PR");
    EXPECT_TRUE(showsPlaceholder(row));
    // Measured while the placeholder is still up, as the width the loaded picture has to match.
    const float iconWidth = shownWidth(row->getCharaImage());
    EXPECT_EQ(requests(), 0) << "the row asks for its picture when the list refreshes it";

    // Five refreshes with the picture not yet shown must lead to a single request.
    for (int i = 0; i < 5; ++i)
        row->changeAdsItem(ad);
    settleAll();
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(showsPlaceholder(row)) << "the picture shows from the next refresh";

    for (int i = 0; i < 3; ++i) {
        // The content width becomes 40 while the shown width stays iconWidth, so the scale must be
        // iconWidth / 40 each time. Multiplying onto the scale before would drift by the second
        // round.
        row->changeAdsItem(ad);
        EXPECT_EQ(row->getCharaImage()->getContentSize().width, 40);
        EXPECT_FLOAT_EQ(shownWidth(row->getCharaImage()), iconWidth) << "the scale does not compound";
    }
    // Gives a request started by these last refreshes time to reach the server before the count is
    // read.
    settleAll();
    EXPECT_EQ(requests(), 1);
}

TEST_F(NativeAdRowTest, AFailedPictureLeavesThePlaceholder)
{
    server.serve("/gone.png", {"404 Not Found", ""});
    const engine::VariantMap ad{{"title", "广告"}, {"imgUrl", server.url("/gone.png")}};
    ListItem* row = show(ListItemCreator::createAdsItem(ad));
    row->changeAdsItem(ad);
    settleAll();
    // A loaded picture would appear at this second refresh, so this is the point where the
    // placeholder has to hold.
    row->changeAdsItem(ad);
    EXPECT_TRUE(showsPlaceholder(row));
    // The entry has no text key, and the label is there but empty.
    EXPECT_EQ(label(row, ListItem::kTextTag), "");
}

} // namespace
