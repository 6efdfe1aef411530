#pragma once

#include "GameLayers/Lime/limeListKey.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace engine {
class ScrollView;
}

namespace Lime {

// The messenger's talk-list tab (view 3): one row for each opened character, newest first
// (the answer time of its current question, or that question's arrival time while it is
// unanswered), and, unless ads are switched off, the cross-promotion row (id 99) and the
// native-ad row (id 98, only with a titled ad). A character row's tap opens its conversation
// (sliding in); an advertising row's tap opens its checked address.
//
// Built once, when its enter transition ends; afterwards the game manager's row redraws
// (__updateView, which this layer registers as the UpdateView handler on init and clears when
// it goes) move the rows and may, at random, lift an advertising row. Window-sized; the
// messenger places its top-left corner under the sub header. Main thread.
class LimeTalkLayer : public engine::Layer {
public:
    static constexpr int kNativeAdId = 98;
    static constexpr int kZedeVuvId = 99;
    // Design points between the top of the window and the top of the list, plus the bottom
    // the list leaves for the tab bar, together.
    static constexpr float kChromeHeight = 171;

    // Autoreleased; null when init fails.
    static LimeTalkLayer* create();

    // The layer's, then the UpdateView handler.
    bool init() override;
    // Builds the list, after the layer's own step.
    void onEnterTransitionDidFinish() override;

    // The UpdateView handler: the node's tag is the relation id of the row to redraw.
    void __updateView(engine::Ref* node);

    // The store page of a promoted app: the details page with the package id (checked and
    // encoded) as its "id" query; empty for an id that is no package name.
    static std::string storeAddressOf(const std::string& packageId);
    // Whether the text is a package name: two or more dot-separated parts, each a letter
    // followed by letters, digits or '_', 255 bytes at most.
    static bool isPackageName(const std::string& text);
    // Whether a native ad's link may be opened: an http or https address without blanks or
    // control bytes.
    static bool isWebLink(const std::string& link);

    const std::vector<limeListKey>& getList() const { return _list; }
    engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    const engine::VariantMap& getAdsList() const { return _adsList; }
    const engine::VariantMap& getAdfurikunAds() const { return _adfurikunAds; }
    float getContainerSizeH() const { return _containerSizeH; }
    float getInnerContainerSizeH() const { return _innerContainerSizeH; }
    bool isBuilt() const { return _built; }

protected:
    LimeTalkLayer() = default;
    ~LimeTalkLayer() override;

private:
    void __init();
    void __build();
    // A row button (tag = id, named "talkRow" + id) over "list_bg1.png", anchor (0, 0), with
    // the item under it.
    engine::Button* __makeButton(int id, ListItem* item);
    // The time a character row sorts by.
    static int __charaTime(int relationId);
    void __setNewItem(limeListKey key, bool random);
    void __changeAdsPos(bool atBuild);
    void __itemRefresh();
    void __onButton(engine::Ref* sender, engine::Button::TouchEventType type);
    void __callChara(engine::Ref* sender);
    void __callZedeVuv();
    void __callAds();

    std::vector<limeListKey> _list;
    float _containerSizeH = 0;
    float _itemsSizeH = 0;
    float _innerContainerSizeH = 0;
    float _innerContainerPosH = 0;
    engine::VariantMap _adsList;
    engine::VariantMap _adfurikunAds;
    engine::RefPtr<engine::ScrollView> _scrollView;
    bool _built = false;
};

} // namespace Lime
