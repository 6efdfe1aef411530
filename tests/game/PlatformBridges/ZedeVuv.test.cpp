/*
 * Checks how ZedeVuv picks an entry by rank, reads its list and pictures from a stored zip
 * archive, and renews that archive by download. The fixture supplies a temporary folder with a
 * writable path, a resource root holding the fallback list, and a scripted random source that
 * makes picks repeatable. Archives are built with libzip and then either written straight to
 * ZedeVuv::getZipPath() or served by a local HTTP server. A readable archive with entries takes
 * precedence over the fallback list, and an unreadable one counts as absent. Writable path, random
 * source and server address are shared by the process, so TearDown restores them.
 */
#include "PlatformBridges/AdSettings.h"
#include "PlatformBridges/ZedeVuv.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "support/GameTestSupport.h"
#include "support/engine/ClosedPort.h"
#include "support/engine/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::VariantMap;
using engine::VariantValue;
using engine::VariantVector;
using Bytes = std::vector<std::uint8_t>;

// Entries whose Android id contains this text are not candidates when the list comes from the
// archive.
constexpr const char* kOwnApp = "jp.vark.sim.tesulan";
// Joined to the server base URL by the download, so the test server has to serve this exact path.
constexpr const char* kArchiveUrlPath = "/c_team/common/ZedeVuv.zip";

// The name is the full path inside the archive, folder included.
struct ZipEntry {
    std::string name;
    Bytes data;
};

