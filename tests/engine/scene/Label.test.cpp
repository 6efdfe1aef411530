/*
 * Checks text layout and drawing of labels, first with a bitmap font whose metrics are fixed by a
 * fixture, then with the system font. The bitmap tests can therefore compare exact widths, letter
 * positions and vertices, while the system font tests derive their expectations from the glyphs
 * and line height they get. Positions run upwards from the bottom of the label, so the first line
 * of a two-line label has its top at 48. Labels come from the factory functions autoreleased, and
 * clearing the pool after a test disposes of them.
 */
#include "engine/render/CapturingRenderer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/cache/TextureCache.h"
#include "engine/render/BMFont.h"
#include "engine/render/FreeTypeFont.h"
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Label;
using engine::TextHAlignment;
using engine::TextVAlignment;

// The test font: Latin letters, digits and ".,!?" advance 10 (8 x 12 pictures at offset
// (1, 4) from the line top), the space 5, the CJK characters 中文字测试好一二三四五，。 20
// (18 x 18 at (1, 2)); line height 24; kerning A then V -2.
std::string testFont()
{
    return std::string(TEST_FIXTURES_DIR) + "/render/testfont.fnt";
}

class LabelTest : public ::testing::Test {
protected:
    // Tests hold labels as raw pointers, which stay valid because the pool is not cleared before
    // this point.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
    static Label* make(const std::string& text, int maxLineWidth = 0, TextHAlignment align = TextHAlignment::LEFT)
    {
        Label* label = Label::createWithBMFont(testFont(), text, align, maxLineWidth);
        // This reports a missing font but does not stop the caller, so a test that dereferences
        // the result still depends on the fixture being there.
        EXPECT_NE(label, nullptr);
        return label;
    }
};

// One text with its wrapping limit and the expected width of each resulting line. A limit of 0
// means no wrapping, and the number of entries in lineWidths is also the expected number of lines.
struct MetricsCase {
    const char* text;
    int maxLineWidth;
    std::vector<float> lineWidths;
    float width;
};

class LabelMetrics : public LabelTest, public ::testing::WithParamInterface<MetricsCase> {};

TEST_P(LabelMetrics, LinesAndSize)
{
    const MetricsCase& c = GetParam();
    Label* label = make(c.text, c.maxLineWidth);
    ASSERT_NE(label, nullptr);
    // The count has to match before the loop, since the index runs over the expected widths and is
    // passed to the label.
    ASSERT_EQ(label->getStringNumLines(), int(c.lineWidths.size()));
    for (std::size_t i = 0; i < c.lineWidths.size(); ++i)
        EXPECT_FLOAT_EQ(label->getLineWidth(int(i)), c.lineWidths[i]) << "line " << i;
    EXPECT_FLOAT_EQ(label->getContentSize().width, c.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 24.0f * float(c.lineWidths.size()));
}

// "AV" gives 10 + 10 - 2 = 18 through kerning. A trailing line break opens one more empty line,
// and "\r\n" counts as a single break. With a limit of 40 the full stop in "中文，好。" lands on a line
// of its own, so punctuation is not held back from a line start. "ab 中" would take 20 + 5 + 20 =
// 45, so at 40 it breaks at the space. In "中文ab" the letter a alone would still fit in 50, but the
// word moves down whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, LabelMetrics,
    ::testing::Values(
        MetricsCase{"ABC", 0, {30}, 30},
        MetricsCase{"AV", 0, {18}, 18},
        MetricsCase{"中文", 0, {40}, 40},
        MetricsCase{"AB\nC", 0, {20, 10}, 20},
        MetricsCase{"A\n\nB\n", 0, {10, 0, 10, 0}, 10},
        MetricsCase{"AB\r\nC", 0, {20, 10}, 20},
        // Chinese breaks between any two characters.
        MetricsCase{"中文字测试好", 50, {40, 40, 40}, 40},
        // A width exactly at the limit stays on one line.
        MetricsCase{"中文", 40, {40}, 40},
        MetricsCase{"中文，好。", 40, {40, 40, 20}, 40},
        // Latin text breaks at the last space, which is dropped.
        MetricsCase{"AB CD EF", 45, {45, 20}, 45},
        MetricsCase{"AB CD EF", 30, {20, 20, 20}, 20},
        // A word longer than the limit breaks inside.
        MetricsCase{"ABCDEFGH", 35, {30, 30, 20}, 30},
        // Between Latin and CJK a break is allowed without a space.
        MetricsCase{"ab中文", 40, {40, 20}, 40},
        MetricsCase{"ab 中文", 40, {20, 40}, 40},
        MetricsCase{"中文ab", 50, {40, 20}, 40},
        // Explicit breaks and wrapping together.
        MetricsCase{"一二三\n四五", 50, {40, 20, 40}, 40}));

