/*
 * Builds a notice line as a node with a stretched grey box and a text label on it. The text is
 * measured first, because the box size follows from it through boxSize, and the box and label are
 * added afterwards. A missing label leaves both measures at 0, and a missing picture leaves just
 * the text.
 */
#include "GameItems/LimeItems/LineMarkerText.h"

#include "Common/CommFunc.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/ui/Scale9Sprite.h"

namespace LineStyle {

namespace {
constexpr const char* kSheet = "ccbResources/Menu/Lime/LimeTalk.plist";
constexpr const char* kFont = "fonts/myFontCommon.fnt";
constexpr const char* kFrame = "talk_bg2.png";
constexpr int kFontSize = 20;
constexpr float kLineHeight = 30;
constexpr float kWrapWidth = 400;
constexpr std::uint8_t kBoxOpacity = 125;
} // namespace

LineMarkerText* LineMarkerText::create(const std::string& text)
{
    auto* marker = new LineMarkerText;
    if (!marker->initAsLineMarker(text)) {
        delete marker;
        return nullptr;
    }
    marker->autorelease();
    return marker;
}

LineMarkerText::~LineMarkerText() = default;

engine::Size LineMarkerText::boxSize(float shownWidth, float shownHeight)
{
    float width = 40;
    // A width of 100 gives 140, the wrap width 400 gives 420, and 40 or less gives 40. The exact
    // comparison works because initAsLineMarker assigns the same constant to a wrapped text.
    if (shownWidth > 40)
        width = shownWidth == kWrapWidth ? shownWidth + 20 : shownWidth + 40;
    return engine::Size(width, shownHeight > 40 ? shownHeight + 20 : 40);
}

bool LineMarkerText::initAsLineMarker(const std::string& text)
{
    if (!Node::init())
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);

    engine::Label* label = common::CommFunc::createWithFont(text, kFont, kFontSize);
    float w = 0;
    float h = 0;
    if (label) {
        label->setLineHeight(kLineHeight);
        w = label->getScale() * label->getContentSize().width;
        // A text shown 450 wide is wrapped and then counted as 400, not measured again.
        if (w > kWrapWidth) {
            label->setMaxLineWidth(kWrapWidth);
            w = kWrapWidth;
        }
        // The height is read after wrapping, so it includes the added lines.
        h = label->getScale() * label->getContentSize().height;
    } else {
        engine::log("LineMarkerText: no font for \"%s\"", text.c_str());
    }
    const engine::Size box = boxSize(w, h);
    setContentSize(box);

    if (auto* picture = engine::Scale9Sprite::createWithSpriteFrameName(kFrame, engine::Rect(20, 20, 2, 2))) {
        picture->setContentSize(box);
        picture->setPosition(engine::Vec2(0, 0));
        // The top left corner sits on the node's origin, so the box extends right and down.
        picture->setAnchorPoint(engine::Vec2(0, 1));
        picture->setColor(engine::Color3B(166, 166, 166));
        picture->setScaleX(1);
        picture->setOpacity(kBoxOpacity);
        addChild(picture);
    }
    if (label) {
        label->setAnchorPoint(engine::Vec2(0, 1));
        label->setColor(engine::Color3B::WHITE);
        // Half of the usual extra 40 by 20 goes to the left and top of the text, which leaves an
        // equal margin on the other sides.
        label->setPosition(engine::Vec2(20, -10));
        addChild(label);
    }
    return true;
}

} // namespace LineStyle
