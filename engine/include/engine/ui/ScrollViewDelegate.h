#pragma once

namespace engine {

class ScrollView;

// Told when a scroll view's offset or zoom changes, on the main thread. Empty defaults.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view);
    virtual void scrollViewDidZoom(ScrollView* view);
};

} // namespace engine