TEST_F(LabelTest, EmptyTextHasNoSize)
{
    Label* label = make("");
    EXPECT_EQ(label->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(label->getStringLength(), 0);
    // Going through a visible text first shows that the size is taken back when the text goes, not
    // merely left unset from the start.
    label->setString("AB");
    label->setString("");
    EXPECT_EQ(label->getContentSize(), engine::Size(0, 0));
}

TEST_F(LabelTest, SizesAreRepeatable)
{
    const std::string text = "中文字测试好 AB CD 一二三四五";
    Label* a = make(text, 70);
    Label* b = make(text, 70);
    EXPECT_EQ(a->getContentSize(), b->getContentSize());
    engine::Size first = a->getContentSize();
    // The detour over a shorter text makes the label lay out again, so leftovers from an earlier
    // layout would show up as a different size.
    a->setString("A");
    a->setString(text);
    EXPECT_EQ(a->getContentSize(), first);
    // Setting the limit afterwards gives what creating with it gives.
    Label* c = make(text);
    c->setMaxLineWidth(70);
    EXPECT_EQ(c->getContentSize(), first);
}

TEST_F(LabelTest, ASizeFromOutsideGivesWayToTheText)
{
    Label* label = make("AB\nC");
    label->setContentSize(engine::Size(300, 108));
    // The text measures 20 x 48: the wider line "AB" is 2 * 10, and two lines are 2 * 24. The size
    // set from outside is dropped.
    EXPECT_EQ(label->getContentSize(), engine::Size(20, 48));
    engine::Sprite* first = label->getLetter(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getPositionY(), 48 - 4 - 6) << "the text is laid out in its own height";
    // Dimensions, unlike a content size, do fix the box, and a later setContentSize does not
    // override them either.
    label->setDimensions(100, 60);
    label->setContentSize(engine::Size(300, 108));
    EXPECT_EQ(label->getContentSize(), engine::Size(100, 60));
}

// The text wraps to three lines of two characters, so a line height of 48 gives 144. Scale stays
// out of the content size and shows only in the product, 0.6 * 144 = 86.4. Setting the line height
// to 0 returns to the font's own 24.
TEST_F(LabelTest, LineHeightSetsTheHeightAndScaleDoesNot)
{
    Label* label = make("中文字测试好", 50);
    label->setLineHeight(48);
    EXPECT_FLOAT_EQ(label->getLineHeight(), 48);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * 48.0f);
    label->setScale(0.6f);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * 48.0f);
    EXPECT_FLOAT_EQ(label->getScale() * label->getContentSize().height, 86.4f);
    label->setLineHeight(0);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * 24.0f);
}

// The expected x values are for the picture's left edge, which lies 1 to the right of the pen
// position.
struct AlignCase {
    TextHAlignment align;
    float firstLineX; // left edge of the first glyph's picture
    float secondLineX;
};

