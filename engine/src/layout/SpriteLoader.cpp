/*
 * Creates sprites from layout data and holds two converters, frameFromValue and blendFromValue,
 * that other loaders call as well. Frames come from the shared SpriteFrameCache, which may first
 * be told to load a sheet. Null or false from a converter makes the property fail before a setter
 * is called, and names not handled here go to NodeLoader.
 */
#include "engine/layout/SpriteLoader.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/layout/LayoutValue.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Leaves out unchanged when the name is unknown.
bool blendFromName(const std::string& name, BlendFunc& out)
{
    if (name == "alpha")
        out = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    else if (name == "additive")
        out = BlendFunc::ADDITIVE;
    else if (name == "none")
        out = BlendFunc::DISABLE;
    else
        return false;
    return true;
}

} // namespace

SpriteLoader* SpriteLoader::loader()
{
    auto* l = new SpriteLoader();
    l->autorelease();
    return l;
}

Node* SpriteLoader::createNode(Node*, LayoutReader*)
{
    return Sprite::create();
}

SpriteFrame* SpriteLoader::frameFromValue(const VariantValue& value)
{
    std::string name;
    if (value.getType() == VariantValue::Type::MAP) {
        const auto& m = value.asVariantMap();
        auto sheet = m.find("sheet");
        auto frame = m.find("frame");
        // The frame name is checked before the sheet is loaded, so a map without a usable "frame"
        // loads nothing.
        if (frame == m.end() || !LayoutValue::toString(frame->second, name))
            return nullptr;
        // The sheet must be in before the lookup below: {"sheet": "ui.plist", "frame": "ok.png"}
        // loads ui.plist and then asks for ok.png. Without "sheet" the frame has to be in the
        // cache already.
        if (sheet != m.end())
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet->second.asString());
    } else if (!LayoutValue::toString(value, name)) {
        return nullptr;
    }
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

bool SpriteLoader::blendFromValue(const VariantValue& value, BlendFunc& out)
{
    if (value.getType() == VariantValue::Type::VECTOR && value.asVariantVector().size() == 2) {
        const auto& v = value.asVariantVector();
        // A two-item list is taken as a pair of raw factors and not tried as a name, so [1, 1]
        // gives BlendFunc{1, 1} and a list holding a non-number fails.
        if (!v[0].isNumber() || !v[1].isNumber())
            return false;
        out = BlendFunc{static_cast<unsigned>(v[0].asInt()), static_cast<unsigned>(v[1].asInt())};
        return true;
    }
    return blendFromName(value.asString(), out);
}

bool SpriteLoader::onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                                    LayoutReader* reader)
{
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite)
        return NodeLoader::onHandleProperty(node, parent, name, value, reader);
    if (name == "spriteFrame") {
        SpriteFrame* frame = frameFromValue(value);
        if (!frame)
            return false;
        sprite->setSpriteFrame(frame);
        return true;
    }
    if (name == "file") {
        std::string file;
        if (!LayoutValue::toString(value, file))
            return false;
        sprite->setTexture(file);
        // Success is judged by whether the sprite holds a texture after the call.
        return sprite->getTexture() != nullptr;
    }
    if (name == "flipX" || name == "flipY") {
        bool flag;
        if (!LayoutValue::toBool(value, flag))
            return false;
        if (name == "flipX")
            sprite->setFlippedX(flag);
        else
            sprite->setFlippedY(flag);
        return true;
    }
    if (name == "blend") {
        BlendFunc blend;
        if (!blendFromValue(value, blend))
            return false;
        sprite->setBlendFunc(blend);
        return true;
    }
    return NodeLoader::onHandleProperty(node, parent, name, value, reader);
}

} // namespace engine
