/*
 * Loads sprite sheets, plist files that describe many named rectangles on one picture, and serves
 * the resulting frames by name. The public loading calls lead to one routine that reads the sheet,
 * gets its picture through TextureCache and creates a frame per usable entry. Two maps must stay
 * in step: the frames by name, and for each loaded sheet the names it contributed. The second map
 * decides what unloading a sheet removes, so code that adds or drops a frame has to update both.
 */
#include "engine/cache/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/cache/TextureCache.h"
#include "engine/io/FileUtils.h"

#include <cmath>

namespace engine {

namespace {

// Keeps the trailing slash so that a file name can be appended directly: "ui/a.plist" gives "ui/",
// while "a.plist" gives an empty string.
std::string folderOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Replaces the extension, or appends one if the file name has none. A dot before the last slash
// belongs to a folder: "ui/a.plist" becomes "ui/a.png", but "ui.v2/a" becomes "ui.v2/a.png".
std::string withPngExtension(const std::string& plist)
{
    auto dot = plist.find_last_of('.');
    auto slash = plist.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return plist + ".png";
    return plist.substr(0, dot) + ".png";
}

// Positions, sizes and offsets of a frame, in texels; pictures are at most 8192 wide, and
// anything far beyond would only overflow when drawn.
constexpr float kMaxFrameNumber = 65536.0f;

// The number, or the fallback when the key is missing or no number; `bad` is set when it is
// no finite number within kMaxFrameNumber.
float number(const VariantMap& map, const char* key, float fallback, bool& bad)
{
    auto it = map.find(key);
    if (it == map.end() || !it->second.isNumber())
        return fallback;
    const double v = it->second.asDouble();
    // The negated comparison also catches NaN, for which every ordered comparison is false. The
    // flag is only ever set here, so one variable can collect the result of several calls.
    if (!(std::fabs(v) <= kMaxFrameNumber)) {
        bad = true;
        return fallback;
    }
    return static_cast<float>(v);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    return addSheet(plist, nullptr, std::string());
}

// An empty textureFile falls back to the picture the sheet names.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    return addSheet(plist, nullptr, textureFile.empty() ? std::string() : textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    if (!texture) {
        log("SpriteFrameCache: no texture for \"%s\"", plist.c_str());
        return false;
    }
    return addSheet(plist, texture, std::string());
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    // Sheets are stored under their resolved path, so the argument has to be resolved the same way
    // before the lookup.
    return _sheets.count(FileUtils::getInstance().fullPathForFilename(plist)) != 0;
}

// Returns true if the sheet is loaded already, in which case the given texture or picture name is
// ignored. Single bad frames are skipped with a log line and do not make the call fail; an
// unreadable sheet, a missing frames map or a missing picture does.
bool SpriteFrameCache::addSheet(const std::string& plist, Texture2D* texture, const std::string& textureFile)
{
    auto& files = FileUtils::getInstance();
    std::string sheetPath = files.fullPathForFilename(plist);
    if (_sheets.count(sheetPath))
        return true;
    VariantMap root = files.getVariantMapFromFile(plist);
    if (root.empty()) {
        log("SpriteFrameCache: cannot read the sheet \"%s\"", plist.c_str());
        return false;
    }
    auto framesIt = root.find("frames");
    if (framesIt == root.end() || framesIt->second.getType() != VariantValue::Type::MAP) {
        log("SpriteFrameCache: the sheet \"%s\" has no frames", plist.c_str());
        return false;
    }
    if (!texture) {
        std::string picture;
        if (!textureFile.empty()) {
            // An explicit picture is tried as given first and then beside the plist.
            picture = files.isFileExist(textureFile) ? textureFile : folderOf(plist) + textureFile;
        } else {
            auto tex = root.find("texture");
            std::string name = tex == root.end() ? std::string() : tex->second.asString();
            // The name is joined to the sheet's folder: it must stay inside it.
            if (name.find("..") != std::string::npos || (!name.empty() && name.front() == '/')) {
                log("SpriteFrameCache: the sheet \"%s\" names a bad picture \"%s\"", plist.c_str(), name.c_str());
                return false;
            }
            picture = name.empty() ? withPngExtension(plist) : folderOf(plist) + name;
        }
        texture = TextureCache::getInstance()->addImage(picture);
        if (!texture) {
            log("SpriteFrameCache: cannot load the picture of \"%s\"", plist.c_str());
            return false;
        }
    }
    // The sheet is registered only once its picture is there, so a failed load leaves no entry
    // behind and can be tried again.
    auto& added = _sheets[sheetPath];
    for (const auto& [name, value] : framesIt->second.asVariantMap()) {
        const VariantMap& f = value.asVariantMap();
        bool bad = false;
        float w = number(f, "w", 0, bad);
        float h = number(f, "h", 0, bad);
        // A missing width or height reads as 0 and is refused here. Out-of-range values also read
        // as 0, but pass on to the later check so that the log gives the real cause.
        if (!bad && (w <= 0 || h <= 0)) {
            log("SpriteFrameCache: frame \"%s\" of \"%s\" has no size", name.c_str(), plist.c_str());
            continue;
        }
        // The first frame to take a name keeps it. The name is not added to this sheet's set, so
        // unloading this sheet leaves the other owner's frame alone.
        if (_frames.count(name))
            continue;
        Rect rect(number(f, "x", 0, bad), number(f, "y", 0, bad), w, h);
        bool rotated = f.count("rotated") && f.at("rotated").asBool();
        Vec2 offset(number(f, "offsetX", 0, bad), number(f, "offsetY", 0, bad));
        // Without a source size the frame counts as untrimmed, and its own width and height are
        // used.
        Size original(number(f, "sourceW", w, bad), number(f, "sourceH", h, bad));
        if (bad) {
            log("SpriteFrameCache: frame \"%s\" of \"%s\" has a number beyond %g", name.c_str(), plist.c_str(),
                double(kMaxFrameNumber));
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        if (!frame)
            continue;
        _frames[name] = frame;
        added.insert(name);
    }
    return true;
}

// Replaces a frame of the same name. The name is then taken from all sheets, since unloading one
// of them would otherwise remove this frame too.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame || name.empty())
        return;
    _frames[name] = frame;
    for (auto& [sheet, names] : _sheets)
        names.erase(name);
}

// The cache keeps its own reference; a caller that needs the frame beyond its removal must retain
// it. A miss is logged, so hasSpriteFrame suits a mere test.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto it = _frames.find(name);
    if (it == _frames.end()) {
        log("SpriteFrameCache: frame \"%s\" is not defined", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const
{
    return _frames.count(name) != 0;
}

// Drops only the frames that this sheet contributed. Its picture stays in TextureCache.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    auto it = _sheets.find(FileUtils::getInstance().fullPathForFilename(plist));
    if (it == _sheets.end())
        return;
    for (const auto& name : it->second)
        _frames.erase(name);
    _sheets.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    _frames.erase(name);
    for (auto& [sheet, names] : _sheets)
        names.erase(name);
}

void SpriteFrameCache::removeSpriteFrames()
{
    _frames.clear();
    _sheets.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 means that the cache holds the only reference.
        if (it->second->getReferenceCount() == 1) {
            // The names go first, because it->first is destroyed along with the map entry.
            for (auto& [sheet, names] : _sheets)
                names.erase(it->first);
            it = _frames.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
