/*
 * Reads single entries out of zip archives through libzip, and lists an archive's entry names. An
 * archive is opened read-only from a path or from a buffer in memory, and both ways end in the
 * same routine, which finds the entry, checks its declared size against the caller's limit and
 * then inflates it. Failures are logged and come back as an empty optional, or as an empty list
 * for the names. No archive stays open between calls.
 */
#include "engine/io/ZipArchive.h"

#include "engine/base/Log.h"

#include <zip.h>

#include <memory>

namespace engine {

namespace {

struct ZipCloser {
    // zip_discard closes without writing anything back, which suits archives that are only read
    // here.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

// zip_open reports failure as a bare integer, so a temporary error object turns it into text. The
// text is copied before zip_error_fini, because the string belongs to that object.
std::string openError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

ZipPtr openFile(const std::string& zipPath)
{
    int code = 0;
    ZipPtr archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &code));
    if (!archive)
        log("ZipArchive: cannot open %s: %s", zipPath.c_str(), openError(code).c_str());
    return archive;
}

// The name is matched exactly against the archive's directory: it never reaches the file system.
std::optional<std::vector<std::uint8_t>> readFrom(zip_t* archive, const std::string& source,
                                                  const std::string& entryName, std::size_t maxSize)
{
    const zip_int64_t index = zip_name_locate(archive, entryName.c_str(), 0);
    // The lookup sees the name only up to its first NUL, so "a\0b" would find entry "a"; such
    // names count as not found.
    if (index < 0 || entryName.find('\0') != std::string::npos) {
        log("ZipArchive: no entry %s in %s", entryName.c_str(), source.c_str());
        return std::nullopt;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    // The size field holds a meaningful value only when its bit is set in st.valid.
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        log("ZipArchive: cannot read entry %s in %s", entryName.c_str(), source.c_str());
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so a huge declared size costs no memory. An entry of
    // exactly maxSize bytes is accepted.
    if (st.size > maxSize) {
        log("ZipArchive: entry %s in %s is larger than %zu bytes", entryName.c_str(), source.c_str(), maxSize);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        log("ZipArchive: cannot read entry %s in %s: %s", entryName.c_str(), source.c_str(),
            zip_strerror(archive));
        return std::nullopt;
    }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(st.size));
    std::size_t done = 0;
    bool failed = false;
    // One zip_fread may deliver less than asked for. A result of 0 here means that the entry ends
    // before its declared size, a negative one that reading failed. An empty entry skips the loop
    // and goes straight to the probe.
    while (done < data.size()) {
        const zip_int64_t n = zip_fread(file, data.data() + done, data.size() - done);
        if (n <= 0) {
            failed = true;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Reading on to the end lets the library check the entry's CRC.
    std::uint8_t probe;
    // The probe must return 0: a 1 means more data than declared, a negative value a read or
    // checksum error.
    if (!failed && zip_fread(file, &probe, 1) != 0)
        failed = true;
    // Copied now because the text belongs to the file handle, which zip_fclose frees.
    const std::string error = failed ? zip_file_strerror(file) : "";
    zip_fclose(file);
    if (failed) {
        log("ZipArchive: broken entry %s in %s: %s", entryName.c_str(), source.c_str(), error.c_str());
        return std::nullopt;
    }
    return data;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ZipArchive::readEntry(const std::string& zipPath,
                                                               const std::string& entryName, std::size_t maxSize)
{
    ZipPtr archive = openFile(zipPath);
    if (!archive)
        return std::nullopt;
    return readFrom(archive.get(), zipPath, entryName, maxSize);
}

std::optional<std::vector<std::uint8_t>> ZipArchive::readEntryFromMemory(const std::vector<std::uint8_t>& zipData,
                                                                         const std::string& entryName,
                                                                         std::size_t maxSize)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: the archive reads straight from zipData, which
    // the caller keeps alive for the length of this call.
    zip_source_t* source = zip_source_buffer_create(zipData.data(), zipData.size(), 0, &error);
    if (!source) {
        log("ZipArchive: cannot open an archive in memory: %s", zip_error_strerror(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    ZipPtr archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        log("ZipArchive: cannot open an archive in memory: %s", zip_error_strerror(&error));
        // The archive takes over the source only when opening succeeds, so on failure it has to be
        // freed here.
        zip_source_free(source);
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    return readFrom(archive.get(), "an archive in memory", entryName, maxSize);
}

std::vector<std::string> ZipArchive::entryNames(const std::string& zipPath)
{
    std::vector<std::string> names;
    ZipPtr archive = openFile(zipPath);
    if (!archive)
        return names;
    const zip_int64_t n = zip_get_num_entries(archive.get(), 0);
    // Names come in archive order. An entry whose name cannot be read is left out, so a position
    // in the result need not equal the entry's index.
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0))
            names.emplace_back(name);
    return names;
}

} // namespace engine
