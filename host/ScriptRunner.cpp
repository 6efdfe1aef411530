/*
 * Executes a line-based test script against the game. run feeds lines to runLine, which starts the
 * game when a command first needs it, then acts through the Director, the EventDispatcher, the
 * focused edit box, the key-value store or the clock. Frames advance only when a command asks for
 * them: frame runs one, and clockFrame also moves the manual clock. Targets are resolved by find,
 * as a path, a name or a class. A failing command leaves its message in _error and returns false,
 * which ends the script.
 */
#include "ScriptRunner.h"

#include "engine/app/Application.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <utility>

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

// The frame length commands use unless they are given another.
constexpr float kFrame = 1.0f / 60.0f;
// In seconds, 86400. The checks against it keep a mistyped number from running the script almost
// without end.
constexpr double kLongestRun = 24 * 3600;
// The most frames one step takes: a day's worth at 60 frames a second.
constexpr long long kMostSteps = 24LL * 3600 * 60;

// Also strips '\r', so a script with Windows line ends reads the same as one without. Text made up
// only of blanks gives an empty string.
std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool parsePoint(const std::string& s, Vec2& out)
{
    // Takes a character only when something follows the second number: "10,20" converts two items
    // and passes, "10,20x" three and fails.
    char end = 0;
    return std::sscanf(s.c_str(), "%f,%f%c", &out.x, &out.y, &end) == 2;
}

// The whole text as a number; false for anything else.
bool parseNumber(const std::string& s, double& out)
{
    char end = 0;
    return std::sscanf(s.c_str(), "%lf%c", &out, &end) == 1;
}

bool parseCount(const std::string& s, long long& out)
{
    // Whole numbers only: "1.5" reads 1 and then '.', which makes two items and is refused.
    char end = 0;
    return std::sscanf(s.c_str(), "%lld%c", &out, &end) == 1;
}

// Null counts as visible because the loop never runs, so callers deal with a missing node before
// asking.
bool visibleInTree(const Node* n)
{
    for (; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    return true;
}

// The node's class as the tree dump shows it, and its last part without namespaces.
bool isOfKind(const Node* node, const std::string& kind)
{
    const std::string text = node->describe();
    // A description starting "game::Menu name=main" is cut to "game::Menu", which matches both
    // "game::Menu" and "Menu" but not "enu". Without " name=" the whole text is used.
    const std::string full = text.substr(0, text.find(" name="));
    const auto colons = full.rfind("::");
    return full == kind || (colons != std::string::npos && full.compare(colons + 2, std::string::npos, kind) == 0);
}

// Visits in drawing order (children below zero, the node, the other children): the last
// match is the one drawn on top.
void findTopmost(Node* node, const std::function<bool(const Node*)>& match, Node*& found)
{
    // Relies on the children being sorted by local z order, as the first loop stops at the first
    // child that is not below zero. Each later match overwrites found, which is how the topmost
    // one wins.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        findTopmost(children[i], match, found);
    if (match(node))
        found = node;
    for (; i < children.size(); ++i)
        findTopmost(children[i], match, found);
}

// Visits every node in drawing order.
void forEachDrawn(Node* node, const std::function<void(Node*)>& visit)
{
    // Holds a reference to the child list while walking it, so visit must not add or remove
    // children of the nodes being walked.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        forEachDrawn(children[i], visit);
    visit(node);
    for (; i < children.size(); ++i)
        forEachDrawn(children[i], visit);
}

// The class and name of a node, as the tree dump starts its line.
std::string kindAndName(const Node* node)
{
    const std::string text = node->describe();
    return text.substr(0, text.find(" tag="));
}

// Starts at the node itself, so a node counts as its own ancestor. tapNode needs this to accept a
// listener on the target.
bool isAncestorOf(const Node* ancestor, const Node* node)
{
    for (const Node* n = node; n; n = n->getParent())
        if (n == ancestor)
            return true;
    return false;
}

bool insideOwnRect(const Node* node, const Vec2& worldPoint)
{
    // The test is made in the node's own space, where its rectangle starts at (0, 0) whatever its
    // place in the scene.
    const Vec2 local = node->convertToNodeSpace(worldPoint);
    const auto& size = node->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

// The nearest ancestor whose clip leaves the world point out, or null.
const Node* clippingAncestor(const Node* node, const Vec2& worldPoint)
{
    // Begins at the parent, since a node's own clip is not the question here.
    for (const Node* p = node->getParent(); p; p = p->getParent()) {
        if (p->isClippingToBounds() && !insideOwnRect(p, worldPoint))
            return p;
        // Clipping nodes without a stencil, or with an inverted one, are passed over and never
        // reported as hiding the point.
        if (const auto* clip = dynamic_cast<const engine::ClippingNode*>(p))
            if (clip->getStencil() && !clip->isInverted() && !clip->getStencilWorldRect().containsPoint(worldPoint))
                return p;
    }
    return nullptr;
}

// A key, bare or in double quotes, then the rest of the line.
bool splitKey(const std::string& text, std::string& key, std::string& rest)
{
    // Quotes allow blanks in a key: "my key" int 5 gives the key my key and the rest int 5. An
    // opening quote without a closing one fails.
    if (!text.empty() && text[0] == '"') {
        const auto close = text.find('"', 1);
        if (close == std::string::npos)
            return false;
        key = text.substr(1, close - 1);
        rest = trim(text.substr(close + 1));
        return true;
    }
    // Without a blank, find_first_of gives npos, so the whole text becomes the key and rest is
    // empty.
    const auto space = text.find_first_of(" \t");
    key = text.substr(0, space);
    rest = space == std::string::npos ? "" : trim(text.substr(space));
    return !key.empty();
}

void dumpNode(const Node* node, int depth, std::string& out)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node->describe();
    // Marks the node's own flag only, so a visible child under a hidden parent is printed without
    // the mark.
    out += node->isVisible() ? "\n" : " (hidden)\n";
    for (const Node* child : node->getChildren())
        dumpNode(child, depth + 1, out);
}

} // namespace