class LabelAlignment : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignment, PlacesEachLineInTheContentWidth)
{
    const AlignCase& c = GetParam();
    Label* label = make("AB\nABCD", 0, c.align);
    ASSERT_EQ(label->getContentSize(), engine::Size(40, 48));
    engine::Sprite* first = label->getLetter(0);
    // The line break takes index 2, so index 3 is the "A" that starts the second line.
    engine::Sprite* second = label->getLetter(3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Letters are centred on their pictures: 8 x 12, the top 4 below the line top.
    EXPECT_FLOAT_EQ(first->getPositionX() - 4, c.firstLineX);
    EXPECT_FLOAT_EQ(first->getPositionY(), 48 - 4 - 6);
    EXPECT_FLOAT_EQ(second->getPositionX() - 4, c.secondLineX);
    EXPECT_FLOAT_EQ(second->getPositionY(), 24 - 4 - 6);
}

// The first line is 20 wide in a content width of 40. Centring shifts it by (40 - 20) / 2 = 10 and
// right alignment by 20, each plus the picture offset of 1. The second line fills the width, so it
// starts at 1 in each case.
INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlignment,
                         ::testing::Values(AlignCase{TextHAlignment::LEFT, 1, 1},
                                           AlignCase{TextHAlignment::CENTER, 11, 1},
                                           AlignCase{TextHAlignment::RIGHT, 21, 1}));

TEST_F(LabelTest, DimensionsFixTheBoxAndPlaceTheText)
{
    Label* label = make("AB");
    // A height of 0 leaves the height to the text, here one line of 24, while the width is fixed
    // at 100.
    label->setDimensions(100, 0);
    EXPECT_EQ(label->getContentSize(), engine::Size(100, 24));
    label->setHorizontalAlignment(TextHAlignment::CENTER);
    // The line starts at (100 - 20) / 2 = 40. The picture offset of 1 and half the picture width,
    // 4, lead to the letter's centre.
    EXPECT_FLOAT_EQ(label->getLetter(0)->getPositionX(), 40 + 1 + 4);

    // With a 24-high text in a box of 100 the line top sits at 24 for bottom, (100 + 24) / 2 = 62
    // for centre and 100 for top. The letter's centre is 4 + 6 below that.
    label->setDimensions(100, 100);
    label->setVerticalAlignment(TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getContentSize(), engine::Size(100, 100));
    EXPECT_FLOAT_EQ(label->getLetter(0)->getPositionY(), 24 - 4 - 6);
    label->setVerticalAlignment(TextVAlignment::CENTER);
    EXPECT_FLOAT_EQ(label->getLetter(0)->getPositionY(), 62 - 4 - 6);
    label->setVerticalAlignment(TextVAlignment::TOP);
    EXPECT_FLOAT_EQ(label->getLetter(0)->getPositionY(), 100 - 4 - 6);
}

// Indexes count characters of the string, including spaces and line breaks, not visible glyphs.
// Those without a picture give null, as do indexes outside the string, so callers have to check
// the result.
TEST_F(LabelTest, LettersByCharacterIndex)
{
    Label* label = make("A B\n中");
    EXPECT_EQ(label->getStringLength(), 5);
    EXPECT_NE(label->getLetter(0), nullptr);
    EXPECT_EQ(label->getLetter(1), nullptr) << "a space has no picture";
    EXPECT_NE(label->getLetter(2), nullptr);
    EXPECT_EQ(label->getLetter(3), nullptr) << "a line break has no picture";
    engine::Sprite* cjk = label->getLetter(4);
    ASSERT_NE(cjk, nullptr);
    EXPECT_EQ(cjk->getContentSize(), engine::Size(18, 18));
    EXPECT_EQ(cjk->getParent(), label);
    EXPECT_EQ(label->getLetter(5), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);

    // Each letter draws itself, with its own opacity under the label's colour.
    rendertest::CapturingRenderer renderer;
    label->setColor(engine::Color3B(0, 0, 0));
    label->getLetter(0)->setOpacity(0);
    label->visit(&renderer, engine::AffineTransform::IDENTITY);
    // Of the three pictures, "A" is fully transparent and submits nothing, which leaves "B" and
    // "中" with a batch each. A label whose letters were not asked for draws them in one batch
    // instead, as DrawsOneBatchOfGlyphQuads shows.
    ASSERT_EQ(renderer.batches.size(), 2u);
    for (const auto& batch : renderer.batches)
        EXPECT_EQ(batch.vertices[0].color, engine::Color4B(0, 0, 0, 255));

    // A letter the caller hides is still the letter of its character.
    label->getLetter(2)->setVisible(false);
    EXPECT_NE(label->getLetter(2), nullptr);

    // A new text updates the letters in place.
    label->setString("AB");
    EXPECT_EQ(label->getLetter(4), nullptr);
    // Index 1 was a space before and is now "B", so it gains a letter.
    EXPECT_NE(label->getLetter(1), nullptr);
}

