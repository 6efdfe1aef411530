#pragma once

#include "engine/base/Types.h"

#include <string>

// Stands in for the nend ad network's module of the engine: banner and rectangle ad views,
// one per spot id, each made with the spot's API key. Nothing is drawn: each call logs what
// the phone would show (never the API key). The module reports a view's events as the
// engine's custom event VIEW_EVENT, whose user data points to an int code (ViewEventCode).
//
// Main thread only.
class NendModule {
public:
    NendModule() = delete;

    static constexpr const char* VIEW_EVENT = "NENDVIEW_DELEGATE_NOTIFICATION";
    enum ViewEventCode { FINISH_LOAD_AD = 0, RECEIVE_AD = 1, FAIL_TO_RECEIVE_AD = 2, CLICK_AD = 3 };

    // Makes the spot's view at the bottom of the screen and shows it (replacing a view the
    // spot had).
    static void createNADViewBottom(const std::string& apiKey, const std::string& spotId);
    // Makes the spot's view at a screen position (design points) and shows it. The flag is
    // kept with the view and changes nothing here.
    static void createNADView(const std::string& apiKey, const std::string& spotId, engine::Vec2 position,
                              bool flag);
    // Show or hide the spot's view; a spot without a view changes nothing (one log line).
    static void showNADView(const std::string& spotId);
    static void hideNADView(const std::string& spotId);

    // ---- What the stand-in holds, and its event hook (desktop host and tests) ----

    struct View {
        std::string apiKey;
        engine::Vec2 position;
        bool bottom = false;
        bool flag = false;
        bool visible = false;
    };
    // The spot's view, or null when it has none. Valid until the next call that changes views.
    static const View* getView(const std::string& spotId);
    // Dispatches VIEW_EVENT with the code through the director's event dispatcher, as the
    // module does when a view loads, receives, fails or is tapped.
    static void dispatchViewEvent(int code);
    // Drops every view.
    static void reset();
};
