#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {

class Image;

// An offscreen picture of width x height pixels that nodes are drawn into, through the
// current renderer (Renderer::getCurrent(), else the director's), at once. Inside it one design point is one
// pixel and the origin is its bottom-left. Its texture stores the picture bottom row
// first (upside down for a plain sprite), so a sprite shows it upright with setFlippedY(true);
// getSprite() is such a sprite, a child of this node. Without a current renderer nothing is
// drawn and the picture stays as cleared. Main thread.
//
//     rt->begin();            // or beginWithClear(r, g, b, a)
//     rt->drawNode(sprite);   // the node at its own position, as if the target were its parent
//     rt->end();
class RenderTexture : public Node {
public:
    // Autoreleased, or null (and a log line) for sizes below 1 or above 8192.
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);

    // Starts drawing into the picture, keeping what it holds (begin) or clearing it first to
    // the colour (components 0 to 1). Calls nest: end pairs with the last begin.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws node and its subtree (visit) into the picture. Only between begin and end.
    void drawNode(Node* node);
    void end();
    // Clears the picture to the colour at once (components 0 to 1).
    void clear(float r, float g, float b, float a);
    bool isDrawing() const { return _depth > 0; }

    Texture2D* getTexture() const { return _texture.get(); }
    Sprite* getSprite() const { return _sprite; }
    int getPixelsWide() const;
    int getPixelsHigh() const;

    // The picture upright, top row first, as an autoreleased image.
    Image* newImage() const;
    // Writes the upright picture as a PNG (absolute path, or relative to the writable folder).
    // False and a log line on failure.
    bool saveToFile(const std::string& path) const;

    std::string describe() const override;

protected:
    RenderTexture();
    ~RenderTexture() override;

    RefPtr<Texture2D> _texture;
    Sprite* _sprite = nullptr; // a child
    int _depth = 0;
    Renderer* _drawingRenderer = nullptr;
};

} // namespace engine
