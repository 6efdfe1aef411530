#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {

using Steps = std::shared_ptr<std::vector<std::string>>;

inline Steps makeSteps()
{
    return std::make_shared<std::vector<std::string>>();
}

// A node of kind Base that writes "<name>.<step>" for each life-cycle step. Like the game's
// subclasses, it records its enter steps after the base step and its exit steps before it.
// Hooks run right after the step is recorded.
template <typename Base>
class Recording : public Base {
public:
    static Recording* create(const std::string& name, Steps steps)
    {
        auto* node = new Recording;
        node->_steps = std::move(steps);
        node->setName(name);
        if (!node->init()) {
            node->release();
            return nullptr;
        }
        node->autorelease();
        return node;
    }

    void onEnter() override
    {
        Base::onEnter();
        record("enter");
        if (afterEnter)
            afterEnter(this);
    }
    void onEnterTransitionDidFinish() override
    {
        Base::onEnterTransitionDidFinish();
        record("enterDone");
        if (afterEnterDone)
            afterEnterDone(this);
    }
    void onExitTransitionDidStart() override
    {
        record("exitStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override
    {
        record("exit");
        if (beforeExit)
            beforeExit(this);
        Base::onExit();
    }
    void cleanup() override
    {
        record("cleanup");
        Base::cleanup();
    }

    std::function<void(Recording*)> afterEnter;
    std::function<void(Recording*)> afterEnterDone;
    std::function<void(Recording*)> beforeExit;

protected:
    Recording() = default;
    ~Recording() override { record("destroyed"); }

private:
    void record(const char* step)
    {
        if (_steps)
            _steps->push_back(this->getName() + "." + step);
    }

    Steps _steps;
};

} // namespace scenetest
