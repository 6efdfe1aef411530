/*
 * Keeps one table of sheet names and use counts, loading a sheet on its first use and unloading it
 * on the last. An entry exists only while its count is above zero, so the next acquire after the
 * last release decides anew whether the sheet was loaded elsewhere.
 */
#include "Common/SpriteSheetUse.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"

#include <map>

namespace common {

namespace {

struct Use {
    int count = 0;
    // Loaded before the first acquire: not ours to unload.
    bool foreign = false;
};

std::map<std::string, Use>& uses()
{
    static std::map<std::string, Use> table;
    return table;
}

} // namespace

bool SpriteSheetUse::acquire(const std::string& plist)
{
    if (plist.empty()) {
        engine::log("SpriteSheetUse: no sheet named");
        return false;
    }
    auto* cache = engine::SpriteFrameCache::getInstance();
    auto found = uses().find(plist);
    if (found != uses().end() && found->second.count > 0) {
        // Unloaded behind the users' backs: load it again.
        if (!cache->isSpriteFramesWithFileLoaded(plist) && !cache->addSpriteFramesWithFile(plist))
            return false;
        ++found->second.count;
        return true;
    }
    const bool foreign = cache->isSpriteFramesWithFileLoaded(plist);
    if (!foreign && !cache->addSpriteFramesWithFile(plist))
        return false;
    // Recorded only once the sheet is in the cache, so an acquire that returned false must not be
    // matched by a release.
    uses()[plist] = Use{1, foreign};
    return true;
}

void SpriteSheetUse::release(const std::string& plist)
{
    auto found = uses().find(plist);
    if (found == uses().end() || found->second.count <= 0) {
        engine::log("SpriteSheetUse: \"%s\" released without a use", plist.c_str());
        return;
    }
    if (--found->second.count > 0)
        return;
    // Read before the erase, which invalidates the iterator. After two acquires the first release
    // leaves 1 and returns above; the second reaches 0 and gets here.
    const bool foreign = found->second.foreign;
    uses().erase(found);
    if (!foreign)
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
}

int SpriteSheetUse::count(const std::string& plist)
{
    auto found = uses().find(plist);
    return found == uses().end() ? 0 : found->second.count;
}

} // namespace common
