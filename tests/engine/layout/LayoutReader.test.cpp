/*
 * Reads layout files and inline texts through the layout reader and checks the node trees, bound
 * members, handlers, timelines and log lines that come out. Most tests go through the fixture's
 * read(), which keeps the reader so that its animation manager can be asked for afterwards; those
 * needing another loader library, an inline text or another container size make a reader of their
 * own. What the test nodes were told during a read is found in the shared events() list, and
 * complaints of the reader in the captured log. Broken files are covered by one parameterized test
 * with a row per fault.
 */
#include "LayoutTestNodes.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/ui/ScrollView.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Scale9Sprite.h"

#include <algorithm>

using namespace layouttest;

namespace {

// Compares whole entries, so "member title" does not match "sub member title" or "owner member
// title"; the tests that check who received a member rely on this.
bool hasEvent(const std::string& e)
{
    return std::find(events().begin(), events().end(), e) != events().end();
}

// An event that is missing gives events().size(), which is greater than the index of every
// recorded one. A missing right-hand event would therefore pass an EXPECT_LT, so check it with
// hasEvent first.
std::size_t indexOf(const std::string& e)
{
    return static_cast<std::size_t>(std::find(events().begin(), events().end(), e) - events().begin());
}

} // namespace

TEST_F(LayoutTest, BuildsTheTreeWithEveryNodeProperty)
{
    // read() returns a plain Node; the cast succeeds only if the custom class's loader made the
    // root.
    auto* root = dynamic_cast<TestRoot*>(read("ccbItems/Members.ccbi"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), engine::Size(400, 200));

    auto* frame = root->getChildByName<engine::Sprite*>("frameNode");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPosition(), engine::Vec2(100, 100));
    EXPECT_EQ(frame->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_FLOAT_EQ(frame->getScaleX(), 2);
    EXPECT_FLOAT_EQ(frame->getScaleY(), 3);
    EXPECT_FLOAT_EQ(frame->getRotation(), 45);
    EXPECT_EQ(frame->getOpacity(), 128);
    EXPECT_EQ(frame->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(frame->getTag(), 7);
    EXPECT_EQ(frame->getLocalZOrder(), 5);
    EXPECT_EQ(frame->getContentSize(), engine::Size(16, 16)) << "the sheet's frame";
    ASSERT_EQ(frame->getChildrenCount(), 1u);
    EXPECT_EQ(frame->getChildren()[0]->getName(), "inner");

    engine::Node* title = root->getChildByName("notALabel");
    ASSERT_NE(title, nullptr);
    // The parent is 400 by 200, so this is 10 to the left of its right edge and 20 below its top.
    EXPECT_EQ(title->getPosition(), engine::Vec2(390, 180)) << "from the parent's top-right corner";
    // Half of the parent's width of 400 and a tenth of its height of 200.
    EXPECT_EQ(title->getContentSize(), engine::Size(200, 20)) << "percent of the parent";
    engine::Node* stray = root->getChildByName("stray");
    ASSERT_NE(stray, nullptr);
    // The parent's 400 by 200 less 40 in width and 30 in height.
    EXPECT_EQ(stray->getContentSize(), engine::Size(360, 170)) << "the parent less the inset";
    EXPECT_FALSE(stray->isVisible());

    // Children in z-order: the z -1 node first, then file order, the z 5 frame last.
    const auto& children = root->getChildren();
    ASSERT_EQ(children.size(), 8u);
    EXPECT_EQ(children.front()->getName(), "stray");
    EXPECT_EQ(children[1]->getName(), "notALabel");
    EXPECT_EQ(children.back()->getName(), "frameNode");

    auto* shade = root->getChildByName<engine::LayerColor*>("shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getColor(), engine::Color3B(255, 232, 226));
    EXPECT_EQ(shade->getOpacity(), 100);
    EXPECT_EQ(shade->getContentSize(), engine::Size(64, 32));

    auto* button = root->getChildByName<engine::ControlButton*>("closeButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 3);
    EXPECT_EQ(button->getPreferredSize(), engine::Size(120, 40));
    ASSERT_NE(button->getBackgroundSpriteForState(engine::Control::State::HIGHLIGHTED), nullptr);
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::Control::State::HIGHLIGHTED)->getCapInsets(),
              engine::Rect(4, 4, 8, 8));
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::Control::State::DISABLED), nullptr);

    EXPECT_TRUE(_log.contains("property \"opactiy\" = 3 of")) << "a misspelt property is logged";
}

