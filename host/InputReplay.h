#pragma once

#include <string>
#include <vector>

struct SDL_Window;

// Replays a small script of input into the desktop window: each line is turned into SDL
// events pushed into SDL's queue, so they take the window's own input path. One command a
// line ('#' starts a comment):
//   wait-for NAME [SECONDS]   wait until a node of that name (or class, as the script runner
//                             finds it) is shown; fails after SECONDS (default 10)
//   wait SECONDS              let the game run that long
//   click NAME | click @X,Y   left button down and up on the node's centre or a design point
//   type TEXT                 text input
//   key return | backspace    a key press
//   quit                      the window's close request
// Each command prints "input: LINE" when its events are pushed. Main thread.
class InputReplay {
public:
    // Reads the file; false (and a message on stderr) when it cannot be read or a line is bad.
    bool load(const std::string& file);
    // Called once a frame before the window's events are read: pushes the next command's
    // events when its time has come. False once a wait-for timed out (the replay stops).
    bool step(SDL_Window* window, double nowSeconds);
    bool finished() const { return _next >= _lines.size(); }

private:
    struct Line {
        std::string command, argument;
        double seconds = 0;
        int number = 0;
    };
    bool pushClick(SDL_Window* window, const Line& line);
    std::vector<Line> _lines;
    std::size_t _next = 0;
    double _started = -1; // when the current command began waiting (seconds), -1 none
};