// An archive written by libzip, as the server would make it.
Bytes makeZip(const std::vector<ZipEntry>& entries)
{
    // A writable array, because mkstemp puts the generated name in place of the X characters.
    char pattern[] = "/tmp/ads-zip-XXXXXX";
    const int fd = ::mkstemp(pattern);
    EXPECT_GE(fd, 0);
    ::close(fd);
    int error = 0;
    // mkstemp has already created the file, empty; ZIP_TRUNCATE makes libzip start a new archive
    // there instead of reading what it finds.
    zip_t* archive = zip_open(pattern, ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const ZipEntry& e : entries) {
        // The 0 leaves the buffer with the caller. libzip reads it at zip_close, so the entries
        // have to live until then, which the parameter ensures.
        zip_source_t* source = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
        EXPECT_GE(zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << e.name;
    }
    // The file is written here, not by zip_file_add, so reading it back has to wait until after
    // this call.
    EXPECT_EQ(zip_close(archive), 0);
    auto bytes = engine::FileUtils::getInstance().getDataFromFile(pattern);
    fs::remove(pattern);
    return bytes ? *bytes : Bytes();
}

// Copies by length, so NUL bytes inside the string are kept.
Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

Bytes plist(const VariantValue& root)
{
    return text(engine::PropertyList::toXml(root));
}

// Tests tell pictures apart by their size, which shows which archive entry a sprite was made from.
Bytes png(int width, int height)
{
    return gametest::solidPng(width, height, 0x80);
}

// A list entry; a null rank or store id leaves the key out.
VariantValue entry(const std::string& title, std::optional<std::string> androidUrl, std::optional<int> rank)
{
    // The other texts follow from the title: "A" gives "A text", "idA" and "A.png". The pick test
    // relies on this when it checks imageName.
    VariantMap e{{"title", title}, {"text", title + " text"}, {"iOSURL", "id" + title}, {"imageName", title + ".png"}};
    // A missing id leaves the key out, while an empty string is stored as an empty value; both
    // forms are tested.
    if (androidUrl)
        e["AndroidURL"] = *androidUrl;
    if (rank)
        e["viewRank"] = *rank;
    return e;
}

// An id built this way does not contain kOwnApp, so such an entry stays a candidate in an archive
// list.
VariantValue app(const std::string& title, int rank)
{
    return entry(title, "com.example." + title, rank);
}

// Puts the list at the path the reader looks for, next to a small picture.
Bytes archiveWithList(const VariantValue& list)
{
    return makeZip({{"ZedeVuv/ZedeVuvText.plist", plist(list)}, {"ZedeVuv/icon.png", png(2, 2)}});
}

// Gives a test its own folder, so archives and fallback lists cannot leak from one test into the
// next.
class ZedeVuvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/ads-zedevuv-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        _dir = pattern;
        // Remembered before the change below, so that TearDown can put it back.
        _oldWritable = files().getWritablePath();
        files().setWritablePath(_dir + "/writable");
        // The folder has to exist before setFallback writes into it.
        fs::create_directories(_dir + "/res/ZedeVuv");
        setFallback(VariantVector{});
        // Optional because its path is known only now, and because it has to end in TearDown
        // before the folder is deleted.
        _root.emplace(_dir + "/res");
        // Hands out the scripted numbers in order and 0 once they run out. A draw too many
        // therefore does not fail here; it shows in _draws, which counts the calls.
        engine::Random::setArc4Source([this] {
            ++_draws;
            if (_arc4.empty())
                return std::uint32_t{0};
            const std::uint32_t v = _arc4.front();
            _arc4.pop_front();
            return v;
        });
        ZedeVuv::isLoad = false;
    }
    void TearDown() override
    {
        // Pending work may still use the folder or the server, so it has to end before they are
        // taken away.
        gametest::settle();
        // The source holds a pointer to this fixture and must not outlive it.
        engine::Random::setArc4Source(nullptr);
        ZedeVuv::setServerBaseUrl(AdSettings::kPromotionBaseUrl);
        _root.reset();
        // Path and root are switched back before the folder they pointed to is removed.
        files().setWritablePath(_oldWritable);
        fs::remove_all(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    void setFallback(const VariantValue& list)
    {
        ASSERT_TRUE(engine::PropertyList::writeXmlFile(list, _dir + "/res/ZedeVuv/ZedeVuvDefText.plist"));
    }
    // Writes where ZedeVuv looks for its archive, past the download and its checks, so unusable
    // archives can be stored as well.
    void setArchive(const Bytes& bytes) { ASSERT_TRUE(files().writeDataToFile(bytes, ZedeVuv::getZipPath())); }
    // A missing file reads as no bytes, which differs from any archive the tests compare with.
    Bytes archiveOnDisk() const
    {
        auto bytes = files().getDataFromFile(ZedeVuv::getZipPath());
        return bytes ? *bytes : Bytes();
    }

    std::string _dir;
    std::string _oldWritable;
    std::optional<gametest::ScopedResourceRoot> _root;
    std::deque<std::uint32_t> _arc4;
    int _draws = 0;
};

// ---- Rank draw ----

TEST_F(ZedeVuvTest, RankDrawTable)
{
    // The values sit at the edges of bands of r % 100: 0 to 34 give rank 1, 35 to 59 rank 2, 60 to
    // 79 rank 3, 80 to 94 rank 4, 95 to 98 rank 3 again, and 99 rank 5. The large numbers need
    // unsigned arithmetic: 4294967295 leaves 95 and so rank 3, whereas as a signed 32-bit number
    // it would be -1.
    struct Case {
        std::uint32_t r;
        int rank;
    };
    const Case cases[] = {{0, 1},   {34, 1},  {35, 2},  {59, 2},  {60, 3},  {79, 3},  {80, 4},
                          {94, 4},  {95, 3},  {97, 3},  {98, 3},  {99, 5},  {199, 5}, {4294967295u, 3},
                          {4294967199u, 5}, {100, 1}};
    for (const Case& c : cases) {
        _arc4 = {c.r};
        EXPECT_EQ(ZedeVuv::ZedeVuvViewRank(), c.rank) << "r = " << c.r;
    }
}

// ---- Picking an entry ----

struct PickCase {
    const char* name;
    // An archive with an empty list is a different case from no archive, although both lead to the
    // fallback list.
    std::optional<VariantVector> archiveList; // nullopt: no archive
    VariantVector fallback;
    int rank;
    // The random number for the choice among the candidates; the rank itself is given, not drawn.
    std::uint32_t k;
    const char* title; // "" for a result without an entry
    bool fromArchive;
    // False where no entry qualifies: the first entry is then returned, or none, without using a
    // random number.
    bool drawsK;
};

void PrintTo(const PickCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the fixture, so the plain tests keep ZedeVuvTest free of it.
class ZedeVuvPickTest : public ZedeVuvTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ZedeVuvPickTest, PicksAnEntryOfTheRank)
{
    const PickCase& c = GetParam();
    // Replaces the empty fallback list from SetUp.
    setFallback(c.fallback);
    if (c.archiveList)
        setArchive(archiveWithList(*c.archiveList));
    _arc4 = {c.k};

    const VariantMap result = ZedeVuv::ZedeVuvListText(static_cast<ZedeVuv::ViewRankTag>(c.rank));

    // Shows whether the choice was drawn or fell to the first entry, which the title alone cannot
    // tell.
    EXPECT_EQ(_draws, c.drawsK ? 1 : 0);
    // Both flags are present in any result, even one without an entry, and at() would throw on a
    // missing key.
    ASSERT_TRUE(result.count("zipFileFlag"));
    EXPECT_EQ(result.at("zipFileFlag").asBool(), c.fromArchive);
    ASSERT_TRUE(result.count("zipFlag"));
    EXPECT_EQ(result.at("zipFlag").asBool(), c.fromArchive);
    // The rank serves the selection and is not handed on.
    EXPECT_FALSE(result.count("viewRank"));
    if (std::string(c.title).empty()) {
        // Just the two flags remain.
        EXPECT_EQ(result.size(), 2u) << VariantValue(result).getDescription();
    } else {
        ASSERT_TRUE(result.count("title")) << VariantValue(result).getDescription();
        EXPECT_EQ(result.at("title").asString(), c.title);
        EXPECT_EQ(result.at("imageName").asString(), std::string(c.title) + ".png");
    }
}

// Has to stand above kPickCases, which copies it while the objects of this file are initialised in
// order.
const VariantVector kFourApps = {app("A", 1), app("B", 2), app("C", 2), app("D", 3)};

// Candidates are the entries of the rank, and k modulo their number chooses: 4294967295 % 2 is 1,
// so C. An archive list drops the own app and entries with a missing or empty store id; the
// fallback list keeps both kinds. Without candidates the first entry is returned whatever its rank
// or id, so the own app can still come out that way. An entry without a rank matches none but can
// be that first entry.
const PickCase kPickCases[] = {
    {"FirstCandidate", kFourApps, {}, 2, 0, "B", true, true},
    {"SecondCandidate", kFourApps, {}, 2, 1, "C", true, true},
    {"CandidateModuloCount", kFourApps, {}, 2, 4294967295u, "C", true, true},
    {"SingleCandidate", kFourApps, {}, 3, 7, "D", true, true},
    {"NoCandidateGivesTheFirstEntry", kFourApps, {}, 5, 0, "A", true, false},
    {"OwnAppLeftOut", VariantVector{app("A", 1), entry("S", std::string(kOwnApp), 2), app("T", 2)}, {}, 2, 0, "T", true,
     true},
    {"OwnAppFoundAsPartOfTheId", VariantVector{app("A", 1), entry("S", std::string("x.") + kOwnApp + ".free", 2)}, {},
     2, 0, "A", true, false},
    {"OnlyRank2IsTheAppItself", VariantVector{entry("S", std::string(kOwnApp), 2), app("A", 1)}, {}, 2, 0, "S", true,
     false},
    {"NoRankNeverPicked", VariantVector{entry("N", std::string("com.example.n"), std::nullopt), app("B", 1)}, {}, 1, 0,
     "B", true, true},
    {"NoRankIsStillTheFirstEntry", VariantVector{entry("N", std::string("com.example.n"), std::nullopt), app("B", 1)},
     {}, 3, 0, "N", true, false},
    {"NoStoreIdLeftOut", VariantVector{app("A", 1), entry("X", std::nullopt, 2), entry("E", std::string(""), 2)}, {}, 2,
     0, "A", true, false},
    {"FallbackWithoutArchive", std::nullopt, VariantVector{app("F", 1), entry("S", std::string(kOwnApp), 2)}, 2, 0, "S",
     false, true},
    {"FallbackFirstEntry", std::nullopt, VariantVector{app("F", 1), entry("S", std::string(kOwnApp), 2)}, 5, 0, "F",
     false, false},
    {"FallbackNoStoreIdKept", std::nullopt, VariantVector{app("F", 1), entry("X", std::nullopt, 4)}, 4, 0, "X", false,
     true},
    {"EmptyArchiveListFallsBack", VariantVector{}, VariantVector{app("F", 1)}, 1, 0, "F", false, true},
    {"BothListsEmpty", VariantVector{}, {}, 1, 0, "", false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ZedeVuvPickTest, ::testing::ValuesIn(kPickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZedeVuvTest, ArchivesWithoutAUsableListFallBack)
{
    setFallback(VariantVector{app("F", 1)});
    // The archives fail at different steps: no list entry, a root that is not an array, broken
    // XML, a list outside its folder, and bytes libzip cannot open. The blank after \x04 also ends
    // the hex escape, which would otherwise take in a following b.
    const std::vector<std::pair<const char*, Bytes>> archives = {
        {"no list", makeZip({{"ZedeVuv/icon.png", png(2, 2)}})},
        {"list is a dictionary", makeZip({{"ZedeVuv/ZedeVuvText.plist", plist(VariantMap{{"0", app("A", 1)}})}})},
        {"list is no property list", makeZip({{"ZedeVuv/ZedeVuvText.plist", text("<plist><array><dict>")}})},
        {"list at the wrong place", makeZip({{"ZedeVuvText.plist", plist(VariantVector{app("A", 1)})}})},
        {"no archive at all", text("PK\x03\x04 broken")},
    };
    for (const auto& [what, bytes] : archives) {
        // Overwrites the archive of the round before, so the reader has to notice the new file.
        setArchive(bytes);
        // Both accessors report an unusable list as empty, and the pick then goes to the fallback.
        EXPECT_TRUE(ZedeVuv::getZipPlist().empty()) << what;
        EXPECT_TRUE(ZedeVuv::getTeamZipAdsDef().empty()) << what;
        const VariantMap result = ZedeVuv::ZedeVuvListText(ZedeVuv::VIEW_RANK_1);
        EXPECT_EQ(result.at("title").asString(), "F") << what;
        EXPECT_FALSE(result.at("zipFileFlag").asBool()) << what;
    }
}

// A list that inflates past the limit: a string of 63 MB, which deflates to about 64 KB.
Bytes bombArchive()
{
    // 63u << 20 is 66,060,288 characters. Being one repeated letter they compress to very little,
    // so the size of the archive itself does not reveal what reading it would take.
    return makeZip({{"ZedeVuv/ZedeVuvText.plist",
                     text("<plist><array><string>" + std::string(63u << 20, 'x') + "</string></array></plist>")}});
}

// Stored archives that once cost a re-inflation at every read, or ended the process.
TEST_F(ZedeVuvTest, StoredArchivesThatCannotBeReadAreAbsentAndReadOnce)
{
    setFallback(VariantVector{app("F", 1)});
    // The length is needed: built from "\0" alone the string would be empty, as the constructor
    // stops at the first NUL.
    const std::string nul("\0", 1);
    const std::vector<std::pair<const char*, Bytes>> archives = {
        {"list inflating to 63 MB", bombArchive()},
        {"list holding a NUL byte",
         makeZip({{"ZedeVuv/ZedeVuvText.plist", text("<plist><array><string>a" + nul + "b</string></array></plist>")},
                  {"ZedeVuv/icon.png", png(2, 2)}})},
        {"list is no property list", makeZip({{"ZedeVuv/ZedeVuvText.plist", text("<plist><array><dict>")},
                                              {"ZedeVuv/icon.png", png(2, 2)}})},
    };
    for (const auto& [what, bytes] : archives) {
        setArchive(bytes);
        // A new capture for each archive, so the single expected line covers the twelve calls of
        // the loop below.
        engine::LogCapture log;
        for (int read = 0; read < 3; ++read) {
            EXPECT_FALSE(ZedeVuv::isZipExist()) << what;
            EXPECT_TRUE(ZedeVuv::getZipPlist().empty()) << what;
            // Two of these archives do hold icon.png. An unreadable list makes the whole archive
            // count as absent, pictures included.
            EXPECT_EQ(ZedeVuv::getZipSprite("icon.png"), nullptr) << what;
            EXPECT_EQ(ZedeVuv::ZedeVuvListText(ZedeVuv::VIEW_RANK_1).at("title").asString(), "F") << what;
        }
        EXPECT_EQ(log.lines().size(), 1u) << what << ": the archive is read once";
    }
    // The remembered failure has to belong to the stored file. If it were kept for the whole run,
    // a good archive saved later would be ignored.
    setArchive(archiveWithList(VariantVector{app("A", 1)}));
    EXPECT_TRUE(ZedeVuv::isZipExist()) << "a new archive is read again";
    EXPECT_EQ(ZedeVuv::ZedeVuvListText(ZedeVuv::VIEW_RANK_1).at("title").asString(), "A");
}

TEST_F(ZedeVuvTest, DrawnRankThenDrawnEntry)
{
    setArchive(archiveWithList(VariantVector{app("A", 1), app("C1", 3), app("C2", 3), app("E", 5)}));
    struct Case {
        std::deque<std::uint32_t> draws;
        const char* title;
    };
    // The first number gives the rank, the second the entry. 97 falls in the upper band of rank 3,
    // and 1 % 2 picks the second of its two entries, C2. 80 gives rank 4, which has no entry here,
    // so no second number is taken and the first entry, A, is returned.
    const Case cases[] = {{{97, 1}, "C2"}, {{60, 0}, "C1"}, {{99, 0}, "E"}, {{0, 0}, "A"}, {{80}, "A"}};
    for (const Case& c : cases) {
        _arc4 = c.draws;
        EXPECT_EQ(ZedeVuv::ZedeVuvListText().at("title").asString(), c.title) << c.draws.front();
        EXPECT_TRUE(_arc4.empty()) << "every scripted draw is taken";
    }
}

TEST_F(ZedeVuvTest, MoldingKeepsOnlyTheDisplayKeysPresent)
{
    const VariantMap full{{"title", "T"},  {"text", "X"},    {"AndroidURL", "com.a"}, {"iOSURL", "1"},
                          {"imageName", "i.png"}, {"viewRank", 2}, {"extra", "e"}};
    // Rank and unknown keys are dropped. The map stands in parentheses because the commas in its
    // braces would otherwise split the macro's arguments.
    EXPECT_EQ(ZedeVuv::moldingAdsItem(full), (VariantMap{{"title", "T"},
                                                          {"text", "X"},
                                                          {"AndroidURL", "com.a"},
                                                          {"iOSURL", "1"},
                                                          {"imageName", "i.png"}}));
    // Absent keys stay absent; they are not filled in with empty texts.
    EXPECT_EQ(ZedeVuv::moldingAdsItem(VariantMap{{"title", "T"}, {"viewRank", 1}}), (VariantMap{{"title", "T"}}));

    // The default is the first entry of the fallback list, not the one with the lowest rank: F has
    // rank 3 and stands before G with rank 1.
    setFallback(VariantVector{entry("F", std::string("com.f"), 3), app("G", 1)});
    EXPECT_EQ(ZedeVuv::ZedeVuvDef().at("title").asString(), "F");
    EXPECT_FALSE(ZedeVuv::ZedeVuvDef().count("viewRank"));
    EXPECT_TRUE(ZedeVuv::getTeamZipAdsDef().empty()) << "no archive";
}

// ---- Pictures from the archive ----

TEST_F(ZedeVuvTest, ZipSpriteFromTheArchiveEntryOnly)
{
    EXPECT_EQ(ZedeVuv::getZipSprite("icon.png"), nullptr) << "no archive";
    // The two files called icon.png differ in size, 2 by 3 in the folder and 4 by 4 at the top, so
    // a lookup that left the folder would show in the width.
    setArchive(makeZip({{"ZedeVuv/ZedeVuvText.plist", plist(VariantVector{})},
                        {"ZedeVuv/icon.png", png(2, 3)},
                        {"ZedeVuv/broken.png", text("no picture")},
                        {"icon.png", png(4, 4)}}));
    struct Case {
        std::string name;
        int width; // 0: no sprite
    };
    // A name has to match an entry of the folder exactly, upper and lower case included.
    // "../ZedeVuv/icon.png" would lead back to an existing picture if the path were resolved, yet
    // it must give no sprite.
    const Case cases[] = {
        {"icon.png", 2},           {"missing.png", 0},         {"broken.png", 0},
        {"../icon.png", 0},        {"../ZedeVuv/icon.png", 0}, {"", 0},
        {"/icon.png", 0},          {"Icon.png", 0},
    };
    for (const Case& c : cases) {
        engine::Sprite* sprite = ZedeVuv::getZipSprite(c.name);
        if (c.width == 0) {
            EXPECT_EQ(sprite, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(sprite, nullptr) << c.name;
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getTexture()->getPixelsWide(), c.width);
        // A fixed height is enough, as icon.png is the one name here that yields a sprite.
        EXPECT_EQ(sprite->getTexture()->getPixelsHigh(), 3);
    }
    gametest::settle();
}

TEST_F(ZedeVuvTest, ANewerArchiveGivesItsOwnPictureOfTheSameName)
{
    // Both archives use the same entry name with pictures of different size. A picture remembered
    // by name alone would give the second sprite the old width of 2 instead of 5.
    setArchive(makeZip({{"ZedeVuv/ZedeVuvText.plist", plist(VariantVector{})}, {"ZedeVuv/icon.png", png(2, 2)}}));
    engine::Sprite* first = ZedeVuv::getZipSprite("icon.png");
    ASSERT_NE(first, nullptr);
    // Keeps the first sprite alive while the archive is replaced; the release at the end balances
    // it.
    first->retain();
    setArchive(makeZip({{"ZedeVuv/ZedeVuvText.plist", plist(VariantVector{})}, {"ZedeVuv/icon.png", png(5, 1)}}));
    engine::Sprite* second = ZedeVuv::getZipSprite("icon.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTexture()->getPixelsWide(), 5);
    EXPECT_EQ(first->getTexture()->getPixelsWide(), 2) << "a sprite made before keeps its picture";
    first->release();
    gametest::settle();
}

// ---- Download ----

class ZedeVuvDownloadTest : public ZedeVuvTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls just this override, so the folder and the random source have to be set
        // up by hand first. The inherited TearDown resets the server address.
        ZedeVuvTest::SetUp();
        ZedeVuv::setServerBaseUrl(_server.base());
    }
    // loadAds() returns before the archive is in place; its result can be checked only after the
    // settling.
    void download()
    {
        ZedeVuv::loadAds();
        gametest::settle();
    }
    // Lists the folder around the archive, so a temporary file left behind by a download would
    // show up beside it.
    std::vector<std::string> writableFiles() const
    {
        std::vector<std::string> names;
        for (const auto& f : fs::directory_iterator(fs::path(ZedeVuv::getZipPath()).parent_path()))
            names.push_back(f.path().filename().string());
        return names;
    }
    enginetest::LocalHttpServer _server;
};

TEST_F(ZedeVuvDownloadTest, AGoodArchiveIsWrittenToTheWritableFolder)
{
    const Bytes archive = archiveWithList(VariantVector{app("A", 1)});
    // The string is built from the full byte range, since a zip file contains NUL bytes.
    _server.serve(kArchiveUrlPath, {"200 OK", std::string(archive.begin(), archive.end()), false});
    // Shows that the archive found after the download does not come from earlier.
    EXPECT_FALSE(ZedeVuv::isZipExist());
    engine::LogCapture log;
    download();
    EXPECT_TRUE(ZedeVuv::isLoad);
    EXPECT_TRUE(ZedeVuv::isZipExist());
    EXPECT_EQ(archiveOnDisk(), archive);
    EXPECT_EQ(log.count("debug writtern :: " + std::to_string(archive.size())), 1u);
    EXPECT_EQ(writableFiles(), std::vector<std::string>{"ZedeVuv.zip"});

    const auto requests = _server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // request begins.
    EXPECT_EQ(requests.front().rfind(std::string("GET ") + kArchiveUrlPath + " HTTP/", 0), 0u) << requests.front();
    EXPECT_NE(requests.front().find("\r\nContent-Type: application/json; charset=utf-8\r\n"), std::string::npos);
}

TEST_F(ZedeVuvDownloadTest, AFailedOrBrokenDownloadKeepsTheOldArchive)
{
    const Bytes good = archiveWithList(VariantVector{app("Old", 1)});
    const Bytes newer = archiveWithList(VariantVector{app("New", 1)});
    const std::string newerText(newer.begin(), newer.end());
    const Bytes noList = makeZip({{"ZedeVuv/icon.png", png(2, 2)}});
    const Bytes badList = makeZip({{"ZedeVuv/ZedeVuvText.plist", text("<plist><array><dict>")}});
    const Bytes bomb = bombArchive();
    // The default keeps serverDown out of the cases that do get a reply.
    struct Case {
        const char* what;
        enginetest::ServedReply reply;
        bool serverDown = false;
    };
    // The two error statuses and the broken transfer are separate ways to fail: "404 Not Found"
    // and the broken transfer carry the newer archive, so the content alone cannot be the reason
    // to refuse it. The half archive lacks its central directory, which a zip file keeps at its
    // end. The oversized reply is one byte above the limit.
    const Case cases[] = {
        {"not found", {"404 Not Found", newerText, false}},
        {"server error", {"500 Internal Server Error", "oops", false}},
        {"error page with 200", {"200 OK", "<html>maintenance</html>", false}},
        {"empty body", {"200 OK", "", false}},
        {"transfer broken off", {"200 OK", newerText, true}},
        {"archive cut short", {"200 OK", newerText.substr(0, newerText.size() / 2), false}},
        {"archive without its list", {"200 OK", std::string(noList.begin(), noList.end()), false}},
        {"list that is no property list", {"200 OK", std::string(badList.begin(), badList.end()), false}},
        {"list inflating to 63 MB", {"200 OK", std::string(bomb.begin(), bomb.end()), false}},
        {"over the size limit", {"200 OK", std::string(AdSettings::kPromotionArchiveMaxBytes + 1, 'P'), false}},
        {"no server", {}, true},
    };
    for (const Case& c : cases) {
        // Stored anew each round, so one case that damaged the archive would not affect the next.
        setArchive(good);
        ZedeVuv::isLoad = false;
        const enginetest::ClosedPort closed;
        if (c.serverDown)
            ZedeVuv::setServerBaseUrl(closed.base());
        else
            _server.serve(kArchiveUrlPath, c.reply);
        engine::LogCapture log;
        download();
        // Undoes the change of the case without a server before the next round begins.
        ZedeVuv::setServerBaseUrl(_server.base());
        EXPECT_TRUE(ZedeVuv::isLoad) << c.what;
        EXPECT_EQ(archiveOnDisk(), good) << c.what;
        EXPECT_EQ(log.count("ZedeVuv load failure"), 1u) << c.what;
        EXPECT_EQ(log.count("debug writtern"), 0u) << c.what;
        // No partly written file may stay behind beside the archive.
        EXPECT_EQ(writableFiles(), std::vector<std::string>{"ZedeVuv.zip"}) << c.what;
        // Equal bytes are not enough: the old archive must also still be used for picking after
        // the failed load.
        EXPECT_EQ(ZedeVuv::ZedeVuvListText(ZedeVuv::VIEW_RANK_1).at("title").asString(), "Old") << c.what;
    }
}

// Without an older archive to keep, a refused body must not be stored, or isZipExist() would
// report it.
TEST_F(ZedeVuvDownloadTest, AFailedFirstDownloadLeavesNoArchive)
{
    _server.serve(kArchiveUrlPath, {"200 OK", "<html></html>", false});
    download();
    EXPECT_TRUE(ZedeVuv::isLoad);
    EXPECT_FALSE(ZedeVuv::isZipExist());
}

TEST_F(ZedeVuvDownloadTest, ADownloadFinishingLaterServesTheNextPick)
{
    setFallback(VariantVector{app("F", 1)});
    const Bytes archive = archiveWithList(VariantVector{app("A", 1)});
    _server.serve(kArchiveUrlPath, {"200 OK", std::string(archive.begin(), archive.end()), false});
    // Deliberately without settling, so the first pick happens while the download is under way. It
    // has to work from the fallback list and not wait; the second pick, after the settling, uses
    // the new archive with no further call to load it.
    ZedeVuv::loadAds();
    const VariantMap before = ZedeVuv::ZedeVuvListText(ZedeVuv::VIEW_RANK_1);
    gametest::settle();
    const VariantMap after = ZedeVuv::ZedeVuvListText(ZedeVuv::VIEW_RANK_1);
    EXPECT_EQ(before.at("title").asString(), "F");
    EXPECT_FALSE(before.at("zipFileFlag").asBool());
    EXPECT_EQ(after.at("title").asString(), "A");
    EXPECT_TRUE(after.at("zipFileFlag").asBool());
}

} // namespace
