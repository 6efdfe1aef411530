/*
 * Checks focus, typing, length limits and delegate calls of a text box without a real keyboard:
 * attachWithIME or a tap gives the focus, then insertText, deleteBackward and pressReturn stand
 * for the keys. box() connects the boxes to one shared Recorder, whose log shows the order of
 * calls, also between two boxes. The typing table covers how UTF-8 input is counted, cut and
 * filtered.
 */
#include "engine/ui/EditBox.h"

#include "engine/scene/Label.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Scale9Sprite.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using uitest::down;
using uitest::up;

namespace {

// Puts the box's name before each entry, so one list can show that a box ended before another
// began.
class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox* box) override { calls.push_back(box->getName() + ".begin"); }
    void editBoxEditingDidEnd(EditBox* box) override { calls.push_back(box->getName() + ".end"); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override
    {
        calls.push_back(box->getName() + ".changed:" + text);
    }
    void editBoxReturn(EditBox* box) override { calls.push_back(box->getName() + ".return"); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class EditBoxTest : public uitest::UiFixture {
protected:
    // A 347 x 44 box centred on (320, y), named and reporting to the recorder.
    EditBox* box(const std::string& name, float y = 500)
    {
        EditBox* b = EditBox::create(Size(347, 44), Scale9Sprite::createWithSpriteFrame(frame("ui_input.png", 30, 30)));
        b->setName(name);
        b->setPosition(320, y);
        b->setDelegate(&recorder);
        // In this mode a line break acts as the return key; the line break test switches to ANY to
        // get it stored as text.
        b->setInputMode(EditBox::InputMode::SINGLE_LINE);
        scene->addChild(b);
        return b;
    }

    // The boxes are given its address, so it lives in the fixture and not in box().
    Recorder recorder;
};

// Typing into a box with a maximum length: what is typed, in pieces, and what is kept.
struct TypingCase {
    std::string name;
    // In characters; 0 means no limit.
    int maxLength;
    std::vector<std::string> typed;
    std::string kept;
    int characters;
};

void PrintTo(const TypingCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditBoxTyping : public EditBoxTest, public ::testing::WithParamInterface<TypingCase> {};

// The limit applies to the text as a whole, not to a single piece: with a limit of 4, "abc" leaves
// room for one more, so "def" adds just "d".
TEST_P(EditBoxTyping, KeepsWhatFitsCountedInCharacters)
{
    const TypingCase& c = GetParam();
    EditBox* b = box("name");
    b->setMaxLength(c.maxLength);
    // Needed before typing, since a box without the focus refuses insertText.
    b->attachWithIME();
    for (const std::string& piece : c.typed)
        b->insertText(piece);
    EXPECT_EQ(b->getText(), c.kept);
    EXPECT_EQ(b->getTextLength(), c.characters);
}

// A character is a code point, whatever its length: two of the emoji take eight bytes and count as
// 2. In the last case \xff can't occur in UTF-8, \xe4\xbd is a three-byte sequence without its
// end, and \xed\xa0\x80 encodes a surrogate; all are dropped and "abc" stays. The split literal
// keeps the b from being read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    MaxLength, EditBoxTyping,
    ::testing::Values(TypingCase{"AsciiUnderTheLimit", 8, {"abc", "de"}, "abcde", 5},
                      TypingCase{"AsciiCutAtTheLimit", 4, {"abc", "def"}, "abcd", 4},
                      TypingCase{"ChineseCountsCharactersNotBytes", 6, {"你好世界"}, "你好世界", 4},
                      TypingCase{"ChineseCutAtTheLimit", 3, {"你好", "世界"}, "你好世", 3},
                      TypingCase{"MixedKana", 5, {"aあ", "いう", "えお"}, "aあいうえ", 5},
                      TypingCase{"FourByteCharacters", 2, {"😀😀😀"}, "😀😀", 2},
                      TypingCase{"NoLimit", 0, {"一二三四五六七八九十"}, "一二三四五六七八九十", 10},
                      TypingCase{"InvalidBytesDropped", 10, {"a\xff" "b", "\xe4\xbd", "c\xed\xa0\x80"}, "abc", 3}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

TEST_F(EditBoxTest, ATapFocusesAndTypingReportsEachChange)
{
    EditBox* b = box("name");
    EXPECT_FALSE(b->insertText("x")); // not focused yet
    down(320, 500);
    up(320, 500);
    EXPECT_TRUE(b->isEditing());
    EXPECT_EQ(EditBox::getFocused(), b);
    b->insertText("王");
    b->insertText("小明");
    // Takes off one whole character, three bytes here, and reports the text that is left.
    b->deleteBackward();
    EXPECT_EQ(recorder.calls, (Calls{"name.begin", "name.changed:王", "name.changed:王小明", "name.changed:王小"}));
    EXPECT_EQ(b->getText(), "王小");
}

TEST_F(EditBoxTest, ReturnEndsEditingThenReports)
{
    EditBox* b = box("name");
    b->attachWithIME();
    b->insertText("ab");
    EXPECT_TRUE(b->pressReturn());
    EXPECT_FALSE(b->isEditing());
    // The first return gave up the focus, so a second one is refused and leaves no entry in the
    // log.
    EXPECT_FALSE(b->pressReturn());
    EXPECT_EQ(recorder.calls, (Calls{"name.begin", "name.changed:ab", "name.end", "name.return"}));
}

TEST_F(EditBoxTest, ALineBreakIsTheReturnKeyInSingleLineMode)
{
    EditBox* b = box("name");
    b->attachWithIME();
    // The break ends the editing in the middle of the call: "ab" is kept and reported, "cd" is
    // thrown away.
    b->insertText("ab\ncd");
    EXPECT_EQ(b->getText(), "ab");
    EXPECT_EQ(recorder.calls, (Calls{"name.begin", "name.changed:ab", "name.end", "name.return"}));

    b->setInputMode(EditBox::InputMode::ANY);
    // The return above ended editing, so the box needs the focus again; the new text is then added
    // to the "ab" still in it.
    b->attachWithIME();
    b->insertText("\ncd");
    EXPECT_EQ(b->getText(), "ab\ncd");
    EXPECT_TRUE(b->isEditing());
}

TEST_F(EditBoxTest, TappingAnotherBoxMovesTheFocus)
{
    EditBox* a = box("a", 500);
    EditBox* b = box("b", 300);
    down(320, 500);
    up(320, 500);
    down(320, 300);
    up(320, 300);
    EXPECT_FALSE(a->isEditing());
    EXPECT_TRUE(b->isEditing());
    down(320, 900); // a tap elsewhere keeps the focus
    up(320, 900);
    EXPECT_TRUE(b->isEditing());
    // The old box must end before the new one begins.
    EXPECT_EQ(recorder.calls, (Calls{"a.begin", "a.end", "b.begin"}));
}

TEST_F(EditBoxTest, LeavingTheStageHidingOrDisablingEndsEditing)
{
    EditBox* hidden = box("hidden");
    hidden->attachWithIME();
    hidden->setVisible(false);
    EXPECT_FALSE(hidden->isEditing());
    // Leaves just the calls of the removed and the disabled box for the final comparison.
    recorder.calls.clear();

    EditBox* b = box("name");
    b->attachWithIME();
    b->removeFromParent();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EditBox* c = box("other");
    c->attachWithIME();
    c->setEnabled(false);
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    // A disabled box must refuse the focus, and the log must show no second "other.begin".
    c->attachWithIME();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_EQ(recorder.calls, (Calls{"name.begin", "name.end", "other.begin", "other.end"}));
}

TEST_F(EditBoxTest, ThePlaceholderShowsWhileTheTextIsEmpty)
{
    EditBox* b = box("name");
    b->setPlaceHolder("名前");
    b->setPlaceholderFontColor(Color3B(200, 200, 200));
    ASSERT_NE(b->getTextLabel(), nullptr);
    EXPECT_EQ(b->getTextLabel()->getString(), "名前");
    EXPECT_EQ(b->getTextLabel()->getTextColor(), Color4B(200, 200, 200, 255));
    b->setFontColor(Color3B::BLACK);
    b->setText("太郎");
    EXPECT_EQ(b->getTextLabel()->getString(), "太郎");
    EXPECT_EQ(b->getTextLabel()->getTextColor(), Color4B(0, 0, 0, 255));
    // One asterisk for each character, not for each of the six bytes.
    b->setInputFlag(EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(b->getTextLabel()->getString(), "**");
    EXPECT_TRUE(recorder.calls.empty()); // setText reports nothing
}

TEST_F(EditBoxTest, ADelegateMayRemoveTheBoxOnReturn)
{
    class Remover : public EditBoxDelegate {
    public:
        void editBoxReturn(EditBox* box) override { box->removeFromParent(); }
    } remover;
    EditBox* b = box("name");
    b->setDelegate(&remover);
    b->attachWithIME();
    // The return is handled inside insertText, so the box leaves the stage while its own method is
    // still running.
    b->insertText("x\n");
    // Lets the pool release the box; the focus must not point to it afterwards.
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

} // namespace
