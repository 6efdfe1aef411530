#include "FuzzTargets.h"

#include "engine/render/Image.h"

namespace fuzz {

// PNG or JPEG bytes, told apart by their first bytes as the game's pictures are.
int image(const std::uint8_t* data, std::size_t size)
{
    engine::Image picture;
    if (picture.initWithImageData(data, size))
        (void)picture.encodePng();
    return 0;
}

} // namespace fuzz
