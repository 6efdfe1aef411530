/*
 * Writes the input to the archive path that the ZedeVuv calls use, then runs its list, text, item
 * and sprite lookups. The file has to be written first, and a failed write ends the run early.
 */
#include "FuzzTargets.h"

#include "PlatformBridges/ZedeVuv.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/cache/TextureCache.h"
#include "engine/io/FileUtils.h"

#include <vector>

namespace fuzz {

// Bytes stored as the cross-promotion archive, then everything the talk list asks of it.
int crossPromotion(const std::uint8_t* data, std::size_t size)
{
    if (!engine::FileUtils::getInstance().writeDataToFile(std::vector<std::uint8_t>(data, data + size),
                                                         ZedeVuv::getZipPath()))
        return 0;
    (void)ZedeVuv::isZipExist();
    const engine::VariantVector list = ZedeVuv::getZipPlist();
    for (int rank = ZedeVuv::VIEW_RANK_1; rank <= ZedeVuv::VIEW_RANK_5; ++rank)
        (void)ZedeVuv::ZedeVuvListText(static_cast<ZedeVuv::ViewRankTag>(rank));
    (void)ZedeVuv::getTeamZipAdsDef();
    // front() is undefined on an empty list, so the item and sprite lookups need at least one
    // entry.
    if (!list.empty()) {
        const engine::VariantMap first = ZedeVuv::moldingAdsItem(list.front().asVariantMap());
        auto name = first.find("imageName");
        if (name != first.end())
            (void)ZedeVuv::getZipSprite(name->second.asString());
    }
    // The pool is emptied first, because objects waiting in it could still hold textures and keep
    // them from counting as unused.
    engine::AutoreleasePool::getInstance().clear();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    return 0;
}

} // namespace fuzz
