/*
 * Downloads a promotion archive, checks it in memory before storing it, and picks entries from its
 * list. loadAds passes the reply to handleDownload, which forgets the cached list and writes the
 * file; later reads go through readStoredList, which parses again only when the stored file has
 * changed. The pick by rank uses the bundled list when the archive yields no entries. The cached
 * list and the base address are function-local statics shared by these functions without a lock,
 * so calls have to stay on one thread.
 */
#include "PlatformBridges/ZedeVuv.h"

#include "Common/GameSettings.h"
#include "PlatformBridges/AdSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/cache/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ZipArchive.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

bool ZedeVuv::isLoad = false;

namespace {

constexpr const char* kArchiveName = "ZedeVuv.zip";
constexpr const char* kArchivePath = "/c_team/common/ZedeVuv.zip";
constexpr const char* kListEntry = "ZedeVuv/ZedeVuvText.plist";
constexpr const char* kDefaultList = "ZedeVuv/ZedeVuvDefText.plist";
constexpr const char* kImageFolder = "ZedeVuv/";
constexpr const char* kDisplayKeys[] = {"title", "text", "AndroidURL", "iOSURL", "imageName"};

std::string& serverBaseUrl()
{
    // Built on the first call and returned by reference, so setServerBaseUrl changes this one
    // string.
    static std::string url = AdSettings::kPromotionBaseUrl;
    return url;
}

bool hasRank(const engine::VariantMap& entry, int rank)
{
    // A missing or null rank matches no draw, so such an entry can be picked only as the
    // first-entry fallback.
    auto it = entry.find("viewRank");
    return it != entry.end() && !it->second.isNull() && it->second.asInt() == rank;
}

// Entries that lack a store id, or that promote this app, are not shown from the archive.
bool promotesAnotherApp(const engine::VariantMap& entry)
{
    auto it = entry.find("AndroidURL");
    if (it == entry.end())
        return false;
    const std::string id = it->second.asString();
    // This is a substring test: an id that merely contains this app's package id, for example with
    // a suffix after it, is left out too.
    return !id.empty() && id.find(GameSettings::kPackageId) == std::string::npos;
}

// The entry list of an archive, from the list entry's bytes (nullopt when the entry could not
// be read: ZipArchive wrote the line); nullopt and a log line when it is no array.
std::optional<engine::VariantVector> readList(const std::optional<std::vector<std::uint8_t>>& bytes)
{
    if (!bytes)
        return std::nullopt;
    const engine::VariantValue root = engine::PropertyList::parse(*bytes, std::string(kArchiveName) + ":" + kListEntry);
    if (root.getType() != engine::VariantValue::Type::VECTOR) {
        if (!root.isNull())
            engine::log("ZedeVuv: the archive's list is no array");
        return std::nullopt;
    }
    return root.asVariantVector();
}

// The list of the stored archive, read once for each version of the file (its path, size and
// time of writing) and kept; an archive whose list cannot be read is taken as absent.
struct StoredList {
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    // Separates "nothing cached" from "cached as unreadable", so a broken archive is parsed once
    // per version and not at every call.
    bool read = false;
    std::optional<engine::VariantVector> list;
};

StoredList& storedList()
{
    static StoredList stored;
    return stored;
}

const std::optional<engine::VariantVector>& readStoredList()
{
    StoredList& stored = storedList();
    const std::string path = ZedeVuv::getZipPath();
    // The error_code overloads do not throw; a file that disappears after the existence check ends
    // up in the absent case below.
    std::error_code error;
    const bool exists = engine::FileUtils::getInstance().isFileExist(path);
    const std::uintmax_t size = exists ? std::filesystem::file_size(path, error) : 0;
    // Skipped when the size failed, because a successful call here would clear that error.
    const auto written = exists && !error ? std::filesystem::last_write_time(path, error) : std::filesystem::file_time_type{};
    if (!exists || error) {
        // Leaves read false, so a file that turns up later is parsed whatever its size and time.
        stored = StoredList{path, 0, {}, false, std::nullopt};
        return stored.list;
    }
    // One difference is enough: a file grown from 5000 to 5200 bytes is parsed again, while an
    // unchanged one costs only the file queries above.
    if (!stored.read || stored.path != path || stored.size != size || stored.written != written) {
        stored.read = true;
        stored.path = path;
        stored.size = size;
        stored.written = written;
        stored.list = readList(engine::ZipArchive::readEntry(path, kListEntry, AdSettings::kPromotionListMaxBytes));
    }
    return stored.list;
}

engine::VariantMap firstMolded(const engine::VariantVector& list)
{
    // front() on an empty vector is undefined, hence the test first.
    return list.empty() ? engine::VariantMap() : ZedeVuv::moldingAdsItem(list.front().asVariantMap());
}

void handleDownload(const engine::HttpResponse& response)
{
    // Set ahead of the checks, so the early returns below leave it true as well.
    ZedeVuv::isLoad = true;
    if (!response.succeed) {
        engine::log("ZedeVuv load failure");
        return;
    }
    const std::vector<std::uint8_t> body(response.data.begin(), response.data.end());
    if (body.size() > AdSettings::kPromotionArchiveMaxBytes) {
        engine::log("ZedeVuv load failure: %zu bytes is over the archive limit", body.size());
        return;
    }
    // Kept only when the game will be able to read it.
    std::optional<engine::VariantVector> list =
        readList(engine::ZipArchive::readEntryFromMemory(body, kListEntry, AdSettings::kPromotionListMaxBytes));
    // Only an unreadable list is refused. An empty array passes and is stored; isZipExist is then
    // true, yet picks by rank use the bundled list.
    if (!list) {
        engine::log("ZedeVuv load failure: the reply (%zu bytes) is no archive with a readable list", body.size());
        return;
    }
    // Forgotten before the write, because a new file with the old one's size and timestamp would
    // otherwise pass for the cached version. If the write fails, the next read simply parses
    // whatever is on disk.
    storedList() = StoredList{};
    if (engine::FileUtils::getInstance().writeDataToFile(body, ZedeVuv::getZipPath()))
        engine::log("debug writtern :: %zu", body.size());
}

} // namespace