// Log lines captured for expect-log. seen is the index of the first line not yet used up by a
// successful match.
struct ScriptRunner::LogTail {
    engine::LogCapture capture;
    std::size_t seen = 0;
};

// The drawing and worker settings are read in the initialiser list, before the body changes them,
// so the destructor can put them back.
ScriptRunner::ScriptRunner(engine::ManualClock& clock, engine::SdlRenderer& renderer)
    : _clock(clock), _renderer(renderer), _log(new LogTail),
      _drewFrames(Director::getInstance()->isFrameDrawing()), _heldWorkers(engine::WorkerThreads::isHeld())
{
    // Frames still update the game but are not drawn; the screenshot command draws the scene
    // itself when a picture is wanted.
    Director::getInstance()->setFrameDrawing(false);
    // Background work waits for wait-workers, so every run of a script sees the same states.
    engine::WorkerThreads::setHeld(true);
}

// Puts back the global settings found at construction, so the runner's choices end with it.
ScriptRunner::~ScriptRunner()
{
    engine::WorkerThreads::setHeld(_heldWorkers);
    Director::getInstance()->setFrameDrawing(_drewFrames);
    delete _log;
}

// Only stores the callback. It has to be set before the first command that starts the game, or
// startGame fails.
void ScriptRunner::setStarter(std::function<bool()> start)
{
    _starter = std::move(start);
}

bool ScriptRunner::startGame()
{
    if (_started)
        return true;
    // Set before the starter runs, so the launch is attempted once however often this is called.
    _started = true;
    if (!_starter || !_starter())
        return fail("the game did not start");
    // The first scene is taken at the next frame.
    for (int i = 0; i < 10 && !Director::getInstance()->getRunningScene(); ++i)
        frame(kFrame);
    // Ten frames without a running scene count as a failed start. This lets most commands
    // afterwards expect a scene.
    return Director::getInstance()->getRunningScene() ? true : fail("no scene runs after the start");
}

