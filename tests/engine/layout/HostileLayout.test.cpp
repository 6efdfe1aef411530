/*
 * Feeds the layout reader texts that nest too deeply, hold a value of the wrong type or ask for
 * huge particle numbers, and checks that it answers with a log line. Two helpers build the nested
 * texts, one out of nodes and one out of bare arrays. The other tests cover nesting just inside
 * the limit and the clamping done by the particle system itself, without a layout.
 */
#include "LayoutTestNodes.h"

#include "engine/scene/ParticleSystemQuad.h"

#include <string>

using namespace layouttest;

namespace {

// One level opens two brackets, the node object and its children array, so nestedNodes(120) is 1 +
// 2 * 120 = 241 brackets deep and stays under 256.
std::string nestedNodes(int levels)
{
    std::string text = R"({"root": )";
    for (int i = 0; i < levels; ++i)
        text += R"({"class": "Node", "children": [)";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text + "}";
}

std::string nestedArrays(int levels)
{
    return R"({"root": {"class": "Node", "comment": )" + std::string(levels, '[') + std::string(levels, ']') + "}}";
}

// Each text below once ended the process (a throw out of the reader, a stack overflow) or asked
// for gigabytes; now it gives no node, or a node without the refused value, and a log line.
TEST_F(LayoutTest, HostileLayoutsGiveNullOrLeaveTheValueOutWithALogLine)
{
    const struct {
        const char* name;
        std::string text;
        bool readsANode;
        const char* logLine;
    } cases[] = {
        {"autoPlay of the wrong type",
         R"({"timelines": [{"name": "t", "autoPlay": 1}], "root": {"class": "Node"}})", true,
         "\"autoPlay\" of \"t\" is not true or false"},
        {"nodes nested 20,000 levels", nestedNodes(20'000), false, "nests deeper than 256 levels"},
        {"arrays nested 100,000 levels", nestedArrays(100'000), false, "nests deeper than 256 levels"},
        {"two billion particles",
         R"({"root": {"class": "ParticleSystemQuad", "totalParticles": 2000000000}})", true,
         "property \"totalParticles\" = 2000000000"},
        {"a huge emission rate", R"({"root": {"class": "ParticleSystemQuad", "emissionRate": 1e30}})", true,
         "property \"emissionRate\" = 1e+30"},
    };
    for (const auto& c : cases) {
        // Made anew per case: the two nesting cases expect the same line, so a shared capture
        // would let the first satisfy the second.
        engine::LogCapture log;
        auto* reader = engine::LayoutReader::create(library());
        engine::Node* root = reader->readNodeGraphFromString(c.text, "hostile", nullptr, engine::Size(100, 100));
        EXPECT_EQ(root != nullptr, c.readsANode) << c.name;
        EXPECT_TRUE(log.contains(c.logLine)) << c.name;
        // Casting a null root gives null, so refused texts skip the limit checks.
        if (auto* ps = dynamic_cast<engine::ParticleSystemQuad*>(root)) {
            EXPECT_LE(ps->getTotalParticles(), engine::ParticleSystemQuad::MAX_TOTAL_PARTICLES) << c.name;
            EXPECT_LE(ps->getEmissionRate(), engine::ParticleSystemQuad::MAX_EMISSION_RATE) << c.name;
        }
        engine::AutoreleasePool::getInstance().clear();
    }
}

TEST_F(LayoutTest, NodesNestedUpToTheLimitAreRead)
{
    auto* reader = engine::LayoutReader::create(library());
    engine::Node* root = reader->readNodeGraphFromString(nestedNodes(120), "deep", nullptr, engine::Size(100, 100));
    ASSERT_NE(root, nullptr);
    // Starts at 1 for the root, then follows the first child down to the innermost node, whose
    // children array is empty.
    int levels = 1;
    for (engine::Node* at = root; !at->getChildren().empty(); at = at->getChildren().front())
        ++levels;
    EXPECT_EQ(levels, 120);
}

TEST(ParticleSystemQuad, RoomAndRateStayWithinTheirLimits)
{
    auto* ps = engine::ParticleSystemQuad::createWithTotalParticles(2'000'000'000);
    EXPECT_EQ(ps->getTotalParticles(), engine::ParticleSystemQuad::MAX_TOTAL_PARTICLES);
    ps->setEmissionRate(1e30f);
    EXPECT_EQ(ps->getEmissionRate(), engine::ParticleSystemQuad::MAX_EMISSION_RATE);
    // A second at the top rate must not push the live count past the room.
    ps->update(1.0f);
    EXPECT_LE(ps->getParticleCount(), engine::ParticleSystemQuad::MAX_TOTAL_PARTICLES);
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace
