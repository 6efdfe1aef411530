#pragma once

#include "engine/base/Types.h"

#include <string>

namespace Ads {

// The ad placement policy: per named placement ("video_1", "video_2", "inters_start",
// "inters_return", "inters_screen_movement", "wall_1", "banner_1") whether an ad appears
// and on which network, from the ad-configuration table (Plavio) with built-in defaults.
// Networks: 0 and 9 no ad, 1 the second network through the Java activity, anything else
// nend. While the player's ad-free flag is set, every load and show does nothing; the hides
// still act.
//
// Static operations, no state of their own: each call reads the table anew. Main thread only.
class AdManager {
public:
    AdManager() = delete;

    // The placement's configured frequency (percent; seconds for "wall_1"), or its default
    // when none is configured; 100 for an unknown name.
    static int getFrequency(const std::string& placement);
    // The placement's configured network, or its default (8 for the videos, 5 for the other
    // known names); 0 for an unknown name.
    static int getDeliveryAspId(const std::string& placement);

    // The bottom banner on the configured banner network; the point is not used.
    static void loadBanner(engine::Vec2 point);
    static void showBanner();
    static void hideBanner();

    // Creates (loads) the nend interstitial.
    static void loadInterstitial();
    // Shows an interstitial when a draw of 0 to 99 (engine::Random::arc4random() % 100) is
    // below the placement's frequency, on the placement's network.
    static void showInterstitial(const std::string& placement);

    // The nend rectangle view, created hidden at ((window width - 600) / 2,
    // window height - (header space + 336)) in design points; nothing on networks 0, 1 and 9.
    static void loadRectangle();
    static void showRectangle();
    static void hideRectangle();
};

} // namespace Ads
