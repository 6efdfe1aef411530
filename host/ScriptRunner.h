#pragma once

#include <functional>
#include <istream>
#include <string>

namespace engine {
class ManualClock;
class Node;
class SdlRenderer;
}

// Runs a headless play script, one command a line ('#' starts a comment):
//   tap TARGET            touch down and up on a node's centre (a hidden node fails),
//                         printing "tap TARGET at X,Y";
//                         TARGET is @X,Y (design points), a path a/b/c below the running
//                         scene, or a name found anywhere in it (the topmost drawn match).
//                         A name or path step that no node carries as its name matches a node
//                         of that class as the tree dump shows it ("SplashScene", "Sprite",
//                         "common::LoadingPopup" or "LoadingPopup"); a path takes the first.
//   drag X1,Y1 X2,Y2 [N]  touch down, N moves (default 10), up
//   type TEXT | backspace | return    keyboard into the focused edit box
//   step N [DT]           N frames of DT seconds (default 1/60); the clock does not move
//   run SECONDS           frames of 1/60 s for that long (at most a day), moving the
//                         clock with them in whole seconds
//   advance SECONDS       move the clock only (whole seconds, may be negative)
//   wait-workers          wait for every worker thread, then one frame
//   background | foreground          the application's life-cycle calls, in turn; no touch
//                         or typing while in the background
//   screenshot FILE       save the screen as PNG
//   dump-tree [FILE]      the node tree of the running scene (stdout without FILE)
//   dump-store [FILE]     every stored key and value
//   expect TARGET         fail unless TARGET is found and visible
//   expect-log TEXT       fail unless a log line since the last expect-log contains TEXT
//   echo TEXT             print TEXT
// Numbers must be numbers. A failing command (an unknown one, bad arguments, a target that
// is not there) stops the script with a message naming its line.
class ScriptRunner {
public:
    ScriptRunner(engine::ManualClock& clock, engine::SdlRenderer& renderer);
    ~ScriptRunner();

    // Runs every line; false at the first failing command.
    bool run(std::istream& script, const std::string& name);
    bool runLine(const std::string& line);
    const std::string& error() const { return _error; }

    // Steps one frame of dt seconds.
    void frame(float dt);
    // The node a target names, or null.
    engine::Node* find(const std::string& target) const;

private:
    bool fail(const std::string& message);
    bool tapAt(float x, float y);
    std::string dumpTree() const;
    std::string dumpStore() const;
    bool writeOut(const std::string& text, const std::string& file);

    engine::ManualClock& _clock;
    engine::SdlRenderer& _renderer;
    std::string _error;
    double _clockRemainder = 0;
    bool _inBackground = false;
    struct LogTail;
    LogTail* _log;
};
