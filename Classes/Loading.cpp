/*
 * Builds the loading scene and takes it through a chain of asynchronous steps that ends by
 * replacing it with the home scene. Control starts in onEnterTransitionDidFinish and forks on the
 * stored play flag; both branches meet in __loadBackground, whose texture callback does the rest
 * of the loading and the scene change. The first-start branch runs on a worker that reaches the
 * screen only through runOnMainThread. Because these steps finish later, the layer is held by a
 * retain around the worker and by a RefPtr inside the texture callback.
 */
#include "Loading.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "Common/LayoutCreator.h"
#include "Common/SimFunc.h"
#include "Common/Sounds.h"
#include "MainGame.h"
#include "PlatformBridges/AdManager.h"
#include "PlatformBridges/ZedeVuv.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace {

constexpr const char* kNoticeText = "初回起動時やアプリアップデート後の起動時は\n  ローディングに時間がかかる場合があります";
constexpr int kNoticeSize = 22;
// Removed from the frame cache by the destructor, unlike the sheets in kSheets, which stay cached
// for the screens that follow.
constexpr const char* kOwnSheet = "ccbResources/Loading/Loading.plist";

// The common sprite sheets, in the order they are loaded.
constexpr const char* kSheets[][2] = {
    {"ccbResources/Common.plist", "ccbResources/Common.png"},
    {"ccbResources/GameTop/GameTop.plist", "ccbResources/GameTop/GameTop.png"},
    {"ccbResources/Menu/Lime/LimeCommon.plist", "ccbResources/Menu/Lime/LimeCommon.png"},
    {"ccbResources/Menu/Lime/LimeTalk.plist", "ccbResources/Menu/Lime/LimeTalk.png"},
    {"ccbResources/Menu/Lime/LimeTalkPic.plist", "ccbResources/Menu/Lime/LimeTalkPic.png"},
    {"ccbResources/RectangleAds.plist", "ccbResources/RectangleAds.png"},
};

} // namespace

const Loading::Table& Loading::layoutTable()
{
    // Empty because no member is bound to a layout node; the notice is made in code.
    static const Table table;
    return table;
}

engine::Scene* Loading::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return nullptr;
    Loading* layer = common::LayoutCreator::create<Loading>("Loading", "ccbItems/Loading.ccbi", nullptr, scene);
    if (!layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

Loading* Loading::create()
{
    // Autorelease comes only after init succeeds, so the delete on failure never hits an object
    // that the pool would release again.
    auto* layer = new Loading;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

Loading::~Loading()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kOwnSheet);
}

bool Loading::init()
{
    if (!Layer::init())
        return false;
    engine::log("Loading::init");
    return true;
}

void Loading::onEnter()
{
    Layer::onEnter();
    common::Sounds::playBgm();
}

void Loading::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    auto* data = common::DataManager::getInstance();
    // Made here, on the main thread, before any worker can use it.
    common::GameManager::getInstance();

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    _notice = common::CommFunc::createWithFont(kNoticeText, GameSettings::kGameFont, kNoticeSize);
    if (_notice) {
        _notice->setName("loadingNotice");
        // Made on each start but hidden; only the first-start worker makes it visible.
        _notice->setVisible(false);
        _notice->setColor(engine::Color3B(255, 0, 0));
        _notice->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        // The anchor is the middle of the top edge, so y places the top of the text. With a window
        // 1136 high, a header space of 90 and a notice 50 high, the text runs from 996 down to
        // 946.
        _notice->setPosition(engine::Vec2(win.width * 0.5f, win.height - (common::CommFunc::getHeaderSpace() +
                                                                           _notice->getContentSize().height)));
        // The label lives through this parent link, as _notice is a plain pointer that holds no
        // reference.
        addChild(_notice);
    }

    ZedeVuv::loadAds();

    // Three cases: no play flag means a first start; a play flag without the tutorial flag goes
    // straight on to home, which opens the name dialog; with both flags set the stored game is
    // brought up to date first.
    if (data->getPlayFlag()) {
        if (data->getTutorialFlag())
            common::GameManager::getInstance()->startLoadingData();
        __loadBackground();
    } else {
        __startFirstStartWorker();
    }
}

void Loading::__startFirstStartWorker()
{
    // Held until the worker's last step has run on the main thread.
    retain();
    // A plain pointer is enough, since the retain above lasts until the release in the last queued
    // step. A RefPtr captured here would have its count changed from the worker thread.
    Loading* self = this;
    engine::WorkerThreads::start([self] {
        engine::Scheduler* main = engine::Scheduler::getMain();
        main->runOnMainThread([self] {
            if (self->_notice)
                self->_notice->setVisible(true);
        });

        auto* data = common::DataManager::getInstance();
        // First-run levels on the 0 to 4 scale: music at 2, effects and voice at 4. They are
        // written before the play flag, so a start cut short here runs this whole branch again
        // next time.
        data->setEnableLimePush(true);
        data->setBgmEnable(2);
        data->setSeEnable(4);
        data->setVoiceEnable(4);
        // Without the whole new game stored the flag stays unset: the next start makes it again.
        if (data->setPlayData())
            data->setPlayFlag();
        else
            engine::log("Loading: the new game could not be stored; it is made at the next start");
        common::SimFunc::createBatchList();

        // A native thread attached to the Java VM has to detach before it ends. This stands after
        // the store and table work, since a later Java call from this thread could attach it
        // again.
        engine::JavaBridge::getInstance().detachCurrentThread();
        main->runOnMainThread([self] {
            self->__loadBackground();
            // Must stay last: __loadBackground has by then given the texture callback its own
            // reference. Releasing first could destroy the layer before that call uses it.
            self->release();
        });
    });
}

void Loading::__loadBackground()
{
    // Captured by value, so the layer lives at least until the texture callback has run, even if
    // the scene is left meanwhile.
    engine::RefPtr<Loading> keep(this);
    engine::TextureCache::getInstance()->addImageAsync(
        kBackground, [keep](engine::Texture2D* texture) { keep->addImageCallback(texture); });
}

void Loading::addImageCallback(engine::Texture2D* texture)
{
    if (!texture)
        engine::log("Loading::addImageCallback: %s could not be loaded", kBackground);
    const float deviceHeight = common::DataManager::getInstance()->getDeviceDefaultHeight();
    Ads::AdManager::loadInterstitial();
    // With a default height of 1136 the point is (0, 1036). AdManager passes it on only to
    // Adfurikun; the Nend banner takes no point.
    Ads::AdManager::loadBanner(engine::Vec2(0, deviceHeight - 100.0f));
    Ads::AdManager::loadRectangle();

    auto* frames = engine::SpriteFrameCache::getInstance();
    // Has to precede MainGame::createScene, so that the frames are in the cache when the home
    // layout is built.
    for (const auto& sheet : kSheets)
        frames->addSpriteFramesWithFile(sheet[0], sheet[1]);

    engine::Scene* home = MainGame::createScene();
    // Without a home scene there is nothing to fade to, and the loading scene stays on display.
    if (!home) {
        engine::log("Loading::addImageCallback: the home scene could not be made");
        return;
    }
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, home));
}
