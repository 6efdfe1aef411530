#pragma once

#include "engine/base/VariantValue.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

// The ad-configuration query: one GET per launch to the maker's service, whose JSON reply
// says which ad network serves each placement and how often. The reply is kept in memory in
// adSetting for the rest of the process (never on disk); the ad placement policy reads it.
//
// adSetting: ad-type key ("1" banner, "2", "3" interstitial, "4" rectangle, "5" rewarded
// video) -> entry index ("0", "1", ...) -> {"ad_network_id": int, "frequency": int};
// and "release_status" -> int.
//
// Main thread only: the query is sent on it and the reply is handled on it.
class Plavio {
public:
    // The one instance, made on first use and never destroyed. It has no state: everything
    // is static.
    static Plavio* getInstance();

    // Sends the query. The callback (may be null) later receives, on the main thread, the
    // service's "status", or 600 when the reply is no JSON object with a "status" or is over
    // AdSettings::kPlavioMaxReplyBytes, or 601 when the request failed or could not be made.
    // Both device texts are percent-encoded into the address; an address longer than
    // AdSettings::kPlavioMaxUrlBytes is not sent (601, with a log line).
    static void loadPlavio(void (*callback)(int));

    // Copies the tables of ad types "1" to "5" (each at most AdSettings::kPlavioMaxEntries
    // entries; a log line when more are left out), "release_status" and "is_ios_release" of
    // a reply into adSetting and isIosRelease.
    static void setJsonData(const nlohmann::json& reply);
    // Replaces the table of one ad type with that of the reply: entries from index 0 up to the
    // first missing or null element; a member that is no array gives an empty table. The
    // two values of an entry are decimal texts (a leading integer; anything else reads 0).
    static void setValue(const std::string& typeKey, const nlohmann::json& reply);

    // Number of entries of that type; 0 when the type is absent.
    static int getAdTypeCount(const std::string& typeKey);
    // "ad_network_id" / "frequency" of entry `index`; -99 when the type or entry is absent.
    static int getAdNetwork(const std::string& typeKey, int index);
    static int getFrequency(const std::string& typeKey, int index);
    // "release_status"; -99 when absent.
    static int getReleaseStatus();

    // The device's unique id and the app's version text from the Java side; "" when the
    // Java method cannot be found.
    static std::string getUniqueId();
    static std::string getVersionNo();

    // The service's address (AdSettings::kPlavioBaseUrl until changed). Tests point it at
    // a local server.
    static void setServiceBaseUrl(const std::string& baseUrl);
    static std::string getServiceBaseUrl();

    static engine::VariantMap adSetting;
    static bool isIosRelease;
    // Set once the reply (or the failure) has been handled.
    static bool isLoad;

private:
    Plavio() = default;
};