ZedeVuv* ZedeVuv::getInstance()
{
    static ZedeVuv* instance = new ZedeVuv();
    return instance;
}

void ZedeVuv::loadAds()
{
    engine::HttpRequest request;
    // Plain concatenation: the path brings its own leading slash, so a base ending in a slash
    // would give two.
    request.url = serverBaseUrl() + kArchivePath;
    request.headers.push_back("Content-Type: application/json; charset=utf-8");
    request.callback = handleDownload;
    engine::HttpClient::getInstance().send(std::move(request));
}

bool ZedeVuv::isZipExist()
{
    return readStoredList().has_value();
}

std::string ZedeVuv::getZipPath()
{
    // No separator is added, so the writable path has to end in one.
    return engine::FileUtils::getInstance().getWritablePath() + kArchiveName;
}

engine::VariantVector ZedeVuv::getZipPlist()
{
    const std::optional<engine::VariantVector>& list = readStoredList();
    // Returned as a copy, since the cached list can be reassigned by a later read or download.
    return list ? *list : engine::VariantVector();
}

engine::Sprite* ZedeVuv::getZipSprite(const std::string& imageName)
{
    // Images depend on the list too: with an unreadable list no picture is looked up, even if its
    // entry exists.
    if (!isZipExist())
        return nullptr;
    const std::string entry = kImageFolder + imageName;
    auto data = engine::FileUtils::getInstance().getFileDataFromZip(getZipPath(), entry);
    if (!data)
        return nullptr;
    engine::Image* image = engine::Image::create();
    if (!image->initWithImageData(data->data(), data->size()))
        return nullptr;
    // Keyed under the archive, so that no asset name can meet it; replaced at every call so
    // that a newer archive's picture of the same name is shown.
    const std::string key = getZipPath() + "/" + entry;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->removeTextureForKey(key);
    engine::Texture2D* texture = cache->addImage(image, key);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

engine::VariantMap ZedeVuv::moldingAdsItem(const engine::VariantMap& entry)
{
    engine::VariantMap item;
    for (const char* key : kDisplayKeys) {
        auto it = entry.find(key);
        // Absent keys stay absent instead of becoming null values, and other keys are dropped:
        // {title, viewRank} becomes {title}.
        if (it != entry.end())
            item[key] = it->second;
    }
    return item;
}

engine::VariantMap ZedeVuv::getTeamZipAdsDef()
{
    return firstMolded(getZipPlist());
}

engine::VariantMap ZedeVuv::ZedeVuvDef()
{
    return firstMolded(engine::FileUtils::getInstance().getVariantVectorFromFile(kDefaultList));
}

int ZedeVuv::ZedeVuvViewRank()
{
    const int r = static_cast<int>(engine::Random::arc4random() % 100);
    // The limits are cumulative and must stay ascending. r = 59 fails this test and passes the
    // next, giving rank 2, whose share is 60 - 35 = 25 in 100.
    if (r < 35)
        return VIEW_RANK_1;
    if (r < 60)
        return VIEW_RANK_2;
    if (r < 80)
        return VIEW_RANK_3;
    if (r < 95)
        return VIEW_RANK_4;
    // A second band for rank 3: its 4 values add to the 20 above, 24 in 100 in total, and leave
    // only r = 99 for rank 5.
    if (r < 99)
        return VIEW_RANK_3;
    return VIEW_RANK_5;
}

engine::VariantMap ZedeVuv::ZedeVuvListText()
{
    // The cast is valid because the draw returns only enumerators of ViewRankTag.
    return ZedeVuvListText(static_cast<ViewRankTag>(ZedeVuvViewRank()));
}

engine::VariantMap ZedeVuv::ZedeVuvListText(ViewRankTag rank)
{
    const engine::VariantVector archiveList = getZipPlist();
    // Decided by emptiness, so a missing, an unreadable and an empty archive list all take the
    // same branch.
    const bool fromArchive = !archiveList.empty();
    const engine::VariantVector list =
        fromArchive ? archiveList : engine::FileUtils::getInstance().getVariantVectorFromFile(kDefaultList);

    std::vector<engine::VariantMap> candidates;
    for (const engine::VariantValue& value : list) {
        const engine::VariantMap& entry = value.asVariantMap();
        // Bundled entries are matched by rank alone; the store id test applies to archive entries.
        if (hasRank(entry, rank) && (!fromArchive || promotesAnotherApp(entry)))
            candidates.push_back(moldingAdsItem(entry));
    }

    engine::VariantMap result;
    // This branch also keeps the modulo below from dividing by zero. With 3 candidates, a draw of
    // 7 gives index 7 % 3 = 1, the second one.
    if (candidates.empty())
        result = fromArchive ? getTeamZipAdsDef() : ZedeVuvDef();
    else
        result = candidates[engine::Random::arc4random() % candidates.size()];
    // Written after the pick, so the flags are present even when the picked entry is empty.
    result["zipFileFlag"] = fromArchive;
    result["zipFlag"] = fromArchive;
    return result;
}

void ZedeVuv::setServerBaseUrl(const std::string& baseUrl)
{
    // Takes effect at the next loadAds, which builds its address when called; a request already
    // sent keeps the old one.
    serverBaseUrl() = baseUrl;
}

std::string ZedeVuv::getServerBaseUrl()
{
    return serverBaseUrl();
}
