#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using engine::MemberVariableAssigner;

// The member helper every layout-backed class uses.
TEST(MemberVariableAssignerMember, KeepsRetainsReplacesAndEmpties)
{
    engine::LogCapture log;
    engine::RefPtr<engine::Sprite> first(engine::Sprite::create());
    engine::RefPtr<engine::Sprite> second(engine::Sprite::create());
    engine::RefPtr<engine::Node> plain(engine::Node::create());
    engine::AutoreleasePool::getInstance().clear();
    engine::RefPtr<engine::Sprite> member;
    const unsigned base = first->getReferenceCount();

    EXPECT_TRUE(MemberVariableAssigner::assignMember(first.get(), "frame", member, "Here.cpp", "bind", 7));
    EXPECT_EQ(member.get(), first.get());
    EXPECT_EQ(first->getReferenceCount(), base + 1);

    EXPECT_TRUE(MemberVariableAssigner::assignMember(first.get(), "frame", member, "Here.cpp", "bind", 7));
    EXPECT_EQ(first->getReferenceCount(), base + 1) << "the same node twice is kept once";

    EXPECT_TRUE(MemberVariableAssigner::assignMember(second.get(), "frame", member, "Here.cpp", "bind", 7));
    EXPECT_EQ(member.get(), second.get());
    EXPECT_EQ(first->getReferenceCount(), base);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_TRUE(MemberVariableAssigner::assignMember(plain.get(), "frame", member, "Here.cpp", "bind", 7));
    EXPECT_EQ(member.get(), nullptr) << "a node of the wrong kind empties the member";
    EXPECT_EQ(second->getReferenceCount(), base);
    EXPECT_TRUE(MemberVariableAssigner::assignMember(nullptr, "frame", member, "Here.cpp", "bind", 8));
    EXPECT_EQ(log.lines(),
              (Lines{"Here.cpp function:bind line:7: layout member \"frame\" is missing or of the wrong kind",
                     "Here.cpp function:bind line:8: layout member \"frame\" is missing or of the wrong kind"}));

    // Members of the plain node kind keep any node.
    engine::RefPtr<engine::Node> any;
    EXPECT_TRUE(MemberVariableAssigner::assignMember(plain.get(), "node", any, "Here.cpp", "bind", 9));
    EXPECT_EQ(any.get(), plain.get());
}

} // namespace
