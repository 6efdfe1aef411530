#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace engine {

// A nine-slice picture: the cap insets rectangle (in the picture's own pixels, from its
// top-left) is the stretchable centre; corners keep their size, edges stretch one way.
// When the content size is smaller than the corners, the corners shrink in proportion.
// An empty insets rectangle takes the middle third. Retains its frame. Main thread.
class Scale9Sprite : public Node {
public:
    // Autoreleased, or null (and a log line) when the picture cannot be had.
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Keeps the content size unless the sprite had none (then the picture's size).
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    // The picture's untrimmed size.
    Size getOriginalSize() const;

    // The preferred size is the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string describe() const override;

    // Number of quads the last draw made (tests).
    int getLastQuadCount() const { return _lastQuadCount; }

protected:
    Scale9Sprite();
    ~Scale9Sprite() override;

    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
    int _lastQuadCount = 0;
};

} // namespace engine
