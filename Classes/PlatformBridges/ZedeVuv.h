#pragma once

#include "engine/base/VariantValue.h"

#include <string>

namespace engine {
class Sprite;
}

// The cross-promotion list of the talk list: the archive "ZedeVuv.zip" downloaded at every
// launch into the writable folder (entry list "ZedeVuv/ZedeVuvText.plist" and the images
// "ZedeVuv/" + image name), with the app's own list "ZedeVuv/ZedeVuvDefText.plist" as
// fallback; and the pick of one entry by a weighted random rank.
//
// An entry: "title", "text", "AndroidURL" (the promoted app's store package id), "iOSURL",
// "imageName", "viewRank" (1 to 5). A picked entry holds those of the first five that the
// entry has, plus "zipFileFlag" and "zipFlag" (the same bool: true when the entry comes from
// the archive, false when from the app's own list).
//
// Static operations; the archive's list is read once for each archive written (its inflated
// size at most AdSettings::kPromotionListMaxBytes) and kept; an archive whose list cannot be
// read is taken as absent. Main thread only (the download's reply is handled on it).
class ZedeVuv {
public:
    enum ViewRankTag { VIEW_RANK_1 = 1, VIEW_RANK_2, VIEW_RANK_3, VIEW_RANK_4, VIEW_RANK_5 };

    // The one instance, made on first use and never destroyed; it has no state.
    static ZedeVuv* getInstance();

    // Starts the download and returns at once. A reply that is a readable archive holding an
    // entry list that getZipPlist reads, and no larger than
    // AdSettings::kPromotionArchiveMaxBytes, replaces the
    // archive through a temporary file; anything else (a failed or cut-off transfer, an error
    // page) logs one line and leaves the archive of an earlier launch in place.
    static void loadAds();
    // Whether the writable folder holds "ZedeVuv.zip" with a list that can be read.
    static bool isZipExist();
    // writable folder + "ZedeVuv.zip".
    static std::string getZipPath();

    // The archive's entry list; empty when the archive or the list is missing, broken or too
    // large.
    static engine::VariantVector getZipPlist();
    // A new autoreleased sprite of the archive's image "ZedeVuv/" + imageName (looked up as
    // an entry name, never used as a path), on a texture decoded anew; null when the archive
    // or the entry is missing or the bytes are no picture.
    static engine::Sprite* getZipSprite(const std::string& imageName);
    // The entry's "title", "text", "AndroidURL", "iOSURL" and "imageName", those it has.
    static engine::VariantMap moldingAdsItem(const engine::VariantMap& entry);
    // The first entry of the archive's list / of the app's own list, molded; empty when that
    // list is empty.
    static engine::VariantMap getTeamZipAdsDef();
    static engine::VariantMap ZedeVuvDef();

    // The rank draw: r = engine::Random::arc4random() % 100; 1 for r 0-34, 2 for 35-59,
    // 3 for 60-79, 4 for 80-94, 3 for 95-98, 5 for 99.
    static int ZedeVuvViewRank();
    // Draws a rank and picks an entry of it.
    static engine::VariantMap ZedeVuvListText();
    // An entry of that rank drawn with arc4random() % count from the archive's list (leaving
    // out entries without "AndroidURL" and those promoting this app), or, when the archive's
    // list is empty, from the app's own list; with no entry of that rank, the first entry of
    // the list in use. Both lists empty: only the two flags.
    static engine::VariantMap ZedeVuvListText(ViewRankTag rank);

    // The cross-promotion server's address (AdSettings::kPromotionBaseUrl until changed).
    // Tests point it at a local server.
    static void setServerBaseUrl(const std::string& baseUrl);
    static std::string getServerBaseUrl();

    // Set once a download has finished, whichever way.
    static bool isLoad;

private:
    ZedeVuv() = default;
};
