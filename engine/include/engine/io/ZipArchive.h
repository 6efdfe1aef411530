#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reads entries of a zip archive into memory with libzip. Any thread.
class ZipArchive {
public:
    // nullopt and a log line when the archive cannot be opened, the entry is missing,
    // or the entry is larger than maxSize bytes.
    static std::optional<std::vector<std::uint8_t>> readEntry(const std::string& zipPath,
                                                              const std::string& entryName,
                                                              std::size_t maxSize = 64u << 20);
    static std::optional<std::vector<std::uint8_t>> readEntryFromMemory(const std::vector<std::uint8_t>& zipData,
                                                                        const std::string& entryName,
                                                                        std::size_t maxSize = 64u << 20);
    // Entry names of an archive (empty when it cannot be opened).
    static std::vector<std::string> entryNames(const std::string& zipPath);
};

} // namespace engine