TEST_F(LayoutTest, MembersOfTheRightKindAreKeptOthersAreLoggedAndTheLayoutStillLoads)
{
    // Lives on the stack and is handed over as a raw pointer, so it has to be declared before the
    // read and outlast it.
    TestOwner owner;
    auto* root = dynamic_cast<TestRoot*>(read("ccbItems/Members.ccbi", &owner));
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(root->frame.get(), root->getChildByName("frameNode"));
    EXPECT_EQ(root->title.get(), nullptr) << "a plain node is no label";
    // The 2 is the number TestRoot passes to assignMember for "title", not a position in a source
    // file. It has to change together with that call.
    EXPECT_TRUE(_log.contains("tests/TestRoot function:onAssignCCBMemberVariable line:2"));
    // TestRoot records a name before it looks at it, so even a member it then refuses shows up
    // here. Its false return is what leads to the "not bound" line.
    EXPECT_TRUE(hasEvent("member noSuchMember"));
    EXPECT_TRUE(_log.contains("member \"noSuchMember\" not bound"));

    ASSERT_NE(root->manager, nullptr) << "the document's manager is offered as a member";
    EXPECT_EQ(root->manager.get(), _reader->getAnimationManager());
    EXPECT_EQ(engine::AnimationManager::getFromNode(root), root->manager.get());
    EXPECT_EQ(root->manager->getRootNode(), root);

    EXPECT_TRUE(hasEvent("owner member ownerNode self"));
    EXPECT_FALSE(hasEvent("member ownerNode")) << "owner members do not reach the root";
    // TestOwner returns true for this name, which counts as bound although it stores nothing.
    EXPECT_FALSE(_log.contains("member \"ownerNode\" not bound"));
}

TEST_F(LayoutTest, OwnerMembersWithoutAnOwnerAreLogged)
{
    // The same file as above but with no owner passed, so the member meant for the owner has
    // nobody to take it.
    ASSERT_NE(read("ccbItems/Members.ccbi"), nullptr);
    EXPECT_TRUE(_log.contains("member \"ownerNode\" not bound"));
}

TEST_F(LayoutTest, HandlersAreBoundByNameForTheirEvents)
{
    auto* root = read("ccbItems/Members.ccbi");
    ASSERT_NE(root, nullptr);
    auto* button = root->getChildByName<engine::ControlButton*>("closeButton");
    ASSERT_NE(button, nullptr);

    // Loading has already recorded members and load-finished reports; they must go before the list
    // is compared as a whole.
    events().clear();
    using E = engine::Control::EventType;
    // Four events go out in one mask and two calls come back. The handler runs once for an event
    // it is bound to and receives that event's own bit, 1 or 32, instead of the whole mask.
    button->sendActionsForControlEvents(E::TOUCH_DOWN | E::DRAG_EXIT | E::TOUCH_UP_INSIDE | E::TOUCH_CANCEL);
    EXPECT_EQ(events(), (std::vector<std::string>{"onClose 1", "onClose 32"}));
    EXPECT_TRUE(_log.contains("handler \"onMissing\" not bound"));

    auto* menu = root->getChildByName<engine::Menu*>("menu");
    ASSERT_NE(menu, nullptr);
    auto* item = menu->getChildByName<engine::MenuItemImage*>("item");
    ASSERT_NE(item, nullptr);
    events().clear();
    // Runs the item's callback directly, with no touch involved. The 2 in the expected event is
    // the tag of the sender, which TestRoot's handler appends.
    item->activate();
    EXPECT_EQ(events(), (std::vector<std::string>{"onMenu 2"}));
}

