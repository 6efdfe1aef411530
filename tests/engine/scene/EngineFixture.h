#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

namespace scenetest {

// Leaves the director, the dispatcher, the action manager and the pool as a fresh process
// has them, before and after each test.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }

    static void resetEngine()
    {
        engine::Director::getInstance()->reset();
        engine::ActionManager::getMain()->removeAllActions();
        engine::EventDispatcher::getMain()->removeAllEventListeners();
        engine::EventDispatcher::getMain()->setEnabled(true);
        engine::AutoreleasePool::getInstance().clear();
    }

    static void frames(int count, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
            engine::Director::getInstance()->mainLoop(dt);
    }
};

} // namespace scenetest
