#include "FuzzTargets.h"

#include "engine/io/FileUtils.h"
#include "engine/io/ZipArchive.h"

#include <string>
#include <vector>

namespace fuzz {

// An archive in memory and on disk: its entry names and an entry read with a small limit.
int zipArchive(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    (void)engine::ZipArchive::readEntryFromMemory(bytes, "ZedeVuv/ZedeVuvText.plist", 1u << 20);
    const std::string path = std::string(scratch()) + "archive.zip";
    if (!engine::FileUtils::getInstance().writeDataToFile(bytes, path))
        return 0;
    for (const std::string& name : engine::ZipArchive::entryNames(path))
        (void)engine::ZipArchive::readEntry(path, name, 1u << 20);
    return 0;
}

} // namespace fuzz
