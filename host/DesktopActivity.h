#pragma once

// Stands in for the app's Java activity on the desktop: fills engine::JavaBridge with the
// activity's static methods. Each one logs what the phone would do (analytics, notifications,
// sharing, addresses to open); nothing is opened or run. Call once before the game starts.
class DesktopActivity {
public:
    DesktopActivity() = delete;
    static void install();
};
