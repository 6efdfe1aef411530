#pragma once

namespace Ads {

// The second ad network's interstitial, banner, icon and native ads, shown by the activity.
// Any thread; a missing method does nothing. Positions are not passed on.
class Adfurikun {
public:
    Adfurikun() = delete;

    static void showIntersAd();
    static void loadBanner(float x, float y);
    static void showBanner();
    static void hideBanner();
    static void loadIcon(float x, float y);
    static void showIcon();
    static void hideIcon();
    static void getNativeAd();
    // Reports a tap on the native-ad row; the activity may then deliver a fresh ad.
    static void clickNativeAd();
    // Do nothing.
    static void loadIntersAd();
    static void loadNativeAd();
};

} // namespace Ads
