#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"

#include "engine/base/RefPtr.h"

namespace engine {
class LayerColor;
}

namespace Help {

// One help page over the whole screen, read from a layout by HelpLayerCreator. Any touch that
// began on it closes it when it ends, wherever it ends. The page is the colour layer bound as
// "HelpLayer"; the popup resolves no handler and plays no timeline. Node name "HelpLayer".
// Main thread.
class HelpLayer : public common::PopupBase, public common::LayoutBacked<HelpLayer> {
public:
    // Autoreleased, over the whole window; null on failure.
    static HelpLayer* create();

    bool init() override;
    static const Table& layoutTable();

    // Logs and hides the page.
    void touchEnded(bool ended) override;

    // The page; null when the layout had none of the right kind.
    engine::LayerColor* getPage() const { return _page.get(); }

private:
    HelpLayer() = default;

    engine::RefPtr<engine::LayerColor> _page;
};

using HelpLayerLoader = common::LayoutLoader<HelpLayer>;

} // namespace Help