TEST_F(LayoutTest, LoadFinishedComesAfterMembersChildrenFirst)
{
    ASSERT_NE(read("ccbItems/Members.ccbi"), nullptr);
    // Both are asserted first because indexOf puts a missing event after all others, which could
    // hide its absence in the comparisons below.
    ASSERT_TRUE(hasEvent("loaded inner"));
    ASSERT_TRUE(hasEvent("loaded root"));
    EXPECT_LT(indexOf("member frame"), indexOf("loaded inner"));
    EXPECT_LT(indexOf("loaded inner"), indexOf("loaded root"));
    // The root reports last, when its members are bound and its children have reported, so its
    // onNodeLoaded may use both.
    EXPECT_EQ(events().back(), "loaded root");
}

TEST_F(LayoutTest, UnregisteredCustomClassFallsBackToItsClass)
{
    // Built by hand because the fixture's library() would register "testRoot". The fallback needs
    // a library that lacks it.
    auto* reader = engine::LayoutReader::create(engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    engine::Node* root = reader->readNodeGraphFromFile("ccbItems/Members.ccbi");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(dynamic_cast<TestRoot*>(root), nullptr);
    EXPECT_NE(dynamic_cast<engine::Layer*>(root), nullptr);
    EXPECT_TRUE(_log.contains("no loader for custom class \"testRoot\", reading it as \"Layer\""));
}

TEST_F(LayoutTest, TheSameNameStandsForWhateverLoaderTheLibraryHolds)
{
    auto* lib = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("testRoot", engine::LayerLoader::loader());
    // A second registration under the same name replaces the first: the read below gives a
    // TestRoot, not the plain layer of the line above.
    lib->registerNodeLoader<TestRootLoader>("testRoot");
    auto* reader = engine::LayoutReader::create(lib);
    EXPECT_NE(dynamic_cast<TestRoot*>(reader->readNodeGraphFromFile("ccbItems/Members.ccbi")), nullptr);
    lib->unregisterNodeLoader("testRoot");
    // Unregistering leaves the name empty; the loader that was replaced earlier does not come
    // back.
    EXPECT_EQ(lib->getNodeLoader("testRoot"), nullptr);
}

TEST_F(LayoutTest, SubLayoutsAreReadIntoTheirPlaceWithTheirOwnManager)
{
    auto* root = dynamic_cast<TestRoot*>(read("ccbItems/Parent.ccbi"));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    // The sub-layout's root is itself the child of the outer root, with no wrapper node between
    // them. That is why the file entry's position, tag and size can be read from it directly.
    auto* sub = dynamic_cast<TestSprite*>(root->getChildren()[0]);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(root->frame.get(), sub) << "the file entry's member binds the sub-layout's root";
    EXPECT_EQ(sub->getPosition(), engine::Vec2(30, 40)) << "the file entry's properties win";
    EXPECT_EQ(sub->getTag(), 9);
    EXPECT_EQ(sub->getContentSize(), engine::Size(150, 150)) << "percent of the parent of the file entry";

    // TestSprite stores the member "title" in child. TestRoot also knows a "title", so a name
    // handed to the wrong root would be noticed by the check on events further down.
    ASSERT_NE(sub->child, nullptr) << "the sub-layout's members go to its own root";
    EXPECT_EQ(sub->child->getName(), "childNode");
    ASSERT_NE(sub->manager, nullptr);
    // Both documents have a manager of their own, so running a timeline of one does not start one
    // of the other.
    EXPECT_NE(sub->manager.get(), _reader->getAnimationManager());
    EXPECT_EQ(engine::AnimationManager::getFromNode(sub), sub->manager.get());
    EXPECT_EQ(sub->manager->getRunningSequenceName(), "Default Timeline") << "its auto-play timeline runs";
    EXPECT_EQ(_reader->getAnimationManager()->getRunningSequenceName(), "");
    EXPECT_FALSE(hasEvent("member title")) << "sub-layout members do not reach the outer root";

    EXPECT_EQ(sub->getOpacity(), 0) << "its auto-play timeline's first keyframe";
    // Changing the timeline puts opacity back to its base value. That value has to be noted after
    // the file entry's properties were laid over the sub-layout's root, or the sub-layout's own
    // opacity would return here.
    sub->manager->runAnimationsForSequenceNamed("Other");
    EXPECT_EQ(sub->getOpacity(), 90) << "back to the file entry's value, not the sub-layout's own";
}

// One row of the table below: the file to read and a piece of the log line it must cause. The
// pointers are kept until the tests run, so use string literals.
struct BadLayout {
    const char* file;
    const char* logLine;
};

// Takes WithParamInterface and not TestWithParam, because LayoutTest already derives from
// testing::Test and a second such base would make the fixture ambiguous.
class BadLayoutTest : public LayoutTest, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(BadLayoutTest, GivesNullWithALogLineAndBindsNothing)
{
    TestOwner owner;
    EXPECT_EQ(read(GetParam().file, &owner), nullptr);
    EXPECT_TRUE(_log.contains(GetParam().logLine)) << GetParam().file;
    // A failed read leaves no manager behind, so callers must check the root or the manager for
    // null before playing a timeline.
    EXPECT_EQ(_reader->getAnimationManager(), nullptr);
    for (const auto& e : events())
        EXPECT_EQ(e.rfind("member", 0), std::string::npos) << "no member reached an owner: " << e;
}

// Each row runs as a test of its own with a fresh fixture and log. Faults below the root count as
// well: a sub-layout that cannot be found makes the whole read give null and is not just left out.
// A new kind of refusal needs a fixture file and a row here.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BadLayoutTest,
    ::testing::Values(BadLayout{"ccbItems/Nope.ccbi", "cannot find layout ccbItems/Nope.ccbi"},
                      BadLayout{"ccbItems/Malformed.ccbi", "ccbItems/Malformed.ccbi is not valid JSON"},
                      BadLayout{"ccbItems/UnknownClass.ccbi", "unknown class \"Gizmo\""},
                      BadLayout{"ccbItems/NoRoot.ccbi", "has no \"root\" node"},
                      BadLayout{"ccbItems/NoClass.ccbi", "a node has no class"},
                      BadLayout{"ccbItems/SelfInclude.ccbi", "ccbItems/SelfInclude.ccbi includes itself"},
                      BadLayout{"ccbItems/MissingSub.ccbi", "cannot find sub-layout \"ccbItems/Gone.ccbi\""},
                      BadLayout{"ccbItems/BadChildren.ccbi", "\"children\" of"},
                      BadLayout{"ccbItems/BadVersion.ccbi", "unsupported layout version 7"}));

