#pragma once

#include "engine/base/VariantValue.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The asset root (the game's Resources folder) and the writable folder.
// Names that are not absolute are asset names, looked up under the asset root.
// Reads may run on any thread; set the roots on the main thread before workers start.
class FileUtils {
public:
    static FileUtils& getInstance();

    void setResourceRoot(const std::string& dir);
    std::string getResourceRoot() const;
    // The writable folder ends with '/'; it is created when set. By default a per-user data
    // folder ($XDG_DATA_HOME or ~/.local/share, then "simgame/").
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;

    // Absolute names stand as they are; others are joined to the asset root (the working
    // folder while no root is set). Names are not checked: they come from the game, not from
    // outside data.
    std::string fullPathForFilename(const std::string& name) const;
    // True for a regular file only.
    bool isFileExist(const std::string& name) const;
    // Whole file; nullopt (and a log line) when it cannot be read.
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& name) const;
    // Whole file as text; empty (and a log line) when it cannot be read.
    std::string getStringFromFile(const std::string& name) const;
    // Writes through a temporary file and a rename; false and a log line on failure.
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath) const;

    // A property list file read as a dictionary or an array; empty (and one log line) when
    // the file is missing, malformed or of the other kind. A file read before and unchanged
    // since (same inode, size and modification time) is not parsed again. Any thread.
    VariantMap getVariantMapFromFile(const std::string& name) const;
    VariantVector getVariantVectorFromFile(const std::string& name) const;

    // One entry of a zip archive; nullopt (and a log line) when the archive or entry is
    // missing or broken. The entry name is looked up in the archive, never used as a path.
    std::optional<std::vector<std::uint8_t>> getFileDataFromZip(const std::string& zipPath,
                                                                const std::string& entryName) const;

private:
    FileUtils();
    mutable std::mutex _mutex;
    std::string _resourceRoot;
    mutable std::string _writablePath; // the default is filled in on first use
};

} // namespace engine
