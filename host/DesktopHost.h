#pragma once

struct HostOptions;

// Runs the game in a desktop window: the 640 x 1136 design scaled to fit the screen, the mouse
// as touch, the keyboard into the focused edit box, minimise and restore as background and
// foreground, sound through SDL_mixer. Returns the process exit code.
class DesktopHost {
public:
    DesktopHost() = delete;
    static int run(const HostOptions& options);
};
