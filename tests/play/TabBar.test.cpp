/*
 * Tests that a layout file can bind several menu items to one handler of a class, with the pressed
 * item told by its tag. The fixture writes the layout into a temporary resource folder, and its
 * starter builds the bar from it and runs it in a scene of its own. Taps then travel through the
 * menu to onTab(), which records the tag and moves the selection. The names in the layout and in
 * the binding table must agree.
 */
#include "Common/LayoutBacked.h"
#include "Common/LayoutCreator.h"
#include "ScriptRunner.h"
#include "support/ScreenTest.h"

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A tab bar in the manner of the screens to come: a menu of picture items, each bound by name
// to one handler of the class's table, the item that was pressed told by its tag.
class TabBar : public engine::Layer, public common::LayoutBacked<TabBar> {
public:
    // The new object starts with one reference, which autorelease hands to the pool. A caller that
    // wants to keep the bar must retain it, as the fixture does with its RefPtr.
    static TabBar* create()
    {
        auto* bar = new TabBar();
        bar->init();
        bar->autorelease();
        return bar;
    }
    // Built on the first call and then shared by all bars, which works because it holds pointers
    // to members and none to an object.
    static const Table& layoutTable()
    {
        static const Table t = Table().member("talkTab", &TabBar::talkTab).menu("onTab", &TabBar::onTab);
        return t;
    }
    void onTab(engine::Ref* sender)
    {
        auto* item = dynamic_cast<engine::MenuItemImage*>(sender);
        // A sender that is not a MenuItemImage is recorded as -1 and leaves the selection as it
        // was.
        pressed.push_back(item ? item->getTag() : -1);
        if (item) {
            // The tab that was pressed stays shown as chosen.
            for (auto* tab : {talkTab.get(), shopTab, questTab})
                if (tab)
                    tab->unselected();
            // This must come after the loop, which clears the pressed tab along with the others.
            // In the other order no tab would stay chosen.
            item->selected();
        }
    }

    engine::RefPtr<engine::MenuItemImage> talkTab;
    // These two are not in the binding table. The fixture and the test fill them through find(),
    // and until then they are null, which is why the loop in onTab() checks each pointer.
    engine::MenuItemImage* shopTab = nullptr;
    engine::MenuItemImage* questTab = nullptr;
    std::vector<int> pressed;
};

// talkTab carries an "id" and is bound through the table, while the other two carry a "name". The
// centres lie at x 100, 320 and 540.
const char* const kTabBar = R"({
  "spriteSheets": ["sheets/test.plist"],
  "root": {"class": "Layer", "customClass": "tabBar", "size": [640, 100], "children": [
    {"class": "Menu", "position": [0, 0], "size": [640, 100], "children": [
      {"class": "MenuItemImage", "id": "talkTab", "tag": 0, "normal": "layout_a.png", "selected": "layout_b.png",
       "scale": 4, "position": [100, 50], "handler": {"name": "onTab"}},
      {"class": "MenuItemImage", "name": "shopTab", "tag": 1, "normal": "layout_a.png", "selected": "layout_b.png",
       "scale": 4, "position": [320, 50], "handler": {"name": "onTab"}},
      {"class": "MenuItemImage", "name": "questTab", "tag": 2, "normal": "layout_a.png", "selected": "layout_b.png",
       "scale": 4, "position": [540, 50], "handler": {"name": "onTab"}}
    ]}
  ]}})";

class TabBarTest : public gametest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        std::filesystem::create_directories(dataFolder() / "res" / "ccbItems");
        std::filesystem::copy(TEST_FIXTURES_DIR "/layout/sheets", dataFolder() / "res" / "sheets");
        std::ofstream(dataFolder() / "res" / "ccbItems" / "TabBar.ccbi") << kTabBar;
        // The layout and the sheets are in place and the root is set before the starter runs,
        // because creating the bar loads them from this folder.
        resources = std::make_unique<gametest::ScopedResourceRoot>((dataFolder() / "res" / "").string());
        runner().setStarter([this] {
            scene = engine::Scene::create();
            bar = common::LayoutCreator::create<TabBar>("tabBar", "ccbItems/TabBar.ccbi");
            if (!bar)
                return false;
            bar->shopTab = dynamic_cast<engine::MenuItemImage*>(find("shopTab"));
            scene->addChild(bar.get());
            engine::Director::getInstance()->runWithScene(scene.get());
            return true;
        });
    }
    void TearDown() override
    {
        // The base is torn down while the scene and the bar are still held. The resource root goes
        // last, after the objects built from it have been let go.
        ScreenTest::TearDown();
        bar.reset();
        scene.reset();
        resources.reset();
    }

    std::unique_ptr<gametest::ScopedResourceRoot> resources;
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<TabBar> bar;
};

TEST_F(TabBarTest, EachTabTappedCallsTheBoundHandlerWithItsItem)
{
    ASSERT_TRUE(startGame());
    ASSERT_NE(bar->talkTab.get(), nullptr);
    EXPECT_EQ(bar->talkTab->getName(), "talkTab");
    bar->shopTab = dynamic_cast<engine::MenuItemImage*>(find("shopTab"));
    bar->questTab = dynamic_cast<engine::MenuItemImage*>(find("questTab"));
    ASSERT_NE(bar->questTab, nullptr);

    // The tags of these taps are 1, 2, 0 and 1. The last tap returns to a tab that was chosen
    // before, so it shows that a cleared tab can be chosen again.
    ASSERT_TRUE(run("tap shopTab\ntap questTab\ntap talkTab\ntap shopTab"));
    EXPECT_EQ(bar->pressed, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_TRUE(bar->shopTab->isSelected());
    EXPECT_FALSE(bar->talkTab->isSelected());
    // Between the tabs nothing is pressed.
    ASSERT_TRUE(run("tap @210,50"));
    // x 210 is midway between the centres 100 and 320, so the count stays at the four taps made
    // above.
    EXPECT_EQ(bar->pressed.size(), 4u);
}

} // namespace
