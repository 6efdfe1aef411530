#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace engine {
class ManualClock;
class Node;
class SdlRenderer;
}

// Runs a headless play script, one command a line ('#' starts a comment):
//   tap TARGET            touch down and up on a node's centre, printing "tap TARGET at X,Y";
//                         TARGET is @X,Y (design points), a path a/b/c below the running
//                         scene, or a name found anywhere in it (the topmost drawn match).
//                         A name or path step that no node carries as its name matches a node
//                         of that class as the tree dump shows it ("SplashScene", "Sprite",
//                         "common::LoadingPopup" or "LoadingPopup"); a path takes the first.
//                         A node tap fails when the node is hidden, its centre is off the
//                         screen or clipped away by an ancestor (a clipping node, a scroll
//                         view), or when a node drawn above it and apart from it swallows the
//                         touch first (the touch is then cancelled). @X,Y taps are not checked.
//   drag X1,Y1 X2,Y2 [N]  touch down, N moves (default 10), up
//   type TEXT | backspace | return    keyboard into the focused edit box
//   step N [DT]           N frames of DT seconds (default 1/60); the clock does not move
//   run SECONDS           frames of 1/60 s for that long (at most a day), moving the
//                         clock with them in whole seconds
//   wait-for TARGET [SECONDS]   frames as run does until TARGET is found and visible; fails
//                         when it is not within SECONDS (default 10)
//   advance SECONDS       move the clock only (whole seconds, may be negative)
//   wait-workers          start the background jobs waiting since the last wait-workers
//                         (workers never run on their own while a script runs), wait for
//                         every one and the jobs they start, then one frame
//   background | foreground          the application's life-cycle calls, in turn; no touch
//                         or typing while in the background
//   screenshot FILE       draw the screen and save it as PNG (frames do not draw otherwise)
//   dump-tree [FILE]      the node tree of the running scene (stdout without FILE)
//   dump-store [FILE]     every stored key and value
//   expect TARGET         fail unless TARGET is found and visible
//   expect-gone TARGET    fail when TARGET is found and visible
//   expect-text TEXT      fail unless a visible label of the running scene shows TEXT (a part
//                         of its text is enough)
//   expect-store KEY VALUE   fail unless the stored value of KEY, as dump-store writes it, is
//                         VALUE (a KEY with blanks goes in double quotes)
//   expect-log TEXT       fail unless a log line since the last expect-log contains TEXT
//   seed N                seed every random source with N: the 48-bit generator (srand48),
//                         arc4random (a fixed sequence), particle systems made from now on
//                         and those in the running scene (restarted)
//   echo TEXT             print TEXT
// Set-up commands, only before the game starts (the script's first lines):
//   start-time UNIX       set the manual clock
//   utc-offset SECONDS    the local time offset of the manual clock
//   store-set KEY TYPE VALUE   store a value; TYPE is int, bool (true/false), float or string
// The first command that is not a set-up command, seed or echo starts the game (through the
// starter) when it has not started. Numbers must be numbers. A failing command (an unknown
// one, bad arguments, a target that is not there) stops the script with a message naming its
// line. Frames do not draw while a runner lives (see Director::setFrameDrawing); a
// screenshot draws once. Main thread.
class ScriptRunner {
public:
    ScriptRunner(engine::ManualClock& clock, engine::SdlRenderer& renderer);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // How the game starts: called once by startGame, true when it started and the first scene
    // has been asked for. Without a starter startGame fails.
    void setStarter(std::function<bool()> start);
    // Starts the game unless it has started (or a start was tried), then runs frames until the
    // first scene runs; false when it fails.
    bool startGame();
    bool isGameStarted() const { return _started; }

    // Runs every line; false at the first failing command, with error() naming the line.
    bool run(std::istream& script, const std::string& name);
    // The same for lines in a string ("tap a\nrun 1").
    bool runLines(const std::string& lines, const std::string& name);
    bool runLine(const std::string& line);
    const std::string& error() const { return _error; }

    // Steps one frame of dt seconds; the clock does not move.
    void frame(float dt);
    // Frames of 1/60 s for that long, moving the clock with them in whole seconds.
    void runFrames(double seconds);
    // The node a target names in the running scene, or null.
    static engine::Node* find(const std::string& target);
    // The target is found and visible with every ancestor.
    bool isShown(const std::string& target) const;
    // The texts of the visible labels of the running scene, in drawing order.
    std::vector<std::string> visibleTexts() const;
    // What the seed command does.
    static void seed(std::uint32_t value);

private:
    bool fail(const std::string& message);
    bool tapAt(float x, float y);
    bool tapNode(const std::string& target, engine::Node* node);
    void clockFrame();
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
    bool _drewFrames;
    bool _heldWorkers;
    bool _started = false;
    std::function<bool()> _starter;
};
