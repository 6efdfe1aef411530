/*
 * Builds every widget from its layout and checks the log, first with the layouts in place and then
 * with a resource root that has none. In the first test a table of creators is run one by one:
 * each widget is created under a log capture, shown for a frame and removed, and no unexpected log
 * line may remain. In the second, each creator must return null instead of a half-built widget.
 */
#include "GameItems/CharacterItems.h"
#include "GameItems/CharacterItemsCreator.h"
#include "GameItems/CharacterPhotoItems.h"
#include "GameItems/MainMovieBtnItem.h"
#include "GameItems/MainMovieBtnItemCreator.h"
#include "GameItems/MenuButtonItem.h"
#include "GameItems/MenuButtonItemCreator.h"
#include "GameItems/MenuHeaderItem.h"
#include "GameItems/MenuHeaderItemCreator.h"
#include "GameItems/SubMenuHeaderItem.h"
#include "GameItems/SubMenuHeaderItemCreator.h"
#include "GameItems/TapParticle.h"
#include "GameItems/TapParticleCreator.h"
#include "WidgetTest.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <functional>

namespace {

// Every widget layout reads with all its members, handlers and timelines bound: not one line
// of the reader's warnings.
class WidgetLayoutTest : public gametest::WidgetTest {};

TEST_F(WidgetLayoutTest, EveryWidgetReadsWithoutAWarning)
{
    // The table holds functions, not nodes, so that a widget is created only once its log capture
    // is running. The names serve the failure messages.
    const std::vector<std::pair<const char*, std::function<engine::Node*()>>> widgets = {
        {"MainHeaderItem", [] { return MainMenu::MenuHeaderItemCreator::createUi(); }},
        {"MainMenuLayer", [] { return MainMenu::MenuButtonItemCreator::createUi(); }},
        {"MainMovieBtn", [] { return MainMenu::MainMovieBtnItemCreator::createItem(); }},
        {"MenuHeaderItem", [] { return SubMenu::SubMenuHeaderItemCreator::createUi(7, "title_item.png"); }},
        {"TopCharaPhoto", [] { return Character::CharacterItemsCreator::createPhotoItem(1, true); }},
        {"TapParticle", [] { return Character::TapParticleCreator::createItem(); }},
        {"TopChara01", [] { return Character::CharacterItemsCreator::createItems(1); }},
        {"TopChara02", [] { return Character::CharacterItemsCreator::createItems(2); }},
        {"TopChara03", [] { return Character::CharacterItemsCreator::createItems(3); }},
        {"TopChara04", [] { return Character::CharacterItemsCreator::createItems(4); }},
        {"TopChara05", [] { return Character::CharacterItemsCreator::createItems(5); }},
        {"TopChara06", [] { return Character::CharacterItemsCreator::createItems(6); }},
        {"TopChara07", [] { return Character::CharacterItemsCreator::createItems(7); }},
        {"TopChara08", [] { return Character::CharacterItemsCreator::createItems(8); }},
    };
    for (const auto& [name, make] : widgets) {
        // A new capture for each widget, made before make() runs, so the lines read below belong
        // to this widget alone.
        engine::LogCapture log;
        engine::Node* node = make();
        ASSERT_NE(node, nullptr) << name;
        layer->addChild(node);
        // One frame in the layer lets problems that show up only when the widget runs reach the
        // log too.
        frame(0.1f);
        layer->removeChild(node);
        std::vector<std::string> warnings;
        // Lines naming GameManager or a tap count are about game data rather than the layout, so
        // they are left out; any other line fails the widget.
        for (const std::string& line : log.lines())
            if (line.find("GameManager") == std::string::npos && line.find("tap count") == std::string::npos)
                warnings.push_back(line);
        EXPECT_TRUE(warnings.empty()) << name << ": " << (warnings.empty() ? "" : warnings.front());
    }
}

TEST_F(WidgetLayoutTest, AMissingLayoutGivesNoWidget)
{
    // Points the resource lookup at the test build directory, where the layouts are not found.
    gametest::ScopedResourceRoot empty(TEST_BINARY_DIR "/");
    engine::LogCapture log;
    EXPECT_EQ(MainMenu::MenuHeaderItemCreator::createUi(), nullptr);
    EXPECT_EQ(MainMenu::MenuButtonItemCreator::createUi(), nullptr);
    EXPECT_EQ(MainMenu::MainMovieBtnItemCreator::createItem(), nullptr);
    EXPECT_EQ(SubMenu::SubMenuHeaderItemCreator::createUi(8), nullptr);
    EXPECT_EQ(Character::CharacterItemsCreator::createPhotoItem(1, true), nullptr);
    EXPECT_EQ(Character::CharacterItemsCreator::createItems(1), nullptr);
    EXPECT_EQ(Character::TapParticleCreator::createItem(), nullptr);
    // Figure ids run from 1 to 8, so 0 has no figure and must give null as well.
    EXPECT_EQ(Character::CharacterItemsCreator::createItems(0), nullptr);
    // The failures must not be silent: at least one line has to be logged, whatever its wording.
    EXPECT_FALSE(log.lines().empty());
}

} // namespace