TEST_F(LabelTest, DrawsOneBatchOfGlyphQuads)
{
    Label* label = make("AB 中");
    // With the anchor at the corner and an identity transform, the vertex positions below are the
    // label's own coordinates.
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setColor(engine::Color3B(255, 0, 0));
    label->setOpacity(100);
    rendertest::CapturingRenderer renderer;
    label->visit(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.batches.size(), 1u);
    // Three glyphs have pictures and take two triangles each; the space adds none.
    EXPECT_EQ(renderer.triangleCount(), 6u);
    const auto& v = renderer.batches[0].vertices;
    EXPECT_EQ(v[0].color, engine::Color4B(255, 0, 0, 100));
    // "A": an 8 x 12 picture 1 right of the pen and 4 below the top of a 24-high line.
    EXPECT_FLOAT_EQ(v[0].position.x, 1);
    // The picture's bottom is 24 - 4 - 12 = 8 and its top is 20. Vertex 0 is the lower left corner
    // and vertex 3 the upper right.
    EXPECT_FLOAT_EQ(v[0].position.y, 8);
    EXPECT_FLOAT_EQ(v[3].position.x, 9);
    EXPECT_FLOAT_EQ(v[3].position.y, 20);
}

// A character the font lacks keeps its index in the string but takes no width, so the label is as
// wide as "AB". It can be found afterwards both in missingCharacters and in the log.
TEST_F(LabelTest, CharactersWithoutGlyphsAreSkippedAndReported)
{
    engine::LogCapture logs;
    Label* label = make("A\u2603B");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 20);
    EXPECT_EQ(label->getStringLength(), 3);
    EXPECT_EQ(label->getLetter(1), nullptr);
    EXPECT_EQ(label->missingCharacters(), std::vector<char32_t>{0x2603});
    EXPECT_TRUE(logs.contains("U+2603"));
}

TEST_F(LabelTest, BadFontGivesNoLabel)
{
    engine::LogCapture logs;
    EXPECT_EQ(Label::createWithBMFont(std::string(TEST_FIXTURES_DIR) + "/render/none.fnt", "A"), nullptr);
    Label* label = make("AB");
    // A refused font must leave the label usable: the path and the layout stay those of the font
    // before.
    EXPECT_FALSE(label->setBMFontFilePath(std::string(TEST_FIXTURES_DIR) + "/render/sheet.plist"));
    EXPECT_EQ(label->getBMFontFilePath(), testFont());
    EXPECT_FLOAT_EQ(label->getContentSize().width, 20);
}

