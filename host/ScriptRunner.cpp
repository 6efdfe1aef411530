#include "ScriptRunner.h"

#include "engine/app/Application.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EditBox.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kLongestRun = 24 * 3600;
// The most frames one step takes: a day's worth at 60 frames a second.
constexpr long long kMostSteps = 24LL * 3600 * 60;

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
    char end = 0;
    return std::sscanf(s.c_str(), "%lld%c", &out, &end) == 1;
}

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
    const std::string full = text.substr(0, text.find(" name="));
    const auto colons = full.rfind("::");
    return full == kind || (colons != std::string::npos && full.compare(colons + 2, std::string::npos, kind) == 0);
}

// Visits in drawing order (children below zero, the node, the other children): the last
// match is the one drawn on top.
void findTopmost(Node* node, const std::function<bool(const Node*)>& match, Node*& found)
{
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        findTopmost(children[i], match, found);
    if (match(node))
        found = node;
    for (; i < children.size(); ++i)
        findTopmost(children[i], match, found);
}

void dumpNode(const Node* node, int depth, std::string& out)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node->describe();
    out += node->isVisible() ? "\n" : " (hidden)\n";
    for (const Node* child : node->getChildren())
        dumpNode(child, depth + 1, out);
}

} // namespace

struct ScriptRunner::LogTail {
    engine::LogCapture capture;
    std::size_t seen = 0;
};

ScriptRunner::ScriptRunner(engine::ManualClock& clock, engine::SdlRenderer& renderer)
    : _clock(clock), _renderer(renderer), _log(new LogTail)
{
}

ScriptRunner::~ScriptRunner()
{
    delete _log;
}

void ScriptRunner::frame(float dt)
{
    Director::getInstance()->mainLoop(dt);
}

Node* ScriptRunner::find(const std::string& target) const
{
    Node* scene = Director::getInstance()->getRunningScene();
    if (!scene || target.empty())
        return nullptr;
    if (target.find('/') != std::string::npos) {
        Node* node = scene;
        std::size_t start = 0;
        while (node) {
            const std::size_t slash = target.find('/', start);
            const std::string part = target.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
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
    findTopmost(scene, [&](const Node* n) { return n->getName() == target; }, found);
    if (!found)
        findTopmost(scene, [&](const Node* n) { return isOfKind(n, target); }, found);
    return found;
}

bool ScriptRunner::fail(const std::string& message)
{
    _error = message;
    return false;
}

bool ScriptRunner::tapAt(float x, float y)
{
    auto* dispatcher = engine::EventDispatcher::getMain();
    dispatcher->handleTouchesBegin({0}, {Vec2(x, y)});
    frame(kFrame);
    dispatcher->handleTouchesEnd({0}, {Vec2(x, y)});
    frame(kFrame);
    return true;
}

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

    const bool input = cmd == "tap" || cmd == "drag" || cmd == "type" || cmd == "backspace" || cmd == "return";
    if (input && _inBackground)
        return fail(cmd + ": the app is in the background");
    if (cmd == "tap") {
        Vec2 p;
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
        const auto& size = node->getContentSize();
        p = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        std::printf("tap %s at %g,%g\n", rest.c_str(), static_cast<double>(p.x), static_cast<double>(p.y));
        std::fflush(stdout);
        return tapAt(p.x, p.y);
    }
    if (cmd == "drag") {
        std::istringstream args(rest);
        std::string a, b, n, extra;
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
        if ((!n.empty() && !parseCount(n, frames)) || (!d.empty() && !parseNumber(d, dt)) || frames < 0 ||
            frames > kMostSteps || !(dt >= 0 && dt <= kLongestRun) || !extra.empty())
            return fail("step: takes N [DT] (at most a day of frames, each at most a day)");
        for (long long i = 0; i < frames; ++i)
            frame(static_cast<float>(dt));
        return true;
    }
    if (cmd == "run") {
        double seconds = 0;
        if (!parseNumber(rest, seconds) || !(seconds >= 0 && seconds <= kLongestRun))
            return fail("run: takes SECONDS (at most a day)");
        const auto frames = static_cast<long long>(seconds * 60.0 + 0.5);
        for (long long i = 0; i < frames; ++i) {
            _clockRemainder += kFrame;
            if (_clockRemainder >= 1.0) {
                const auto whole = static_cast<long long>(_clockRemainder);
                _clock.advance(whole);
                _clockRemainder -= static_cast<double>(whole);
            }
            frame(kFrame);
        }
        return true;
    }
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
            _error = name + ":" + std::to_string(number) + ": " + _error;
            return false;
        }
    }
    return true;
}
