#pragma once

#include "Common/CallBackHandler.h"

#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
}

namespace common {

// The modal layer under every popup. While it is the topmost popup it claims and swallows
// every touch on the screen; it calls its open handler when it has come on screen and its
// close handler when it hides, and removes itself from its parent when it hides. Handler
// targets are not retained. Main thread.
class PopupBase : public engine::Layer {
public:
    // An autoreleased popup of the given size with its top-left corner at (left, top) from the
    // window's top-left corner; null when it cannot be initialised.
    static PopupBase* create(int priority, float width, float height, float left, float top, bool flag);

    ~PopupBase() override;

    // Initialisers: the full form, the whole window, and a size at the top-left corner. The
    // priority is handed to the dispatcher and changes nothing: touches follow drawing order.
    // The flag is kept. False when the layer cannot initialise.
    using engine::Layer::init;
    bool init(int priority, float width, float height, float left, float top, bool flag);
    bool init(int priority, bool flag);
    bool init(int priority, float width, float height, bool flag);

    // Hooks called with true for every touch that begins or ends on the popup.
    virtual void touchBegan(bool began);
    virtual void touchEnded(bool ended);
    // Calls the open handler with the popup.
    virtual void show();
    // Calls the close handler with the popup, then removes the popup from its parent.
    virtual void hide();

    template <typename T>
    void setCallBackHandlerOpen(T* target, void (T::*function)(engine::Ref*)) { _handlerOpen = CallBackHandler(target, function); }
    template <typename T>
    void setCallBackHandlerClose(T* target, void (T::*function)(engine::Ref*)) { _handlerClose = CallBackHandler(target, function); }
    template <typename T>
    void setCallBackHandlerBegan(T* target, void (T::*function)(engine::Ref*)) { _handlerBegan = CallBackHandler(target, function); }
    void setCallBackHandlerOpen(const CallBackHandler& handler) { _handlerOpen = handler; }
    void setCallBackHandlerClose(const CallBackHandler& handler) { _handlerClose = handler; }
    void setCallBackHandlerBegan(const CallBackHandler& handler) { _handlerBegan = handler; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The touch listener's callbacks: the began handler and touchBegan(true), claiming every
    // touch; touchEnded(true). The popup stays alive through them even when one hides it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool getFlag() const { return _flag; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return _touchListener; }

protected:
    PopupBase();
    void removeTouchListener();

    CallBackHandler _handlerOpen;
    CallBackHandler _handlerClose;
    CallBackHandler _handlerBegan;
    // Retained from initialisation until the popup is destroyed.
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
    bool _flag = false;

private:
    void __callBackOpen();
    void __callBackClose();
};

} // namespace common