// Collects the texts in drawing order. A label must be visible through all its ancestors, have an
// opacity above zero and hold some text, so one that has faded out completely does not count.
std::vector<std::string> ScriptRunner::visibleTexts() const
{
    std::vector<std::string> texts;
    if (Node* scene = Director::getInstance()->getRunningScene())
        forEachDrawn(scene, [&](Node* node) {
            if (auto* label = dynamic_cast<engine::Label*>(node))
                if (visibleInTree(label) && label->getDisplayedOpacity() > 0 && !label->getString().empty())
                    texts.push_back(label->getString());
        });
    return texts;
}

bool ScriptRunner::isShown(const std::string& target) const
{
    Node* node = find(target);
    return node && visibleInTree(node);
}

// Reseeds the random sources and also the particle systems already in the scene, which are reset
// to begin again from the new seed. Before the game starts there is no scene, so only the
// generators and the particle default are set.
void ScriptRunner::seed(std::uint32_t value)
{
    engine::Random::srand48(static_cast<long>(value));
    engine::Random::seedArc4(value);
    engine::ParticleSystemQuad::setDefaultRandomSeed(value);
    if (Node* scene = Director::getInstance()->getRunningScene())
        forEachDrawn(scene, [&](Node* node) {
            if (auto* particles = dynamic_cast<engine::ParticleSystemQuad*>(node)) {
                particles->setRandomSeed(value);
                particles->resetSystem();
            }
        });
}

void ScriptRunner::runFrames(double seconds)
{
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1 and 0.005 s gives none.
    const auto frames = static_cast<long long>(seconds * 60.0 + 0.5);
    for (long long i = 0; i < frames; ++i)
        clockFrame();
}

void ScriptRunner::clockFrame()
{
    // The manual clock moves in whole seconds, so the fractions are saved up here. After about 60
    // frames the sum reaches 1, the clock advances by one and the small excess is kept. This
    // happens before the frame, so the game sees the new second in that frame.
    _clockRemainder += kFrame;
    if (_clockRemainder >= 1.0) {
        const auto whole = static_cast<long long>(_clockRemainder);
        _clock.advance(whole);
        _clockRemainder -= static_cast<double>(whole);
    }
    frame(kFrame);
}

// Runs a frame without touching the manual clock. Taps, drags and step go through here, so they
// take no clock time.
void ScriptRunner::frame(float dt)
{
    Director::getInstance()->mainLoop(dt);
}

// Finds a node in the running scene, hidden or not; callers that care check visibility themselves.
// Returns null for an empty target or when no scene runs.
Node* ScriptRunner::find(const std::string& target)
{
    Node* scene = Director::getInstance()->getRunningScene();
    if (!scene || target.empty())
        return nullptr;
    // A path walks down from the scene one direct child at a time: "Menu/Button" takes the scene's
    // child Menu, then its child Button. At each level a name wins over a class.
    if (target.find('/') != std::string::npos) {
        Node* node = scene;
        std::size_t start = 0;
        while (node) {
            const std::size_t slash = target.find('/', start);
            const std::string part = target.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            // An empty part matches nothing, so a leading, trailing or doubled slash makes the
            // whole path fail.
            if (part.empty())
                return nullptr;
            Node* next = node->getChildByName(part);
            if (!next)
                for (Node* child : node->getChildren())
                    if (isOfKind(child, part)) {
                        next = child;
                        break;
                    }
            node = next;
            if (slash == std::string::npos)
                break;
            start = slash + 1;
        }
        return node;
    }
    Node* found = nullptr;
    // Names are searched through the whole tree before any class is tried, so a node named "Label"
    // beats every node of class Label. Among equals the one drawn on top is taken.
    findTopmost(scene, [&](const Node* n) { return n->getName() == target; }, found);
    if (!found)
        findTopmost(scene, [&](const Node* n) { return isOfKind(n, target); }, found);
    return found;
}

// Always returns false, so a command can store its message and leave in one statement.
bool ScriptRunner::fail(const std::string& message)
{
    _error = message;
    return false;
}

// Taps a bare point without the clipping and cover checks of tapNode: whatever lies there gets the
// touch. The frame between begin and end lets the game run once with the finger down.
bool ScriptRunner::tapAt(float x, float y)
{
    auto* dispatcher = engine::EventDispatcher::getMain();
    dispatcher->handleTouchesBegin({0}, {Vec2(x, y)});
    frame(kFrame);
    dispatcher->handleTouchesEnd({0}, {Vec2(x, y)});
    frame(kFrame);
    return true;
}

