/*
 * Reads layout files through the game's own entry table and judges each read by what it logs. The
 * fixture loads the sprite sheets, readLogged() reads one entry while capturing the log,
 * isWarning() keeps the lines that count, and missingGlyphs() walks the finished tree for labels.
 * The first test compares the table with the folder in both directions and expects silence. The
 * second writes small faulty layouts into the test's store and expects a certain warning from
 * each, so that silence in the first one means something.
 */
#include "Common/DialogBase.h"
#include "Common/DialogBaseLoader.h"
#include "Common/LayoutFiles.h"
#include "support/GameTestSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kResources = TEST_RESOURCES_DIR;

// A line of the reader, the binding helpers or the engine parts a read goes through (frames,
// pictures, fonts, files); the game's own trace lines ("Loading::init") are not warnings.
bool isWarning(const std::string& line)
{
    // Static, so the pattern is compiled once for all lines. The ^ ties the name to the start of
    // the line and the closing \b demands the whole word: "Label: x" matches, while "Labels: x"
    // and "Loading::init" do not.
    static const std::regex engine(
        "^(LayoutReader|LayoutBacked|LayoutCreator|AnimationManager|SpriteFrameCache|TextureCache|Texture2D|Image|"
        "Sprite|Scale9Sprite|Label|BMFont|FreeTypeFont|FileUtils|PropertyList|ControlButton|Menu\\w*|"
        "ParticleSystemQuad|ScrollView|ClippingNode)\\b");
    // The binding phrases are looked for anywhere in the line, so such a message counts whichever
    // class name it starts with.
    return std::regex_search(line, engine) || line.find("layout member") != std::string::npos ||
           line.find("not bound") != std::string::npos || line.find("not applied") != std::string::npos;
}

// Every label below the node whose text has characters the font lacks.
void missingGlyphs(engine::Node* node, std::vector<std::string>& out)
{
    // The node itself is checked before its children, so a root that is a label is covered too and
    // the report follows tree order.
    if (auto* label = dynamic_cast<engine::Label*>(node))
        if (!label->missingCharacters().empty())
            out.push_back(label->describe() + " \"" + label->getString() + "\"");
    for (engine::Node* child : node->getChildren())
        missingGlyphs(child, out);
}

// Layouts read as the game reads them, from the repository's Resources, with every sprite
// sheet of ccbResources loaded first (the loading scene loads them before any screen).
class LayoutFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixture members are constructed before SetUp runs, so the clock, the store and the
        // resource root are already in place when the sheets are loaded.
        engine::Director::getInstance()->reset();
        std::error_code ec;
        // With the error_code overloads a folder that cannot be opened gives the end iterator, so
        // the loop is skipped instead of throwing. The cache gets names relative to the resource
        // folder, such as ccbResources/a.plist.
        for (auto it = fs::recursive_directory_iterator(kResources / "ccbResources", ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            if (!ec && it->is_regular_file() && it->path().extension() == ".plist")
                engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                    fs::relative(it->path(), kResources).string());
    }
    void TearDown() override
    {
        // Outstanding work is settled before the director is reset. The caches come last, after
        // the pool has dropped its references; they are singletons, so their sheets and textures
        // would otherwise carry over into the next test.
        gametest::settle();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    // Reads the file through its entry; the warnings the read logged.
    std::vector<std::string> readLogged(const common::LayoutFiles::Entry& entry, bool& read)
    {
        // Echo is switched back on unconditionally below, whatever it was before the call.
        engine::Log::setEcho(false);
        std::vector<std::string> lines;
        {
            // The inner scope ends the capture and drops the tree before echo returns. The lines
            // wanted are copied out first.
            engine::LogCapture log;
            // The RefPtr holds the tree while its labels are examined. A null root leaves read
            // false and adds no glyphs, but the lines logged up to then are still returned.
            engine::RefPtr<engine::Node> root(entry.read(entry.nodeName, entry.file));
            read = root.get() != nullptr;
            if (root)
                missingGlyphs(root.get(), glyphs);
            for (const auto& line : log.lines())
                if (isWarning(line))
                    lines.push_back(line);
        }
        engine::Log::setEcho(true);
        return lines;
    }

    // These members outlive TearDown, so the cleanup there still runs with the test's clock, store
    // and resource root.
    engine::ScopedManualClock clock{1767225600, 9 * 3600};
    gametest::ScopedStore store;
    gametest::ScopedResourceRoot root{TEST_RESOURCES_DIR "/"};
    // Filled by readLogged(), which only appends; a test reading several files has to clear it
    // between them.
    std::vector<std::string> glyphs;
};

