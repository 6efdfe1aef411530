/*
 * Builds text labels from layout entries and converts font, text, alignment, size and color keys
 * to label calls. A value is converted and range-checked before the label is touched, so a refused
 * key leaves the label as it was. Keys not known here go to NodeLoader, as do all keys of a node
 * that is not a label.
 */
#include "engine/layout/LabelLoader.h"

#include "engine/layout/LayoutValue.h"
#include "engine/scene/Label.h"

namespace engine {

namespace {

// Only these exact lower-case names are known; on another name out stays unset, so callers must
// check the result before using it.
bool hAlignFromName(const std::string& s, TextHAlignment& out)
{
    if (s == "left")
        out = TextHAlignment::LEFT;
    else if (s == "center")
        out = TextHAlignment::CENTER;
    else if (s == "right")
        out = TextHAlignment::RIGHT;
    else
        return false;
    return true;
}

// Same contract as the horizontal lookup, but "top" and "bottom" replace "left" and "right".
bool vAlignFromName(const std::string& s, TextVAlignment& out)
{
    if (s == "top")
        out = TextVAlignment::TOP;
    else if (s == "center")
        out = TextVAlignment::CENTER;
    else if (s == "bottom")
        out = TextVAlignment::BOTTOM;
    else
        return false;
    return true;
}

} // namespace

LabelLoader* LabelLoader::loader()
{
    auto* l = new LabelLoader();
    l->autorelease();
    return l;
}

Node* LabelLoader::createNode(Node*, LayoutReader*)
{
    return Label::create();
}

bool LabelLoader::onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                                   LayoutReader* reader)
{
    auto* label = dynamic_cast<Label*>(node);
    if (!label)
        return NodeLoader::onHandleProperty(node, parent, name, value, reader);
    std::string s;
    float f;
    // The label's own result counts too: a path that reads well as a string but is refused by the
    // label is reported as not applied.
    if (name == "bmFont")
        return LayoutValue::toString(value, s) && label->setBMFontFilePath(s);
    if (name == "systemFont") {
        if (!LayoutValue::toString(value, s))
            return false;
        label->setSystemFontName(s);
        return true;
    }
    if (name == "fontSize") {
        // Zero is refused here, unlike for the line measures below.
        if (!LayoutValue::toFloat(value, f) || f <= 0)
            return false;
        label->setSystemFontSize(f);
        return true;
    }
    if (name == "text") {
        if (!LayoutValue::toString(value, s))
            return false;
        label->setString(s);
        return true;
    }
    if (name == "alignment") {
        TextHAlignment a;
        if (!LayoutValue::toString(value, s) || !hAlignFromName(s, a))
            return false;
        label->setHorizontalAlignment(a);
        return true;
    }
    if (name == "verticalAlignment") {
        TextVAlignment a;
        if (!LayoutValue::toString(value, s) || !vAlignFromName(s, a))
            return false;
        label->setVerticalAlignment(a);
        return true;
    }
    if (name == "maxLineWidth" || name == "lineHeight") {
        // Zero passes for both keys; only negative numbers and unreadable values are refused.
        if (!LayoutValue::toFloat(value, f) || f < 0)
            return false;
        if (name == "maxLineWidth")
            label->setMaxLineWidth(f);
        else
            label->setLineHeight(f);
        return true;
    }
    if (name == "dimensions") {
        Size d;
        if (!LayoutValue::toSize(value, d))
            return false;
        label->setDimensions(d.width, d.height);
        return true;
    }
    if (name == "textColor") {
        Color4B c;
        if (!LayoutValue::toColor4B(value, c))
            return false;
        label->setTextColor(c);
        return true;
    }
    return NodeLoader::onHandleProperty(node, parent, name, value, reader);
}

} // namespace engine
