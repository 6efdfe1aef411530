/*
 * Types a script's lines one at a time into a label, by actions that run on that label and its
 * glyphs. loadText makes the label hidden, __revealStart later schedules the glyphs and the line's
 * end, and __endLine moves _next on and calls the end handler. textSkip takes the other path: it
 * replaces the label with a fully visible one and ends the line itself. Both paths advance _next
 * before the end handler runs, so the handler already sees the following line's number.
 */
#include "Common/Typewriter/TypewriterNode.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace Typewriter {

namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kGlyphInterval = 0.15f;
constexpr const char* kFont = "fonts/myFontCommon.fnt";
constexpr int kFontSize = 26;
constexpr float kLineHeight = 54;

} // namespace

TypewriterNode* TypewriterNode::create(engine::Ref* owner, const engine::VariantMap& lines)
{
    auto* node = new TypewriterNode;
    if (!node->init(owner, lines)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool TypewriterNode::init(engine::Ref* owner, const engine::VariantMap& lines)
{
    if (!engine::Node::init())
        return false;
    _owner = owner;
    _lines = lines;
    _count = int(_lines.size());
    setAnchorPoint(engine::Vec2(0, 1));
    engine::Node* holder = engine::Node::create();
    holder->setAnchorPoint(engine::Vec2(0, 1));
    holder->setPosition(engine::Vec2(0, 0));
    // The size is copied once, so a later resize of this node does not reach the holder or the
    // labels sized from it.
    holder->setContentSize(getContentSize());
    addChild(holder, 0, kHolderTag);
    _holder = holder;
    return true;
}

bool TypewriterNode::getloadTextEndFlag()
{
    _allTyped = _next > _count;
    return _allTyped;
}

bool TypewriterNode::__getTextFlag()
{
    return getloadTextEndFlag();
}

std::string TypewriterNode::lineText(int line) const
{
    auto it = _lines.find(std::to_string(line));
    if (it == _lines.end())
        return "";
    const engine::VariantMap& entry = it->second.asVariantMap();
    auto serif = entry.find("serif");
    if (serif == entry.end() || serif->second.getType() != engine::VariantValue::Type::STRING)
        return "";
    std::string text = serif->second.asString();
    // Replacing before the label is made lets the name's characters count in the typing time.
    common::CommFunc::strReplace(text, "●●●", common::DataManager::getInstance()->getUserName());
    return text;
}

engine::Label* TypewriterNode::__makeLabel(const std::string& text)
{
    engine::Label* label = common::CommFunc::createWithFont(text, kFont, kFontSize);
    if (!label)
        return nullptr;
    _holder->addChild(label);
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    label->setLineHeight(kLineHeight);
    label->setAnchorPoint(engine::Vec2(0, 0.9f));
    label->setPosition(engine::Vec2(0, 0));
    label->setContentSize(_holder->getContentSize());
    label->setColor(engine::Color3B::BLACK);
    _label = engine::RefPtr<engine::Label>(label);
    return label;
}

void TypewriterNode::loadText()
{
    if (getloadTextEndFlag())
        return;
    // Cleanup also stops the old label's actions, so a pending end of the previous line cannot end
    // this one.
    _holder->removeAllChildrenWithCleanup(true);
    _label = nullptr;
    _lineTyped = false;
    const std::string text = lineText(_next);
    engine::log("TypewriterNode::loadText [%s]", text.c_str());
    engine::Label* label = __makeLabel(text);
    // Must be set before __endLine, which does nothing unless a line is typing.
    _typing = true;
    if (!label) {
        // No font: the line ends at once, so the scene goes on.
        __endLine();
        return;
    }
    label->setVisible(false);
    label->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                              engine::CallFunc::create([this] { __revealStart(); })));
}

void TypewriterNode::__revealStart()
{
    engine::Label* label = _label.get();
    label->setVisible(true);
    const int length = label->getStringLength();
    for (int i = 0; i < length; ++i) {
        engine::Sprite* glyph = label->getLetter(i);
        if (!glyph)
            continue;
        glyph->setOpacity(0);
        glyph->runAction(engine::Sequence::create(engine::DelayTime::create(float(i) * kGlyphInterval),
                                                  engine::CallFunc::create([glyph] {
                                                      glyph->setOpacity(255);
                                                      glyph->setColor(engine::Color3B::BLACK);
                                                  })));
    }
    engine::RefPtr<TypewriterNode> keep(this);
    // Four characters end 0.45 s from here, together with the last glyph's reveal.
    if (length > 0)
        label->runAction(engine::Sequence::create(engine::DelayTime::create(float(length - 1) * kGlyphInterval),
                                                  engine::CallFunc::create([this] { __endLine(); })));
    _startHandler.call(this);
    // An empty line ends only after the start handler, keeping start before end; _typing is false
    // if that handler already skipped the line.
    if (length == 0 && _typing)
        __endLine();
}

void TypewriterNode::__endLine()
{
    if (!_typing)
        return;
    // The handler may release this node, so a reference is held until the call returns.
    engine::RefPtr<TypewriterNode> keep(this);
    _typing = false;
    ++_next;
    _lineTyped = true;
    _endHandler.call(this);
}

void TypewriterNode::textSkip()
{
    if (getloadTextEndFlag())
        return;
    // Drops the pending reveals and the scheduled __endLine with the old label, so the skipped
    // line is not ended twice.
    _holder->removeAllChildrenWithCleanup(true);
    _label = nullptr;
    const std::string text = lineText(_next);
    ++_next;
    engine::log("TypewriterNode::textSkip [%s]", text.c_str());
    __makeLabel(text);
    _typing = false;
    engine::RefPtr<TypewriterNode> keep(this);
    _endHandler.call(this);
    _lineTyped = true;
}

} // namespace Typewriter
