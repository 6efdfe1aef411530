/*
 * Builds a chat bubble as a node with a stretched picture and a text label, facing right for the
 * character and left for the player. The shorter create overloads each fill in one default and
 * pass on to the longest, which runs initAsLineStyle. That method measures the text, derives the
 * bubble size from it and then places both children. The size is kept in _lineContentSize, which
 * is where a caller laying out several lines has to read it.
 */
#include "GameItems/LimeItems/LineStyleText.h"

#include "Common/CommFunc.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/ui/Scale9Sprite.h"

namespace LineStyle {

namespace {
constexpr const char* kSheet = "ccbResources/Menu/Lime/LimeTalk.plist";
constexpr const char* kFont = "fonts/myFontCommon.fnt";
constexpr const char* kFrame = "talk_bg.png";
constexpr int kFontSize = 24;
constexpr float kLineHeight = 48;
// Shown width above which the text wraps, and the wrap width in label units.
constexpr float kWrapWidth = 384;
} // namespace

LineStyleText* LineStyleText::create(const std::string& text)
{
    return create(text, true);
}

LineStyleText* LineStyleText::create(const std::string& text, bool characterSide)
{
    return create(text, characterSide, engine::Color3B::BLACK);
}

LineStyleText* LineStyleText::create(const std::string& text, bool characterSide, const engine::Color3B& textColor)
{
    return create(text, characterSide, textColor, engine::Color3B::WHITE);
}

LineStyleText* LineStyleText::create(const std::string& text, bool characterSide, const engine::Color3B& textColor,
                                     const engine::Color3B& bubbleColor)
{
    auto* line = new LineStyleText;
    if (!line->initAsLineStyle(text, characterSide, textColor, bubbleColor)) {
        delete line;
        return nullptr;
    }
    line->autorelease();
    return line;
}

LineStyleText::~LineStyleText() = default;

engine::Size LineStyleText::bubbleSize(float shownWidth, float shownHeight)
{
    // A text shown 100 by 60 gives a bubble of 163 by 88. Widths up to 29 give 63 and heights up
    // to 56 give 56.
    return engine::Size(shownWidth > 29 ? shownWidth + 63 : 63, shownHeight > 56 ? shownHeight + 28 : 56);
}

bool LineStyleText::initAsLineStyle(const std::string& text, bool characterSide, const engine::Color3B& textColor,
                                    const engine::Color3B& bubbleColor)
{
    if (!Node::init())
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);

    engine::Label* label = common::CommFunc::createWithFont(text, kFont, kFontSize);
    float w = 0;
    float h = 0;
    if (label) {
        // The line height is set before measuring, since the label's content height depends on it.
        label->setLineHeight(kLineHeight);
        w = label->getScale() * label->getContentSize().width;
        if (w > kWrapWidth) {
            label->setMaxLineWidth(kWrapWidth);
            // The width is measured again after wrapping, so the bubble fits the wrapped lines and
            // not the width the text had before.
            w = label->getScale() * label->getContentSize().width;
        }
        h = label->getScale() * label->getContentSize().height;
    } else {
        engine::log("LineStyleText: no font for \"%s\"", text.c_str());
    }
    _lineContentSize = bubbleSize(w, h);

    if (auto* bubble = engine::Scale9Sprite::createWithSpriteFrameName(kFrame, engine::Rect(34, 28, 2, 2))) {
        bubble->setContentSize(_lineContentSize);
        bubble->setPosition(engine::Vec2(0, 0));
        bubble->setAnchorPoint(engine::Vec2(0, 1));
        bubble->setColor(bubbleColor);
        // The anchor is on the left edge at the origin, so a scale of -1 flips the picture over to
        // the left side of it.
        bubble->setScaleX(characterSide ? 1.0f : -1.0f);
        addChild(bubble);
    }
    if (label) {
        // The label is not mirrored with the picture, as that would reverse its letters. On the
        // player's side it is anchored by its right edge instead, and grows to the left.
        label->setAnchorPoint(characterSide ? engine::Vec2(0, 1) : engine::Vec2(1, 1));
        // The text starts 34 in from the origin's side and 12 below the top; of the extra 63 by 28
        // this leaves 29 on the far side and 16 below.
        label->setPosition(characterSide ? engine::Vec2(34, -12) : engine::Vec2(-34, -12));
        label->setColor(textColor);
        addChild(label);
    }
    return true;
}

} // namespace LineStyle