bool ScriptRunner::tapNode(const std::string& target, Node* node)
{
    const auto& size = node->getContentSize();
    // The touch goes to the middle of the node's content. The checks that follow look at this one
    // point, so a node partly off the screen can still be tapped if its centre is on it.
    const Vec2 p = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    char at[64];
    std::snprintf(at, sizeof at, " at %g,%g", static_cast<double>(p.x), static_cast<double>(p.y));
    const engine::Size win = Director::getInstance()->getWinSize();
    if (p.x < 0 || p.y < 0 || p.x > win.width || p.y > win.height)
        return fail("tap: " + target + at + " is off the screen");
    // A centre cut off by an ancestor's clip would not be seen by a player, so the tap fails and
    // names that ancestor.
    if (const Node* clip = clippingAncestor(node, p))
        return fail("tap: " + target + at + " is clipped away by " + kindAndName(clip));
    std::printf("tap %s%s\n", target.c_str(), at);
    std::fflush(stdout);

    // A listener that swallowed the touch on a node drawn above the target and apart from it
    // (not the target, an ancestor or a descendant) took the touch before the target could.
    Node* scene = Director::getInstance()->getRunningScene();
    // Records the drawing order before the touch is sent, because a touch handler may change the
    // tree.
    std::vector<const Node*> order;
    if (scene)
        forEachDrawn(scene, [&](Node* n) { order.push_back(n); });
    // Gives a node's rank in that order; a higher rank is drawn later, on top. A node that is not
    // in the list ranks above all that are.
    const auto place = [&](const Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    auto* dispatcher = engine::EventDispatcher::getMain();
    // Keeps the target alive through the touch, since the game may remove it from the scene in its
    // handler and it is still compared below.
    engine::RefPtr<Node> held(node);
    dispatcher->handleTouchesBegin({0}, {p});
    std::string cover;
    // Goes through the listeners that claimed touch 0. Those that do not swallow are passed over,
    // and the first that does settles the question, whether or not it counts as a cover. The cast
    // needs each claimer to be a one-by-one touch listener.
    for (engine::EventListener* listener : dispatcher->getTouchClaimers(0)) {
        const auto* touch = static_cast<engine::EventListenerTouchOneByOne*>(listener);
        const Node* owner = listener->getAssociatedNode();
        if (!touch->isSwallowTouches())
            continue;
        // A listener without a node has no drawing rank, so only a negative fixed priority marks
        // it as a cover.
        if (!owner) {
            if (listener->getFixedPriority() < 0)
                cover = "a listener of fixed priority " + std::to_string(listener->getFixedPriority());
        } else if (!isAncestorOf(owner, node) && !isAncestorOf(node, owner) && place(owner) > place(node)) {
            cover = kindAndName(owner);
        }
        break;
    }
    // Cancels instead of ending the touch, so the covering node is not given a completed tap
    // before the script fails.
    if (!cover.empty()) {
        dispatcher->handleTouchesCancel({0}, {p});
        frame(kFrame);
        return fail("tap: " + target + at + " is covered by " + cover + ", which takes the touch first");
    }
    frame(kFrame);
    dispatcher->handleTouchesEnd({0}, {p});
    frame(kFrame);
    return true;
}

// Gives an empty string when no scene runs.
std::string ScriptRunner::dumpTree() const
{
    std::string out;
    if (Node* scene = Director::getInstance()->getRunningScene())
        dumpNode(scene, 0, out);
    return out;
}

std::string ScriptRunner::dumpStore() const
{
    std::string out;
    for (const auto& [key, value] : engine::KeyValueStore::getInstance().entries())
        out += "\"" + key + "\" = " + value + "\n";
    return out;
}

// Without a file name the text goes to standard output. Files are written in binary mode so line
// ends stay '\n' on every platform and dumps can be compared byte for byte.
bool ScriptRunner::writeOut(const std::string& text, const std::string& file)
{
    if (file.empty()) {
        std::cout << text << std::flush;
        return true;
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    return out.good() ? true : fail("cannot write " + file);
}

// Runs one script line. The command word picks a branch below, and rest holds the remaining text,
// trimmed but with its inner blanks kept.
bool ScriptRunner::runLine(const std::string& raw)
{
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#')
        return true;
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    rest = trim(rest);

    const bool setup = cmd == "start-time" || cmd == "utc-offset" || cmd == "store-set";
    // The clock's start and the stored values must be in place when the game launches, so these
    // commands are refused afterwards.
    if (setup && _started)
        return fail(cmd + ": only before the game starts (in the script's first lines)");
    // Any other command starts the game first, even a misspelt one. seed and echo are left out, so
    // a seed can be set before the launch code draws its first random number.
    if (!setup && cmd != "seed" && cmd != "echo" && !_started && !startGame())
        return false;

    // Commands that stand for a player's input fail while the game is in the background, as nobody
    // could touch or type there.
    const bool input = cmd == "tap" || cmd == "drag" || cmd == "type" || cmd == "backspace" || cmd == "return";
    if (input && _inBackground)
        return fail(cmd + ": the app is in the background");
    if (cmd == "tap") {
        Vec2 p;
        // A leading '@' means a design point, "@320,568"; anything else, blanks included, is a
        // target for find.
        if (!rest.empty() && rest[0] == '@') {
            if (!parsePoint(rest.substr(1), p))
                return fail("tap: bad point " + rest);
            return tapAt(p.x, p.y);
        }
        if (rest.empty())
            return fail("tap: takes @X,Y, a path or a name");
        Node* node = find(rest);
        if (!node)
            return fail("tap: no node " + rest);
        if (!visibleInTree(node))
            return fail("tap: " + rest + " is hidden");
        return tapNode(rest, node);
    }
    if (cmd == "drag") {
        std::istringstream args(rest);
        std::string a, b, n, extra;
        // extra catches a fourth word, so leftover text is refused and not silently ignored.
        args >> a >> b >> n >> extra;
        long long steps = 10;
        Vec2 from, to;
        if (!parsePoint(a, from) || !parsePoint(b, to) || (!n.empty() && !parseCount(n, steps)) || steps <= 0 ||
            steps > 100000 || !extra.empty())
            return fail("drag: takes X1,Y1 X2,Y2 [STEPS]");
        auto* dispatcher = engine::EventDispatcher::getMain();
        dispatcher->handleTouchesBegin({0}, {from});
        frame(kFrame);
        for (long long i = 1; i <= steps; ++i) {
            // With 4 steps from (0, 0) to (100, 0) the moves go to 25, 50, 75 and 100. The last
            // one lands on the end point before the touch is released there.
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            dispatcher->handleTouchesMove({0}, {from + (to - from) * t});
            frame(kFrame);
        }
        dispatcher->handleTouchesEnd({0}, {to});
        frame(kFrame);
        return true;
    }
    if (cmd == "type" || cmd == "backspace" || cmd == "return") {
        if (cmd != "type" && !rest.empty())
            return fail(cmd + ": takes nothing");
        // Text goes to the edit box that has the focus, so a script normally taps the box first.
        engine::EditBox* box = engine::EditBox::getFocused();
        if (!box)
            return fail(cmd + ": no edit box has the focus");
        if (cmd == "type")
            box->insertText(rest);
        else if (cmd == "backspace")
            box->deleteBackward();
        else
            box->pressReturn();
        frame(kFrame);
        return true;
    }
    if (cmd == "step") {
        std::istringstream args(rest);
        std::string n, d, extra;
        args >> n >> d >> extra;
        long long frames = 1;
        double dt = kFrame;
        // Written as !(dt >= 0 && ...) so that "nan", which sscanf accepts as a number, is refused
        // too: every comparison with it is false.
        if ((!n.empty() && !parseCount(n, frames)) || (!d.empty() && !parseNumber(d, dt)) || frames < 0 ||
            frames > kMostSteps || !(dt >= 0 && dt <= kLongestRun) || !extra.empty())
            return fail("step: takes N [DT] (at most a day of frames, each at most a day)");
        // Uses frame, so step leaves the manual clock alone however large DT is; run is the
        // command that moves both.
        for (long long i = 0; i < frames; ++i)
            frame(static_cast<float>(dt));
        return true;
    }
    if (cmd == "run") {
        double seconds = 0;
        if (!parseNumber(rest, seconds) || !(seconds >= 0 && seconds <= kLongestRun))
            return fail("run: takes SECONDS (at most a day)");
        runFrames(seconds);
        return true;
    }
    if (cmd == "wait-for") {
        std::istringstream args(rest);
        std::string target, limit, extra;
        // Splits on blanks, so unlike tap this command cannot take a target with a space in its
        // name.
        args >> target >> limit >> extra;
        double seconds = 10;
        if (target.empty() || (!limit.empty() && !parseNumber(limit, seconds)) || !(seconds >= 0 && seconds <= kLongestRun) ||
            !extra.empty())
            return fail("wait-for: takes TARGET [SECONDS]");
        const auto frames = static_cast<long long>(seconds * 60.0 + 0.5);
        // Checks before running a frame, so a target already shown costs no time and a limit of 0
        // is a single look. The default of 10 s allows 600 frames.
        for (long long i = 0; !isShown(target); ++i) {
            if (i >= frames) {
                char within[48];
                std::snprintf(within, sizeof within, " is not shown within %g s", seconds);
                return fail("wait-for: " + target + within);
            }
            clockFrame();
        }
        return true;
    }
    // Moves only the clock and runs no frame, so the game can notice the jump at the next command
    // that runs one.
    if (cmd == "advance") {
        long long seconds = 0;
        if (!parseCount(rest, seconds))
            return fail("advance: takes SECONDS (whole, may be negative)");
        _clock.advance(seconds);
        return true;
    }
    if (cmd == "wait-workers") {
        if (!rest.empty())
            return fail(cmd + ": takes nothing");
        // The constructor put the workers on hold; this is the point in a script where their work
        // gets done. The frame after it gives the game a turn before the next command looks at the
        // result.
        engine::WorkerThreads::waitAll();
        frame(kFrame);
        return true;
    }
    if (cmd == "background" || cmd == "foreground") {
        if (!rest.empty())
            return fail(cmd + ": takes nothing");
        auto* app = engine::Application::getInstance();
        if (!app)
            return fail(cmd + ": no application");
        // Refuses a switch to the state the app is already in, so the game sees the two calls
        // strictly in turn.
        if ((cmd == "background") == _inBackground)
            return fail(cmd + (_inBackground ? ": already in the background" : ": already in the foreground"));
        _inBackground = !_inBackground;
        if (_inBackground)
            app->applicationDidEnterBackground();
        else
            app->applicationWillEnterForeground();
        frame(kFrame);
        return true;
    }
    if (cmd == "screenshot") {
        if (rest.empty())
            return fail("screenshot: takes FILE");
        // Frames are not drawn while a script runs, so the scene is drawn here just before the
        // surface is saved.
        Director::getInstance()->drawScene();
        return _renderer.saveToFile(rest) ? true : fail("screenshot: cannot save " + rest);
    }
    if (cmd == "dump-tree")
        return writeOut(dumpTree(), rest);
    if (cmd == "dump-store")
        return writeOut(dumpStore(), rest);
    if (cmd == "expect") {
        Node* node = find(rest);
        if (!node)
            return fail("expect: no node " + rest);
        if (!visibleInTree(node))
            return fail("expect: " + rest + " is hidden");
        return true;
    }
    if (cmd == "expect-gone") {
        // An empty target is never found and would pass as gone, so it is refused. A node that is
        // hidden passes just like one that does not exist.
        if (rest.empty())
            return fail("expect-gone: takes TARGET");
        return isShown(rest) ? fail("expect-gone: " + rest + " is shown") : true;
    }
    if (cmd == "expect-text") {
        if (rest.empty())
            return fail("expect-text: takes TEXT");
        // A part of one label's text is enough, but text spread over two labels does not match.
        for (const std::string& text : visibleTexts())
            if (text.find(rest) != std::string::npos)
                return true;
        return fail("expect-text: no shown label has \"" + rest + "\"");
    }
    if (cmd == "expect-store") {
        std::string key, value;
        if (!splitKey(rest, key, value) || value.empty())
            return fail("expect-store: takes KEY VALUE");
        auto& store = engine::KeyValueStore::getInstance();
        if (!store.hasKey(key))
            return fail("expect-store: no stored \"" + key + "\"");
        // Compares the stored value as text, in the form dump-store prints it, so the expected
        // value has to be written that way.
        for (const auto& [k, v] : store.entries())
            if (k == key)
                return v == value ? true : fail("expect-store: \"" + key + "\" is " + v + ", not " + value);
        return fail("expect-store: no stored \"" + key + "\"");
    }
    if (cmd == "seed") {
        long long value = 0;
        // The range is that of 32 bits without a sign, so the cast below keeps the value
        // unchanged.
        if (!parseCount(rest, value) || value < 0 || value > 0xFFFFFFFFLL)
            return fail("seed: takes N (a whole number from 0 to 4294967295)");
        seed(static_cast<std::uint32_t>(value));
        return true;
    }
    if (cmd == "start-time") {
        long long value = 0;
        if (!parseCount(rest, value) || value < 0 || value > 4102444800LL)
            return fail("start-time: takes UNIX (whole seconds from 0 to 4102444800)");
        _clock.set(value);
        return true;
    }
    if (cmd == "utc-offset") {
        long long value = 0;
        if (!parseCount(rest, value) || value < -14 * 3600 || value > 14 * 3600)
            return fail("utc-offset: takes SECONDS (from -50400 to 50400)");
        _clock.setUtcOffset(static_cast<int>(value));
        return true;
    }
    if (cmd == "store-set") {
        std::string key, typed;
        if (!splitKey(rest, key, typed))
            return fail("store-set: takes KEY TYPE VALUE");
        // For "gold int 500" splitKey leaves "int 500", which is split again into the type int and
        // the value 500.
        const auto space = typed.find_first_of(" \t");
        const std::string type = typed.substr(0, space);
        const std::string value = space == std::string::npos ? "" : trim(typed.substr(space));
        auto& store = engine::KeyValueStore::getInstance();
        long long whole = 0;
        double real = 0;
        // A value that does not fit its type falls through to the error at the end, so "int
        // 3000000000" stores nothing. A string takes any text, including none.
        if (type == "int" && parseCount(value, whole) && whole >= INT32_MIN && whole <= INT32_MAX)
            store.setIntegerForKey(key, static_cast<int>(whole));
        else if (type == "bool" && (value == "true" || value == "false"))
            store.setBoolForKey(key, value == "true");
        else if (type == "float" && parseNumber(value, real))
            store.setFloatForKey(key, static_cast<float>(real));
        else if (type == "string")
            store.setStringForKey(key, value);
        else
            return fail("store-set: takes KEY int|bool|float|string VALUE");
        return true;
    }
    if (cmd == "expect-log") {
        if (rest.empty())
            return fail("expect-log: takes TEXT");
        const auto lines = _log->capture.lines();
        for (std::size_t i = _log->seen; i < lines.size(); ++i) {
            if (lines[i].find(rest) != std::string::npos) {
                _log->seen = i + 1;
                return true;
            }
        }
        return fail("expect-log: no line with \"" + rest + "\"");
    }
    if (cmd == "echo") {
        // Flushes at once, so echoed marks keep their place among the other output of the run.
        std::cout << rest << std::endl;
        return true;
    }
    return fail("unknown command " + cmd);
}

bool ScriptRunner::run(std::istream& script, const std::string& name)
{
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!runLine(line)) {
            // Puts the place in front of the message, as in "login.txt:12: tap: no node Start".
            // Reading stops at the first failing line.
            _error = name + ":" + std::to_string(number) + ": " + _error;
            return false;
        }
    }
    return true;
}

// Runs a script held in a string; name appears only in error messages.
bool ScriptRunner::runLines(const std::string& lines, const std::string& name)
{
    std::istringstream in(lines);
    return run(in, name);
}
