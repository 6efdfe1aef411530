#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ZipArchive.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

// Creates dir and its parents; true when it exists as a folder afterwards.
bool makeFolders(const std::string& dir)
{
    std::string partial;
    for (std::size_t i = 0; i < dir.size(); ++i) {
        partial += dir[i];
        if ((dir[i] == '/' || i + 1 == dir.size()) && partial != "/")
            if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
    }
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string defaultWritablePath()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0]) {
        base = std::string(home) + "/.local/share";
    } else {
        base = "/tmp";
    }
    return withSlash(base) + "simgame/";
}

// Reads a whole regular file; sets `error` (for the caller's one log line) on failure.
std::optional<std::vector<std::uint8_t>> readWhole(const std::string& path, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        data.insert(data.end(), buffer, buffer + n);
    }
    ::close(fd);
    return data;
}

// readWhole with its one log line on failure.
std::optional<std::vector<std::uint8_t>> readLogged(const std::string& path)
{
    std::string error;
    auto data = readWhole(path, error);
    if (!data)
        log("FileUtils: cannot read %s: %s", path.c_str(), error.c_str());
    return data;
}

// The property list of a file when its root has the `wanted` type; otherwise null and one
// log line (the parser's, or one naming the `wantedName` the root is not).
// What identifies one version of a file: a rewrite (in place or by rename) changes one of them.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    std::int64_t mtimeNs = -1;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size,
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Parsed property lists by full path, each with the stamp of the file it was read from, so a
// table read again and again is parsed once while its file stays the same. Any thread.
class PropertyListCache {
public:
    static constexpr std::size_t kMaxEntries = 64;

    std::optional<VariantValue> find(const std::string& path, const FileStamp& stamp)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _entries.find(path);
        if (it == _entries.end() || !(it->second.stamp == stamp))
            return std::nullopt;
        return it->second.root;
    }
    void store(const std::string& path, const FileStamp& stamp, const VariantValue& root)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_entries.size() >= kMaxEntries && !_entries.count(path))
            _entries.clear();
        _entries[path] = Entry{stamp, root};
    }

private:
    struct Entry {
        FileStamp stamp;
        VariantValue root;
    };
    std::mutex _mutex;
    std::map<std::string, Entry> _entries;
};

PropertyListCache& propertyListCache()
{
    static PropertyListCache* cache = new PropertyListCache; // used by workers until the process ends
    return *cache;
}

// The file's property list, parsed or from the cache; null when it cannot be read or parsed
// (one log line, as each read gives).
VariantValue parsePropertyList(const std::string& path)
{
    const auto before = stampOf(path);
    if (before)
        if (auto cached = propertyListCache().find(path, *before))
            return std::move(*cached);
    auto data = readLogged(path);
    if (!data)
        return {};
    VariantValue root = PropertyList::parse(*data, path);
    if (root.isNull())
        return {}; // the parser wrote the line
    // Kept only when the file did not change while it was read, and when it was last written
    // over a second ago: file times tick coarsely, so a rewrite of the same size just after
    // could carry the same stamp.
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t nowNs = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    if (before && nowNs - before->mtimeNs > 1000000000 && stampOf(path) == before)
        propertyListCache().store(path, *before, root);
    return root;
}

VariantValue readPropertyListRoot(const std::string& path, VariantValue::Type wanted, const char* wantedName)
{
    VariantValue root = parsePropertyList(path);
    if (root.isNull())
        return {};
    if (root.getType() != wanted) {
        log("FileUtils: %s holds no %s", path.c_str(), wantedName);
        return {};
    }
    return root;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

FileUtils& FileUtils::getInstance()
{
    static FileUtils* instance = new FileUtils; // read by worker threads until the process ends
    return *instance;
}

FileUtils::FileUtils() = default;

void FileUtils::setResourceRoot(const std::string& dir)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _resourceRoot = withSlash(dir);
}

std::string FileUtils::getResourceRoot() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _resourceRoot;
}

void FileUtils::setWritablePath(const std::string& dir)
{
    const std::string path = withSlash(dir);
    if (!makeFolders(path))
        log("FileUtils: cannot create the writable folder %s", path.c_str());
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = path;
}

std::string FileUtils::getWritablePath() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (_writablePath.empty()) {
        _writablePath = defaultWritablePath();
        if (!makeFolders(_writablePath))
            log("FileUtils: cannot create the writable folder %s", _writablePath.c_str());
    }
    return _writablePath;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty() || name[0] == '/')
        return name;
    return getResourceRoot() + name;
}

bool FileUtils::isFileExist(const std::string& name) const
{
    if (name.empty())
        return false;
    struct stat st;
    return ::stat(fullPathForFilename(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& name) const
{
    return readLogged(fullPathForFilename(name));
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    auto data = getDataFromFile(name);
    return data ? std::string(data->begin(), data->end()) : std::string();
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath) const
{
    // A temporary file in the same folder and a rename: readers see the old file or the new one,
    // never a part of it.
    std::string tmp = fullPath + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        log("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        log("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(err));
        return false;
    }
    return true;
}

VariantMap FileUtils::getVariantMapFromFile(const std::string& name) const
{
    VariantValue root = readPropertyListRoot(fullPathForFilename(name), VariantValue::Type::MAP, "dictionary");
    return root.isNull() ? VariantMap{} : std::move(root.asVariantMap());
}

VariantVector FileUtils::getVariantVectorFromFile(const std::string& name) const
{
    VariantValue root = readPropertyListRoot(fullPathForFilename(name), VariantValue::Type::VECTOR, "array");
    return root.isNull() ? VariantVector{} : std::move(root.asVariantVector());
}

std::optional<std::vector<std::uint8_t>> FileUtils::getFileDataFromZip(const std::string& zipPath,
                                                                       const std::string& entryName) const
{
    return ZipArchive::readEntry(fullPathForFilename(zipPath), entryName);
}

} // namespace engine
