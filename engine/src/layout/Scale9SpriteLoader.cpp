/*
 * Creates Scale9Sprite nodes and fills them from layout data. The image comes either from a sprite
 * frame or from a texture file; both ways end in setSpriteFrame, so the one handled later replaces
 * the other. Names not handled here go to NodeLoader.
 */
#include "engine/layout/Scale9SpriteLoader.h"

#include "engine/cache/TextureCache.h"
#include "engine/layout/LayoutValue.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {

Scale9SpriteLoader* Scale9SpriteLoader::loader()
{
    auto* l = new Scale9SpriteLoader();
    l->autorelease();
    return l;
}

Node* Scale9SpriteLoader::createNode(Node*, LayoutReader*)
{
    return Scale9Sprite::create();
}

bool Scale9SpriteLoader::onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                                          LayoutReader* reader)
{
    auto* sprite = dynamic_cast<Scale9Sprite*>(node);
    if (!sprite)
        return NodeLoader::onHandleProperty(node, parent, name, value, reader);
    if (name == "spriteFrame") {
        SpriteFrame* frame = SpriteLoader::frameFromValue(value);
        if (!frame)
            return false;
        // The sprite's current insets go in with the new frame, so a "capInsets" value handled
        // earlier is carried over.
        sprite->setSpriteFrame(frame, sprite->getCapInsets());
        return true;
    }
    if (name == "file") {
        std::string file;
        if (!LayoutValue::toString(value, file))
            return false;
        Texture2D* texture = TextureCache::getInstance()->addImage(file);
        if (!texture)
            return false;
        Size px = texture->getContentSize();
        // A plain file has no frame of its own, so one is made over the whole texture: a content
        // size of 64 by 32 gives Rect(0, 0, 64, 32).
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, px.width, px.height));
        if (!frame)
            return false;
        sprite->setSpriteFrame(frame, sprite->getCapInsets());
        return true;
    }
    if (name == "capInsets") {
        Rect insets;
        if (!LayoutValue::toRect(value, insets))
            return false;
        sprite->setCapInsets(insets);
        return true;
    }
    if (name == "preferredSize") {
        Size size;
        // Read as a plain size, not resolved against the parent as "size" is in NodeLoader.
        if (!LayoutValue::toSize(value, size))
            return false;
        sprite->setPreferredSize(size);
        return true;
    }
    return NodeLoader::onHandleProperty(node, parent, name, value, reader);
}

} // namespace engine
