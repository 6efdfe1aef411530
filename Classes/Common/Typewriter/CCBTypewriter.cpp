/*
 * Builds the root of the scenario layout and passes its events on. layoutTable ties the node names
 * in the layout to the members that hold them, and TypewriterLayer::init then sets the two
 * handlers. Taps go straight to the menu handler, while timeline ends pass through isReported,
 * which picks between the end handler and a sound. Nothing here starts a timeline.
 */
#include "Common/Typewriter/CCBTypewriter.h"

#include "Common/Sounds.h"

#include "engine/base/RefPtr.h"

namespace Typewriter {

namespace {

// TypewriterLayer::__playViewAnime uses this list to decide whether it needs a timer of its own. A
// name added here whose end the layout does not report would leave the player waiting.
constexpr const char* kReported[] = {
    "mainTimeline", "stillAfterTimeline", "stillBeforeTimeline", "stillAfterNextTimeline",
    "stillBeforeNextTimeline", "fadeOutTimeline", "fadeInTimeline", "viewFadeOutTimeline",
    "viewFadeInTimeline", "swingTimeline", "Chara0203DateAnimeTimeline", "Chara0802DateAnimeTimeline",
    "wakeUpTimeline", "waitTimeline",
};

} // namespace

CCBTypewriter* CCBTypewriter::create()
{
    auto* root = new CCBTypewriter;
    if (!root->init()) {
        delete root;
        return nullptr;
    }
    root->autorelease();
    return root;
}

const CCBTypewriter::Table& CCBTypewriter::layoutTable()
{
    // Built on first use and shared by all instances, since it holds member pointers and no nodes.
    static const Table table = Table()
                                   .member("baseLayer", &CCBTypewriter::_baseLayer)
                                   .member("background", &CCBTypewriter::_background)
                                   .member("mainKaiwaLayer", &CCBTypewriter::_mainKaiwaLayer)
                                   .member("lCharaPos", &CCBTypewriter::_lCharaPos)
                                   .member("cCharaPos", &CCBTypewriter::_cCharaPos)
                                   .member("rCharaPos", &CCBTypewriter::_rCharaPos)
                                   .member("filterImage", &CCBTypewriter::_filterImage)
                                   .member("stillLayer", &CCBTypewriter::_stillLayer)
                                   .member("TextboxLayer", &CCBTypewriter::_textboxLayer)
                                   .member("textboxName", &CCBTypewriter::_textboxName)
                                   .member("name", &CCBTypewriter::_name)
                                   .member("LabelLayer", &CCBTypewriter::_labelLayer)
                                   .member("glyphPos", &CCBTypewriter::_glyphPos)
                                   .member("FadeLayer", &CCBTypewriter::_fadeLayer)
                                   .menu("menuSelector", &CCBTypewriter::__menuSelector);
    return table;
}

bool CCBTypewriter::init()
{
    return engine::Layer::init();
}

void CCBTypewriter::__menuSelector(engine::Ref* sender)
{
    // The handler may end the scene and drop the player that owns this root; the extra reference
    // keeps the object alive until the call returns.
    engine::RefPtr<CCBTypewriter> keep(this);
    _menuHandler.call(sender, "__menuSelector:: non _handler");
}

bool CCBTypewriter::isReported(const std::string& name)
{
    for (const char* reported : kReported)
        if (name == reported)
            return true;
    return false;
}

void CCBTypewriter::completedAnimationSequenceNamed(const std::string& name)
{
    engine::RefPtr<CCBTypewriter> keep(this);
    if (isReported(name)) {
        _animeEndHandler.call("_selectorAnimeEnd:: non _handler");
    } else if (name == "Chara0201DateAnimeTimeline") {
        common::Sounds::stopBgm();
        common::Sounds::playSE("Sounds/se_buzzer.mp3");
    } else if (name == "Chara0202DateAnimeTimeline") {
        common::Sounds::playBgm("Sounds/bgm_cinema.mp3", true);
    } else if (name == "Chara08DateAnimeTimeline") {
        common::Sounds::playSE("Sounds/se_glass.mp3");
    }
}

} // namespace Typewriter
