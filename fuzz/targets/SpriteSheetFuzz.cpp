#include "FuzzTargets.h"

#include "engine/cache/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"

#include <string>
#include <vector>

namespace fuzz {

// A sheet written beside a small picture of its default name, then read into the frame cache.
int spriteSheet(const std::uint8_t* data, std::size_t size)
{
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string folder = scratch();
    static const bool picture = [&] {
        engine::Image image;
        image.initWithRawData(std::vector<std::uint8_t>(16 * 16 * 4, 0x80), 16, 16);
        return files.writeDataToFile(image.encodePng(), folder + "sheet.png");
    }();
    (void)picture;
    if (!files.writeDataToFile(std::vector<std::uint8_t>(data, data + size), folder + "sheet.plist"))
        return 0;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(folder + "sheet.plist");
    cache->removeSpriteFrames();
    return 0;
}

} // namespace fuzz