TEST_F(LayoutTest, ReadsFromTextAndCountsRootPercentFromTheGivenSize)
{
    auto* reader = engine::LayoutReader::create(library());
    // The root has no parent, so the size passed last, 200 by 400, stands in for one. Width is 50%
    // of 200 = 100 and height 25% of 400 = 100. From the top-left corner x stays 10 in plain
    // units, while y is 10% of 400 = 40 downwards, which gives 400 - 40 = 360.
    engine::Node* root = reader->readNodeGraphFromString(
        R"({"root": {"class": "Node", "size": {"width": 50, "height": 25, "unit": "percent"},
                     "position": {"x": 10, "y": 10, "corner": "topLeft", "yUnit": "percent"}}})",
        "inline", nullptr, engine::Size(200, 400));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), engine::Size(100, 100));
    EXPECT_EQ(root->getPosition(), engine::Vec2(10, 360));
}

TEST_F(LayoutTest, EveryKindTakesItsOwnProperties)
{
    engine::Node* root = read("ccbItems/Kinds.ccbi");
    ASSERT_NE(root, nullptr);
    // Guards the fixture file as much as the loaders: a property that a loader stops knowing is
    // logged as "not applied" and fails here, even if no check below reads it.
    EXPECT_FALSE(_log.contains("not applied")) << "every property of the fixture is known";

    auto* label = root->getChildByName<engine::Label*>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "abc");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 20);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getDimensions(), engine::Size(100, 0));
    EXPECT_FLOAT_EQ(label->getLineHeight(), 30);

    auto* nine = root->getChildByName<engine::Scale9Sprite*>("nine");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getCapInsets(), engine::Rect(4, 4, 8, 8));
    EXPECT_EQ(nine->getContentSize(), engine::Size(200, 60));
    // The original size stays that of the image, 16 by 16, while the content size is the stretched
    // one from the layout.
    EXPECT_EQ(nine->getOriginalSize(), engine::Size(16, 16));

    auto* flipped = root->getChildByName<engine::Sprite*>("flipped");
    ASSERT_NE(flipped, nullptr);
    EXPECT_TRUE(flipped->isFlippedX());
    EXPECT_EQ(flipped->getContentSize(), engine::Size(16, 8));
    EXPECT_EQ(flipped->getBlendFunc(), engine::BlendFunc::ADDITIVE);

    auto* particles = root->getChildByName<engine::ParticleSystemQuad*>("particles");
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getTotalParticles(), 30);
    EXPECT_FLOAT_EQ(particles->getDuration(), engine::ParticleSystemQuad::DURATION_INFINITY);
    EXPECT_FLOAT_EQ(particles->getLife(), 1.5f);
    EXPECT_EQ(particles->getGravity(), engine::Vec2(0, -50));
    EXPECT_FLOAT_EQ(particles->getStartColor().g, 0.5f);
    EXPECT_EQ(particles->getEmitterMode(), engine::ParticleSystemQuad::Mode::RADIUS);
    EXPECT_EQ(particles->getPositionType(), engine::ParticleSystemQuad::PositionType::GROUPED);
    EXPECT_EQ(particles->getBlendFunc(), (engine::BlendFunc{770, 1}));
    EXPECT_NE(particles->getTexture(), nullptr);
    EXPECT_FALSE(particles->isActive());

    auto* scroll = root->getChildByName<engine::ScrollView*>("scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getContentSize(), engine::Size(300, 400));
    // The container is taller than the view, 900 against 400, and equally wide, which suits the
    // vertical direction checked next.
    EXPECT_EQ(scroll->getInnerContainerSize(), engine::Size(300, 900));
    EXPECT_EQ(scroll->getDirection(), engine::ScrollView::Direction::VERTICAL);
    EXPECT_FALSE(scroll->isBounceEnabled());
    EXPECT_TRUE(scroll->isClippingEnabled());
    ASSERT_NE(scroll->getInnerContainer(), nullptr);
    // Looked up in the inner container, since that is the node that scrolls; a child added to the
    // view itself would stay in place.
    EXPECT_NE(scroll->getInnerContainer()->getChildByTag(11), nullptr) << "children go into the container";

    auto* clip = root->getChildByName<engine::ClippingNode*>("clip");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->getStencil(), nullptr);
    // The stencil is reached through getStencil(), while the clipped content is an ordinary child
    // found by name.
    EXPECT_EQ(clip->getStencil()->getName(), "stencil");
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.5f);
    EXPECT_NE(clip->getChildByName("clipped"), nullptr);
}