// Every file of Resources/ccbItems reads without one warning: no misspelt frame or property,
// no member or handler its class does not bind, no unknown timeline, no character the font
// lacks.
TEST_F(LayoutFilesTest, EveryLayoutReadsWithoutAWarning)
{
    // insert().second is false when the file name is already in the set, which is how a doubled
    // entry shows up.
    std::set<std::string> listed;
    for (const auto& entry : common::LayoutFiles::all()) {
        EXPECT_TRUE(listed.insert(entry.file).second) << entry.file << " is listed twice";
        EXPECT_TRUE(fs::is_regular_file(kResources / entry.file)) << entry.file << " is listed but not there";
    }
    // Counted so that an empty folder fails at the end instead of passing with nothing read.
    int files = 0;
    for (const auto& file : fs::directory_iterator(kResources / "ccbItems")) {
        // Built with a forward slash as plain text, because it is compared character by character
        // with the file field of the table.
        const std::string name = "ccbItems/" + file.path().filename().string();
        ++files;
        const auto* entry = [&]() -> const common::LayoutFiles::Entry* {
            for (const auto& e : common::LayoutFiles::all())
                if (e.file == name)
                    return &e;
            return nullptr;
        }();
        // A file without an entry is reported and skipped, so one run names all the files that
        // have this or another problem.
        if (!entry) {
            ADD_FAILURE() << name << " has no line in common::LayoutFiles (Classes/Common/LayoutFiles.cpp)";
            continue;
        }
        glyphs.clear();
        bool read = false;
        const auto lines = readLogged(*entry, read);
        EXPECT_TRUE(read) << name << " cannot be read";
        std::string report;
        for (const auto& line : lines)
            report += "\n  " + line;
        EXPECT_TRUE(lines.empty()) << name << " logs " << lines.size() << " warnings:" << report;
        std::string missing;
        for (const auto& g : glyphs)
            missing += "\n  " + g;
        EXPECT_TRUE(glyphs.empty()) << name << ": labels with characters the font lacks:" << missing;
    }
    EXPECT_GT(files, 0);
}

// The check sees the faults it is there for.
TEST_F(LayoutFilesTest, AMisspeltFrameOrMemberIsAWarning)
{
    // The faulty layouts go into the test's store folder, which leaves the real resources
    // untouched.
    const fs::path folder = store.folder() / "ccbItems";
    fs::create_directories(folder);
    struct Case {
        const char* entry;
        const char* warning;
    };
    // Each case pairs the JSON of one child node with a piece of the warning it must cause.
    const Case cases[] = {
        {R"({"class": "Sprite", "spriteFrame": "no_such_frame.png"})", "property \"spriteFrame\" = \"no_such_frame.png\""},
        {R"({"class": "Node", "member": "titelText"})", "member \"titelText\" not bound"},
        {R"({"class": "Node", "id": "noSuchMember"})", "member \"noSuchMember\" not bound"},
        {R"({"class": "ControlButton", "handler": {"name": "onCloze"}})", "handler \"onCloze\" not bound"},
        {R"({"class": "Node", "visibleIn": "NoTimeline"})", "visible in unknown timeline \"NoTimeline\""},
        {R"({"class": "Node", "opactiy": 3})", "property \"opactiy\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Case" + std::to_string(n++) + ".ccbi";
        // The stream is a temporary, so the file is closed and flushed at the end of this
        // statement, before the read. Case1.ccbi, for example, holds {"root": {"class": "Layer",
        // "customClass": "dialog", "children": [{"class": "Node", "member": "titelText"}]}}.
        std::ofstream(folder / name) << R"({"root": {"class": "Layer", "customClass": "dialog", "children": [)" << c.entry
                                     << "]}}";
        // Joining an empty path adds the trailing separator that the fixture's own root has as
        // well.
        gametest::ScopedResourceRoot here((store.folder() / "").string());
        bool read = false;
        const auto lines = readLogged({"ccbItems/" + name, "dialog", &common::LayoutFiles::read<common::DialogBase,
                                                                                              common::DialogBaseLoader>},
                                      read);
        // A fault in a child costs a warning, not the layout: the root must still come back.
        EXPECT_TRUE(read) << c.entry;
        // One matching line is enough and others may stand beside it. The lines have already
        // passed isWarning(), so a warning which that filter does not recognise fails here too.
        bool found = false;
        for (const auto& line : lines)
            found = found || line.find(c.warning) != std::string::npos;
        EXPECT_TRUE(found) << c.entry << " gives no warning with " << c.warning;
    }
}

} // namespace
