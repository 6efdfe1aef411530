/*
 * Routes banner, interstitial and rectangle requests to Adfurikun or Nend, by the network numbers
 * and frequencies that Plavio returns for a type key and an index. Load and show calls do nothing
 * once ads are deleted; hide calls skip that check, so a view already on screen can still be taken
 * away. Views are loaded ahead and shown later, the rectangle being created hidden. Each call
 * reads the network number afresh.
 */
#include "PlatformBridges/AdManager.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/Adfurikun.h"
#include "PlatformBridges/NendInterstitialModule.h"
#include "PlatformBridges/NendModule.h"
#include "PlatformBridges/Plavio.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"

namespace Ads {

namespace {

// The answer from Plavio that getFrequency and getDeliveryAspId treat as no setting, putting the
// table's default in its place.
constexpr int kAbsent = -99;
constexpr int kNetworkAdfurikun = 1;
constexpr int kNetworkNend = 5;
constexpr float kRectangleWidth = 600.0f;
constexpr float kRectangleHeight = 336.0f;

// Ties a placement name to its Plavio key and index, with the percentage and network used when
// Plavio has no setting.
struct Placement {
    const char* name;
    const char* typeKey;
    int index;
    int defaultFrequency;
    int defaultNetwork;
};

constexpr Placement kPlacements[] = {
    {"video_1", "5", 0, 15, 8},
    {"video_2", "5", 1, 15, 8},
    {"inters_start", "3", 0, 15, kNetworkNend},
    {"inters_return", "3", 1, 15, kNetworkNend},
    {"inters_screen_movement", "3", 2, 5, kNetworkNend},
    {"wall_1", "4", 0, 60, kNetworkNend},
    {"banner_1", "1", 0, 100, kNetworkNend},
};

// A name not in the table passes every draw in showInterstitial, but network 0 then counts as no
// ad, so nothing is shown.
constexpr int kUnknownFrequency = 100;
constexpr int kUnknownNetwork = 0;

const Placement* findPlacement(const std::string& name)
{
    for (const Placement& p : kPlacements)
        if (name == p.name)
            return &p;
    return nullptr;
}

bool adFree()
{
    return common::DataManager::getInstance()->isAdDeleted();
}

bool noAd(int network)
{
    // Both numbers switch the ad off; callers test this before choosing a network.
    return network == 0 || network == 9;
}

int bannerNetwork()
{
    // The absent value is not replaced here: -99 is neither "no ad" nor Adfurikun, so the banner
    // goes to Nend, which is also the default for banner_1.
    return Plavio::getAdNetwork("1", 0);
}

// The rectangle has no view on the second network.
bool rectangleOnNend()
{
    // Key "4" with index 0 is the setting that wall_1 uses too, so one value governs both. A 5 or
    // an absent setting allows the rectangle; 0, 9 and 1 do not.
    const int network = Plavio::getAdNetwork("4", 0);
    return !noAd(network) && network != kNetworkAdfurikun;
}

} // namespace

int AdManager::getFrequency(const std::string& placement)
{
    int frequency = kUnknownFrequency;
    if (const Placement* p = findPlacement(placement)) {
        frequency = Plavio::getFrequency(p->typeKey, p->index);
        if (frequency == kAbsent)
            frequency = p->defaultFrequency;
    }
    engine::log("AdManager::getFrequency:%s %d", placement.c_str(), frequency);
    return frequency;
}

int AdManager::getDeliveryAspId(const std::string& placement)
{
    int network = kUnknownNetwork;
    if (const Placement* p = findPlacement(placement)) {
        network = Plavio::getAdNetwork(p->typeKey, p->index);
        if (network == kAbsent)
            network = p->defaultNetwork;
    }
    engine::log("AdManager::getDeliveryAspId:%s %d", placement.c_str(), network);
    return network;
}

void AdManager::loadBanner(engine::Vec2 point)
{
    if (adFree())
        return;
    const int network = bannerNetwork();
    if (noAd(network))
        return;
    // Only Adfurikun takes the point; Nend places its view at the bottom. Any other number also
    // ends up at Nend, and showBanner and hideBanner branch the same way, so all three address the
    // same view.
    if (network == kNetworkAdfurikun)
        Adfurikun::loadBanner(point.x, point.y);
    else
        NendModule::createNADViewBottom(AdSettings::kNendBannerApiKey, AdSettings::kNendBannerSpotId);
}

void AdManager::showBanner()
{
    if (adFree())
        return;
    engine::log("バナー広告表示:Android");
    const int network = bannerNetwork();
    if (noAd(network))
        return;
    if (network == kNetworkAdfurikun)
        Adfurikun::showBanner();
    else
        NendModule::showNADView(AdSettings::kNendBannerSpotId);
}

void AdManager::hideBanner()
{
    engine::log("バナー広告を消す:Android");
    const int network = bannerNetwork();
    if (noAd(network))
        return;
    if (network == kNetworkAdfurikun)
        Adfurikun::hideBanner();
    else
        NendModule::hideNADView(AdSettings::kNendBannerSpotId);
}

void AdManager::loadInterstitial()
{
    if (adFree())
        return;
    engine::log("読み込み自体はきてるよ");
    // Loads from Nend whatever network is set, because the choice is made per placement only when
    // an ad is shown.
    NendInterstitialModule::createNADInterstitial(AdSettings::kNendInterstitialApiKey,
                                                  AdSettings::kNendInterstitialSpotId);
}

void AdManager::showInterstitial(const std::string& placement)
{
    if (adFree())
        return;
    const int frequency = getFrequency(placement);
    // r runs from 0 to 99, and the modulo is taken on the unsigned value so that it cannot be
    // negative. With a frequency of 15, r from 0 to 14 goes on and 15 to 99 returns; 0 never shows
    // an ad and 100 gets past each draw.
    const int r = static_cast<int>(engine::Random::arc4random() % 100);
    engine::log("乱数:%d, 確率%d％", r + 1, frequency);
    if (r >= frequency)
        return;

    engine::log("Interstitial広告表示:Android");
    const int network = getDeliveryAspId(placement);
    if (noAd(network))
        return;
    if (network == kNetworkAdfurikun) {
        Adfurikun::showIntersAd();
    } else if (network == kNetworkNend) {
        // Shows the interstitial that loadInterstitial created earlier.
        NendInterstitialModule::showNADInterstitialView();
    } else {
        // The remaining network numbers fall back to Nend, creating the interstitial just before
        // showing it.
        NendInterstitialModule::createNADInterstitial(AdSettings::kNendInterstitialApiKey,
                                                      AdSettings::kNendInterstitialSpotId);
        NendInterstitialModule::showNADInterstitialView();
    }
}

void AdManager::loadRectangle()
{
    if (adFree() || !rectangleOnNend())
        return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::log("読み込み自体はきてるよ");
    engine::log("AdManager::loadRectanglewidth : %f, height : %f", window.width, window.height);
    // Centres the rectangle across the window: 640 wide gives x = 20. For y, a height of 1136 and
    // a header space of 90 give 1136 - (90 + 336) = 710.
    const float x = (window.width - kRectangleWidth) / 2.0f;
    const float y = window.height - (common::CommFunc::getHeaderSpace() + kRectangleHeight);
    engine::log("******* rectangleX : %f, rectangleY : %f, widthSize : %f ******* ", x, y, kRectangleWidth);
    NendModule::createNADView(AdSettings::kNendRectangleApiKey, AdSettings::kNendRectangleSpotId,
                              engine::Vec2(x, y), true);
    // Hidden straight after creation, so it stays off the loading screen until showRectangle is
    // called.
    NendModule::hideNADView(AdSettings::kNendRectangleSpotId);
}

void AdManager::showRectangle()
{
    if (adFree() || !rectangleOnNend())
        return;
    engine::log("showRectangle広告表示:Android");
    NendModule::showNADView(AdSettings::kNendRectangleSpotId);
}

void AdManager::hideRectangle()
{
    // Uses the same network test as loadRectangle, so Nend is not asked to hide a view when the
    // setting rules the rectangle out.
    if (!rectangleOnNend())
        return;
    engine::log("hideRectangle広告表示:Android");
    NendModule::hideNADView(AdSettings::kNendRectangleSpotId);
}

} // namespace Ads
