/*
 * Keeps one interstitial record in memory, which creation fills and showing reads. Creation must
 * come before showing; otherwise the show only logs and its count stays unchanged.
 */
#include "PlatformBridges/NendInterstitialModule.h"

#include "engine/base/Log.h"

namespace {

struct State {
    std::string apiKey;
    std::string spotId;
    bool loaded = false;
    int created = 0;
    int shown = 0;
};

// Every function reaches the record through this reference, so they all see the same one, built on
// first use.
State& state()
{
    static State s;
    return s;
}

} // namespace

void NendInterstitialModule::createNADInterstitial(const std::string& apiKey, const std::string& spotId)
{
    State& s = state();
    s.apiKey = apiKey;
    s.spotId = spotId;
    s.loaded = true;
    ++s.created;
    engine::log("[nend] interstitial %s loaded", spotId.c_str());
}

void NendInterstitialModule::showNADInterstitialView()
{
    State& s = state();
    if (!s.loaded) {
        engine::log("[nend] no interstitial loaded to show");
        return;
    }
    // The loaded flag stays set, so one creation allows repeated shows, each counted.
    ++s.shown;
    engine::log("[nend] interstitial %s shown", s.spotId.c_str());
}

int NendInterstitialModule::getCreateCount()
{
    return state().created;
}

int NendInterstitialModule::getShowCount()
{
    return state().shown;
}

std::string NendInterstitialModule::getSpotId()
{
    return state().spotId;
}

std::string NendInterstitialModule::getApiKey()
{
    return state().apiKey;
}

void NendInterstitialModule::reset()
{
    // Assigning a fresh State clears the texts, the flag and both counts together.
    state() = State();
}
