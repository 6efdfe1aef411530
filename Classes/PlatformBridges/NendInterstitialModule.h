#pragma once

#include <string>

// Stands in for the nend module's interstitial: created (loaded) with an API key and a
// spot id, then shown over the game. Nothing is drawn: each call logs what the phone would
// show (never the API key).
//
// Main thread only.
class NendInterstitialModule {
public:
    NendInterstitialModule() = delete;

    // Creates and loads the interstitial of that spot, replacing the one loaded before.
    static void createNADInterstitial(const std::string& apiKey, const std::string& spotId);
    // Shows the loaded interstitial; without one nothing is shown (one log line).
    static void showNADInterstitialView();

    // ---- What the stand-in holds (desktop host and tests) ----

    // Interstitials created and shown since the start or the last reset.
    static int getCreateCount();
    static int getShowCount();
    // The loaded interstitial's spot id and API key; "" when none was created.
    static std::string getSpotId();
    static std::string getApiKey();
    static void reset();
};