// 0xFF cannot occur in UTF-8, and 0xC3 wants a continuation byte, which "B" is not, so the lead
// byte is dropped without taking "B" along. In the second text C1 81 and E0 81 81 are overlong
// forms of "A", ED A0 80 is the surrogate U+D800 and F4 90 80 80 is U+110000. "B" is appended
// separately because a hex escape would otherwise swallow it as another digit.
TEST_F(LabelTest, InvalidUtf8BytesAreSkipped)
{
    Label* label = make(std::string("A\xFF\xC3") + "B");
    EXPECT_EQ(label->getStringLength(), 2);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 20);
    // Longer forms than needed, surrogates and values past U+10FFFF are not characters.
    label->setString(std::string("A\xC1\x81\xE0\x81\x81\xED\xA0\x80\xF4\x90\x80\x80") + "B");
    EXPECT_EQ(label->getStringLength(), 2);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 20);
}

// Skipping in SetUp keeps the test body from running on machines without the font file, while the
// inherited TearDown still clears the pool.
class SystemFontLabel : public LabelTest {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(engine::FreeTypeFont::getDefaultFontFile()))
            GTEST_SKIP() << "no system font at " << engine::FreeTypeFont::getDefaultFontFile();
    }
};

TEST_F(SystemFontLabel, MeasuresTheSameEveryTime)
{
    Label* a = Label::createWithSystemFont("中文テキスト Text", "HiraKaku-W3", 30);
    Label* b = Label::createWithSystemFont("中文テキスト Text", "", 30);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getLabelType(), Label::Type::SYSTEM);
    EXPECT_EQ(a->getContentSize(), b->getContentSize());
    // The metrics depend on the installed font, so width and line height get only lower bounds;
    // what has to match exactly is one label against the other.
    EXPECT_GT(a->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(a->getContentSize().height, a->getLineHeight());
    EXPECT_GE(a->getLineHeight(), 30);
    EXPECT_EQ(a->getFontAtlas(), b->getFontAtlas()) << "one atlas per font and size";

    // The glyphs were drawn into the page.
    engine::Texture2D* page = a->getFontAtlas()->getPage(0);
    ASSERT_NE(page, nullptr);
    bool inked = false;
    // Looks at the last byte of each group of four and stops at the first strong value, since one
    // is enough to show that the page is not blank.
    for (std::size_t i = 3; i < page->getData().size() && !inked; i += 4)
        inked = page->getData()[i] > 200;
    EXPECT_TRUE(inked);
}

TEST_F(SystemFontLabel, WrapsChineseInItsBox)
{
    Label* label = Label::createWithSystemFont("中文中文中文中文", "", 30, engine::Size(100, 0));
    ASSERT_NE(label, nullptr);
    const float advance = label->getFontAtlas()->getGlyph(U'中')->xAdvance;
    ASSERT_GT(advance, 0);
    // Whole characters per line, then lines rounded up. With an advance of 30, for example, 3 fit
    // into 100 and (8 + 3 - 1) / 3 gives 3 lines.
    const int perLine = int(100 / advance);
    const int lines = (8 + perLine - 1) / perLine;
    EXPECT_EQ(label->getStringNumLines(), lines);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(label->getContentSize().height, float(lines) * label->getLineHeight());
    // At a width of 450 the eight characters fit on one line, and both dimensions now come from
    // the box instead of the text.
    label->setDimensions(450, 80);
    EXPECT_EQ(label->getContentSize(), engine::Size(450, 80));
    EXPECT_EQ(label->getStringNumLines(), 1);
}

TEST_F(SystemFontLabel, TextColourMultipliesTheNodeColour)
{
    Label* label = Label::createWithSystemFont("AB", "", 20);
    ASSERT_NE(label, nullptr);
    label->setTextColor(engine::Color4B(100, 100, 100, 255));
    label->setColor(engine::Color3B(255, 0, 255));
    rendertest::CapturingRenderer renderer;
    label->visit(&renderer, engine::AffineTransform::IDENTITY);
    ASSERT_FALSE(renderer.batches.empty());
    // Channels multiply out of 255: red and blue give 100 * 255 / 255 = 100, and green 100 * 0 /
    // 255 = 0.
    EXPECT_EQ(renderer.batches[0].vertices[0].color, engine::Color4B(100, 0, 100, 255));
}

} // namespace
