/*
 * Reads a whole input file up front, then feeds it to the window one command at a time. load
 * checks each line, so step can rely on well-formed arguments. step is meant to be called once a
 * frame: it either keeps waiting on the current line or pushes that line's SDL events and moves
 * on, so the game gets at least one frame between commands. Nodes are looked up with the script
 * runner's own search.
 */
#include "InputReplay.h"

#include "ScriptRunner.h"

#include "engine/app/GLView.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// A node counts as shown only when it and all its ancestors are visible. Null gives true, so
// callers test for a missing node first.
bool shownInTree(const engine::Node* n)
{
    for (; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    return true;
}

// A design point (origin bottom-left) as a window pixel (origin top-left).
void toWindow(const engine::Vec2& design, int& x, int& y)
{
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Rect port = view->getViewPortRect();
    // The y axis is flipped before scaling. With a scale of 0.5, a design height of 1136 and no
    // viewport offset, the point (320, 1000) becomes pixel (160, 68).
    x = static_cast<int>(design.x * view->getScaleX() + port.origin.x);
    y = static_cast<int>((view->getDesignResolutionSize().height - design.y) * view->getScaleY() + port.origin.y);
}

} // namespace

bool InputReplay::load(const std::string& file)
{
    std::ifstream in(file);
    if (!in) {
        std::cerr << "simgame: cannot read " << file << "\n";
        return false;
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // Cuts at a '#' anywhere in the line, so the text of a type command cannot contain one.
        if (auto hash = text.find('#'); hash != std::string::npos)
            text.erase(hash);
        std::istringstream words(text);
        Line line;
        line.number = number;
        // Blank and comment lines are dropped but were already counted, so reported numbers match
        // the file.
        if (!(words >> line.command))
            continue;
        // Takes the rest of the line with its inner spaces, so "type hello world" keeps both
        // words.
        std::getline(words >> std::ws, line.argument);
        while (!line.argument.empty() && std::isspace(static_cast<unsigned char>(line.argument.back())))
            line.argument.pop_back();
        bool good = true;
        if (line.command == "wait-for") {
            std::istringstream parts(line.argument);
            std::string name;
            double seconds = 10;
            parts >> name;
            // A failed read can leave 0 in seconds, so the default is put back: "wait-for Menu"
            // waits up to 10 s, "wait-for Menu 3" up to 3 s.
            if (!(parts >> seconds))
                seconds = 10;
            line.argument = name;
            line.seconds = seconds;
            good = !name.empty() && seconds > 0;
        } else if (line.command == "wait") {
            char end = 0;
            good = std::sscanf(line.argument.c_str(), "%lf%c", &line.seconds, &end) == 1 && line.seconds >= 0;
        } else if (line.command == "click" || line.command == "type") {
            good = !line.argument.empty();
        } else if (line.command == "key") {
            good = line.argument == "return" || line.argument == "backspace";
        } else {
            // The last command allowed is a bare quit, so an unknown word is refused here and step
            // needs no branch for it.
            good = line.command == "quit" && line.argument.empty();
        }
        if (!good) {
            std::cerr << "simgame: " << file << ":" << number << ": bad input line\n";
            return false;
        }
        _lines.push_back(line);
    }
    return true;
}

bool InputReplay::pushClick(SDL_Window* window, const Line& line)
{
    engine::Vec2 design;
    if (line.argument[0] == '@') {
        if (std::sscanf(line.argument.c_str() + 1, "%f,%f", &design.x, &design.y) != 2)
            return false;
    } else {
        engine::Node* node = ScriptRunner::find(line.argument);
        if (!node || !shownInTree(node))
            return false;
        // Takes the centre in the node's own space, (50, 20) for a 100 x 40 node, then converts it
        // to a world point.
        const engine::Size size = node->getContentSize();
        design = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    int x = 0, y = 0;
    toWindow(design, x, y);
    SDL_Event e;
    // SDL_Event is a union, so it is cleared whole before the button fields are filled.
    std::memset(&e, 0, sizeof e);
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    // SDL copies an event when it is pushed, so the same variable can be changed and pushed again
    // as the release. Both halves are then queued for the same polling pass.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    return true;
}

bool InputReplay::step(SDL_Window* window, double now)
{
    // A finished replay is not a failure: the window stays open until something else closes it.
    if (finished())
        return true;
    const Line& line = _lines[_next];
    // The wait is timed from the first call that reaches this line, not from when the line before
    // it finished.
    if (_started < 0)
        _started = now;
    if (line.command == "wait-for") {
        engine::Node* node = ScriptRunner::find(line.argument);
        if (!node || !shownInTree(node)) {
            // True here means "still waiting". With a limit of 10 s begun at 2.0, the first frame
            // after 12.0 without the node fails.
            if (now - _started <= line.seconds)
                return true;
            std::cerr << "simgame: input line " << line.number << ": " << line.argument << " is not shown within "
                      << line.seconds << " s\n";
            // Jumping to the end makes finished() true, so no later command runs after a failure.
            _next = _lines.size();
            return false;
        }
    } else if (line.command == "wait") {
        // "wait 1.5" begun at 4.0 is passed on the first frame at or after 5.5.
        if (now - _started < line.seconds)
            return true;
    } else if (line.command == "click") {
        if (!pushClick(window, line)) {
            std::cerr << "simgame: input line " << line.number << ": nothing to click at " << line.argument << "\n";
            _next = _lines.size();
            return false;
        }
    } else if (line.command == "type") {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(window);
        // Copies at most one byte less than the array holds. The cleared last byte keeps the text
        // null-terminated.
        std::strncpy(e.text.text, line.argument.c_str(), sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    } else if (line.command == "key") {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        // Only the press is sent, as the window loop does not act on key releases.
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = line.argument == "return" ? SDLK_RETURN : SDLK_BACKSPACE;
        SDL_PushEvent(&e);
    } else if (line.command == "quit") {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
    std::cout << "input: " << line.command << (line.argument.empty() ? "" : " ") << line.argument << std::endl;
    ++_next;
    // Clears the timer so the next line starts its own wait on the next call.
    _started = -1;
    return true;
}