TEST_F(LayoutTest, ShorthandsForIdsVisibilityPerTimelineAndDocumentDefaults)
{
    auto* reader = engine::LayoutReader::create(library());
    // The first sprite-frame, font and class names here resolve against the fixture setup, and
    // three timelines are declared so that "visibleIn" can name some and leave out others.
    engine::Node* root = reader->readNodeGraphFromString(
        R"({"timelines": [{"name": "Comment"}, {"name": "Selection"}, {"name": "Both"}],
            "defaults": {"LabelBMFont": {"bmFont": "../render/testfont.fnt", "color": [10, 20, 30], "scale": 0.5}},
            "root": {"class": "Layer", "customClass": "testRoot", "children": [
              {"class": "LabelBMFont", "id": "title", "text": "AB"},
              {"class": "LabelBMFont", "name": "plain", "color": [1, 2, 3], "text": "A"},
              {"class": "Node", "name": "close", "visibleIn": ["Comment", "Both"]},
              {"class": "Node", "name": "yes", "visibleIn": "Selection",
               "animations": {"Both": {"visible": [{"time": 0, "value": true}]}}},
              {"class": "Sprite", "id": "frame", "name": "frameNode", "spriteFrame": "layout_a.png"}
            ]}})",
        "inline", nullptr, engine::Size(640, 1136));
    ASSERT_NE(root, nullptr);
    auto* testRoot = dynamic_cast<TestRoot*>(root);
    ASSERT_NE(testRoot, nullptr);

    // "id" names the node and binds it as the member of that name; a "name" of its own wins.
    auto* title = root->getChildByName<engine::Label*>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(testRoot->title.get(), title);
    ASSERT_NE(root->getChildByName("frameNode"), nullptr);
    // This entry has both: it is found under its name "frameNode" but bound to the member given by
    // its id, "frame".
    EXPECT_EQ(testRoot->frame.get(), root->getChildByName("frameNode"));

    // Defaults of the class come first; the entry's own properties win.
    EXPECT_EQ(title->getBMFontFilePath(), "../render/testfont.fnt");
    EXPECT_EQ(title->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_FLOAT_EQ(title->getScale(), 0.5f);
    // Both letters of "AB" were found in the font, so the default font was really loaded and not
    // merely noted by path.
    EXPECT_TRUE(title->missingCharacters().empty());
    auto* plain = root->getChildByName<engine::Label*>("plain");
    ASSERT_NE(plain, nullptr);
    // Defaults merge property by property: this label replaces the color and still gets the font
    // from the defaults.
    EXPECT_EQ(plain->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_EQ(plain->getBMFontFilePath(), "../render/testfont.fnt");

    // Visible in the timelines named, hidden in the others; keyframes of its own hold.
    engine::AnimationManager* manager = reader->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    engine::Node* close = root->getChildByName("close");
    engine::Node* yes = root->getChildByName("yes");
    struct Case {
        const char* timeline;
        bool close, yes;
    };
    // "close" names Comment and Both, so it hides in Selection. "yes" names just Selection and
    // would hide in Both, but its own keyframe there says true and holds, hence the last row has
    // both visible.
    for (const Case& c : {Case{"Comment", true, false}, Case{"Selection", false, true}, Case{"Both", true, true}}) {
        manager->runAnimationsForSequenceNamed(c.timeline);
        EXPECT_EQ(close->isVisible(), c.close) << c.timeline;
        EXPECT_EQ(yes->isVisible(), c.yes) << c.timeline;
    }
    // The clash between the shorthand and the keyframes is settled in favour of the keyframes, and
    // is logged so that the layout can be cleaned up.
    EXPECT_TRUE(_log.contains("has \"visibleIn\" and visible keyframes in \"Both\""));
}

TEST_F(LayoutTest, BadShorthandsAreLoggedAndTheReadGoesOn)
{
    struct Case {
        const char* text;
        const char* line;
    };
    // These faults lie in optional extras, so unlike the rows of BadLayoutTest they still give a
    // node.
    const Case cases[] = {
        {R"({"timelines": [{"name": "A"}], "root": {"class": "Node", "children": [{"class": "Node", "visibleIn": ["B"]}]}})",
         "is visible in unknown timeline \"B\""},
        {R"({"root": {"class": "Node", "children": [{"class": "Node", "visibleIn": 3}]}})",
         "is visible in unknown timeline (not a name)"},
        {R"({"defaults": {"Label": 3}, "root": {"class": "Node"}})", "\"defaults\" is not an object"},
        {R"({"root": {"class": "Node", "children": [{"class": "Node", "id": 5}]}})", "\"id\" is not a name"},
    };
    for (const Case& c : cases) {
        auto* reader = engine::LayoutReader::create(library());
        EXPECT_NE(reader->readNodeGraphFromString(c.text, "inline", nullptr, engine::Size(640, 1136)), nullptr) << c.text;
        // The fixture's capture gathers the lines of all cases, so the expected texts have to
        // differ from one another, as the two about unknown timelines do in their endings.
        EXPECT_TRUE(_log.contains(c.line)) << c.line;
    }
}
